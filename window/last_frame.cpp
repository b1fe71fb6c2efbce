#include "window/last_frame.h"

#include "window/platform.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace corvell {
namespace {

// Watches a window whose drawing has stopped for the sign that the compositor has taken its last
// frame; then hides it, lets it draw again (for when it is shown next) and goes.
//
// Qt asks the window for an update only once no frame is pending, but it passes the compositor's
// answer from its own thread to the main thread through the event queue, and the window may have
// drawn its last frame in between: the first update request can come from the answer for the frame
// before. Asked again from inside that request, Qt asks only once the frame it then waits for, the
// last, has been taken too, or at once when none is pending. A window Qt has counted as hidden for
// want of the compositor's answer is exposed again by that answer; Qt commits no frame of such a
// window meanwhile, so that exposure is never the answer for an older frame. No other exposure will
// do: the compositor's configure events expose a window with a frame still pending.
class LastFrameWatch : public QObject {
public:
    LastFrameWatch(QWidget* widget, std::function<void()> hide)
        : QObject(widget), widget(widget), hide(std::move(hide)) {
        ask();
        widget->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool updateAsked = event->type() == QEvent::UpdateRequest;
        if (!updateAsked && !exposedAgain(event)) {
            return false;
        }
        if (updateAsked && !askedAgain) {
            askedAgain = true;
            ask();
            return true;
        }
        watched->removeEventFilter(this);
        hide();
        widget->setUpdatesEnabled(true);
        deleteLater();
        return true;
    }

private:
    void ask() {
        countedHidden = !widget->windowHandle()->isExposed();
        widget->windowHandle()->requestUpdate();
    }

    bool exposedAgain(const QEvent* event) {
        if (event->type() != QEvent::Expose) {
            return false;
        }
        if (!widget->windowHandle()->isExposed()) {
            countedHidden = true;
            return false;
        }
        return countedHidden;
    }

    QWidget* widget;
    std::function<void()> hide;
    bool countedHidden = false;
    bool askedAgain = false;
};

} // namespace

void hideAfterLastFrame(QWidget* widget, std::function<void()> hide) {
    QWindow* window = widget->windowHandle();
    if (!onWayland() || window == nullptr) {
        hide();
        return;
    }
    widget->repaint();
    widget->setUpdatesEnabled(false);
    new LastFrameWatch(widget, std::move(hide));
}

} // namespace corvell
