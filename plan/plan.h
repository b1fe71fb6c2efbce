// The plan library as a face uses it, in one header: the settings read into a typed request,
// the request checked whole into a plan, the plan written in its format, and images read back
// into their channels and written as a list. The console tool and the plan window each reach the
// library through this header (and the settings table's, for the options and fields it names).
#pragma once

#include "plan/check.h"
#include "plan/comparison.h"
#include "plan/image_reading.h"
#include "plan/output_buffer.h"
#include "plan/read_bounds.h"
#include "plan/settings.h"
#include "plan/settings_search.h"
#include "plan/values.h"

#include <string>

namespace corvell::plan {

// Writes what a checked plan asks for, row by row in its order, into the output buffer, in the
// format it names; stops at the first failed write, which the buffer tells.
void writePlan(const CheckedPlan& plan, OutputBuffer& out);

// The channels read back from an image, written as a list: through the loop (tuned: the channels
// carry their frequencies) a memory CSV that --channels reads back (Location, Name empty,
// Frequency in MHz as exact as it is, Duplex and Offset from the transmit bank); without the loop
// each channel's N each way.
void writeImageList(const ImageCells& cells, bool tuned, OutputBuffer& out);

// The wiring sheet of one N the mode takes, as `--format svg` writes it for that N: the drawing
// every face prints and saves, made here once.
std::string wiringSheet(int n, Mode mode, const SheetOrigin& origin);

} // namespace corvell::plan
