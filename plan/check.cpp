#include "plan/check.h"

#include "plan/image_placement.h"
#include "plan/rows.h"

#include <algorithm>

namespace corvell::plan {
namespace {

// A channel's data and its address.
struct Placed {
    std::int64_t channel = 0;
    std::uint64_t address = 0;
};

// What the channels that fit take of an image.
struct Extent {
    std::uint64_t receiveEnd = 0; // one past the last receive byte
    Placed highestReceive;
    bool transmits = false;
};

// A row's address refused as the row's own.
Refusal addressRefusal(Cause cause, const Row& row, std::uint64_t address) {
    Refusal refusal;
    refusal.cause = cause;
    refusal.direction = row.direction;
    refusal.channel = row.channel;
    refusal.line = row.line;
    refusal.address = address;
    if (row.tuned) {
        refusal.wanted = row.wanted;
    }
    return refusal;
}

// Where a row goes in the image, or why it cannot go there. end is one past its last byte.
std::optional<Refusal> placeRow(const Row& row, const Image& image, std::uint64_t& end) {
    const std::optional<std::uint64_t> at = imageAddress(row.channel, image);
    if (!at) {
        return addressRefusal(Cause::PastImage, row, 0);
    }
    const bool transmit = row.direction == Direction::Transmit;
    if (transmit && !image.txLine) {
        end = 0; // placed once the plan has its transmit line
        return std::nullopt;
    }
    const std::uint64_t address = (transmit ? transmitBank(image) : 0) + *at;
    end = address + bytesPerRow(image.lane);
    if (image.sizeGiven && end > image.size) {
        return addressRefusal(Cause::PastMemory, row, address);
    }
    return std::nullopt;
}

// A channel's rows placed; the first refusal, or the channel added to the extent. neededEnd
// grows to every channel's end that only the memory's size refuses.
std::optional<Refusal> placeChannel(const Row& receive, const Row* transmit, const Image& image,
                                    Extent& extent, std::uint64_t& neededEnd) {
    std::uint64_t receiveEnd = 0;
    std::uint64_t transmitEnd = 0;
    std::optional<Refusal> refusal = placeRow(receive, image, receiveEnd);
    std::optional<Refusal> transmitRefusal =
        transmit != nullptr ? placeRow(*transmit, image, transmitEnd) : std::nullopt;
    if (!refusal) {
        refusal = transmitRefusal;
    }
    const bool inImage =
        receiveEnd > 0 && (transmit == nullptr || transmitEnd > 0 || !image.txLine);
    if (inImage) {
        neededEnd = std::max({neededEnd, receiveEnd, transmitEnd});
    }
    if (refusal) {
        return refusal;
    }
    if (receiveEnd > extent.receiveEnd) {
        extent.receiveEnd = receiveEnd;
        extent.highestReceive = {receive.channel, receiveEnd - bytesPerRow(image.lane)};
    }
    extent.transmits = extent.transmits || transmit != nullptr;
    return std::nullopt;
}

// The transmit bank checked, once every receive address is known.
std::optional<Refusal> transmitBankRefusal(const Image& image, const Extent& extent) {
    Refusal refusal;
    refusal.lowestLine = lowestTransmitLine(extent.receiveEnd);
    if (!image.txLine) {
        if (!extent.transmits) {
            return std::nullopt;
        }
        refusal.cause = Cause::TransmitNeedsLine;
        return refusal;
    }
    if (extent.receiveEnd <= transmitBank(image)) {
        return std::nullopt;
    }
    refusal.cause = Cause::TransmitLineLow;
    refusal.channel = extent.highestReceive.channel;
    refusal.address = extent.highestReceive.address;
    return refusal;
}

// An image's addresses run in the order of the channel numbers, so its channels are put in that
// order before they are walked.
void orderChannelsByNumber(Request& request) {
    std::stable_sort(
        request.channels.runs.begin(), request.channels.runs.end(),
        [](const ChannelRun& a, const ChannelRun& b) { return a.firstNumber < b.firstNumber; });
}

// An image without a given size ends with the last channel's data, in the transmit bank with a
// transmit line.
void sizeImage(Image& image, const Extent& extent) {
    image.size = image.txLine ? transmitBank(image) + extent.receiveEnd : extent.receiveEnd;
}

} // namespace

PlanCheck checkAndLayOutPlan(Request& request) {
    PlanCheck check;
    check.skipUnfit = request.skipUnfit;
    request.skipped.clear();
    const bool image = isImage(request.format);
    if (!image && !request.loop) {
        return check; // every N was checked as it was read
    }
    if (image) {
        orderChannelsByNumber(request);
    }
    Extent extent;
    std::uint64_t neededEnd = 0;
    std::vector<std::int64_t> refusedPlaces;
    forEachChannelOutcome(
        request, [&](const Row& receive, const Row* transmit, const Refusal* rowRefusal) {
            std::optional<Refusal> refusal;
            if (rowRefusal != nullptr) {
                refusal = *rowRefusal;
            } else if (image) {
                refusal = placeChannel(receive, transmit, request.image, extent, neededEnd);
            }
            if (refusal) {
                refusedPlaces.push_back(check.channels);
                if (check.refusals.size() < kRefusalsKept) {
                    check.refusals.push_back(*refusal);
                }
            }
            ++check.channels;
            return true;
        });
    check.refused = static_cast<std::int64_t>(refusedPlaces.size());
    for (Refusal& refusal : check.refusals) {
        if (refusal.cause == Cause::PastMemory) {
            refusal.smallestSize = neededEnd;
        }
    }
    if (request.skipUnfit) {
        request.skipped = std::move(refusedPlaces);
    }
    if (image) {
        check.planRefusal = transmitBankRefusal(request.image, extent);
    }
    if (image && !request.image.sizeGiven) {
        sizeImage(request.image, extent);
    }
    return check;
}

} // namespace corvell::plan
