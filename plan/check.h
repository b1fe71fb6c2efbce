// A plan checked whole before anything is written: every channel the chip cannot take (no N, an N
// the mode cannot take, an address past the memory) is found, not only the first, and so is what
// keeps the plan as a whole from an image (a transmit bank without its address line, or inside
// the receive one). Every row is worked out here, once: the writers write the checked plan's rows
// and the plan window shows them, and neither plans a channel again. With skipUnfit the channels
// refused, and the lines of its list that do not read, are left out and the rest is the plan.
#pragma once

#include "core/modes_taking.h"
#include "plan/refusal.h"
#include "plan/request.h"
#include "plan/rows.h"
#include "plan/shared_n.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace corvell::plan {

// Whether the request leaves out the lines of its list that do not read, as skipUnfit leaves out
// the channels the chip cannot take: only when each problem is a line's own and some line gave
// channels. A list refused as a whole (a header naming no frequency column) is never cut down.
inline bool leavesOutUnreadLines(const Request& request) {
    const ChannelList& list = request.channels;
    return request.skipUnfit && !list.runs.empty() && !list.problems.empty() &&
           list.problems.front().line > 0;
}

// How many refused channels a report names, in the plan's order; the rest are counted.
inline constexpr std::size_t kRefusalsKept = 20;

// One channel of the plan (or one N), as checked: its rows, and why the chip cannot take a way of
// it or its place in the image, as indices into CheckedPlan::reasons.
struct CheckedChannel {
    static constexpr std::uint32_t kTaken = UINT32_MAX;
    // The channel number, name, line and wanted frequency are set for each way; the N and what it
    // gives only for a way the plan takes.
    Row receive;
    std::optional<Row> transmit; // a channel that transmits
    std::uint32_t receiveRefused = kTaken;
    std::uint32_t transmitRefused = kTaken;
    std::uint32_t placeRefused = kTaken; // in an image: its address
    [[nodiscard]] bool refused() const {
        return receiveRefused != kTaken || transmitRefused != kTaken || placeRefused != kTaken;
    }
    // The refusal a report gives the channel: its receive way's, else its transmit way's, else its
    // place's.
    [[nodiscard]] std::uint32_t firstRefusal() const {
        return receiveRefused != kTaken    ? receiveRefused
               : transmitRefused != kTaken ? transmitRefused
                                           : placeRefused;
    }
};

// The plan as a whole, checked: what was asked, its channels in the order they are written (in an
// image, the order of their numbers), each one's outcome, and the image's size. A checked plan
// owns its request; the rows' names point into it, so it moves but is never copied.
struct CheckedPlan {
    Request request;
    // N and ranges come first: their rows are read again from each N when written, as cheaply as
    // they were checked, so that a table of every N keeps no row; nLeftOut holds the places among
    // them that skipUnfit leaves out, in order.
    std::int64_t nRows = 0;
    std::vector<std::int64_t> nLeftOut;
    // Then a list's channels, whose rows come through the loop: kept, each with its outcome.
    std::vector<CheckedChannel> channels;
    std::vector<Refusal> reasons;  // every refused way and place, as the channels index them
    std::vector<Refusal> refusals; // the first kRefusalsKept refused channels, each as a report
    std::int64_t refused = 0;      // every channel refused
    std::optional<Refusal> planRefusal;
    // The N the nearer N gives channels of different frequencies alike, each named by every face.
    std::vector<SharedN> shared;
    // Names, or a channel that transmits, make its tables a radio's channel chart.
    bool chart = false;
    // The image's bytes from address 0: the memory's size when given, else up to the last
    // channel's data, in the transmit bank with a transmit line.
    std::uint64_t imageSize = 0;

    CheckedPlan() = default;
    CheckedPlan(CheckedPlan&&) = default;
    CheckedPlan& operator=(CheckedPlan&&) = default;
    CheckedPlan(const CheckedPlan&) = delete;
    CheckedPlan& operator=(const CheckedPlan&) = delete;

    [[nodiscard]] std::int64_t count() const {
        return nRows + static_cast<std::int64_t>(channels.size());
    }
    // Whether the plan can be written: nothing refused and every line of its list read, or only
    // channels and lines that are left out.
    [[nodiscard]] bool writable() const {
        return !planRefusal &&
               (request.channels.problems.empty() || leavesOutUnreadLines(request)) &&
               (refused == 0 || request.skipUnfit);
    }
    // Why the chip cannot take a way or a place of a channel; only for an index a channel holds.
    [[nodiscard]] const Refusal& reason(std::uint32_t index) const { return reasons[index]; }
};

// The request is the checked plan's own from then on: hand it over with std::move where the caller
// has no more use for it, as a list of many channels is not copied then.
CheckedPlan check(Request request);

// The same into a plan checked before, whose room it takes over: a window that checks its plan at
// every edit neither allocates nor touches fresh memory for ten thousand channels each time.
void checkInto(Request request, CheckedPlan& plan);

// Calls visit(receive, transmit) for every channel the plan writes, in order, while it answers
// true: transmit is null for a channel that only receives and for every N. Only for a writable
// plan, whose every channel left in is one the chip takes.
template <class Visit> void forEachChannelRows(const CheckedPlan& plan, Visit visit) {
    Row row;
    row.channel = plan.request.firstChannel;
    std::int64_t place = 0;
    auto leftOut = plan.nLeftOut.begin();
    for (const Span& span : plan.request.spans) {
        for (int n = span.first; n <= span.last; ++n, ++row.channel, ++place) {
            if (leftOut != plan.nLeftOut.end() && *leftOut == place) {
                ++leftOut;
                continue;
            }
            setRowOfN(row, n, plan.request);
            if (!visit(std::as_const(row), static_cast<const Row*>(nullptr))) {
                return;
            }
        }
    }
    for (const CheckedChannel& channel : plan.channels) {
        if (channel.refused()) {
            continue; // left out
        }
        if (!visit(channel.receive, channel.transmit ? &*channel.transmit : nullptr)) {
            return;
        }
    }
}

// Calls visit(row) for every row of a writable plan in order while it answers true.
template <class Visit> void forEachRow(const CheckedPlan& plan, Visit visit) {
    forEachChannelRows(plan, [&](const Row& receive, const Row* transmit) {
        return visit(receive) && (transmit == nullptr || visit(*transmit));
    });
}

} // namespace corvell::plan
