#include "table.h"

#include "counter_modes.h"
#include "image_placement.h"
#include "intel_hex.h"
#include "jam_settings.h"
#include "jam_word.h"
#include "rows.h"
#include "srecord.h"
#include "utf8_text.h"
#include "wiring_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvell::plan {
namespace {

// Calls write(row, settings) for every row of the request, in order, until a write fails. Every
// row was checked when the request was read, so none is refused here.
template <class Write> void writeRows(const Request& request, OutputBuffer& out, Write write) {
    forEachRow(request, [&](const Row& row) {
        write(row, settingsOf(row.n, request));
        out.flushIfFull();
        return !out.failed();
    });
}

// The columns a row has with --ref, before those of its N: the key in CSV and JSON, the title in
// the text table, and the value, every frequency an exact decimal in hertz.
struct FrequencyField {
    std::string_view key;
    std::string_view title;
    std::string (*value)(const Row&);
};
constexpr std::string_view kChannelKey = "channel"; // a channel chart names its rows after it
constexpr std::array<FrequencyField, 6> kFrequencyFields{{
    {kChannelKey, "Channel", [](const Row& row) { return std::to_string(row.channel); }},
    {"frequency_hz", "Frequency Hz", [](const Row& row) { return formatHz(row.wanted); }},
    {"vco_hz", "VCO Hz", [](const Row& row) { return formatHz(row.tuning.vco); }},
    {"achieved_hz", "Achieved Hz", [](const Row& row) { return formatHz(row.tuning.achieved); }},
    {"error_hz", "Error Hz", [](const Row& row) { return formatHz(row.tuning.error); }},
    {"error_ppm", "Error ppm", [](const Row& row) { return formatPpm(row.tuning.errorPpm); }},
}};

// A channel chart's rows say which way they tune; their names are quoted as each format needs.
std::string_view directionName(const Row& row) {
    return row.direction == Direction::Transmit ? "tx" : "rx";
}

// A CSV field: as it is, or between double quotes (each one inside doubled) when it holds a
// comma, a quote, a line end or white space at either end that a reader would trim.
void addCsvField(OutputBuffer& out, std::string_view text) {
    const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                       !text.starts_with(' ') && !text.ends_with(' ');
    if (plain) {
        out.add(text);
        return;
    }
    out.add('"');
    for (const char c : text) {
        out.add(c);
        if (c == '"') {
            out.add('"');
        }
    }
    out.add('"');
}

// A JSON string; the name's characters as the list gave them, each control character escaped
// (DEL and C1 too, which JSON would let through raw, as a reader may print them). The reader
// refuses a name that is no UTF-8; a byte that is none would still be written as U+FFFD, so that
// the line stays JSON.
void addJsonString(OutputBuffer& out, std::string_view text) {
    out.add('"');
    while (!text.empty()) {
        const Utf8Char c = firstUtf8Char(text);
        if (!c.valid) {
            out.add("\\ufffd");
        } else if (c.codePoint == '"' || c.codePoint == '\\') {
            out.add('\\');
            out.add(text.front());
        } else if (isControlCharacter(c.codePoint)) {
            out.add("\\u00");
            out.addHex(c.codePoint, 2);
        } else {
            out.add(text.substr(0, c.size));
        }
        text.remove_prefix(c.size);
    }
    out.add('"');
}

void addLevels(OutputBuffer& out, const JamSettings& settings, char separator) {
    std::array<char, 2 * std::tuple_size_v<decltype(settings.jams)> - 1> levels{};
    levels.fill(separator);
    for (std::size_t j = 0; j < settings.jams.size(); ++j) {
        levels[2 * j] = static_cast<char>('0' + settings.jams[j]);
    }
    out.add({levels.data(), levels.size()});
}

constexpr std::string_view kCsvHeader = "n,mode,ka,kb,kc,preset,remainder,d1,d2,d3,d4,d5,"
                                        "j1,j2,j3,j4,j5,j6,j7,j8,j9,j10,j11,j12,j13,j14,j15,j16\n";

void addCsvHeader(OutputBuffer& out, const Request& request) {
    if (request.loop) {
        for (const FrequencyField& field : kFrequencyFields) {
            out.add(field.key);
            out.add(',');
            if (request.chart && field.key == kChannelKey) {
                out.add("name,direction,");
            }
        }
    }
    out.add(kCsvHeader);
}

void addCsvRow(OutputBuffer& out, const Row& row, const JamSettings& settings,
               const Request& request) {
    if (row.tuned) {
        for (const FrequencyField& field : kFrequencyFields) {
            out.add(field.value(row));
            out.add(',');
            if (request.chart && field.key == kChannelKey) {
                addCsvField(out, row.name);
                out.add(',');
                out.add(directionName(row));
                out.add(',');
            }
        }
    }
    for (const int value :
         {row.n, static_cast<int>(request.mode), request.k.ka, request.k.kb, request.k.kc,
          static_cast<int>(settings.preset), static_cast<int>(settings.remainder)}) {
        out.addNumber(value);
        out.add(',');
    }
    for (const int digit : settings.digits) {
        out.addNumber(digit);
        out.add(',');
    }
    addLevels(out, settings, ',');
    out.add('\n');
}

void addJsonRow(OutputBuffer& out, const Row& row, const JamSettings& settings,
                const Request& request) {
    out.add('{');
    if (row.tuned) {
        for (const FrequencyField& field : kFrequencyFields) {
            out.add('"');
            out.add(field.key);
            out.add("\":");
            out.add(field.value(row));
            out.add(',');
            if (request.chart && field.key == kChannelKey) {
                out.add(R"("name":)");
                addJsonString(out, row.name);
                out.add(R"(,"direction":")");
                out.add(directionName(row));
                out.add(R"(",)");
            }
        }
    }
    const std::array<std::pair<std::string_view, int>, 7> numbers{{
        {"\"n\":", row.n},
        {",\"mode\":", request.mode},
        {",\"ka\":", request.k.ka},
        {",\"kb\":", request.k.kb},
        {",\"kc\":", request.k.kc},
        {",\"preset\":", settings.preset},
        {",\"remainder\":", settings.remainder},
    }};
    for (const auto& [key, value] : numbers) {
        out.add(key);
        out.addNumber(value);
    }
    out.add(",\"digits\":[");
    for (std::size_t s = 0; s < settings.digits.size(); ++s) {
        if (s > 0) {
            out.add(',');
        }
        out.addNumber(settings.digits[s]);
    }
    out.add("],\"jams\":[");
    addLevels(out, settings, ',');
    out.add("]}\n");
}

// A channel chart's rows first say whose they are: "12 tx 11600 805A".
void addHexRow(OutputBuffer& out, const Row& row, const JamSettings& settings,
               const Request& request) {
    if (request.chart) {
        out.add(std::to_string(row.channel));
        out.add(' ');
        out.add(directionName(row));
        out.add(' ');
    }
    out.addNumber(row.n);
    out.add(' ');
    out.addHex(jamWord(settings), 4);
    out.add('\n');
}

// The aligned text table: each column's values stand right-aligned under its title, except the
// last one, the sixteen levels in groups of four, J1 first.
struct Column {
    std::string_view title;
    int width;
    int gap; // spaces before the column
};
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

// With --ref the frequency columns come first, each as wide as its widest value.
constexpr int kFrequencyGap = 2;
using FrequencyWidths = std::array<std::size_t, kFrequencyFields.size()>;

void addSpaces(OutputBuffer& out, std::size_t count) {
    out.addRepeated(' ', count);
}

void addRightAligned(OutputBuffer& out, std::string_view text, std::size_t width, int gap) {
    addSpaces(out, static_cast<std::size_t>(gap) + width - std::min(width, text.size()));
    out.add(text);
}

// The columns from N on: their widths and gaps, the sixteen levels in four groups, the newline.
constexpr std::size_t kTextRowWidth = [] {
    std::size_t width = 0;
    for (const Column& column : kTextColumns) {
        width += static_cast<std::size_t>(column.gap + column.width);
    }
    constexpr auto kLevels = static_cast<std::size_t>(kJamInputs);
    return width + kLevels + (kLevels / 4 - 1) + 1;
}();

void addTextHeader(OutputBuffer& out, const FrequencyWidths* widths) {
    for (std::size_t f = 0; widths != nullptr && f < kFrequencyFields.size(); ++f) {
        addRightAligned(out, kFrequencyFields[f].title, (*widths)[f], f == 0 ? 0 : kFrequencyGap);
    }
    addSpaces(out, widths != nullptr ? kFrequencyGap : 0);
    for (const Column& column : std::span(kTextColumns).first(kTextColumns.size() - 1)) {
        addRightAligned(out, column.title, static_cast<std::size_t>(column.width), column.gap);
    }
    addSpaces(out, static_cast<std::size_t>(kTextColumns.back().gap));
    out.add(kTextColumns.back().title);
    out.add('\n');
}

void addTextRow(OutputBuffer& out, const Row& row, const JamSettings& settings,
                const Request& request, const FrequencyWidths* widths) {
    for (std::size_t f = 0; widths != nullptr && f < kFrequencyFields.size(); ++f) {
        addRightAligned(out, kFrequencyFields[f].value(row), (*widths)[f],
                        f == 0 ? 0 : kFrequencyGap);
    }
    addSpaces(out, widths != nullptr ? kFrequencyGap : 0);
    const std::array<int, kTextColumns.size() - 1> values{
        row.n,
        request.mode,
        request.k.ka,
        request.k.kb,
        request.k.kc,
        settings.preset,
        settings.remainder,
        settings.digits[0],
        settings.digits[1],
        settings.digits[2],
        settings.digits[3],
        settings.digits[4],
    };
    // Every value fits its column (the chip's figures have at most five digits), so the row is
    // its blank line with each value written in leftwards from its column's right edge: one copy
    // into the buffer instead of a padding and a copy per column.
    std::array<char, kTextRowWidth> line{};
    line.fill(' ');
    std::size_t edge = 0;
    for (std::size_t c = 0; c < values.size(); ++c) {
        edge += static_cast<std::size_t>(kTextColumns[c].gap + kTextColumns[c].width);
        std::size_t at = edge;
        auto rest = static_cast<unsigned>(values[c]);
        do {
            line[--at] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
    }
    std::size_t at = edge + static_cast<std::size_t>(kTextColumns.back().gap);
    for (std::size_t j = 0; j < settings.jams.size(); ++j) {
        at += j > 0 && j % 4 == 0 ? 1 : 0;
        line[at++] = settings.jams[j] != 0 ? 'H' : 'L';
    }
    line.back() = '\n';
    out.add({line.data(), line.size()});
}

FrequencyWidths frequencyWidths(const Request& request) {
    FrequencyWidths widths{};
    for (std::size_t f = 0; f < kFrequencyFields.size(); ++f) {
        widths[f] = kFrequencyFields[f].title.size();
    }
    forEachRow(request, [&](const Row& row) {
        for (std::size_t f = 0; f < kFrequencyFields.size(); ++f) {
            widths[f] = std::max(widths[f], kFrequencyFields[f].value(row).size());
        }
        return true;
    });
    return widths;
}

bool writesOneRow(const Request& request) {
    int rows = 0;
    forEachRow(request, [&](const Row&) { return ++rows < 2; });
    return rows == 1;
}

// One row: the block the window's "Copy wiring" copies, with --ref below the frequency chain.
void addTextBlock(OutputBuffer& out, const Row& row, const JamSettings& settings,
                  const Request& request) {
    if (row.tuned) {
        out.add(frequencyChainText(row.channel, row.wanted, *request.loop, row.tuning));
        out.add('\n');
    }
    out.add(wiringText(row.n, settings, request.mode));
}

// The sixteen levels in groups of four, J1 first, as the aligned table shows them: "LHLH LHLL ...".
std::string levelGroups(int n, const Request& request) {
    const JamSettings settings = settingsOf(n, request);
    std::string text;
    for (std::size_t j = 0; j < settings.jams.size(); ++j) {
        text += j > 0 && j % 4 == 0 ? " " : "";
        text += settings.jams[j] != 0 ? 'H' : 'L';
    }
    return text;
}

// The channel chart: one line per channel with its name, the frequency and N each way and their
// errors, then each way's wiring, "-" where the channel does not transmit. The name stands
// left-aligned, every other column right-aligned, each as wide as its widest value. The name is
// shown as a person is shown it, so that a list cannot steer the terminal it is printed on, and
// its escapes count as wide as they stand.
struct ChartColumn {
    std::string_view title;
    bool left;
    std::string (*value)(const Row& receive, const Row* transmit, const Request& request);
};
constexpr std::string_view kNoTransmit = "-";
constexpr std::array<ChartColumn, 10> kChartColumns{{
    {"Channel", false,
     [](const Row& rx, const Row*, const Request&) { return std::to_string(rx.channel); }},
    {"Name", true, [](const Row& rx, const Row*, const Request&) { return shownText(rx.name); }},
    {"Receive Hz", false,
     [](const Row& rx, const Row*, const Request&) { return formatHz(rx.wanted); }},
    {"RX N", false, [](const Row& rx, const Row*, const Request&) { return std::to_string(rx.n); }},
    {"Transmit Hz", false,
     [](const Row&, const Row* tx, const Request&) {
         return tx != nullptr ? formatHz(tx->wanted) : std::string(kNoTransmit);
     }},
    {"TX N", false,
     [](const Row&, const Row* tx, const Request&) {
         return tx != nullptr ? std::to_string(tx->n) : std::string(kNoTransmit);
     }},
    {"RX error Hz", false,
     [](const Row& rx, const Row*, const Request&) { return formatHz(rx.tuning.error); }},
    {"TX error Hz", false,
     [](const Row&, const Row* tx, const Request&) {
         return tx != nullptr ? formatHz(tx->tuning.error) : std::string(kNoTransmit);
     }},
    {"RX J1-J16", true,
     [](const Row& rx, const Row*, const Request& request) { return levelGroups(rx.n, request); }},
    {"TX J1-J16", true,
     [](const Row&, const Row* tx, const Request& request) {
         return tx != nullptr ? levelGroups(tx->n, request) : std::string(kNoTransmit);
     }},
}};
constexpr int kChartGap = 2;
using ChartWidths = std::array<std::size_t, kChartColumns.size()>;

// How wide text stands on a terminal: its UTF-8 characters, one column each.
std::size_t shownWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0U) != 0x80U;
    }));
}

void addChartLine(OutputBuffer& out, const ChartWidths& widths,
                  const std::array<std::string, kChartColumns.size()>& cells) {
    for (std::size_t c = 0; c < kChartColumns.size(); ++c) {
        const std::size_t gap = c == 0 ? 0 : kChartGap;
        const std::size_t pad = widths[c] - std::min(widths[c], shownWidth(cells[c]));
        const bool last = c + 1 == kChartColumns.size();
        addSpaces(out, gap + (kChartColumns[c].left ? 0 : pad));
        out.add(cells[c]);
        addSpaces(out, kChartColumns[c].left && !last ? pad : 0);
    }
    out.add('\n');
}

std::array<std::string, kChartColumns.size()> chartCells(const Row& receive, const Row* transmit,
                                                         const Request& request) {
    std::array<std::string, kChartColumns.size()> cells;
    for (std::size_t c = 0; c < kChartColumns.size(); ++c) {
        cells[c] = kChartColumns[c].value(receive, transmit, request);
    }
    return cells;
}

void writeChart(const Request& request, OutputBuffer& out) {
    ChartWidths widths{};
    std::array<std::string, kChartColumns.size()> titles;
    for (std::size_t c = 0; c < kChartColumns.size(); ++c) {
        titles[c] = kChartColumns[c].title;
        widths[c] = titles[c].size();
    }
    forEachChannelRows(request, [&](const Row& receive, const Row* transmit) {
        const auto cells = chartCells(receive, transmit, request);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            widths[c] = std::max(widths[c], shownWidth(cells[c]));
        }
        return true;
    });
    addChartLine(out, widths, titles);
    forEachChannelRows(request, [&](const Row& receive, const Row* transmit) {
        addChartLine(out, widths, chartCells(receive, transmit, request));
        out.flushIfFull();
        return !out.failed();
    });
}

void writeText(const Request& request, OutputBuffer& out) {
    if (request.chart) {
        writeChart(request, out);
        return;
    }
    if (writesOneRow(request)) {
        writeRows(request, out, [&](const Row& row, const JamSettings& settings) {
            addTextBlock(out, row, settings, request);
        });
        return;
    }
    const std::optional<FrequencyWidths> widths =
        request.loop ? std::optional(frequencyWidths(request)) : std::nullopt;
    const FrequencyWidths* shownWidths = widths ? &*widths : nullptr;
    addTextHeader(out, shownWidths);
    writeRows(request, out, [&](const Row& row, const JamSettings& settings) {
        addTextRow(out, row, settings, request, shownWidths);
    });
}

// Raw bytes, as a programmer's binary file holds them.
class BinaryWriter {
public:
    explicit BinaryWriter(OutputBuffer& out) : out_(out) {}
    void add(std::uint8_t byte) { out_.add(static_cast<char>(byte)); }
    void finish() {}

private:
    OutputBuffer& out_;
};

// Each channel's data at its address, the fill byte everywhere else from 0 to the image's end.
// The fill byte stands for an erased cell, so --invert leaves it as given.
template <class Writer>
void writeImageWith(Writer writer, const Request& request, OutputBuffer& out) {
    const Image& image = request.image;
    const std::uint8_t flip = image.invert ? 0xff : 0x00;
    std::uint64_t next = 0;
    const auto fillTo = [&](std::uint64_t address) {
        for (; next < address && !out.failed(); ++next) {
            writer.add(image.fill);
            out.flushIfFull();
        }
    };
    // The receive bank from 0, then with --tx-line the transmit bank at 2^K; a channel that only
    // receives leaves its transmit cells at the fill.
    const auto writeBank = [&](Direction direction, std::uint64_t start) {
        writeRows(request, out, [&](const Row& row, const JamSettings& settings) {
            if (row.direction != direction) {
                return;
            }
            fillTo(start + *imageAddress(row.channel, image));
            const std::uint16_t word = jamWord(settings);
            const auto low = static_cast<std::uint8_t>(word & 0xffU);
            const auto high = static_cast<std::uint8_t>(word >> 8U);
            if (image.lane != ByteLane::High) {
                writer.add(static_cast<std::uint8_t>(low ^ flip));
                ++next;
            }
            if (image.lane != ByteLane::Low) {
                writer.add(static_cast<std::uint8_t>(high ^ flip));
                ++next;
            }
        });
    };
    writeBank(Direction::Receive, 0);
    if (image.txLine) {
        writeBank(Direction::Transmit, transmitBank(image));
    }
    fillTo(image.size);
    writer.finish();
}

} // namespace

void writeTable(const Request& request, OutputBuffer& out) {
    switch (request.format) {
    case Format::Text:
        writeText(request, out);
        break;
    case Format::Csv:
        addCsvHeader(out, request);
        writeRows(request, out, [&](const Row& row, const JamSettings& settings) {
            addCsvRow(out, row, settings, request);
        });
        break;
    case Format::Json:
        writeRows(request, out, [&](const Row& row, const JamSettings& settings) {
            addJsonRow(out, row, settings, request);
        });
        break;
    case Format::Hex:
        writeRows(request, out, [&](const Row& row, const JamSettings& settings) {
            addHexRow(out, row, settings, request);
        });
        break;
    case Format::Ihex:
        writeImageWith(IntelHexWriter(out), request, out);
        break;
    case Format::Srec:
        writeImageWith(SrecordWriter(out, request.image.size), request, out);
        break;
    case Format::Bin:
        writeImageWith(BinaryWriter(out), request, out);
        break;
    }
}

} // namespace corvell::plan
