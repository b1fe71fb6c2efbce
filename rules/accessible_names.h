// What a screen reader calls the results and levels on screen: each with what it is and its value,
// as the window names them ("Preset value: 500", "J13, pin 10, 4th section bit 0: high level"),
// and while a refusal has left them as they were, whose wiring they are.
#pragma once

#include "rules/window_rules.h"

#include <string>
#include <vector>

namespace corvell::rules {

std::vector<ReadOutName> readOutNames(const View& view);

} // namespace corvell::rules
