// An N with the mode it is meant for: whose wiring the window's outputs show, or what the
// "N from frequency" dialog gives the window.
#pragma once

#include "core/counter_modes.h"

namespace corvell::rules {

struct NInMode {
    int n = 0;
    Mode mode = 0;
    friend bool operator==(const NInMode&, const NInMode&) = default;
};

} // namespace corvell::rules
