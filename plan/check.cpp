#include "plan/check.h"

#include "plan/image_placement.h"

#include <algorithm>
#include <utility>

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
    if (image.size && end > *image.size) {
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
void orderChannelsByNumber(ChannelList& channels) {
    std::stable_sort(
        channels.runs.begin(), channels.runs.end(),
        [](const ChannelRun& a, const ChannelRun& b) { return a.firstNumber < b.firstNumber; });
}

// The image's size: the memory's when given, else up to the last channel's data, in the transmit
// bank with a transmit line.
std::uint64_t imageSize(const Image& image, const Extent& extent) {
    if (image.size) {
        return *image.size;
    }
    return image.txLine ? transmitBank(image) + extent.receiveEnd : extent.receiveEnd;
}

std::uint32_t kept(std::vector<Refusal>& reasons, const Refusal& refusal) {
    reasons.push_back(refusal);
    return static_cast<std::uint32_t>(reasons.size() - 1);
}

// A way the mode cannot take, or one it takes, narrows the modes that take the whole plan; a way
// without an N to use is refused on its own.
void narrowModes(ModeSet& modes, const Row& row, const std::optional<Refusal>& refusal) {
    if (!refusal) {
        modes &= modesTaking(row.n);
    } else if (refusal->cause == Cause::ModeCannot) {
        modes &= modesTaking(refusal->n);
    }
}

// What the walk leaves to be filled in once every channel is known: the smallest memory that
// holds the plan, and the modes that take all of it.
void completeRefusals(std::vector<Refusal>& refusals, std::uint64_t neededEnd,
                      const ModeSet& modes) {
    for (Refusal& refusal : refusals) {
        if (refusal.cause == Cause::PastMemory) {
            refusal.smallestSize = neededEnd;
        }
        refusal.modesTakingPlan = modes;
    }
}

// The rows of N and ranges, which come before a list's channels.
std::int64_t spanRows(const Request& request) {
    std::int64_t rows = 0;
    for (const Span& span : request.spans) {
        rows += span.last - span.first + 1;
    }
    return rows;
}

} // namespace

void checkInto(Request request, CheckedPlan& plan) {
    plan.request = std::move(request);
    plan.nRows = 0;
    plan.nLeftOut.clear();
    plan.channels.clear();
    plan.reasons.clear();
    plan.refusals.clear();
    plan.refused = 0;
    plan.planRefusal.reset();
    plan.imageSize = 0;
    plan.chart = isChart(plan.request.channels);
    const bool image = isImage(plan.request.format);
    if (image) {
        orderChannelsByNumber(plan.request.channels);
    }
    const Image& layout = plan.request.image;
    Extent extent;
    std::uint64_t neededEnd = 0;
    ModeSet modes = allModes();
    const auto refuse = [&](const Refusal& refusal) {
        if (plan.refusals.size() < kRefusalsKept) {
            plan.refusals.push_back(refusal);
        }
        ++plan.refused;
    };
    const std::int64_t nRows = spanRows(plan.request);
    if (!plan.request.loop && !image) {
        plan.nRows = nRows; // every N was checked as it was read, and only N come without a loop
        return;
    }
    forEachChannelOutcome(
        plan.request, [&](const Row& receive, const Row* transmit, const WayRefusals& ways) {
            if (plan.nRows < nRows) {
                std::optional<Refusal> refusal = ways.receive;
                if (!refusal && image) {
                    refusal = placeChannel(receive, nullptr, layout, extent, neededEnd);
                }
                if (refusal) {
                    plan.nLeftOut.push_back(plan.nRows);
                    refuse(*refusal);
                }
                ++plan.nRows;
                return true;
            }
            CheckedChannel& channel = plan.channels.emplace_back();
            channel.receive = receive;
            if (transmit != nullptr) {
                channel.transmit = *transmit;
            }
            if (ways.receive) {
                channel.receiveRefused = kept(plan.reasons, *ways.receive);
            }
            if (ways.transmit) {
                channel.transmitRefused = kept(plan.reasons, *ways.transmit);
            }
            narrowModes(modes, receive, ways.receive);
            if (transmit != nullptr) {
                narrowModes(modes, *transmit, ways.transmit);
            }
            if (!channel.refused() && image) {
                if (const std::optional<Refusal> place =
                        placeChannel(receive, transmit, layout, extent, neededEnd)) {
                    channel.placeRefused = kept(plan.reasons, *place);
                }
            }
            if (channel.refused()) {
                refuse(plan.reason(channel.firstRefusal()));
            }
            return true;
        });
    if (plan.request.nearest) {
        plan.shared = sharedNs(plan.channels); // only the nearer N puts frequencies together
    }
    completeRefusals(plan.reasons, neededEnd, modes);
    completeRefusals(plan.refusals, neededEnd, modes);
    if (image) {
        plan.planRefusal = transmitBankRefusal(layout, extent);
        plan.imageSize = imageSize(layout, extent);
    }
}

CheckedPlan check(Request request) {
    CheckedPlan plan;
    checkInto(std::move(request), plan);
    return plan;
}

} // namespace corvell::plan
