// The channel plan's form: a channel list and its loop, each channel's N in a table, the image
// saved; and how its controls follow the window grown.
#pragma once

#include "rules/form.h"

#include <span>

namespace corvell::layout {

const Form& planDialog();

// How the channel plan's controls follow its window grown past its designed size: each moves by
// its share of the extra width and height (0 or 1) and grows by its share. The table takes the
// extra room, the list the extra width; the result line and the saves stay below the table.
struct Growth {
    const char* control;
    int moveRight;
    int moveDown;
    int wider;
    int taller;
};
std::span<const Growth> planGrowth();

} // namespace corvell::layout
