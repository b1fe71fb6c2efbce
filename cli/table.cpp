/*
 * Writes the request's rows to the buffer as text, CSV, JSON lines, hex words or an Intel HEX
 * image. writeTable picks the format, and forEachRow works out the settings of one N at a time and
 * passes them to that format's row function, so no table is held in memory. A failed write shows
 * in out.failed() and ends the walk early. What is still buffered at the end is left for the
 * caller to flush.
 */
#include "table.h"

#include "intel_hex.h"
#include "jam_settings.h"
#include "wiring_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>

namespace corvell::cli {
namespace {

struct Row {
    int n = 0;
    Mode mode = 0;
    KLevels k;
    JamSettings settings;
};

// Calls write(row) for every N of the request, in order, until a write fails. Every N was
// checked when the request was read, so the calculation gives settings for each.
template <class Write> void forEachRow(const Request& request, OutputBuffer& out, Write write) {
    // One row is refilled for every N, so write must not keep a reference to it.
    Row row{0, request.mode, request.k, {}};
    std::array<char, 8> digits{};
    for (const Span& span : request.spans) {
        for (int n = span.first; n <= span.last && !out.failed(); ++n) {
            // The calculation takes N as text. to_chars adds no terminating zero, so the length
            // comes from the end pointer.
            const char* end = std::to_chars(digits.begin(), digits.end(), n).ptr;
            row.n = n;
            row.settings =
                ComputeJamSettings({digits.data(), static_cast<std::size_t>(end - digits.data())},
                                   kCodeOf(request.k), request.mode)
                    .settings;
            write(row);
            // Called between rows, so that a block normally ends with a whole row: once past half
            // full it is emptied, and a row that fits in the other half is not split.
            out.flushIfFull();
        }
    }
}

// J1 is bit 0, J16 bit 15.
std::uint16_t jamWord(const JamSettings& settings) {
    unsigned word = 0;
    for (std::size_t j = 0; j < settings.jams.size(); ++j) {
        // A level other than 0 sets its bit: with only J1 and J3 high the word is 1 + 4 = 5.
        word |= static_cast<unsigned>(settings.jams[j] != 0) << j;
    }
    return static_cast<std::uint16_t>(word);
}

// Shared by CSV and JSON. The separator stands only between levels, so the caller adds whatever
// ends the list. Each level must be a single digit, as it is added to '0'.
void addLevels(OutputBuffer& out, const JamSettings& settings, char separator) {
    for (std::size_t j = 0; j < settings.jams.size(); ++j) {
        if (j > 0) {
            out.add(separator);
        }
        out.add(static_cast<char>('0' + settings.jams[j]));
    }
}

// The order must match kCsvHeader: 7 numbers, 5 digits and 16 levels make 28 columns. The comma
// after the last digit is the one before J1.
void addCsvRow(OutputBuffer& out, const Row& row) {
    for (const int value :
         {row.n, static_cast<int>(row.mode), row.k.ka, row.k.kb, row.k.kc,
          static_cast<int>(row.settings.preset), static_cast<int>(row.settings.remainder)}) {
        out.addNumber(value);
        out.add(',');
    }
    for (const int digit : row.settings.digits) {
        out.addNumber(digit);
        out.add(',');
    }
    addLevels(out, row.settings, ',');
    out.add('\n');
}

// Each row is a complete object on its own line, with no array around them, so rows can be written
// without knowing which is the last.
void addJsonRow(OutputBuffer& out, const Row& row) {
    // The keys carry their own punctuation: the first opens the object and the others start with a
    // comma, so the loop needs no separator.
    const std::array<std::pair<std::string_view, int>, 7> numbers{{
        {"{\"n\":", row.n},
        {",\"mode\":", row.mode},
        {",\"ka\":", row.k.ka},
        {",\"kb\":", row.k.kb},
        {",\"kc\":", row.k.kc},
        {",\"preset\":", row.settings.preset},
        {",\"remainder\":", row.settings.remainder},
    }};
    for (const auto& [key, value] : numbers) {
        out.add(key);
        out.addNumber(value);
    }
    out.add(",\"digits\":[");
    for (std::size_t s = 0; s < row.settings.digits.size(); ++s) {
        if (s > 0) {
            out.add(',');
        }
        out.addNumber(row.settings.digits[s]);
    }
    out.add("],\"jams\":[");
    addLevels(out, row.settings, ',');
    out.add("]}\n");
}

void addHexRow(OutputBuffer& out, const Row& row) {
    out.addNumber(row.n);
    out.add(' ');
    // Always four digits, with leading zeros: a word of 5 is written as 0005.
    out.addHex(jamWord(row.settings), 4);
    out.add('\n');
}

// The aligned text table: each column's values stand right-aligned under its title, except the
// last one, the sixteen levels in groups of four, J1 first.
struct Column {
    std::string_view title;
    int width;
    int gap; // spaces before the column
};
// Each width except the last is at least as long as its title, which keeps titles and values
// aligned. addTextRow lists its values in this same order, so a column added here needs its value
// at the same place there.
constexpr std::array<Column, 13> kTextColumns{{
    {"N", 5, 0},
    {"Mode", 4, 2},
    {"Ka", 2, 2},
    {"Kb", 2, 1},
    {"Kc", 2, 1},
    {"Preset", 6, 2},
    {"Remainder", 9, 2},
    {"1st", 3, 2},
    {"2nd", 3, 1},
    {"3rd", 3, 1},
    {"4th", 3, 1},
    {"5th", 3, 1},
    {"J1-J16", 0, 2}, // left-aligned, so no width,
}};

// A count of zero or less adds nothing, so a value wider than its column pushes the line to the
// right and is not cut.
void addSpaces(OutputBuffer& out, int count) {
    for (int i = 0; i < count; ++i) {
        out.add(' ');
    }
}

// Counts digits by dividing: 150, 15, 1 gives 3, and 0 gives 1. A minus sign is not counted, so
// values must not be negative.
int decimalWidth(int value) {
    int width = 1;
    for (; value >= 10; value /= 10) {
        ++width;
    }
    return width;
}

void addTextHeader(OutputBuffer& out) {
    for (const Column& column : std::span(kTextColumns).first(kTextColumns.size() - 1)) {
        // The gap and the padding are written as one run of spaces: N gets 0 + 5 - 1 = 4, Mode 2 +
        // 4 - 4 = 2.
        addSpaces(out, column.gap + column.width - static_cast<int>(column.title.size()));
        out.add(column.title);
    }
    addSpaces(out, kTextColumns.back().gap);
    out.add(kTextColumns.back().title);
    out.add('\n');
}

void addTextRow(OutputBuffer& out, const Row& row) {
    // The size follows kTextColumns. Too many values would not compile, but a missing one would
    // silently become 0.
    const std::array<int, kTextColumns.size() - 1> values{
        row.n,
        row.mode,
        row.k.ka,
        row.k.kb,
        row.k.kc,
        row.settings.preset,
        row.settings.remainder,
        row.settings.digits[0],
        row.settings.digits[1],
        row.settings.digits[2],
        row.settings.digits[3],
        row.settings.digits[4],
    };
    for (std::size_t c = 0; c < values.size(); ++c) {
        // An N of 150 gets 0 + 5 - 3 = 2 spaces and so ends in the same place as its title.
        addSpaces(out, kTextColumns[c].gap + kTextColumns[c].width - decimalWidth(values[c]));
        out.addNumber(values[c]);
    }
    addSpaces(out, kTextColumns.back().gap);
    for (std::size_t j = 0; j < row.settings.jams.size(); ++j) {
        // Breaks the levels before J5, J9 and J13.
        if (j > 0 && j % 4 == 0) {
            out.add(' ');
        }
        out.add(row.settings.jams[j] != 0 ? 'H' : 'L');
    }
    out.add('\n');
}

void writeText(const Request& request, OutputBuffer& out) {
    // A single row is written as its wiring description instead of a table with one line.
    if (rowCount(request) == 1) {
        forEachRow(request, out,
                   [&](const Row& row) { out.add(wiringText(row.n, row.settings, row.mode)); });
        return;
    }
    addTextHeader(out);
    forEachRow(request, out, [&](const Row& row) { addTextRow(out, row); });
}

constexpr std::string_view kCsvHeader = "n,mode,ka,kb,kc,preset,remainder,d1,d2,d3,d4,d5,"
                                        "j1,j2,j3,j4,j5,j6,j7,j8,j9,j10,j11,j12,j13,j14,j15,j16\n";

void writeImage(const Request& request, OutputBuffer& out) {
    IntelHexWriter image(out);
    forEachRow(request, out, [&](const Row& row) {
        // With both lanes the low byte comes first: the word 0x1234 gives 34 and then 12. A single
        // lane gives one byte for each N.
        const std::uint16_t word = jamWord(row.settings);
        const auto low = static_cast<std::uint8_t>(word & 0xffU);
        const auto high = static_cast<std::uint8_t>(word >> 8U);
        if (request.lane != ByteLane::High) {
            image.add(low);
        }
        if (request.lane != ByteLane::Low) {
            image.add(high);
        }
    });
    // Reached after a failed write too, since the walk then just stops early.
    image.finish();
}

} // namespace

void writeTable(const Request& request, OutputBuffer& out) {
    switch (request.format) {
    case Format::Text:
        writeText(request, out);
        break;
    case Format::Csv:
        out.add(kCsvHeader);
        forEachRow(request, out, [&](const Row& row) { addCsvRow(out, row); });
        break;
    case Format::Json:
        forEachRow(request, out, [&](const Row& row) { addJsonRow(out, row); });
        break;
    case Format::Hex:
        forEachRow(request, out, [&](const Row& row) { addHexRow(out, row); });
        break;
    case Format::Ihex:
        writeImage(request, out);
        break;
    }
}

} // namespace corvell::cli
