// Which of the chip's modes take an N, or every N of a channel plan, and how a message names
// them: "modes 2, 4 and 8 take every channel", "mode 8 takes N 10784". A mode takes N when the
// window's own check accepts it there. Pure; no exceptions.
#pragma once

#include "core/counter_modes.h"

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvell {

// A set of modes: bit i stands for kModeRows[i].
using ModeSet = std::bitset<kModeRows.size()>;

// Every mode of the chip.
ModeSet allModes();

ModeSet modesTaking(std::int64_t n);

// The modes that take every one of ns: all of them for no N at all. For a long plan, intersect
// modesTaking(n) channel by channel instead.
ModeSet modesTakingEvery(std::span<const std::int64_t> ns);

// "modes 2, 4 and 8", "mode 8", or "no mode", in the order of kModeRows.
std::string modeList(ModeSet modes);

// The list with its verb: "modes 2, 4 and 8 take ...", "mode 8 takes ...", "no mode takes ...".
std::string modesThatTake(ModeSet modes, std::string_view what);

// "modes 2, 4 and 8 take every channel"; for a plan refused because a mode cannot take one of
// its N.
std::string modesTakingEveryChannel(ModeSet modes);

// "modes 2, 4, 5, 8 and 10 take N 9000", "no mode takes N 16000".
std::string modesTakingN(std::int64_t n);

} // namespace corvell
