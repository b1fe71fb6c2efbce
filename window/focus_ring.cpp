#include "window/focus_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace corvell {
namespace {

// Inside the control's own rectangle, where no neighbour or clip can hide it.
void drawRing(const QStyleOption* option, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(option->palette.color(QPalette::Highlight));
    const QRect r = option->rect;
    const int w = kFocusRingWidth;
    painter->drawRect(r.left(), r.top(), r.width(), w);
    painter->drawRect(r.left(), r.bottom() - w + 1, r.width(), w);
    painter->drawRect(r.left(), r.top(), w, r.height());
    painter->drawRect(r.right() - w + 1, r.top(), w, r.height());
    painter->restore();
}

bool keyboardFocus(const QStyleOption* option) {
    return option->state.testFlag(QStyle::State_HasFocus) &&
           option->state.testFlag(QStyle::State_KeyboardFocusChange);
}

} // namespace

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        // The frame is asked for only while the control has the focus.
        if (option->state.testFlag(State_KeyboardFocusChange)) {
            drawRing(option, painter);
        }
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool field = element == PE_FrameLineEdit || element == PE_Frame;
    if (field && option->state.testFlag(State_HasFocus)) {
        drawRing(option, painter);
    }
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && keyboardFocus(option)) {
        drawRing(option, painter);
    }
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && keyboardFocus(option)) {
        drawRing(option, painter);
    }
}

// A list's or a table's contents lie over its frame's inside: the frame is made as wide as the
// ring, so that none of the ring lies under them.
int FocusRingStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget)) {
        return std::max(pixels, kFocusRingWidth);
    }
    return pixels;
}

void drawFocusRings() {
    if (qobject_cast<FocusRingStyle*>(QApplication::style()) == nullptr) {
        // The application owns its style and deletes it as it ends.
        auto* style = new FocusRingStyle(QApplication::style()->name());
        style->setParent(qApp);
        QApplication::setStyle(style);
    }
}

} // namespace corvell
