// A channel's 16-bit jam word as an EPROM holds it, J1 at bit 0 and J16 at bit 15, and the way
// back from a word read out of a rig's EPROM to the N it sets in a mode.
#pragma once

#include "core/counter_modes.h"
#include "core/jam_settings.h"

#include <cstdint>
#include <string>

namespace corvell::plan {

std::uint16_t jamWord(const JamSettings& settings);

// The N a word sets, or why the chip holds no setting of the mode with it (a section's digit over
// 9, a count the first section does not reach in the mode, no divisor at all): problem is empty
// when n holds it.
struct WordReading {
    int n = 0;
    std::string problem;
};

// The exact inverse of the writer: jamWord of n's settings in the mode gives the word back. For a
// mode the chip has.
WordReading nOfJamWord(std::uint16_t word, Mode mode);

} // namespace corvell::plan
