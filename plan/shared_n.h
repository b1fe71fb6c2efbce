// Channels of different frequencies that the nearer N puts on one N: a radio would tune them all
// to the same frequency, so each face names them, though the plan takes every one. Channels of the
// same frequency share their N because they are the same channel under two names, and are not
// named for it; a whole N gives each frequency its own N, so only the nearer N puts them together.
#pragma once

#include "plan/refusal.h"
#include "plan/rows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvell::plan {

struct CheckedChannel;

// One N on one side that channels of at least two frequencies all get, as indices into the
// checked plan's channels in its order.
struct SharedN {
    Direction direction = Direction::Receive;
    std::int64_t n = 0;
    std::vector<std::uint32_t> channels;
};

// Every such N among the ways the plan takes, in the order of their first channel (receive before
// transmit for the same one).
std::vector<SharedN> sharedNs(const std::vector<CheckedChannel>& channels);

// "channels 1, 2, 3, 4 and 5 all get receive N 3872", in the user's language.
std::string sharedNLine(const SharedN& shared, const std::vector<CheckedChannel>& channels);

} // namespace corvell::plan
