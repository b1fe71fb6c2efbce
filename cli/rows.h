// The rows of a request, in the order they are written: each with its channel number and its N,
// and with --ref the channel frequency and what its N gives. The check before writing and the
// writing itself walk the same rows, so what is checked is what is written; the chip's settings
// for each N are worked out only when it is written.
#pragma once

#include "jam_settings.h"
#include "loop_plan.h"
#include "request.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace corvell::cli {

struct Row {
    std::int64_t channel = 0;
    int n = 0;
    bool tuned = false; // with --ref: wanted and tuning hold the frequencies
    Frequency wanted;   // the channel frequency asked for
    Tuning tuning;      // what the row's N gives
};

// The settings of an N the request's mode takes, from the window's own calculation.
JamSettings settingsOf(int n, const Request& request);

// Fill in row for N (checked when the command line was read), with --from-n its channel's
// frequencies; the refusal when those leave the range a Frequency holds.
std::optional<Failure> setRowOfN(Row& row, int n, const Request& request);

// Fill in row for the channel frequency wanted, or say why the chip cannot give it.
std::optional<Failure> setRowOfFrequency(Row& row, Frequency wanted, const Request& request);

// Calls visit(row) for every row in order while it answers true; the refusal of the first row
// the chip cannot take.
template <class Visit> std::optional<Failure> forEachRow(const Request& request, Visit visit) {
    Row row;
    row.channel = request.firstChannel;
    for (const Span& span : request.spans) {
        for (int n = span.first; n <= span.last; ++n, ++row.channel) {
            if (std::optional<Failure> failure = setRowOfN(row, n, request)) {
                return failure;
            }
            if (!visit(std::as_const(row))) {
                return std::nullopt;
            }
        }
    }
    for (const Band& band : request.bands) {
        for (std::int64_t i = 0; i < band.count; ++i, ++row.channel) {
            const Frequency wanted{band.from.microhertz + i * band.step.microhertz};
            if (std::optional<Failure> failure = setRowOfFrequency(row, wanted, request)) {
                return failure;
            }
            if (!visit(std::as_const(row))) {
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

} // namespace corvell::cli
