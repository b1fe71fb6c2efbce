#include "plan/formats.h"
#include "plan/plan.h"

namespace corvell::plan {

void writePlan(const CheckedPlan& plan, OutputBuffer& out) {
    switch (plan.request.format) {
    case Format::Text:
        if (plan.chart) {
            writeChart(plan, out);
        } else {
            writeText(plan, out);
        }
        break;
    case Format::Csv:
        writeCsv(plan, out);
        break;
    case Format::Json:
        writeJson(plan, out);
        break;
    case Format::Hex:
        writeHex(plan, out);
        break;
    case Format::Svg:
        writeSvg(plan, out);
        break;
    case Format::Ihex:
    case Format::Srec:
    case Format::Bin:
        writeImage(plan, out);
        break;
    }
}

} // namespace corvell::plan
