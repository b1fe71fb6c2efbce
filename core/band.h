// A band of channel frequencies as a designer writes it, on the command line or in a plain list:
// one frequency "F", or "FROM:TO:STEP" for FROM, FROM + STEP, ... up to TO, TO included when it
// is on the grid. Pure; no exceptions.
#pragma once

#include "core/frequency.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvell {

// Channel frequencies from, from + step, ... as many as count; one frequency is a band of one
// whose step is the frequency itself.
struct Band {
    Frequency from;
    Frequency step;
    std::int64_t count = 1;
    friend constexpr bool operator==(const Band&, const Band&) = default;
};

// The frequency of the band's channel i (0 to count - 1); it never passes the band's TO.
constexpr Frequency channelOfBand(const Band& band, std::int64_t i) {
    return {band.from.microhertz + i * band.step.microhertz};
}

// A band, or why the text is none in one line that quotes it (no end of line).
struct BandReading {
    Band band;           // meaningful only when problem is empty
    std::string problem; // empty when the text reads
};

// How a band's frequencies were written: in a list's line, or typed as an argument or a field
// (typedFrequencyText), where a comma may be a decimal one.
enum class BandText { AsWritten, AsTyped };

// Every frequency in the band is above zero and written as readFrequency reads a Positive one.
BandReading readBand(std::string_view text, BandText how = BandText::AsWritten);

} // namespace corvell
