// The channels an EPROM image holds, read back cell by cell with the options it was written
// with: each cell's jam word gives its N in the mode, and through the loop each N its channel
// frequency, exactly. A cell of nothing but the fill holds no channel; a channel whose transmit
// cell holds nothing only receives.
#pragma once

#include "core/channel_list.h"
#include "core/frequency.h"
#include "plan/image_bytes.h"
#include "plan/request.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvell::plan {

struct ImageChannel {
    std::int64_t channel = 0;
    int receiveN = 0;
    std::optional<int> transmitN; // none: the channel only receives
    Frequency receive;            // through the loop, when the request has one
    std::optional<Frequency> transmit;
};

// A cell that holds no setting of the mode, or stands where no channel's cell does.
struct CellRefusal {
    std::uint64_t address = 0;
    std::string reason;
};

struct ImageCells {
    std::vector<ImageChannel> channels; // in the order of their numbers
    std::vector<CellRefusal> refusals;  // the first kRefusalsKept, in address order
    std::int64_t refused = 0;           // every cell refused; a channel with one is left out
};

// What becomes of data where no channel's cell stands (past the memory or the transmit bank, or in
// the gaps of BCD addresses): a refused cell, or bytes passed over, as a comparison weighs them
// byte by byte.
enum class StrayData { Refused, PassedOver };

// One image of whole jam words, or two of one byte a cell: the J1-J8 half, then the J9-J16 half.
// The request gives the mode, the image's options and, for frequencies, the loop.
ImageCells readImageCells(std::span<const ImageBytes> images, const Request& request,
                          StrayData stray = StrayData::Refused);

// The channels as a list the plan reads, each at its own number, without names.
ChannelList channelListOf(const ImageCells& cells, std::string source);

// An image file as a face hands it over: its name, as the messages name it, and its bytes.
struct ImageFile {
    std::string name;
    std::string content;
};

// "NAME:LINE: reason" for each record of a file that does not read, the first twenty, each line
// ended; empty when every record reads.
std::string recordReport(std::string name, std::vector<ListProblem> problems);

// What came of reading image files back.
enum class ReadResult {
    Channels,   // the channels read; with skipUnfit, the cells refused are left out
    BadRecords, // a file is empty or too large, or a record of it does not read: no cell was read
    BadCells,   // a cell holds no setting of the mode or stands where no cell does
    NoChannel,  // no channel is left
};

// Image files read back, worded alike in every face.
struct ReadBack {
    ReadResult result = ReadResult::Channels;
    ImageCells cells;
    std::string source; // what the cells are named under: "LOW with HIGH" for two halves
    // A line per fault, each ended: for BadRecords "NAME:LINE: reason", the first twenty of each
    // file; for the others the cells refused, "SOURCE: 0x0012: reason", the first twenty, then
    // how many more, and for NoChannel why no channel is left. Empty when every cell read.
    std::string report;
    // "NAME: lines 1 to 3 skipped before the first record", a line (ended) for each text image
    // whose first lines start no record; they are passed over, and change nothing of the result.
    std::string notes;
};

// One image of whole words, or the two halves, low first, with the request's options; with its
// skipUnfit, cells that do not read leave out their channels rather than the whole image.
ReadBack readBack(std::span<const ImageFile> files, Request request,
                  StrayData stray = StrayData::Refused);

} // namespace corvell::plan
