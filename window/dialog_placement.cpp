#include "window/dialog_placement.h"

#include "rules/placement.h"
#include "window/platform.h"
#include "window/window_frame.h"

#include <QScreen>
#include <QWidget>

namespace corvell {
namespace {

rules::Rect toRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

void placeBesideWindow(QWidget* dialog, const QWidget* window) {
    if (onWayland()) {
        return;
    }
    const QMargins margins = frameMargins(window);
    const QRect frame = window->geometry().marginsAdded(margins);
    // A dialog's frame is known only once the window manager has framed it, after it is shown;
    // it puts the same title bar and borders on the dialog as on the window.
    const QSize dialogFrame = dialog->size().grownBy(margins);
    const rules::Point at =
        rules::besideWindow(toRect(window->screen()->availableGeometry()), toRect(frame),
                            {dialogFrame.width(), dialogFrame.height()});
    // A window's position is its frame's.
    dialog->move(at.x, at.y);
}

} // namespace corvell
