#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>

namespace corvell {

// A button that tells its window once it has itself handled a mouse release (so a click has
// already toggled or selected it), or a Space release that clicked it.
template <class Button> class ReleaseAware : public Button {
public:
    using Button::Button;

    std::function<void()> afterMouseRelease;
    std::function<void()> afterSpaceClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        Button::mouseReleaseEvent(event);
        if (afterMouseRelease) {
            afterMouseRelease();
        }
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        const bool clicks =
            event->key() == Qt::Key_Space && !event->isAutoRepeat() && this->isDown();
        Button::keyReleaseEvent(event);
        if (clicks && afterSpaceClick) {
            afterSpaceClick();
        }
    }
};

} // namespace corvell
