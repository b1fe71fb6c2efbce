// The window as drawn: every line in its colour and every control whole at the desktop's scale
// (CTest runs this once per scale from 100% to 200%, through QT_SCALE_FACTOR), and the same
// picture on a dark desktop palette as on the light one.
#include "rules/layout.h"
#include "rules/text_colours.h"
#include "tests/window/shown_window.h"
#include "tests/window/text_room.h"
#include "window/controls.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>

using namespace corvell;

namespace {

QColor colourOf(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// The window drawn into an image at the screen's scale.
QImage picture(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a child widget lies in the window's picture, in device pixels.
QRect devicePixels(const QWidget* window, const QWidget* w) {
    const qreal scale = window->devicePixelRatioF();
    const QRectF logical(w->mapTo(window, QPoint(0, 0)), w->size());
    return QRectF(logical.topLeft() * scale, logical.size() * scale).toAlignedRect();
}

// The columns (of a horizontal line) or rows (of a vertical one) across a line's length that hold
// no pixel of its colour.
int gapsAlong(const QImage& image, const QRect& area, bool horizontal, QRgb colour) {
    const QRect around = area.adjusted(-1, -1, 1, 1) & image.rect();
    const int length = horizontal ? around.width() : around.height();
    const int across = horizontal ? around.height() : around.width();
    int gaps = 0;
    // The end pixels may be shared with rounding; the run between them must be unbroken.
    for (int along = 2; along < length - 2; ++along) {
        bool drawn = false;
        for (int a = 0; a < across && !drawn; ++a) {
            const int x = around.left() + (horizontal ? along : a);
            const int y = around.top() + (horizontal ? a : along);
            drawn = image.pixel(x, y) == colour;
        }
        gaps += drawn ? 0 : 1;
    }
    return gaps;
}

QString shown(layout::Contrast c) {
    return QString::fromStdString(layout::contrastText(c));
}

// The strongest contrast between the most common colour of an area (its background) and any
// other pixel in it (the core of its text strokes).
layout::Contrast textContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    layout::Contrast best{1, 1};
    for (const auto& [pixel, count] : counts) {
        best = std::max(best, layout::contrastRatio(background & 0xFFFFFFU, pixel & 0xFFFFFFU));
    }
    return best;
}

QPalette darkDesktopPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Active, role, Qt::white);
        dark.setColor(QPalette::Inactive, role, Qt::white);
        dark.setColor(QPalette::Disabled, role, QColor(0x7f, 0x7f, 0x7f));
    }
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return dark;
}

// Black on white, as a high-contrast desktop theme draws.
QPalette highContrastDesktopPalette() {
    QPalette stark(Qt::black, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        stark.setColor(role, Qt::black);
    }
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        stark.setColor(role, Qt::white);
    }
    return stark;
}

// The contrast of a control's text, in the colour its palette draws it with, on what it lies on:
// a field's own base, else the background the layout gives it.
layout::Contrast paletteContrast(const QWidget* w, const layout::Control& c) {
    const auto group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const bool field = qobject_cast<const QLineEdit*>(w) != nullptr;
    const QColor text = w->palette().color(group, field ? QPalette::Text : QPalette::WindowText);
    const std::uint32_t background =
        field ? (w->palette().color(QPalette::Base).rgb() & 0xFFFFFFU) : layout::backgroundOf(c);
    return layout::contrastRatio(text.rgb() & 0xFFFFFFU, background);
}

} // namespace

class AppearanceTest : public ShownWindow {
    Q_OBJECT

    template <class W = QWidget> W* find(const char* name) const {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        Q_ASSERT(w != nullptr);
        return w;
    }

private slots:
    void drawsAtTheScaleAsked() {
        QCOMPARE(window->devicePixelRatioF(),
                 qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    }

    void everyLineIsDrawnInItsColour() {
        const QImage image = picture(window.get());
        for (const layout::Control& c : layout::controls()) {
            if (c.kind != layout::Kind::Line) {
                continue;
            }
            const QRect area = devicePixels(window.get(), find(c.name));
            const int gaps = gapsAlong(image, area, c.height == 0, colourOf(*c.textColour).rgb());
            QVERIFY2(gaps == 0, qPrintable(QStringLiteral("%1: %2 device pixels missing")
                                               .arg(QLatin1String(c.name))
                                               .arg(gaps)));
        }
    }

    void everyControlShowsWhole() {
        for (const layout::Control& c : layout::controls()) {
            if (c.flags & layout::kHidden) {
                continue;
            }
            const QWidget* w = find(c.name);
            const QString name = QLatin1String(c.name);
            QVERIFY2(w->isVisible(), qPrintable(name));
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(name));
            const TextRoom room = textRoom(w);
            QVERIFY2(room.needed <= room.given,
                     qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                    .arg(name)
                                    .arg(room.needed)
                                    .arg(room.given)));
            QVERIFY2(c.kind == layout::Kind::Line || w->fontMetrics().height() <= w->height(),
                     qPrintable(name));
        }
    }

    // The window's colours were chosen against a light palette: a dark desktop changes nothing in
    // it, and the captions the dark palette used to spoil stay readable.
    void aDarkDesktopPaletteChangesNothing() {
        const QImage light = picture(std::make_unique<FrmSettings>().get());
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(darkDesktopPalette());
        auto dark = std::make_unique<FrmSettings>();
        const QImage onDark = picture(dark.get());
        for (const char* name : {"lblm1", "ckJ_1", "txtPreset", "txtReminder", "lblPreset"}) {
            const layout::Contrast ratio =
                textContrast(onDark, devicePixels(dark.get(), dark->findChild<QWidget*>(name)));
            QVERIFY2(ratio >= layout::kReadableContrast,
                     qPrintable(
                         QStringLiteral("%1: contrast %2").arg(QLatin1String(name), shown(ratio))));
        }
        dark.reset();
        QApplication::setPalette(desktop);
        QVERIFY(light == onDark);
    }

    // On a high-contrast desktop every text reads at 4.5:1, the light grey section digits and the
    // greyed legend included, marked outputs too; the design's faces and bands stay.
    void aHighContrastDesktopGetsEveryTextReadable() {
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(highContrastDesktopPalette());
        auto stark = std::make_unique<FrmSettings>();
        const QImage image = picture(stark.get());
        QStringList faint;
        for (const layout::Control& c : layout::controls()) {
            if (c.kind == layout::Kind::Line || c.kind == layout::Kind::Frame) {
                continue;
            }
            auto* w = stark->findChild<QWidget*>(QLatin1String(c.name));
            if (const layout::Contrast ratio = paletteContrast(w, c);
                ratio < layout::kReadableContrast) {
                faint << QStringLiteral("%1 %2").arg(QLatin1String(c.name), shown(ratio));
            }
        }
        for (int s = 1; s <= 5; ++s) {
            const QString name = QString::fromStdString(layout::sectionDigitName(s));
            const layout::Contrast drawn =
                textContrast(image, devicePixels(stark.get(), stark->findChild<QWidget*>(name)));
            if (drawn < layout::kReadableContrast) {
                faint << QStringLiteral("%1 drawn %2").arg(name, shown(drawn));
            }
        }
        for (const std::string& name : layout::wiringOutputs()) {
            auto* w = stark->findChild<QWidget*>(QString::fromStdString(name));
            markOutput(w, true);
            if (const layout::Contrast ratio = paletteContrast(w, layout::control(name));
                ratio < layout::kReadableContrast) {
                faint << QStringLiteral("%1 marked %2")
                             .arg(QString::fromStdString(name), shown(ratio));
            }
        }
        stark.reset();
        QApplication::setPalette(desktop);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
    }
};

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
