// The channels read back from an image, written as a list: through the loop a memory CSV that
// --channels reads back (Location, Name empty, Frequency in MHz as exact as it is, Duplex and
// Offset from the transmit bank); without the loop each channel's N each way.
#pragma once

#include "plan/image_reading.h"
#include "plan/output_buffer.h"

namespace corvell::plan {

// tuned: the channels carry their frequencies.
void writeImageList(const ImageCells& cells, bool tuned, OutputBuffer& out);

} // namespace corvell::plan
