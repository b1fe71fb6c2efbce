// Writes what a checked request asks for, row by row in argument order, into the output buffer,
// in the format it names.
#pragma once

#include "plan/output_buffer.h"
#include "plan/request.h"

namespace corvell::plan {

// Stops at the first failed write; the buffer tells why.
void writeRequest(const Request& request, OutputBuffer& out);

} // namespace corvell::plan
