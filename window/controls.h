#pragma once

#include "layout.h"

class QWidget;

namespace corvell {

// Creates every control of the settings window from the layout table, named as the table names
// it, with its position, caption, colours and font.
void buildControls(QWidget* window);

// Gives a dialog its name, title, fixed size and controls from its layout table.
void buildDialog(QWidget* dialog, const layout::Dialog& d);

// Asks the font database for Debian fonts that keep the proportions of the fonts the layout names.
void registerFontStandIns();

// Layout units to logical pixels.
int pixels(int twips);

} // namespace corvell
