#pragma once

#include "window/last_frame.h"

namespace corvell {

// A modal dialog that closes safely on Wayland: once answered, it draws nothing more and closes
// when the compositor has taken its last frame (hideAfterLastFrame). Elsewhere it closes at once.
template <class Dialog> class ClosesAfterLastFrame : public Dialog {
public:
    using Dialog::Dialog;

    void done(int result) override {
        if (closing) {
            return; // already answered
        }
        closing = true;
        hideAfterLastFrame(this, [this, result] {
            Dialog::done(result);
            closing = false;
        });
    }

private:
    bool closing = false;
};

} // namespace corvell
