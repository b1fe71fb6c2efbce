#include "plan/formats.h"
#include "plan/jam_word.h"
#include "plan/row_fields.h"

#include <string>

namespace corvell::plan {
namespace {

// A channel chart's rows first say whose they are: "12 tx 11600 805A".
void addHexRow(OutputBuffer& out, const Row& row, const JamSettings& settings,
               const CheckedPlan& plan) {
    if (plan.chart) {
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

} // namespace

void writeHex(const CheckedPlan& plan, OutputBuffer& out) {
    writeLines(plan, out, addHexRow);
}

} // namespace corvell::plan
