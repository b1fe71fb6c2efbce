/*
 * Sends a checked plan to the writer for its format, and uses the same route to build an SVG sheet
 * for a single N as a string.
 */
#include "plan/formats.h"
#include "plan/plan.h"

#include <utility>

namespace corvell::plan {

void writePlan(const CheckedPlan& plan, OutputBuffer& out) {
    switch (plan.request.format) {
    case Format::Text:
        // Only Text heeds the chart flag; the other formats ignore it here.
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

std::string wiringSheet(int n, Mode mode, const SheetOrigin& origin) {
    Request request;
    request.mode = mode;
    // The result is dereferenced unchecked, so mode must be one findMode knows.
    request.k = findMode(mode)->k;
    request.format = Format::Svg;
    request.spans.push_back({n, n});
    request.origin = origin;
    std::string sheet;
    OutputBuffer out(sheet);
    writePlan(check(std::move(request)), out);
    // Without this, text still held in the buffer could be absent from the returned string.
    out.flush();
    return sheet;
}

} // namespace corvell::plan
