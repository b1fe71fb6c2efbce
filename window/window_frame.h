#pragma once

#include <QMargins>

class QWidget;

namespace corvell {

// Keeps the window's frame fixed: tells an X window manager that the window can be moved and
// closed, and nothing else (no resize handle, no minimise or maximise), and takes the window back
// to its own size should a window manager make it full screen or maximise it all the same.
void keepFrameFixed(QWidget* window);

// The title bar and borders the window manager puts around the window, as it says they are now.
// Qt's own figure is taken only where the window manager does not say: Qt reads it again only
// when the window moves, so it is stale once the window manager has changed the frame in place
// (as when it undoes full screen).
QMargins frameMargins(const QWidget* window);

} // namespace corvell
