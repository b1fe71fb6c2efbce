// A channel's transmit side. A repeater's shift puts the transmit frequency a fixed distance from
// the receive one; the synthesiser's memory then holds two N per channel: the receive N with the
// loop's offset (the oscillator's distance from the receive frequency), and the transmit N with
// the same reference, prescaler and mode but the transmit offset, the oscillator's distance from
// the transmit frequency (0 when the oscillator runs on it). Exact; pure; no exceptions.
#pragma once

#include "core/channel_list.h"
#include "core/loop_plan.h"

#include <optional>
#include <string>

namespace corvell {

enum class TransmitStatus {
    Ok,
    NotAboveZero, // the shift takes it to zero or below
    TooLarge,     // beyond what a Frequency holds
};

struct TransmitReading {
    TransmitStatus status = TransmitStatus::Ok;
    Frequency value; // set for Ok and NotAboveZero
};

// receive + shift, for each channel of the command line and of a plain list.
TransmitReading shiftedTransmit(Frequency receive, Frequency shift);

// Why there is no transmit frequency, in one line (no end of line); empty for Ok.
std::string transmitMessage(const TransmitReading& reading);

// Why a shift takes a channel of the band to no transmit frequency, as transmitMessage words it;
// empty when every channel has one.
std::string bandTransmitProblem(const Band& band, Frequency shift);

// The loop the transmit N is worked out in.
Loop transmitLoop(const Loop& receiveLoop, Frequency transmitOffset);

struct ChannelPlans {
    ChannelPlan receive;
    std::optional<ChannelPlan> transmit; // none for a channel that only receives
};

// Both N of a channel, each with its neighbours and errors as planChannel gives them; the nearer
// of two is nearestTuning's.
ChannelPlans planBothWays(const Channel& channel, const Loop& receiveLoop,
                          Frequency transmitOffset);

} // namespace corvell
