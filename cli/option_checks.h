// Which of the console tool's options go together: an option that only means something beside
// another is refused without it, and options that exclude each other are refused together.
#pragma once

#include "cli/arguments.h"
#include "cli/command_line.h"

#include <optional>
#include <string>

namespace corvell::cli {

// A setting's option as the command line types it: "--ref".
std::string optionOf(plan::Setting setting);

// "--format ihex, srec or bin": the formats that write an image, or the others.
std::string formatsWriting(bool images);

// The first option setting's row excludes given beside it, in the row's order; nothing without it.
std::optional<plan::Setting> excludedBeside(const Words& words, plan::Setting setting);

// --mode or --k, not both.
std::optional<Failure> checkModeOptions(const Words& words);

// The image's options only with a format that writes an image.
std::optional<Failure> checkImageOptions(const Words& words, Format format);

// The loop's options only with --ref, and those of channel frequencies not with --from-n.
std::optional<Failure> checkLoopOptions(const Words& words);

// --first-channel only with --ref or a format that writes an image.
std::optional<Failure> checkFirstChannel(const Words& words, const Request& request);

} // namespace corvell::cli
