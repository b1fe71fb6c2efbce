/*
 * Writes a plan as comma-separated text, a header line and then the rows, which writeLines
 * produces through addCsvRow. Header and rows are built apart but walk the same kFrequencyFields
 * and test the chart at the same key, so a column added to one must be added to the other at the
 * same place.
 */
#include "plan/formats.h"
#include "plan/row_fields.h"

#include <string_view>

namespace corvell::plan {
namespace {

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
    // For example, 5" mast is written as "5"" mast".
    for (const char c : text) {
        out.add(c);
        if (c == '"') {
            out.add('"');
        }
    }
    out.add('"');
}

// Follows the order of addCsvRow: seven plain values, the five digits, then the levels.
constexpr std::string_view kCsvHeader = "n,mode,ka,kb,kc,preset,remainder,d1,d2,d3,d4,d5,"
                                        "j1,j2,j3,j4,j5,j6,j7,j8,j9,j10,j11,j12,j13,j14,j15,j16\n";

void addCsvHeader(OutputBuffer& out, const CheckedPlan& plan) {
    if (plan.request.loop) {
        for (const FrequencyField& field : kFrequencyFields) {
            out.add(field.key);
            out.add(',');
            if (plan.chart && field.key == kChannelKey) {
                out.add("name,direction,");
            }
        }
    }
    out.add(kCsvHeader);
}

void addCsvRow(OutputBuffer& out, const Row& row, const JamSettings& settings,
               const CheckedPlan& plan) {
    // The header asks the plan's loop instead, so the columns line up only if rows are tuned
    // exactly when the plan has a loop.
    if (row.tuned) {
        for (const FrequencyField& field : kFrequencyFields) {
            out.add(field.value(row));
            out.add(',');
            if (plan.chart && field.key == kChannelKey) {
                // Only the name goes through the quoting; the other fields are written as they
                // are.
                addCsvField(out, row.name);
                out.add(',');
                out.add(directionName(row));
                out.add(',');
            }
        }
    }
    // Each value is followed by its comma, as the digits and levels still come after it.
    for (const int value : {row.n, static_cast<int>(plan.request.mode), plan.request.k.ka,
                            plan.request.k.kb, plan.request.k.kc, static_cast<int>(settings.preset),
                            static_cast<int>(settings.remainder)}) {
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

} // namespace

void writeCsv(const CheckedPlan& plan, OutputBuffer& out) {
    addCsvHeader(out, plan);
    writeLines(plan, out, addCsvRow);
}

} // namespace corvell::plan
