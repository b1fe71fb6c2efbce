#include "core/counter_modes.h"
#include "plan/formats.h"
#include "plan/row_fields.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace corvell::plan {
namespace {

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
                const CheckedPlan& plan, const FrequencyWidths* widths) {
    for (std::size_t f = 0; widths != nullptr && f < kFrequencyFields.size(); ++f) {
        addRightAligned(out, kFrequencyFields[f].value(row), (*widths)[f],
                        f == 0 ? 0 : kFrequencyGap);
    }
    addSpaces(out, widths != nullptr ? kFrequencyGap : 0);
    const std::array<int, kTextColumns.size() - 1> values{
        row.n,
        plan.request.mode,
        plan.request.k.ka,
        plan.request.k.kb,
        plan.request.k.kc,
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

FrequencyWidths frequencyWidths(const CheckedPlan& plan) {
    FrequencyWidths widths{};
    for (std::size_t f = 0; f < kFrequencyFields.size(); ++f) {
        widths[f] = kFrequencyFields[f].title.size();
    }
    forEachRow(plan, [&](const Row& row) {
        for (std::size_t f = 0; f < kFrequencyFields.size(); ++f) {
            widths[f] = std::max(widths[f], kFrequencyFields[f].value(row).size());
        }
        return true;
    });
    return widths;
}

// One row: the block the window's "Copy wiring" copies, with --ref below the frequency chain.
void addTextBlock(OutputBuffer& out, const Row& row, const JamSettings& settings,
                  const CheckedPlan& plan) {
    if (row.tuned) {
        out.add(frequencyChainText(row.channel, row.wanted, loopOf(plan.request), row.tuning));
        out.add('\n');
    }
    out.add(wiringText(row.n, settings, plan.request.mode));
}

} // namespace

void writeText(const CheckedPlan& plan, OutputBuffer& out) {
    if (writesOneRow(plan)) {
        writeRows(plan, out, [&](const Row& row, const JamSettings& settings) {
            addTextBlock(out, row, settings, plan);
        });
        return;
    }
    const std::optional<FrequencyWidths> widths =
        plan.request.loop ? std::optional(frequencyWidths(plan)) : std::nullopt;
    const FrequencyWidths* shownWidths = widths ? &*widths : nullptr;
    addTextHeader(out, shownWidths);
    writeRows(plan, out, [&](const Row& row, const JamSettings& settings) {
        addTextRow(out, row, settings, plan, shownWidths);
    });
}

} // namespace corvell::plan
