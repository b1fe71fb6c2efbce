#pragma once

#include "closes_after_last_frame.h"

#include <QMessageBox>

namespace corvell {

// The modal warning box a refusal is shown in, with one OK button.
class RefusalBox : public ClosesAfterLastFrame<QMessageBox> {
public:
    RefusalBox(const QString& title, const QString& text, QWidget* parent)
        : ClosesAfterLastFrame(QMessageBox::Warning, title, text, QMessageBox::Ok, parent) {
        setTextFormat(Qt::PlainText);
    }
};

} // namespace corvell
