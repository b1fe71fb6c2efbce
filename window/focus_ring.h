// Where the keyboard is, drawn clearly: a ring two pixels wide in the palette's highlight around
// every control that has the focus, over the desktop style's own faint one.
#pragma once

#include <QProxyStyle>

namespace corvell {

// The desktop's style, drawing the ring: the focus frame of a box, an option or a table's cell,
// and a button's or a drop-down list's whole edge, once the keyboard has moved the focus; a text
// field's, a list's or a table's whole edge while it has the focus, as a page's text fields show
// theirs.
class FocusRingStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

// The ring's width in logical pixels.
inline constexpr int kFocusRingWidth = 2;

// Installs the ring over the application's style, once.
void drawFocusRings();

} // namespace corvell
