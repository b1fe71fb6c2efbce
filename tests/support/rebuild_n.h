// Reads N back off the chip's wiring alone, as the counter would count it: each jam input adds its
// bit to the digit of its section, and N = mode * (1000 D5 + 100 D4 + 10 D3 + D2) + D1.
#pragma once

#include "core/counter_modes.h"
#include "core/jam_settings.h"

#include <array>
#include <cstddef>

namespace corvell {

inline std::array<int, 5> digitsFromJams(const JamSettings& s, int mode) {
    std::array<int, 5> digits{};
    for (int j = 1; j <= kJamInputs; ++j) {
        const JamPlace p = *jamPlace(mode, j);
        digits[static_cast<std::size_t>(p.section - 1)] += s.jams[static_cast<std::size_t>(j - 1)]
                                                           << p.bit;
    }
    return digits;
}

inline long nFromJams(const JamSettings& s, int mode) {
    const std::array<int, 5> d = digitsFromJams(s, mode);
    return static_cast<long>(mode) * (1000 * d[4] + 100 * d[3] + 10 * d[2] + d[1]) + d[0];
}

} // namespace corvell
