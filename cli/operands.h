// The console tool's operands: N and ranges FROM-TO, each N checked by the calculation the window
// uses, or with --ref (and without --from-n) channel frequencies and plans FROM:TO:STEP, or the
// channel list --channels names.
#pragma once

#include "cli/arguments.h"
#include "cli/command_line.h"

#include <optional>

namespace corvell::cli {

// Every operand into the request's spans or channels, in order, or the list --channels names; the
// refusal of the first operand that cannot be read or whose N the chip cannot take, or the list's
// problems. standardInput stands in for the list "-" names when given.
std::optional<Failure> readOperands(const Words& words, Request& request,
                                    std::optional<ListText> standardInput);

} // namespace corvell::cli
