// Writes what a checked plan asks for, row by row in argument order, into the output buffer,
// in the format it names.
#pragma once

#include "plan/output_buffer.h"
#include "plan/check.h"

namespace corvell::plan {

// Stops at the first failed write; the buffer tells why.
void writePlan(const CheckedPlan& plan, OutputBuffer& out);

} // namespace corvell::plan
