// What the formats that write a line per row share: the walk over a checked request's rows with
// each row's settings, the columns a row has through the loop, and a row's direction and levels.
#pragma once

#include "core/jam_settings.h"
#include "core/wiring_text.h"
#include "plan/check.h"
#include "plan/output_buffer.h"

#include <array>
#include <string>
#include <string_view>

namespace corvell::plan {

// Calls write(row, settings) for every row of the plan, in order, until a write fails. Every
// row was checked with the plan, so none is refused here.
template <class Write> void writeRows(const CheckedPlan& plan, OutputBuffer& out, Write write) {
    forEachRow(plan, [&](const Row& row) {
        write(row, settingsOf(row.n, plan.request));
        out.flushIfFull();
        return !out.failed();
    });
}

// Every row written as one line by add(out, row, settings, plan).
template <class Add> void writeLines(const CheckedPlan& plan, OutputBuffer& out, Add add) {
    writeRows(plan, out,
              [&](const Row& row, const JamSettings& settings) { add(out, row, settings, plan); });
}

// The columns a row has with --ref, before those of its N: the key in CSV and JSON, the title in
// the text table, and the value, every frequency an exact decimal in hertz.
struct FrequencyField {
    std::string_view key;
    std::string_view title;
    std::string (*value)(const Row&);
};
inline constexpr std::string_view kChannelKey =
    "channel"; // a channel chart names its rows after it
inline constexpr std::array<FrequencyField, 6> kFrequencyFields{{
    {kChannelKey, "Channel", [](const Row& row) { return std::to_string(row.channel); }},
    {"frequency_hz", "Frequency Hz", [](const Row& row) { return formatHz(row.wanted); }},
    {"vco_hz", "VCO Hz", [](const Row& row) { return formatHz(row.tuning.vco); }},
    {"achieved_hz", "Achieved Hz", [](const Row& row) { return formatHz(row.tuning.achieved); }},
    {"error_hz", "Error Hz", [](const Row& row) { return formatHz(row.tuning.error); }},
    {"error_ppm", "Error ppm", [](const Row& row) { return formatPpm(row.tuning.errorPpm); }},
}};

// A channel chart's rows say which way they tune; their names are quoted as each format needs.
std::string_view directionName(const Row& row);

// Whether the plan writes exactly one row, which the text table writes as the window's block and
// the wiring sheet draws as the chip.
bool writesOneRow(const CheckedPlan& plan);

// The sixteen levels as digits, J1 first, with the separator between them.
void addLevels(OutputBuffer& out, const JamSettings& settings, char separator);

} // namespace corvell::plan
