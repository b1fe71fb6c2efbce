#pragma once

#include "window/closes_after_last_frame.h"

#include <QDialogButtonBox>
#include <QMessageBox>

namespace corvell {

// The modal warning box a refusal is shown in, with one OK button.
class RefusalBox : public ClosesAfterLastFrame<QMessageBox> {
public:
    RefusalBox(const QString& title, const QString& text, QWidget* parent)
        : ClosesAfterLastFrame(QMessageBox::Warning, title, text, QMessageBox::Ok, parent) {
        setTextFormat(Qt::PlainText);
        answerThroughDone();
    }

private:
    // Qt 6.4's message box closes itself when its button is clicked (or pressed by Return or
    // Escape) without going through done(), where the box waits for its last frame; so the
    // click reaches done() instead.
    void answerThroughDone() {
        auto* buttons = findChild<QDialogButtonBox*>();
        disconnect(buttons, &QDialogButtonBox::clicked, this, nullptr);
        connect(buttons, &QDialogButtonBox::clicked, this,
                [this](QAbstractButton* button) { done(standardButton(button)); });
    }
};

} // namespace corvell
