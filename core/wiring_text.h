// The wiring for one N as plain text: what the window shows, written out so that it can be pasted
// next to a schematic or printed by the console tool. The names of the sections and jam inputs
// here are also what a screen reader hears.
#pragma once

#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "core/loop_plan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvell {

// A counting section by its number, 1 to 5: "1st" to "5th"; "no" for any other number.
std::string_view sectionName(int section);

// Where a jam input goes, each part as text: "J13", "10", "4th", "0".
struct JamInputText {
    std::string input;
    std::string pin;
    std::string_view section; // "no" for an input that feeds no section
    std::string bit;
};

// Jam input j (1 to 16) in the mode; no pin for a j the chip does not have.
JamInputText jamInputText(Mode mode, int j);

// The block for N in the given mode with the settings the calculation gave for it: N, the mode and
// the fifth section's divider, Ka Kb Kc, the preset, the remainder, the five section digits, then
// one line per jam input with its pin, the section and bit it feeds and its level (H or L). Pure;
// ends with a newline.
std::string wiringText(int n, const JamSettings& settings, Mode mode);

// The frequency chain of one channel in the same layout, to stand above its wiring block: the
// channel's number and wanted frequency, the offset, the VCO frequency the tuning's N gives, the
// prescaler, the reference, N, the channel frequency achieved and its error in Hz and ppm. Every
// frequency exact, with its unit. Pure; ends with a newline.
std::string frequencyChainText(std::int64_t channel, Frequency wanted, const Loop& loop,
                               const Tuning& tuning);

} // namespace corvell
