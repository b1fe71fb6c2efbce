// The window as drawn: every line in its colour and every control whole at the desktop's scale
// (CTest runs this once per scale from 100% to 200%, through QT_SCALE_FACTOR), and the same
// picture on a dark desktop palette as on the light one.
#include "layout.h"
#include "shown_window.h"
#include "text_room.h"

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

// Relative luminance and contrast ratio as accessibility guidelines define them.
double luminance(QColor c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between the most common colour of an area (its background) and any
// other pixel in it (the core of its text strokes).
double textContrast(const QImage& image, const QRect& area) {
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
    double best = 1;
    for (const auto& [pixel, count] : counts) {
        best = std::max(best, contrast(QColor(background), QColor(pixel)));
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
            const double ratio =
                textContrast(onDark, devicePixels(dark.get(), dark->findChild<QWidget*>(name)));
            QVERIFY2(
                ratio >= 4.5,
                qPrintable(QStringLiteral("%1: contrast %2").arg(QLatin1String(name)).arg(ratio)));
        }
        dark.reset();
        QApplication::setPalette(desktop);
        QVERIFY(light == onDark);
    }
};

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
