// The memory CSV reader: the columns named by the header, then one channel per record.
#include "list_reading.h"
#include "transmit.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>

namespace corvell {
namespace {

enum Column : std::size_t {
    LocationColumn,
    NameColumn,
    FrequencyColumn,
    DuplexColumn,
    OffsetColumn,
    kColumns
};

constexpr std::array<std::string_view, kColumns> kColumnNames{"Location", "Name", "Frequency",
                                                              "Duplex", "Offset"};

// Where each column read here sits in a record; nothing for one the header does not name.
using Columns = std::array<std::optional<std::size_t>, kColumns>;

// The columns, or why the header names none to read the channels by (the list is refused then).
std::optional<Columns> readHeader(const CsvRecord& header, ListReading& reading) {
    if (!header.problem.empty()) {
        reading.refuse(header.line, header.problem);
        return std::nullopt;
    }
    Columns columns;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            if (!sameLetters(trimmed(header.fields[i]), kColumnNames[c])) {
                continue;
            }
            if (columns[c]) {
                reading.refuse(header.line,
                               "the header names " + std::string(kColumnNames[c]) + " twice");
                return std::nullopt;
            }
            columns[c] = i;
        }
    }
    if (!columns[FrequencyColumn]) {
        reading.refuse(header.line, "the header names no Frequency column");
        return std::nullopt;
    }
    return columns;
}

// One record's cells by column: empty for a column the header does not name or the record does
// not reach.
class Cells {
public:
    Cells(const CsvRecord& record, const Columns& columns) : record_(&record), columns_(&columns) {}

    [[nodiscard]] bool has(Column column) const { return (*columns_)[column].has_value(); }

    [[nodiscard]] std::string_view raw(Column column) const {
        const std::optional<std::size_t> i = (*columns_)[column];
        return i && *i < record_->fields.size() ? std::string_view(record_->fields[*i])
                                                : std::string_view();
    }

    [[nodiscard]] std::string_view operator[](Column column) const { return trimmed(raw(column)); }

private:
    const CsvRecord* record_;
    const Columns* columns_;
};

// The channel's figures, or why the record gives none.
struct Record {
    std::optional<std::int64_t> location;
    Frequency receive;
    std::optional<Frequency> shift;
    std::string problem;
};

// A frequency in MHz as the tools write it, "146.520000": digits and a point, no unit.
FrequencyReading readMegahertz(std::string_view text, FrequencyKind kind) {
    if (!text.empty() && text.find_first_not_of("0123456789.") != std::string_view::npos) {
        return {FrequencyStatus::NotAFrequency, {}};
    }
    return readFrequency(text.empty() ? std::string() : std::string(text) + 'M', kind);
}

std::string megahertzMessage(Column column, FrequencyStatus status, std::string_view text) {
    const std::string name(kColumnNames[column]);
    if (status == FrequencyStatus::NotAFrequency) {
        return name + " " + quoted(text) +
               " is no frequency: write megahertz as a decimal number, such as 146.52";
    }
    return name + " " + frequencyMessage(status, text);
}

std::optional<Frequency> readMegahertzCell(const Cells& cells, Column column, FrequencyKind kind,
                                           Record& record) {
    const FrequencyReading reading = readMegahertz(cells[column], kind);
    if (reading.status != FrequencyStatus::Ok) {
        record.problem = megahertzMessage(column, reading.status, cells[column]);
        return std::nullopt;
    }
    return reading.value;
}

// A channel number: a whole number from 0 up.
void readLocation(const Cells& cells, Record& record) {
    const std::string_view text = cells[LocationColumn];
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = !text.empty() && end == text.data() + text.size();
    const bool tooLong = error == std::errc::result_out_of_range;
    if (!whole || (error != std::errc() && !tooLong)) {
        record.problem = "Location " + quoted(text) + " is not a whole number";
    } else if (tooLong ? text[0] == '-' : value < 0) {
        record.problem = "Location " + quoted(text) + " is negative: channel numbers start at 0";
    } else if (tooLong) {
        record.problem = "Location " + quoted(text) + " is past the largest channel number, " +
                         std::to_string(std::numeric_limits<std::int64_t>::max());
    } else {
        record.location = value;
    }
}

// How far the transmit frequency lies from the receive one for Duplex +, - or split, from the
// Offset cell: the distance itself for + and -, where it may be zero (the cell takes no sign
// either way), the transmit frequency for split.
std::optional<Frequency> shiftOfOffset(const Cells& cells, std::string_view duplex,
                                       Record& record) {
    const bool split = sameLetters(duplex, "split");
    const std::optional<Frequency> offset = readMegahertzCell(
        cells, OffsetColumn, split ? FrequencyKind::Positive : FrequencyKind::Signed, record);
    if (!offset) {
        return std::nullopt;
    }
    // Both frequencies lie above zero, so the distance between them fits.
    return split ? Frequency{offset->microhertz - record.receive.microhertz}
                 : Frequency{duplex == "-" ? -offset->microhertz : offset->microhertz};
}

// How far the transmit frequency lies from the receive one, as Duplex and Offset say; nothing for
// a channel that only receives.
void readDuplex(const Cells& cells, Record& record) {
    const std::string_view duplex = cells[DuplexColumn];
    if (!cells.has(DuplexColumn) || sameLetters(duplex, "off")) {
        return;
    }
    if (duplex.empty()) {
        record.shift = Frequency{};
        return;
    }
    if (!sameLetters(duplex, "split") && duplex != "+" && duplex != "-") {
        record.problem = "Duplex " + quoted(duplex) + " is unknown: write +, -, split or off, " +
                         "or leave it empty";
        return;
    }
    if (cells[OffsetColumn].empty()) {
        record.problem = "Duplex " + quoted(duplex) + " needs an Offset";
        return;
    }
    const std::optional<Frequency> shift = shiftOfOffset(cells, duplex, record);
    const TransmitReading transmit =
        shift ? shiftedTransmit(record.receive, *shift) : TransmitReading{};
    if (transmit.status != TransmitStatus::Ok) {
        record.problem = transmitMessage(transmit);
        return;
    }
    record.shift = shift;
}

Record readRecord(const Cells& cells) {
    Record record;
    if (cells.has(LocationColumn)) {
        readLocation(cells, record);
    }
    if (!record.problem.empty()) {
        return record;
    }
    const std::optional<Frequency> receive =
        readMegahertzCell(cells, FrequencyColumn, FrequencyKind::Positive, record);
    if (receive) {
        record.receive = *receive;
        readDuplex(cells, record);
    }
    return record;
}

} // namespace

void readMemoryCsv(const CsvRecord& header, CsvRecords& records, ListReading& reading) {
    const std::optional<Columns> columns = readHeader(header, reading);
    if (!columns) {
        return;
    }
    // The line each Location was first seen on.
    std::map<std::int64_t, std::int64_t> locations;
    CsvRecord csv;
    while (records.next(csv)) {
        if (!csv.problem.empty()) {
            reading.refuse(csv.line, csv.problem);
            continue;
        }
        if (isBlank(csv)) {
            continue;
        }
        const Cells cells(csv, *columns);
        Record record = readRecord(cells);
        if (record.location) {
            const auto [first, isNew] = locations.try_emplace(*record.location, csv.line);
            if (!isNew) {
                record.problem = "Location " + std::to_string(*record.location) +
                                 " is already on line " + std::to_string(first->second);
            }
        }
        if (!record.problem.empty()) {
            reading.refuse(csv.line, std::move(record.problem));
            continue;
        }
        const std::optional<std::int64_t> number =
            record.location ? record.location : reading.takeNumbers(csv.line, 1);
        if (number) {
            reading.add({csv.line,
                         *number,
                         std::string(cells.raw(NameColumn)),
                         {record.receive, record.receive, 1},
                         record.shift});
        }
    }
}

} // namespace corvell
