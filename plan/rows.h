// The rows of a plan, in the order they are written: each with its channel number and its N, and
// through the loop the channel frequency and what its N gives; a channel that transmits gives a
// receive row and then a transmit row. The check before writing and the writing itself walk the
// same rows, so what is checked is what is written; the chip's settings for each N are worked out
// only when it is written.
#pragma once

#include "core/channel_list.h"
#include "core/jam_settings.h"
#include "core/loop_plan.h"
#include "core/modes_taking.h"
#include "plan/refusal.h"
#include "plan/request.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace corvell::plan {

struct Row {
    std::int64_t channel = 0;
    int n = 0;
    bool tuned = false; // through the loop: wanted and tuning hold the frequencies
    Frequency wanted;   // the channel frequency asked for
    Tuning tuning;      // what the row's N gives
    std::string_view name;
    std::int64_t line = 0; // where the list gives the channel; 0 for an argument
    Direction direction = Direction::Receive;
};

// The settings of an N the request's mode takes, from the window's own calculation.
JamSettings settingsOf(int n, const Request& request);

// Why the N a side's plan gives cannot be used, its cause and figures; nothing when it can.
std::optional<Refusal> sideRefusal(const ChannelPlan& plan, const Request& request);

// Fill in row for N (checked when it was read), through the loop with its channel's
// frequencies; the refusal when those leave the range a Frequency holds.
std::optional<Refusal> setRowOfN(Row& row, int n, const Request& request);

// Fill in the receive row of a channel and, when it transmits, its transmit row, or say why the
// chip cannot give one of them.
std::optional<Refusal> setRowsOfChannel(Row& receive, Row& transmit, const Channel& channel,
                                        const Request& request);

// The modes that take every N of the request's channels, both ways; channels without an N to
// use are left out, as they are refused on their own.
ModeSet modesTakingPlan(const Request& request);

// Calls visit(receive, transmit, refusal) for every channel of the plan in order (N first) but
// those it skips, while visit answers true: transmit is null for a channel that only receives
// (and for every N), refusal null for a channel the chip takes.
template <class Visit> void forEachChannelOutcome(const Request& request, Visit visit) {
    std::int64_t place = 0;
    auto skip = request.skipped.begin();
    // Each channel takes its place whether it is skipped or not.
    const auto skipped = [&] {
        const bool is = skip != request.skipped.end() && *skip == place;
        skip += is ? 1 : 0;
        ++place;
        return is;
    };
    Row receive;
    receive.channel = request.firstChannel;
    for (const Span& span : request.spans) {
        for (int n = span.first; n <= span.last; ++n, ++receive.channel) {
            if (skipped()) {
                continue;
            }
            const std::optional<Refusal> refusal = setRowOfN(receive, n, request);
            if (!visit(std::as_const(receive), static_cast<const Row*>(nullptr),
                       refusal ? &*refusal : nullptr)) {
                return;
            }
        }
    }
    Row transmit;
    transmit.direction = Direction::Transmit;
    forEachChannel(request.channels, [&](const Channel& channel) {
        if (skipped()) {
            return true;
        }
        const std::optional<Refusal> refusal =
            setRowsOfChannel(receive, transmit, channel, request);
        return visit(std::as_const(receive), channel.transmit ? &std::as_const(transmit) : nullptr,
                     refusal ? &*refusal : nullptr);
    });
}

// Calls visit(receive, transmit) for every channel the plan writes, in order, while it answers
// true. Only for a checked plan, whose every channel left in is one the chip takes.
template <class Visit> void forEachChannelRows(const Request& request, Visit visit) {
    forEachChannelOutcome(request, [&](const Row& receive, const Row* transmit, const Refusal*) {
        return visit(receive, transmit);
    });
}

// Calls visit(row) for every row of a checked plan in order while it answers true.
template <class Visit> void forEachRow(const Request& request, Visit visit) {
    forEachChannelRows(request, [&](const Row& receive, const Row* transmit) {
        return visit(receive) && (transmit == nullptr || visit(*transmit));
    });
}

} // namespace corvell::plan
