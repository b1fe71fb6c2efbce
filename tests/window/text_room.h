// Whether a control has the room to show its text whole, in its own font and style: the pixels
// its text needs beside the pixels the control gives it.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

struct TextRoom {
    int needed = 0;
    int given = 0;
};

// A caption across the control, or for an entry its longest value; a label that wraps its text, a
// help line, down it, in rows of pixels. A control without a text of its own needs none.
inline TextRoom textRoom(const QWidget* w) {
    const QFontMetrics metrics = w->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap()) {
            return {label->heightForWidth(label->width()), label->height()};
        }
        return {metrics.horizontalAdvance(label->text()) + 2 * label->frameWidth(), w->width()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The letter after & is underlined, the & itself not drawn.
        const QString shown = QString(button->text()).remove(QRegularExpression("&(?=.)"));
        return {metrics.horizontalAdvance(shown),
                button->style()
                    ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                    .width()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const auto contents = qobject_cast<const QRadioButton*>(w) != nullptr
                                  ? QStyle::SE_RadioButtonContents
                                  : QStyle::SE_CheckBoxContents;
        return {button->style()->subElementRect(contents, &option, button).left() +
                    metrics.horizontalAdvance(button->text()),
                w->width()};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        return {metrics.horizontalAdvance(frame->title()), w->width()};
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
        const QString longest = box->maxLength() <= 5 ? QString(box->maxLength(), '8') : "8888";
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        return {metrics.horizontalAdvance(longest) + 2 * frame, w->width()};
    }
    if (const auto* list = qobject_cast<const QComboBox*>(w)) {
        return {list->sizeHint().width(), w->width()};
    }
    return {0, w->width()};
}
