#pragma once

class QWidget;

namespace corvell {

// Keeps the window's frame fixed: tells an X window manager that the window can be moved and
// closed, and nothing else (no resize handle, no minimise or maximise), and takes the window back
// to its own size should a window manager make it full screen or maximise it all the same.
void keepFrameFixed(QWidget* window);

} // namespace corvell
