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
// nearer of two, within the error limit when there is one, and one the mode takes.
bool channelFits(const Channel& channel, const Loop& loop, Frequency transmitOffset, bool nearest,
                 const std::optional<ErrorLimit>& limit = std::nullopt);

// The smallest prescaler above the loop's own with which both sides of the channel get an N the
// mode takes, as channelFits reads them (with nearest, a whole N or the nearer of two alike);
// nothing when none up to kLargestPrescaler does. With an error limit, the smallest of the few
// prescalers the mode's limit leaves to try whose nearer N are also within it, or nothing: a
// larger prescaler may still bring a channel within the limit by chance, and is not searched.
std::optional<std::int64_t> prescalerTaking(const Channel& channel, const Loop& loop,
                                            Frequency transmitOffset, bool nearest,
                                            const std::optional<ErrorLimit>& limit = std::nullopt);

} // namespace corvell
