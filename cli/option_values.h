// The console tool's options read into the request: each option's value, or the text its absence
// stands for, read by the plan's settings table, after the checks of which options go together.
#pragma once

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "plan/settings.h"

#include <optional>

namespace corvell::cli {

// The option's value, or the text its absence stands for, read into the request.
std::optional<Failure> readOption(const Words& words, plan::Setting setting, Request& request);

// --mode or --k, not both.
std::optional<Failure> readMode(const Words& words, Request& request);

// The EPROM image's options given, into the request's image.
std::optional<Failure> readImageOptions(const Words& words, Request& request);

// The loop's options, when --ref is given, and those of channel frequencies, into the request,
// after the checks of which go together.
std::optional<Failure> readLoopOptions(const Words& words, Request& request);

// Every option's value into the request, in the order each needs the one before: the mode, the
// format, the image, the loop, the first channel.
std::optional<Failure> readOptions(const Words& words, Request& request);

} // namespace corvell::cli
