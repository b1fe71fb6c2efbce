// --compare A B: does this EPROM hold my list? Two files, each a channel list (planned into its
// image with the command's mode, image options and loop) or an image of whole jam words (read
// back with the same), compared channel by channel, then byte by byte; written as text, a CSV or
// JSON.
#pragma once

#include "cli/arguments.h"
#include "cli/command_line.h"

#include <optional>

namespace corvell::cli {

// The sides compared into command.comparison; what keeps a side from being read (exit 2), when
// something does.
std::optional<Failure> readCompareCommand(const Words& words, Command& command,
                                          std::optional<ListText> standardInput);

// The comparison in the format the request names: text (a line each), csv or json.
void writeComparison(const plan::Comparison& comparison, const Request& request,
                     plan::OutputBuffer& out);

} // namespace corvell::cli
