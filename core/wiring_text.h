// The wiring for one N as plain text: what the window shows, written out so that it can be pasted
// next to a schematic or printed by the console tool.
#pragma once

#include "counter_modes.h"
#include "frequency.h"
#include "jam_settings.h"

#include <cstdint>
#include <string>

namespace corvell {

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
