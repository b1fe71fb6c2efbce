// The rows of a plan, in the order they are written: each with its channel number and its N, and
// through the loop the channel frequency and what its N gives; a channel that transmits gives a
// receive row and then a transmit row. The check before writing and the writing itself walk the
// same rows, so what is checked is what is written; the chip's settings for each N are worked out
// only when it is written.
#pragma once

#include "core/channel_list.h"
#include "core/jam_settings.h"
#include "core/loop_plan.h"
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

// Why the chip cannot take each way of a channel; nothing for a way it takes.
struct WayRefusals {
    std::optional<Refusal> receive;
    std::optional<Refusal> transmit;
};

// Fill in the receive row of a channel and, when it transmits, its transmit row: the channel's
// number, name, line and wanted frequency always, its N and what it gives for each way the chip
// takes, and why not for each way it does not.
WayRefusals setRowsOfChannel(Row& receive, Row& transmit, const Channel& channel,
                             const Request& request);

// Calls visit(receive, transmit, refusals) for every channel of the request in order (N first)
// while visit answers true: transmit is null for a channel that only receives (and for every N).
template <class Visit> void forEachChannelOutcome(const Request& request, Visit visit) {
    Row receive;
    receive.channel = request.firstChannel;
    for (const Span& span : request.spans) {
        for (int n = span.first; n <= span.last; ++n, ++receive.channel) {
            WayRefusals refusals;
            refusals.receive = setRowOfN(receive, n, request);
            if (!visit(std::as_const(receive), static_cast<const Row*>(nullptr),
                       std::as_const(refusals))) {
                return;
            }
        }
    }
    Row transmit;
    transmit.direction = Direction::Transmit;
    forEachChannel(request.channels, [&](const Channel& channel) {
        const WayRefusals refusals = setRowsOfChannel(receive, transmit, channel, request);
        return visit(std::as_const(receive), channel.transmit ? &std::as_const(transmit) : nullptr,
                     refusals);
    });
}

} // namespace corvell::plan
