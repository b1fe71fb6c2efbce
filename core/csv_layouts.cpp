// The CSV readers, a memory CSV and a receive/transmit CSV: the layout and its columns named by
// the header, then one channel per record.
#include "core/list_reading.h"
#include "core/transmit.h"
#include "core/utf8_text.h"
#include "core/wording.h"

#include <algorithm>
#include <array>
#include <cctype>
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
    ChannelColumn, // a receive/transmit CSV's first column, which has no name
    ReceiveFrequencyColumn,
    TransmitFrequencyColumn,
    OffsetFrequencyColumn,
    OffsetDirectionColumn,
    kColumns
};

// As headers name the columns, and as messages name the channel column.
constexpr std::array<std::string_view, kColumns> kColumnNames{"Location",
                                                              "Name",
                                                              "Frequency",
                                                              "Duplex",
                                                              "Offset",
                                                              "channel",
                                                              "Receive Frequency",
                                                              "Transmit Frequency",
                                                              "Offset Frequency",
                                                              "Offset Direction"};

// What a layout reads: the frequency column it needs, the column that numbers its channels, the
// columns its header names (a memory CSV's in the order its export writes them), and why a shift
// is refused for it, naming the columns that give each channel's transmit frequency.
struct Layout {
    ListFormat format;
    Column frequency;
    Column number;
    std::array<Column, 5> named;
    const char* shiftRefused;
};

constexpr Layout kMemoryCsv{
    ListFormat::MemoryCsv,
    FrequencyColumn,
    LocationColumn,
    {LocationColumn, NameColumn, FrequencyColumn, DuplexColumn, OffsetColumn},
    QT_TRANSLATE_NOOP("Wording",
                      "a shift applies to plain lists; a memory CSV gives each channel's "
                      "transmit frequency in its Duplex and Offset columns")};
constexpr Layout kReceiveTransmitCsv{ListFormat::ReceiveTransmitCsv,
                                     ReceiveFrequencyColumn,
                                     ChannelColumn,
                                     {ReceiveFrequencyColumn, TransmitFrequencyColumn,
                                      OffsetFrequencyColumn, OffsetDirectionColumn, NameColumn},
                                     QT_TRANSLATE_NOOP("Wording",
                                                       "a shift applies to plain lists; a "
                                                       "receive/transmit CSV gives each channel's "
                                                       "transmit frequency in its Transmit "
                                                       "Frequency, Offset Direction and Offset "
                                                       "Frequency columns")};
// Where a layout's export writes `column`, which it names.
constexpr std::size_t positionOf(const Layout& layout, Column column) {
    return static_cast<std::size_t>(std::find(layout.named.begin(), layout.named.end(), column) -
                                    layout.named.begin());
}

// A header naming both frequency columns is taken for the first.
constexpr std::array<const Layout*, 2> kLayouts{&kMemoryCsv, &kReceiveTransmitCsv};

// How many of the columns a header names the message of a header without a frequency column
// quotes before it counts the rest.
constexpr std::size_t kColumnsQuoted = 8;

bool isColumn(std::string_view field, Column column) {
    return sameLetters(field, kColumnNames[column]);
}

// The layout whose frequency column the header names; nothing for neither.
const Layout* layoutOf(const CsvRecord& header) {
    for (const Layout* layout : kLayouts) {
        if (std::any_of(header.fields.begin(), header.fields.end(),
                        [layout](const std::string& field) {
                            return isColumn(trimmed(field), layout->frequency);
                        })) {
            return layout;
        }
    }
    return nullptr;
}

// Two parts of a list, the second after the first: "Location, Name".
std::string listed(std::string_view first, std::string_view next) {
    return first.empty() ? std::string(next)
                         : said(QT_TRANSLATE_NOOP("Wording", "%1, %2"), {first, next});
}

// The columns a layout reads besides its frequency column: "Location, Name, Duplex, Offset".
std::string otherColumns(const Layout& layout) {
    std::string others;
    for (const Column column : layout.named) {
        if (column != layout.frequency) {
            others = listed(others, kColumnNames[column]);
        }
    }
    return others;
}

// The columns the header names, quoted, and what each layout needs.
std::string noFrequencyMessage(const CsvRecord& header) {
    std::string found;
    std::size_t named = 0;
    for (const std::string& field : header.fields) {
        if (trimmed(field).empty()) {
            continue;
        }
        if (named < kColumnsQuoted) {
            found = listed(found, quoted(trimmed(field)));
        }
        ++named;
    }
    if (named == kColumnsQuoted + 1) {
        found = said(QT_TRANSLATE_NOOP("Wording", "%1 and 1 more"), {found});
    } else if (named > kColumnsQuoted) {
        found = said(QT_TRANSLATE_NOOP("Wording", "%1 and %2 more"),
                     {found, std::to_string(named - kColumnsQuoted)});
    }
    return said(QT_TRANSLATE_NOOP("Wording",
                                  "the header names no Frequency column: it names %1; a memory CSV "
                                  "needs %2 (with %3), a receive/transmit CSV %4 (with %5)"),
                {found, kColumnNames[kMemoryCsv.frequency], otherColumns(kMemoryCsv),
                 kColumnNames[kReceiveTransmitCsv.frequency], otherColumns(kReceiveTransmitCsv)});
}

// Where each column read here sits in a record; nothing for one the header does not name.
using Columns = std::array<std::optional<std::size_t>, kColumns>;

// The columns, or why the header names none to read the channels by (the list is refused then).
std::optional<Columns> readHeader(const CsvRecord& header, const Layout* layout,
                                  ListReading& reading) {
    if (!header.problem.empty()) {
        reading.refuse(header.line, header.problem);
        return std::nullopt;
    }
    if (layout == nullptr) {
        reading.refuse(header.line, noFrequencyMessage(header));
        return std::nullopt;
    }
    Columns columns;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        for (const Column c : layout->named) {
            if (!isColumn(trimmed(header.fields[i]), c)) {
                continue;
            }
            if (columns[c]) {
                reading.refuse(header.line,
                               said(QT_TRANSLATE_NOOP("Wording", "the header names %1 twice"),
                                    {kColumnNames[c]}));
                return std::nullopt;
            }
            columns[c] = i;
        }
    }
    if (layout->number == ChannelColumn && trimmed(header.fields.front()).empty()) {
        columns[ChannelColumn] = 0;
    }
    return columns;
}

// One record's cells by column: empty for a column the header does not name or the record does
// not reach.
class Cells {
public:
    Cells(const CsvRecord& record, const Columns& columns, bool decimalComma)
        : record_(&record), columns_(&columns), decimalComma_(decimalComma) {}

    [[nodiscard]] bool has(Column column) const { return (*columns_)[column].has_value(); }

    // The list's numbers are written with a decimal comma.
    [[nodiscard]] bool decimalComma() const { return decimalComma_; }

    [[nodiscard]] std::string_view raw(Column column) const {
        const std::optional<std::size_t> i = (*columns_)[column];
        return i && *i < record_->fields.size() ? std::string_view(record_->fields[*i])
                                                : std::string_view();
    }

    [[nodiscard]] std::string_view operator[](Column column) const { return trimmed(raw(column)); }

private:
    const CsvRecord* record_;
    const Columns* columns_;
    bool decimalComma_;
};

// The channel's figures, or why the record gives none.
struct Record {
    std::optional<std::int64_t> number;
    Frequency receive;
    std::optional<Frequency> shift;
    std::string problem;
};

// A frequency as these lists write it: digits and a point, in MHz without a unit ("146.520000"),
// or then a unit, with or without a space, in an Offset Frequency ("600 kHz", "5.00000 MHz"). A
// list written with decimal commas has a comma for the point ("146,520000").
FrequencyReading readCellFrequency(std::string_view cell, Column column, FrequencyKind kind,
                                   bool decimalComma) {
    std::string pointed(cell);
    if (decimalComma) {
        std::replace(pointed.begin(), pointed.end(), ',', '.');
    }
    const std::string_view text = pointed;
    const std::size_t end = std::min(text.find_first_not_of("0123456789."), text.size());
    const bool withUnit = column == OffsetFrequencyColumn;
    const std::string_view unit = withUnit ? trimmed(text.substr(end)) : "M";
    const bool unitRight =
        withUnit ? !unit.empty() && std::isalpha(static_cast<unsigned char>(unit[0])) != 0
                 : end == text.size();
    if (!text.empty() && !unitRight) {
        return {FrequencyStatus::NotAFrequency, {}};
    }
    return readFrequency(
        text.empty() ? std::string() : std::string(text.substr(0, end)) + std::string(unit), kind);
}

// A cell as messages name it: its column's name, then its text quoted: "Offset \"5 MHz\"".
std::string cellNamed(Column column, std::string_view text) {
    return said(QT_TRANSLATE_NOOP("Wording", "%1 %2"), {kColumnNames[column], quoted(text)});
}

std::string frequencyCellMessage(Column column, FrequencyStatus status, std::string_view text) {
    if (status != FrequencyStatus::NotAFrequency) {
        return frequencyMessage(status, text, cellNamed(column, text));
    }
    return said(column == OffsetFrequencyColumn
                    ? QT_TRANSLATE_NOOP("Wording", "%1 %2 is no frequency: write it with its unit, "
                                                   "such as 600 kHz or 5 MHz")
                    : QT_TRANSLATE_NOOP("Wording", "%1 %2 is no frequency: write megahertz as a "
                                                   "decimal number, such as 146.52"),
                {kColumnNames[column], quoted(text)});
}

std::optional<Frequency> readFrequencyCell(const Cells& cells, Column column, FrequencyKind kind,
                                           Record& record) {
    const FrequencyReading reading =
        readCellFrequency(cells[column], column, kind, cells.decimalComma());
    if (reading.status != FrequencyStatus::Ok) {
        record.problem = frequencyCellMessage(column, reading.status, cells[column]);
        return std::nullopt;
    }
    return reading.value;
}

// A receive/transmit export's priority channel, P1, P2…, which stands outside the numbered ones.
bool isPriorityRow(Column column, std::string_view text) {
    return column == ChannelColumn && text.size() > 1 && (text[0] == 'P' || text[0] == 'p') &&
           text.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// A channel number: a whole number from 0 up.
void readNumber(const Cells& cells, Column column, Record& record) {
    const std::string_view text = cells[column];
    const std::string_view name = kColumnNames[column];
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = !text.empty() && end == text.data() + text.size();
    const bool tooLong = error == std::errc::result_out_of_range;
    if (isPriorityRow(column, text)) {
        record.problem =
            said(QT_TRANSLATE_NOOP("Wording", "%1 is a priority row, not a numbered channel"),
                 {quoted(text)});
    } else if (!whole || (error != std::errc() && !tooLong)) {
        record.problem =
            said(QT_TRANSLATE_NOOP("Wording", "%1 %2 is not a whole number"), {name, quoted(text)});
    } else if (tooLong ? text[0] == '-' : value < 0) {
        record.problem =
            said(QT_TRANSLATE_NOOP("Wording", "%1 %2 is negative: channel numbers start at 0"),
                 {name, quoted(text)});
    } else if (tooLong) {
        record.problem =
            said(QT_TRANSLATE_NOOP("Wording", "%1 %2 is past the largest channel number, %3"),
                 {name, quoted(text), std::to_string(std::numeric_limits<std::int64_t>::max())});
    } else {
        record.number = value;
    }
}

// The channel transmits shift away from its receive frequency, or the record is refused when
// that is no frequency.
void takeShift(Frequency shift, Record& record) {
    const TransmitReading transmit = shiftedTransmit(record.receive, shift);
    if (transmit.status != TransmitStatus::Ok) {
        record.problem = transmitMessage(transmit);
        return;
    }
    record.shift = shift;
}

// How far the transmit frequency lies from the receive one for Duplex +, - or split, from the
// Offset cell: the distance itself for + and -, where it may be zero (the cell takes no sign
// either way), the transmit frequency for split.
std::optional<Frequency> shiftOfOffset(const Cells& cells, std::string_view duplex,
                                       Record& record) {
    const bool split = sameLetters(duplex, "split");
    const std::optional<Frequency> offset = readFrequencyCell(
        cells, OffsetColumn, split ? FrequencyKind::Positive : FrequencyKind::Signed, record);
    if (!offset) {
        return std::nullopt;
    }
    // Both frequencies lie above zero, so the distance between them fits.
    return split ? Frequency{offset->microhertz - record.receive.microhertz}
                 : Frequency{duplex == "-" ? -offset->microhertz : offset->microhertz};
}

// A memory CSV's transmit side: how far the transmit frequency lies from the receive one, as
// Duplex and Offset say; nothing for a channel that only receives.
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
        record.problem =
            said(QT_TRANSLATE_NOOP("Wording", "Duplex %1 is unknown: write +, -, split "
                                              "or off, or leave it empty"),
                 {quoted(duplex)});
        return;
    }
    if (cells[OffsetColumn].empty()) {
        record.problem =
            said(QT_TRANSLATE_NOOP("Wording", "Duplex %1 needs an Offset"), {quoted(duplex)});
        return;
    }
    if (const std::optional<Frequency> shift = shiftOfOffset(cells, duplex, record)) {
        takeShift(*shift, record);
    }
}

// A receive/transmit CSV's transmit side. The Transmit Frequency is taken as written; where it is
// empty, Offset Direction says where the channel transmits: Simplex on its receive frequency,
// Plus or Minus the Offset Frequency away. A record with none of the three only receives, and
// one with an Offset Frequency but no direction is refused, as it cannot tell which way.
void readTransmitFrequency(const Cells& cells, Record& record) {
    if (!cells[TransmitFrequencyColumn].empty()) {
        if (const std::optional<Frequency> transmit = readFrequencyCell(
                cells, TransmitFrequencyColumn, FrequencyKind::Positive, record)) {
            // Both frequencies lie above zero, so the distance between them fits.
            record.shift = Frequency{transmit->microhertz - record.receive.microhertz};
        }
        return;
    }
    const std::string_view direction = cells[OffsetDirectionColumn];
    const std::string_view offset = cells[OffsetFrequencyColumn];
    if (direction.empty()) {
        if (!offset.empty()) {
            record.problem = said(QT_TRANSLATE_NOOP("Wording", "Offset Frequency %1 needs an "
                                                               "Offset Direction: Plus, Minus or "
                                                               "Simplex"),
                                  {quoted(offset)});
        }
        return;
    }
    if (sameLetters(direction, "simplex")) {
        record.shift = Frequency{};
        return;
    }
    const bool plus = sameLetters(direction, "plus");
    if (!plus && !sameLetters(direction, "minus")) {
        record.problem = said(QT_TRANSLATE_NOOP("Wording", "Offset Direction %1 is unknown: write "
                                                           "Plus, Minus or Simplex, or leave it "
                                                           "empty"),
                              {quoted(direction)});
        return;
    }
    if (offset.empty()) {
        record.problem =
            said(QT_TRANSLATE_NOOP("Wording", "Offset Direction %1 needs an Offset Frequency"),
                 {quoted(direction)});
        return;
    }
    if (const std::optional<Frequency> distance =
            readFrequencyCell(cells, OffsetFrequencyColumn, FrequencyKind::Signed, record)) {
        takeShift({plus ? distance->microhertz : -distance->microhertz}, record);
    }
}

Record readRecord(const Layout& layout, const Cells& cells) {
    Record record;
    if (cells.has(layout.number)) {
        readNumber(cells, layout.number, record);
    }
    if (!record.problem.empty()) {
        return record;
    }
    const std::optional<Frequency> receive =
        readFrequencyCell(cells, layout.frequency, FrequencyKind::Positive, record);
    if (!receive) {
        return record;
    }
    record.receive = *receive;
    if (layout.format == ListFormat::MemoryCsv) {
        readDuplex(cells, record);
    } else {
        readTransmitFrequency(cells, record);
    }
    if (record.problem.empty() && !isUtf8(cells.raw(NameColumn))) {
        record.problem = said(kNameNotUtf8);
    }
    return record;
}

void readRecords(const Layout& layout, const Columns& columns, CsvRecords& records,
                 ListReading& reading) {
    // The line each channel number was first seen on.
    std::map<std::int64_t, std::int64_t> numbers;
    CsvRecord csv;
    while (records.next(csv)) {
        if (!csv.problem.empty()) {
            reading.refuse(csv.line, csv.problem);
            continue;
        }
        if (isBlank(csv)) {
            continue;
        }
        const Cells cells(csv, columns, records.decimalComma());
        Record record = readRecord(layout, cells);
        if (record.number) {
            const auto [first, isNew] = numbers.try_emplace(*record.number, csv.line);
            if (!isNew) {
                record.problem = said(QT_TRANSLATE_NOOP("Wording", "%1 %2 is already on line %3"),
                                      {kColumnNames[layout.number], std::to_string(*record.number),
                                       std::to_string(first->second)});
            }
        }
        if (!record.problem.empty()) {
            reading.refuse(csv.line, std::move(record.problem));
            continue;
        }
        const std::optional<std::int64_t> number =
            record.number ? record.number : reading.takeNumbers(csv.line, 1);
        if (number) {
            reading.add({csv.line,
                         *number,
                         std::string(cells.raw(NameColumn)),
                         {record.receive, record.receive, 1},
                         record.shift});
        }
    }
}

} // namespace

bool isCsvHeader(const CsvRecord& record) {
    const std::string_view start = trimmed(record.fields.front());
    if (!start.empty() &&
        (std::isdigit(static_cast<unsigned char>(start[0])) != 0 || start[0] == '#')) {
        return false;
    }
    return std::any_of(record.fields.begin(), record.fields.end(), [](const std::string& field) {
        return std::any_of(kLayouts.begin(), kLayouts.end(), [&field](const Layout* layout) {
            return std::any_of(layout->named.begin(), layout->named.end(),
                               [&field](Column column) { return isColumn(field, column); });
        });
    });
}

bool refuseWithoutHeader(const CsvRecord& first, ListReading& reading) {
    // An export writes every column read here, in the order kMemoryCsv names them.
    const std::vector<std::string>& fields = first.fields;
    if (fields.size() < kMemoryCsv.named.size()) {
        return false;
    }
    const std::string_view location = trimmed(fields[positionOf(kMemoryCsv, kMemoryCsv.number)]);
    const std::string_view frequency =
        trimmed(fields[positionOf(kMemoryCsv, kMemoryCsv.frequency)]);
    if (location.empty() || location.find_first_not_of("0123456789") != std::string_view::npos ||
        frequency.find('.') == std::string_view::npos ||
        readCellFrequency(frequency, kMemoryCsv.frequency, FrequencyKind::Positive, false).status !=
            FrequencyStatus::Ok) {
        return false;
    }
    std::string columns;
    for (const Column column : kMemoryCsv.named) {
        columns += std::string(kColumnNames[column]) + ",";
    }
    reading.setFormat(ListFormat::MemoryCsv, false);
    reading.refuse(
        first.line,
        said(QT_TRANSLATE_NOOP("Wording",
                               "this looks like a memory CSV without its header line (%1…)"),
             {columns}));
    return true;
}

void readCsvList(const CsvRecord& header, CsvRecords& records, ListReading& reading) {
    const Layout* layout = layoutOf(header);
    // A header naming neither frequency column is most likely a memory CSV's.
    const Layout& shown = layout != nullptr ? *layout : kMemoryCsv;
    if (reading.options().shift) {
        reading.refuse(0, said(shown.shiftRefused));
    }
    const std::optional<Columns> columns = readHeader(header, layout, reading);
    reading.setFormat(shown.format, columns && (*columns)[shown.number]);
    if (columns) {
        readRecords(shown, *columns, records, reading);
    }
}

} // namespace corvell
