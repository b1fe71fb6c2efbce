// The fonts the window and the page draw in where the layout's own families are missing.
#pragma once

#include <span>

namespace corvell::layout {

// Debian's fonts that keep the proportions of a family the table names, in order of preference:
// the window draws in the first one installed where the named family is missing, and the page
// serves the first one.
struct StandIn {
    const char* family;
    std::span<const char* const> standIns;
};

std::span<const StandIn> standIns();

} // namespace corvell::layout
