#pragma once

class QWidget;

namespace corvell {

// Tells an X window manager that the window can be moved and closed, and nothing else: no resize
// handle, no minimise or maximise. Does nothing on other platforms, where the fixed size says it.
void offerOnlyMoveAndClose(QWidget* window);

} // namespace corvell
