#include "core/utf8_text.h"
#include "plan/formats.h"
#include "plan/rows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace corvell::plan {
namespace {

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
        out.addRepeated(' ', gap + (kChartColumns[c].left ? 0 : pad));
        out.add(cells[c]);
        out.addRepeated(' ', kChartColumns[c].left && !last ? pad : 0);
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

} // namespace

void writeChart(const CheckedPlan& plan, OutputBuffer& out) {
    ChartWidths widths{};
    std::array<std::string, kChartColumns.size()> titles;
    for (std::size_t c = 0; c < kChartColumns.size(); ++c) {
        titles[c] = kChartColumns[c].title;
        widths[c] = titles[c].size();
    }
    forEachChannelRows(plan, [&](const Row& receive, const Row* transmit) {
        const auto cells = chartCells(receive, transmit, plan.request);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            widths[c] = std::max(widths[c], shownWidth(cells[c]));
        }
        return true;
    });
    addChartLine(out, widths, titles);
    forEachChannelRows(plan, [&](const Row& receive, const Row* transmit) {
        addChartLine(out, widths, chartCells(receive, transmit, plan.request));
        out.flushIfFull();
        return !out.failed();
    });
}

} // namespace corvell::plan
