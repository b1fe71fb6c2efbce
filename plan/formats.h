// The writers of each format, which writeRequest picks among: each writes a checked plan's rows
// into the output buffer, in the plan's order, and stops at the first failed write.
#pragma once

#include "plan/check.h"
#include "plan/output_buffer.h"

namespace corvell::plan {

// A header row, then one row per N: a program's comma-separated values.
void writeCsv(const CheckedPlan& plan, OutputBuffer& out);

// One JSON object per line.
void writeJson(const CheckedPlan& plan, OutputBuffer& out);

// N and its 16-bit jam word per line.
void writeHex(const CheckedPlan& plan, OutputBuffer& out);

// The aligned text table, or for a single row the block the window's Copy wiring copies.
void writeText(const CheckedPlan& plan, OutputBuffer& out);

// The channel chart: a line per channel with its name and each way's frequency, N and wiring.
void writeChart(const CheckedPlan& plan, OutputBuffer& out);

// The wiring sheet to print and keep, as SVG: for one row the chip drawn with every input tied to
// its level, for several a chart of every channel's levels, on pages of a size both A4 and Letter
// hold.
void writeSvg(const CheckedPlan& plan, OutputBuffer& out);

// The EPROM image in the request's format: Intel HEX, S-records or raw bytes.
void writeImage(const CheckedPlan& plan, OutputBuffer& out);

} // namespace corvell::plan
