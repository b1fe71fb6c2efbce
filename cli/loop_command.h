// corvell-jam --choose-loop: the channels read as every plan reads them, the loop chooser's own
// options, and every loop that takes every channel written as a table, a CSV or JSON.
#pragma once

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "core/loop_choice.h"

#include <optional>

namespace corvell::cli {

// The rows written without --all.
inline constexpr std::size_t kLoopsShown = 20;

// The channels into command.request and the loops that take them into command.loops; the
// refusal of a wrong command line or list (exit 2), or of a list no loop takes (exit 1, with
// the reason).
std::optional<Failure> readLoopCommand(const Words& words, Command& command,
                                       std::optional<ListText> standardInput);

// The loops found, in the request's format: text (aligned, a header line), csv or json.
void writeLoopChoices(const LoopCommand& loops, Format format, plan::OutputBuffer& out);

} // namespace corvell::cli
