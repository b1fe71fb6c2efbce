#include "plan/writing.h"

#include "plan/formats.h"

namespace corvell::plan {

void writeRequest(const Request& request, OutputBuffer& out) {
    switch (request.format) {
    case Format::Text:
        if (request.chart) {
            writeChart(request, out);
        } else {
            writeText(request, out);
        }
        break;
    case Format::Csv:
        writeCsv(request, out);
        break;
    case Format::Json:
        writeJson(request, out);
        break;
    case Format::Hex:
        writeHex(request, out);
        break;
    case Format::Ihex:
    case Format::Srec:
    case Format::Bin:
        writeImage(request, out);
        break;
    }
}

} // namespace corvell::plan
