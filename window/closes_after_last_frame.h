#pragma once

#include "platform.h"

#include <QEvent>
#include <QWindow>
#include <optional>

namespace corvell {

// A modal dialog that closes safely on Wayland. Qt 6.4 hides a window there by destroying its
// surface on the main thread, while its event thread may at that moment be destroying the
// surface's last frame callback: a dialog answered right after it drew (a button's pressed look,
// its first frame) could abort the program. So once answered, the dialog draws what it has left
// as one last frame, then nothing more, and closes when the compositor has taken that frame,
// which Qt tells by the window's next update request. Elsewhere it closes at once.
template <class Dialog> class ClosesAfterLastFrame : public Dialog {
public:
    using Dialog::Dialog;

    void done(int result) override {
        if (answer) {
            return; // already closing
        }
        QWindow* window = this->windowHandle();
        if (!onWayland() || window == nullptr) {
            Dialog::done(result);
            return;
        }
        answer = result;
        this->repaint();
        this->setUpdatesEnabled(false);
        window->installEventFilter(this);
        window->requestUpdate();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window whose frame the compositor was slow to take counts as hidden until it does,
        // and then is exposed again rather than asked for an update.
        const bool frameTaken =
            event->type() == QEvent::UpdateRequest ||
            (event->type() == QEvent::Expose && this->windowHandle()->isExposed());
        if (answer && watched == this->windowHandle() && frameTaken) {
            watched->removeEventFilter(this);
            const int result = *answer;
            Dialog::done(result);
            answer.reset();
            this->setUpdatesEnabled(true);
            return true;
        }
        return Dialog::eventFilter(watched, event);
    }

private:
    std::optional<int> answer{};
};

} // namespace corvell
