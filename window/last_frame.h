#pragma once

#include <functional>

class QWidget;

namespace corvell {

// Runs `hide` once the window of `widget` can be hidden safely, at once except on Wayland.
//
// Qt 6.4 hides a window there by destroying its surface on the main thread, and with it the
// callback by which the compositor says it has taken the window's last frame, while Qt's own
// thread for those callbacks may at that moment be destroying the same callback as it arrives:
// a window hidden or deleted right after it drew (a button's pressed look, a box's first frame,
// the settings window after a test's last click) could abort the program. So the window draws
// what it has left as one last frame, then nothing more, and `hide` runs once the compositor has
// taken that frame, which Qt tells by the window's update requests (or by its exposure again after
// a frame the compositor was slow to take). `hide` must hide the window, not delete it.
void hideAfterLastFrame(QWidget* widget, std::function<void()> hide);

} // namespace corvell
