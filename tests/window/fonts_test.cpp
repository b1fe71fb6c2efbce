// Which fonts the window's controls are drawn in. Run twice: on this machine as it is, where the
// fonts the layout names are missing and Debian's stand-ins draw them (asked for by their own
// names, so that fontconfig never searches for a substitute), and with fonts of the layout's names
// installed, which then draw every control (CORVELL_FONTS=design).
#include "rules/layout.h"
#include "tests/window/shown_window.h"

#include <QFontInfo>
#include <QHash>

namespace {

using corvell::layout::Control;

const QHash<QString, QString> kStandIns{
    {"MS Sans Serif", "Liberation Sans"}, {"Verdana", "DejaVu Sans"}, {"Calibri", "Carlito"}};

QString familyOf(const Control& control) {
    return QString::fromLatin1(control.font.value_or(corvell::layout::kWindowFont).family);
}

} // namespace

class FontsTest : public ShownWindow {
    Q_OBJECT

private slots:
    void everyControlIsDrawnInItsFont() {
        const bool design = qEnvironmentVariable("CORVELL_FONTS") == "design";
        for (const Control& control : corvell::layout::controls()) {
            const QString name = QString::fromLatin1(control.name);
            const QWidget* w = window->findChild<QWidget*>(name);
            QVERIFY2(w != nullptr, qPrintable(name));
            const QString expected = design ? familyOf(control) : kStandIns[familyOf(control)];
            const QString at = name + ": " + w->font().family();
            QVERIFY2(w->font().family() == expected, qPrintable(at));
            QVERIFY2(QFontInfo(w->font()).family() == expected, qPrintable(at));
        }
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
