// "Choose loop"'s form: the loop chooser's limits typed in, every loop that takes the plan's list
// shown in a table.
#pragma once

#include "rules/form.h"

namespace corvell::layout {

const Form& loopDialog();

} // namespace corvell::layout
