/*
 * Reads EPROM image files back into channels. readBack parses every file first and goes on to the
 * cells only when none gave a fault. A CellReader then takes the cells that hold data in ascending
 * address order, decodes each jam word, and adds a channel for a receive cell or completes one for
 * a transmit cell. Receive cells have to come first, which the higher addresses of the transmit
 * bank ensure. Channels with a refused cell are noted on the way and taken out at the end.
 * channelListOf turns what is left into a list for the plan.
 */
#include "plan/image_reading.h"

#include "core/loop_plan.h"
#include "core/transmit.h"
#include "core/wording.h"
#include "plan/check.h"
#include "plan/image_placement.h"
#include "plan/jam_word.h"
#include "plan/read_bounds.h"

#include <algorithm>
#include <set>

namespace corvell::plan {
namespace {

// The cells with a byte other than the fill in any image, in address order.
std::vector<std::uint64_t> cellsWithData(std::span<const ImageBytes> images, std::uint64_t width,
                                         std::uint8_t fill) {
    std::vector<std::uint64_t> cells;
    std::uint64_t bytes = 0;
    for (const ImageBytes& image : images) {
        for (const ImageBlock& block : image.blocks) {
            bytes += block.bytes.size();
        }
    }
    cells.reserve(bytes / width + images.size());
    for (const ImageBytes& image : images) {
        for (const ImageBlock& block : image.blocks) {
            for (std::size_t i = 0; i < block.bytes.size(); ++i) {
                // One byte other than the fill is enough to make a cell count. With a width of 2,
                // bytes 6 and 7 both give cell 3, and the comparison with the last cell stored
                // keeps it from going in twice.
                const std::uint64_t cell = (block.address + i) / width;
                if (block.bytes[i] != fill && (cells.empty() || cells.back() != cell)) {
                    cells.push_back(cell);
                }
            }
        }
    }
    // One image's cells come in order already; two halves' cells are merged.
    if (!std::is_sorted(cells.begin(), cells.end())) {
        std::sort(cells.begin(), cells.end());
    }
    // Both halves can hold data for the same cell, and unique drops only neighbours that are
    // equal, so this has to follow the sort.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

// The channel number of a receive cell, or nothing where BCD addressing has none: a hexadecimal
// digit over 9.
std::optional<std::int64_t> channelAt(std::uint64_t cell, Addressing addressing) {
    if (addressing == Addressing::Binary) {
        return static_cast<std::int64_t>(cell);
    }
    std::int64_t number = 0;
    std::int64_t place = 1;
    // Takes the digits from the lowest up: cell 0x145 gives 5 + 40 + 100 = 145, while 0x1A stops
    // at its A and gives nothing.
    for (; cell > 0; cell >>= 4U, place *= 10) {
        if ((cell & 0xfU) > 9) {
            return std::nullopt;
        }
        number += static_cast<std::int64_t>(cell & 0xfU) * place;
    }
    return number;
}

// The channel frequency N gives, or why it gives none.
struct Tuned {
    Frequency channel;
    std::string problem;
};

// An empty problem is the sign that the frequency is valid, so callers test it before they use
// channel.
Tuned frequencyOfN(int n, const Loop& loop) {
    const ChannelOfN of = channelOfN(n, loop);
    if (of.status != PlanStatus::Whole) {
        return {{},
                said(QT_TRANSLATE_NOOP("Wording", "N %1 gives a frequency past %2"),
                     {std::to_string(n), largestFrequencyText()})};
    }
    if (of.channel.microhertz <= 0) {
        return {{},
                said(QT_TRANSLATE_NOOP("Wording", "N %1 gives %2, no channel above zero"),
                     {std::to_string(n), formatWithUnit(of.channel)})};
    }
    return {of.channel, {}};
}

class CellReader {
public:
    // The request is held by reference and has to outlive the reader. width_ is worked out from
    // image_, so image_ must stay declared before it. Two images give one byte a cell each,
    // whatever the lane says.
    CellReader(std::span<const ImageBytes> images, const Request& request, StrayData stray)
        : images_(images), request_(request), image_(request.image), stray_(stray),
          width_(images.size() == 2 ? 1 : bytesPerRow(image_.lane)) {}

    // Good for one call: it moves the result out, and the cursor and the dropped channels are not
    // reset.
    ImageCells read() {
        const std::vector<std::uint64_t> cells = cellsWithData(images_, width_, image_.fill);
        cells_.channels.reserve(cells.size());
        for (const std::uint64_t cell : cells) {
            readCell(cell * width_);
        }
        // Taking channels out waits until every cell is read. A transmit cell can be refused after
        // its receive cell has added the channel, and erasing at that point would shift the
        // positions transmitCursor_ counts in.
        std::erase_if(cells_.channels, [&](const ImageChannel& channel) {
            return dropped_.contains(channel.channel);
        });
        return std::move(cells_);
    }

private:
    [[nodiscard]] std::uint16_t wordAt(std::uint64_t address) const {
        const auto byte = [&](std::size_t image, std::uint64_t at) {
            // A byte the image does not hold reads as the fill, so a cell with only one of its
            // bytes present still gives a whole word.
            return byteAt(images_[image], at).value_or(image_.fill);
        };
        const unsigned low = byte(0, address);
        const unsigned high = images_.size() == 2 ? byte(1, address) : byte(0, address + 1);
        // The low byte comes first: bytes 34 12 read as 0x1234, or as 0xEDCB when inverted. The
        // inversion also turns over a fill byte put in for an absent one.
        return static_cast<std::uint16_t>((high << 8U | low) ^ (image_.invert ? 0xffffU : 0U));
    }

    // Data where no channel's cell stands: refused, or passed over for the bytes' comparison.
    void refuseStray(std::uint64_t address, std::string reason) {
        if (stray_ == StrayData::Refused) {
            refuse(address, std::move(reason));
        }
    }

    void refuse(std::uint64_t address, std::string reason) {
        if (cells_.refusals.size() < kRefusalsKept) {
            cells_.refusals.push_back({address, std::move(reason)});
        }
        // Counts on after the list of reasons is full, so that cellReport can tell how many it
        // does not show.
        ++cells_.refused;
    }

    // The cell's place is checked before its word, since a cell outside the channels' places has
    // no channel to drop and may merely be passed over, while a bad word at a channel's address is
    // refused whatever stray_ says.
    void readCell(std::uint64_t address) {
        // The whole cell has to fit: with 8192 bytes and a width of 2, the last address taken is
        // 8190.
        if (image_.size && address + width_ > *image_.size) {
            refuseStray(address, said(QT_TRANSLATE_NOOP(
                                          "Wording",
                                          "data past the end of the memory, which holds %1 bytes"),
                                      {std::to_string(*image_.size)}));
            return;
        }
        std::uint64_t receiveAddress = address;
        bool transmit = false;
        if (image_.txLine) {
            const std::uint64_t bank = transmitBank(image_);
            if (address >= 2 * bank) {
                refuseStray(address,
                            said(QT_TRANSLATE_NOOP("Wording",
                                                   "data past the transmit bank, which ends at %1"),
                                 {hexAddress(2 * bank - 1)}));
                return;
            }
            transmit = address >= bank;
            receiveAddress -= transmit ? bank : 0;
        }
        const std::optional<std::int64_t> channel =
            channelAt(receiveAddress / width_, image_.addressing);
        if (!channel) {
            refuseStray(address, said(QT_TRANSLATE_NOOP(
                                     "Wording", "data where no channel's cell stands: with BCD "
                                                "addressing each hexadecimal digit of a "
                                                "channel's address is 0 to 9")));
            return;
        }
        const std::uint16_t word = wordAt(address);
        const WordReading reading = nOfJamWord(word, request_.mode);
        if (!reading.problem.empty()) {
            refuseChannel(address, *channel,
                          said(QT_TRANSLATE_NOOP("Wording", "jam word %1: %2"),
                               {hexAddress(word), reading.problem}));
            return;
        }
        if (transmit) {
            addTransmit(address, *channel, reading.n);
        } else {
            addReceive(address, *channel, reading.n);
        }
    }

    // A refused cell takes its channel's other cell with it.
    void refuseChannel(std::uint64_t address, std::int64_t channel, std::string reason) {
        refuse(address, std::move(reason));
        // Serves either bank: for a receive cell it keeps addTransmit from reporting the missing
        // channel again, and for a transmit cell it has read() take out the channel already added.
        dropped_.insert(channel);
    }

    void addReceive(std::uint64_t address, std::int64_t channel, int n) {
        ImageChannel read{channel, n, {}, {}, {}};
        // Without a loop only N is known, and receive keeps its default value.
        if (request_.loop) {
            const Tuned tuned = frequencyOfN(n, loopOf(request_));
            if (!tuned.problem.empty()) {
                refuseChannel(address, channel, tuned.problem);
                return;
            }
            read.receive = tuned.channel;
        }
        // Cells come in ascending order without repeats, and BCD keeps that order (0x19 is 19,
        // 0x20 is 20), so the list stays sorted by channel number, as the search in addTransmit
        // needs.
        cells_.channels.push_back(read);
    }

    // The transmit bank's cells come in the order of their channels, as the receive bank's did,
    // so each one's channel is found on from the last one's.
    void addTransmit(std::uint64_t address, std::int64_t channel, int n) {
        auto found = cells_.channels.begin() + static_cast<std::ptrdiff_t>(transmitCursor_);
        // Stops at the first channel not below the one sought, and may rest past it. With receive
        // channels 1 and 5, a transmit cell for 3 leaves the cursor at 5, where a later cell for 5
        // still finds its channel.
        while (found != cells_.channels.end() && found->channel < channel) {
            ++found;
        }
        transmitCursor_ = static_cast<std::size_t>(found - cells_.channels.begin());
        if (found == cells_.channels.end() || found->channel != channel) {
            // A channel already dropped had its own receive cell refused, so its transmit cell
            // adds no second report. There is no entry to take out here, hence refuse rather than
            // refuseChannel.
            if (!dropped_.contains(channel)) {
                refuse(address,
                       said(QT_TRANSLATE_NOOP("Wording",
                                              "a transmit cell without its receive cell at %1"),
                            {hexAddress(address - transmitBank(image_))}));
            }
            return;
        }
        if (request_.loop) {
            const Tuned tuned =
                frequencyOfN(n, transmitLoop(loopOf(request_), request_.transmitOffset));
            if (!tuned.problem.empty()) {
                refuseChannel(address, channel, tuned.problem);
                return;
            }
            found->transmit = tuned.channel;
        }
        // Set last, after the frequency has been accepted, so with a loop transmitN and transmit
        // are filled together or not at all.
        found->transmitN = n;
    }

    std::span<const ImageBytes> images_;
    const Request& request_;
    const Image& image_;
    StrayData stray_;
    std::uint64_t width_; // the bytes of one cell in each image
    ImageCells cells_;
    std::set<std::int64_t> dropped_;
    std::size_t transmitCursor_ = 0; // the channel the last transmit cell was found at
};

} // namespace

ImageCells readImageCells(std::span<const ImageBytes> images, const Request& request,
                          StrayData stray) {
    return CellReader(images, request, stray).read();
}

namespace {

// "IMAGE: 0x0012: reason" for the cells refused, the first twenty of them, then how many more.
std::string cellReport(const ImageCells& cells, const std::string& source) {
    std::string report;
    for (const CellRefusal& refusal : cells.refusals) {
        report += said(QT_TRANSLATE_NOOP("Wording", "%1: %2: %3"),
                       {source, hexAddress(refusal.address), refusal.reason}) +
                  '\n';
    }
    // With 25 cells refused and 20 reasons kept, the closing line speaks of 5 more. The size is
    // made signed so that both sides of the subtraction have the same type.
    if (const auto more = cells.refused - static_cast<std::int64_t>(cells.refusals.size());
        more > 0) {
        report +=
            (more == 1 ? said(QT_TRANSLATE_NOOP("Wording", "%1: and 1 more cell refused"), {source})
                       : said(QT_TRANSLATE_NOOP("Wording", "%1: and %2 more cells refused"),
                              {source, std::to_string(more)})) +
            '\n';
    }
    return report;
}

// Why a file is no image before any of it is read: it is empty, or larger than any image file.
std::string fileRefusal(const ImageFile& file) {
    if (file.content.empty()) {
        return said(QT_TRANSLATE_NOOP("Wording", "%1 is empty"), {file.name});
    }
    if (file.content.size() > kLargestImageFile) {
        return imageTooLarge(file.name, file.content.size());
    }
    return {};
}

// "IMAGE: lines 1 to 3 skipped before the first record", ended; empty when none was.
std::string skippedNote(const std::string& name, std::int64_t skipped) {
    if (skipped == 0) {
        return {};
    }
    return (skipped == 1
                ? said(QT_TRANSLATE_NOOP("Wording", "%1: line 1 skipped before the first record"),
                       {name})
                : said(QT_TRANSLATE_NOOP("Wording",
                                         "%1: lines 1 to %2 skipped before the first record"),
                       {name, std::to_string(skipped)})) +
           '\n';
}

} // namespace

std::string recordReport(std::string name, std::vector<ListProblem> problems) {
    // problemReport takes a channel list, so the records' problems travel in one that has only its
    // source and problems set, and are worded like those of a list.
    ChannelList bad;
    bad.source = std::move(name);
    bad.problems = std::move(problems);
    return problemReport(bad);
}

// Needs at least one file, since the first one's name becomes the source. The request is a copy,
// so the change of lane below does not reach the caller.
ReadBack readBack(std::span<const ImageFile> files, Request request, StrayData stray) {
    ReadBack read;
    if (files.size() == 2) {
        request.image.lane = ByteLane::Low;
    }
    std::vector<ImageBytes> images;
    for (const ImageFile& file : files) {
        if (std::string refusal = fileRefusal(file); !refusal.empty()) {
            read.report += refusal + '\n';
            // Goes on to the next file rather than returning, so one report covers the faults of
            // both. images may then be shorter than files, which does no harm because the report
            // stops the reading before the cells.
            continue;
        }
        images.push_back(readImageBytes(file.content));
        read.notes += skippedNote(file.name, images.back().skipped);
        // This limit holds for binary images alone, and the kind is known only once the content
        // has been read, so it cannot be checked in fileRefusal.
        if (images.back().kind == ImageKind::Binary && file.content.size() > kLargestImageRead) {
            read.report += imageTooLarge(file.name, file.content.size()) + '\n';
            continue;
        }
        // Only the problems are moved out; the blocks stay in images for readImageCells.
        read.report += recordReport(file.name, std::move(images.back().problems));
    }
    // Any text in the report means failure here, which is why skipped lines go into notes instead.
    if (!read.report.empty()) {
        read.result = ReadResult::BadRecords;
        return read;
    }
    read.source = files.size() == 2 ? said(QT_TRANSLATE_NOOP("Wording", "%1 with %2"),
                                           {files[0].name, files[1].name})
                                    : files[0].name;
    read.cells = readImageCells(images, request, stray);
    read.report = cellReport(read.cells, read.source);
    // With skipUnfit, refused cells are no failure while a channel is left: the result stays
    // Channels, and the report still lists them.
    if (read.cells.refused > 0 && !request.skipUnfit) {
        read.result = ReadResult::BadCells;
    } else if (read.cells.channels.empty()) {
        read.result = ReadResult::NoChannel;
        read.report +=
            (read.cells.refused > 0
                 ? said(QT_TRANSLATE_NOOP("Wording", "%1: holds no channel the mode can take"),
                        {read.source})
                 : said(QT_TRANSLATE_NOOP("Wording",
                                          "%1: holds no channel: every byte is the fill, %2"),
                        {read.source, hexByte(request.image.fill)})) +
            '\n';
    }
    return read;
}

// Needs cells read through a loop, as without one the frequencies hold nothing but their defaults.
ChannelList channelListOf(const ImageCells& cells, std::string source) {
    ChannelList list;
    list.source = std::move(source);
    list.format = ListFormat::MemoryCsv;
    list.numbersItsChannels = true;
    list.runs.reserve(cells.channels.size());
    for (const ImageChannel& channel : cells.channels) {
        // No shift and a shift of zero differ: the first marks a channel that only receives, the
        // second one that transmits on its receive frequency. Receive 146.6 MHz and transmit 146.0
        // MHz give a shift of -0.6 MHz.
        const std::optional<Frequency> shift =
            channel.transmit ? std::optional(Frequency{channel.transmit->microhertz -
                                                       channel.receive.microhertz})
                             : std::nullopt;
        list.runs.push_back({0, channel.channel, {}, {channel.receive, channel.receive, 1}, shift});
    }
    return list;
}

} // namespace corvell::plan
