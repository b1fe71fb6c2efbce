// The rows of a request, in the order they are written: each with its channel number and its N,
// and with --ref the channel frequency and what its N gives; a channel that transmits gives a
// receive row and then a transmit row. The check before writing and the writing itself walk the
// same rows, so what is checked is what is written; the chip's settings for each N are worked out
// only when it is written.
#pragma once

#include "channel_list.h"
#include "jam_settings.h"
#include "loop_plan.h"
#include "modes_taking.h"
#include "request.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace corvell::cli {

enum class Direction { Receive, Transmit };

struct Row {
    std::int64_t channel = 0;
    int n = 0;
    bool tuned = false; // with --ref: wanted and tuning hold the frequencies
    Frequency wanted;   // the channel frequency asked for
    Tuning tuning;      // what the row's N gives
    std::string_view name;
    Direction direction = Direction::Receive;
};

// The settings of an N the request's mode takes, from the window's own calculation.
JamSettings settingsOf(int n, const Request& request);

// Fill in row for N (checked when the command line was read), with --from-n its channel's
// frequencies; the refusal when those leave the range a Frequency holds.
std::optional<Failure> setRowOfN(Row& row, int n, const Request& request);

// Fill in the receive row of a channel and, when it transmits, its transmit row, or say why the
// chip cannot give one of them.
std::optional<Failure> setRowsOfChannel(Row& receive, Row& transmit, const Channel& channel,
                                        const Request& request);

// The modes that take every N of the request's channels, both ways; channels without an N to
// use are left out, as they are refused on their own.
ModeSet modesTakingPlan(const Request& request);

// Calls visit(receive, transmit) for every channel in order, transmit null for a channel that only
// receives (and for every N without --ref), while it answers true; the refusal of the first
// channel the chip cannot take.
template <class Visit>
std::optional<Failure> forEachChannelRows(const Request& request, Visit visit) {
    Row receive;
    receive.channel = request.firstChannel;
    for (const Span& span : request.spans) {
        for (int n = span.first; n <= span.last; ++n, ++receive.channel) {
            if (std::optional<Failure> failure = setRowOfN(receive, n, request)) {
                return failure;
            }
            if (!visit(std::as_const(receive), static_cast<const Row*>(nullptr))) {
                return std::nullopt;
            }
        }
    }
    Row transmit;
    transmit.direction = Direction::Transmit;
    std::optional<Failure> failure;
    forEachChannel(request.channels, [&](const Channel& channel) {
        failure = setRowsOfChannel(receive, transmit, channel, request);
        return !failure &&
               visit(std::as_const(receive), channel.transmit ? &std::as_const(transmit) : nullptr);
    });
    return failure;
}

// Calls visit(row) for every row in order while it answers true; the refusal of the first row
// the chip cannot take.
template <class Visit> std::optional<Failure> forEachRow(const Request& request, Visit visit) {
    return forEachChannelRows(request, [&](const Row& receive, const Row* transmit) {
        return visit(receive) && (transmit == nullptr || visit(*transmit));
    });
}

} // namespace corvell::cli
