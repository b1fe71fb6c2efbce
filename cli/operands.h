// The console tool's operands: N and ranges FROM-TO, each N checked by the calculation the window
// uses, or with --ref (and without --from-n) channel frequencies and plans FROM:TO:STEP.
#pragma once

#include "options.h"
#include "request.h"

#include <optional>

namespace corvell::cli {

// Every operand into the request's spans or bands, in order; the refusal of the first one that
// cannot be read or whose N the chip cannot take.
std::optional<Failure> readOperands(const Words& words, Request& request);

} // namespace corvell::cli
