// Which prescaler brings a channel within the mode: the loop arithmetic behind the advice a refused
// channel is given. A prescaler P divides the oscillator by P before the counter, so N falls by P
// for the same reference; a channel's N stays whole only for a P that divides its VCO / reference.
// Exact; pure; no exceptions.
#pragma once

#include "core/channel_list.h"
#include "core/loop_plan.h"

#include <cstdint>
#include <optional>

namespace corvell {

// Whether the loop's mode takes the channel both ways: each side's N whole, or with nearest the
// nearer of two, and one the mode takes.
bool channelFits(const Channel& channel, const Loop& loop, Frequency transmitOffset, bool nearest);

// The smallest prescaler above the loop's own with which both sides of the channel get an N the
// mode takes, as channelFits reads them (with nearest, a whole N or the nearer of two alike);
// nothing when none up to kLargestPrescaler does.
std::optional<std::int64_t> prescalerTaking(const Channel& channel, const Loop& loop,
                                            Frequency transmitOffset, bool nearest);

} // namespace corvell
