/*
 * Reads two sides back into channels and bytes and gathers their differences in one Comparison
 * that the helpers fill in turn. compare sets inFrequency first, as compareChannels and findMoves
 * both take their unit from it. findMoves must follow compareChannels, because it pairs up entries
 * already in the difference list. The byte pass starts again from the raw contents and needs the
 * channels only to know which addresses to keep out of otherBytes.
 */
#include "plan/comparison.h"

#include "plan/image_placement.h"
#include "plan/plan.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace corvell::plan {
namespace {

// What a way of a channel is set to, as the comparison weighs it: its frequency or its N; a way
// that is not there as a value no setting has.
constexpr std::int64_t kNoWay = std::numeric_limits<std::int64_t>::min();

struct Settings {
    std::int64_t receive = kNoWay;
    std::int64_t transmit = kNoWay;
    friend bool operator==(const Settings&, const Settings&) = default;
    // The order a map of them keeps.
    friend bool operator<(const Settings& a, const Settings& b) {
        return std::tie(a.receive, a.transmit) < std::tie(b.receive, b.transmit);
    }
};

// A channel that does not transmit gets kNoWay in either unit, so two receive-only channels match
// on that way without a special case.
Settings settingsOf(const ImageChannel& channel, bool inFrequency) {
    if (inFrequency) {
        return {channel.receive.microhertz,
                channel.transmit ? channel.transmit->microhertz : kNoWay};
    }
    return {channel.receiveN, channel.transmitN ? *channel.transmitN : kNoWay};
}

std::optional<ChannelChange> changeOf(const Settings& a, const Settings& b) {
    // Receive is weighed first: a channel whose two ways both differ is reported as Receive alone.
    if (a.receive != b.receive) {
        return ChannelChange::Receive;
    }
    if (a.transmit == b.transmit) {
        return std::nullopt;
    }
    // The two transmit values are known to differ here, so at most one of them is kNoWay.
    if (b.transmit == kNoWay) {
        return ChannelChange::TransmitsOnlyInA;
    }
    return a.transmit == kNoWay ? ChannelChange::TransmitsOnlyInB : ChannelChange::Transmit;
}

// Walks both sides' channels in the order of their numbers, each channel once.
void compareChannels(const ImageCells& a, const ImageCells& b, Comparison& comparison) {
    const bool tuned = comparison.inFrequency;
    auto ia = a.channels.begin();
    auto ib = b.channels.begin();
    while (ia != a.channels.end() || ib != b.channels.end()) {
        ChannelDifference difference;
        // A merge of two lists that must both be in ascending channel order. The end tests come
        // first so that a finished side is not dereferenced. With 1, 3 in A and 1, 2 in B, the 1s
        // are weighed together, then 2 is OnlyInB and 3 OnlyInA.
        if (ib == b.channels.end() || (ia != a.channels.end() && ia->channel < ib->channel)) {
            // A braced list is evaluated left to right, so the number is read before the iterator
            // moves on.
            difference = {ia->channel, ChannelChange::OnlyInA, *ia++, {}, {}};
        } else if (ia == a.channels.end() || ib->channel < ia->channel) {
            difference = {ib->channel, ChannelChange::OnlyInB, {}, *ib++, {}};
        } else if (const std::optional<ChannelChange> change =
                       changeOf(settingsOf(*ia, tuned), settingsOf(*ib, tuned))) {
            difference = {ia->channel, *change, *ia++, *ib++, {}};
        } else {
            ++comparison.same;
            ++ia;
            ++ib;
            continue;
        }
        comparison.differences.push_back(difference);
    }
}

// A channel one side lost and the other holds with the same settings under another number has
// moved: each is told where the other is.
void findMoves(Comparison& comparison) {
    const bool tuned = comparison.inFrequency;
    // Holds pointers into comparison.differences, so nothing may be added to that vector while
    // they are in use.
    std::map<Settings, std::vector<ChannelDifference*>> onlyInB;
    for (ChannelDifference& difference : comparison.differences) {
        if (difference.change == ChannelChange::OnlyInB) {
            onlyInB[settingsOf(difference.b, tuned)].push_back(&difference);
        }
    }
    for (ChannelDifference& difference : comparison.differences) {
        if (difference.change != ChannelChange::OnlyInA) {
            continue;
        }
        const auto found = onlyInB.find(settingsOf(difference.a, tuned));
        if (found == onlyInB.end() || found->second.empty()) {
            continue;
        }
        // Taken off the list so that it is paired only once, lowest number first. If A lost 3 and
        // 4 and B gained only 7, all with the same settings, 3 and 7 point at each other and 4
        // gets no movedTo.
        ChannelDifference* moved = found->second.front();
        found->second.erase(found->second.begin());
        difference.movedTo = moved->channel;
        moved->movedTo = difference.channel;
    }
}

// The first address of every channel's cells on either side, sorted: the receive cell, and with a
// transmit line the transmit cell, whether or not the channel transmits.
std::vector<std::uint64_t> channelCells(const ImageCells& a, const ImageCells& b,
                                        const Image& image) {
    std::vector<std::uint64_t> cells;
    for (const ImageCells* side : {&a, &b}) {
        for (const ImageChannel& channel : side->channels) {
            const std::uint64_t address = *imageAddress(channel.channel, image);
            cells.push_back(address);
            if (image.txLine) {
                cells.push_back(address + transmitBank(image));
            }
        }
    }
    // std::unique drops only neighbouring duplicates, which a channel held by both sides gives,
    // and compareBytes searches the result by halves: both need this order.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

// Every address either image gives a byte at, in order, where the two differ.
std::vector<std::uint64_t> differingAddresses(const ImageBytes& a, const ImageBytes& b,
                                              std::uint8_t fill) {
    std::vector<std::uint64_t> addresses;
    for (const ImageBytes* side : {&a, &b}) {
        const ImageBytes& other = side == &a ? b : a;
        for (const ImageBlock& block : side->blocks) {
            for (std::uint64_t address = block.address; address < block.end(); ++address) {
                const std::optional<std::uint8_t> there = byteAt(other, address);
                // An address both give is weighed once, from A.
                if (side == &b && there) {
                    continue;
                }
                // A byte only one side gives still matches when it equals the fill: with a fill of
                // 0xFF, an 0xFF past the end of the other image is no difference.
                if (block.bytes[address - block.address] != there.value_or(fill)) {
                    addresses.push_back(address);
                }
            }
        }
    }
    // B's own addresses were added after all of A's, and addToRanges needs them ascending.
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// Lengthens the last range when the address follows it directly, else starts a new one: 4, 5, 6, 9
// become 4 to 6 and 9 to 9.
void addToRanges(std::vector<AddressRange>& ranges, std::uint64_t address) {
    if (!ranges.empty() && ranges.back().last + 1 == address) {
        ranges.back().last = address;
    } else {
        ranges.push_back({address, address});
    }
}

void compareBytes(const ImageBytes& a, const ImageBytes& b, const std::vector<std::uint64_t>& cells,
                  const Image& image, Comparison& comparison) {
    const std::uint64_t width = bytesPerRow(image.lane);
    for (const std::uint64_t address : differingAddresses(a, b, image.fill)) {
        const std::uint8_t before = byteAt(a, address).value_or(image.fill);
        const std::uint8_t after = byteAt(b, address).value_or(image.fill);
        // Keeps the bits that go from 0 to 1: 0xF0 to 0x3C leaves 0x0C and is listed, 0x3C to 0x30
        // leaves 0 and is not. Channel cells count here too, unlike in otherBytes.
        if ((after & ~before & 0xffU) != 0) {
            addToRanges(comparison.toErase, address);
        }
        // Rounds down to the start of the row, since cells holds first addresses only: with a
        // width of 2, address 13 is looked up as 12.
        if (!std::binary_search(cells.begin(), cells.end(), address / width * width)) {
            addToRanges(comparison.otherBytes, address);
        }
    }
}

} // namespace

ImageFile imageOfPlan(const CheckedPlan& plan, std::string name) {
    ImageFile file{std::move(name), {}};
    OutputBuffer out(file.content);
    writePlan(plan, out);
    out.flush();
    return file;
}

Comparison compare(const ComparedSide& a, const ComparedSide& b) {
    Comparison comparison;
    comparison.inFrequency = a.request.loop.has_value();
    std::vector<ReadBack> read;
    for (const ComparedSide* side : {&a, &b}) {
        read.push_back(readBack(std::span(&side->file, 1), side->request, StrayData::PassedOver));
        const ReadResult result = read.back().result;
        // Only these two results stop the comparison. A is read first, so when it fails B is not
        // read, and the differences and ranges stay empty.
        if (result == ReadResult::BadRecords || result == ReadResult::BadCells) {
            comparison.result = result;
            comparison.report = std::move(read.back().report);
            return comparison;
        }
    }
    compareChannels(read[0].cells, read[1].cells, comparison);
    findMoves(comparison);
    const Image& image = a.request.image;
    compareBytes(readImageBytes(a.file.content), readImageBytes(b.file.content),
                 channelCells(read[0].cells, read[1].cells, image), image, comparison);
    return comparison;
}

} // namespace corvell::plan
