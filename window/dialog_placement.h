#pragma once

class QWidget;

namespace corvell {

// Moves a dialog that is about to be shown beside `window` rather than over it, where the screen
// has room (the rules' besideWindow). On Wayland a program cannot place its windows; there the
// compositor does.
void placeBesideWindow(QWidget* dialog, const QWidget* window);

} // namespace corvell
