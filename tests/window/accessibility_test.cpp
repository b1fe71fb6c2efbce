// What a screen reader is told about the window's boxes: clean names, and states that say which
// boxes the user can change and which take the focus; results read out as read-only, with their
// names; and where the keyboard is, a ring around the control that has the focus.
#include "rules/layout.h"
#include "rules/text_colours.h"
#include "tests/window/shown_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace corvell;

namespace {

// What is wrong with the ring a control draws where it has the focus, or nothing: the highlight's
// pixels in its picture must close around it, two pixels deep at the middle of every side.
QString ringFault(QWidget* w) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ring = w->palette().color(QPalette::Highlight).rgb();
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == ring) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    const QString name = w->objectName();
    if (drawn.isEmpty()) {
        return name + ": no ring";
    }
    const QPoint middle = drawn.center();
    const int depth = 2 * static_cast<int>(w->devicePixelRatioF());
    for (int d = 0; d < depth; ++d) {
        for (const QPoint at :
             {QPoint(middle.x(), drawn.top() + d), QPoint(middle.x(), drawn.bottom() - d),
              QPoint(drawn.left() + d, middle.y()), QPoint(drawn.right() - d, middle.y())}) {
            if (image.pixel(at) != ring) {
                return QStringLiteral("%1: the ring around (%2, %3, %4 x %5) is open at (%6, %7)")
                    .arg(name)
                    .arg(drawn.left())
                    .arg(drawn.top())
                    .arg(drawn.width())
                    .arg(drawn.height())
                    .arg(at.x())
                    .arg(at.y());
            }
        }
    }
    return {};
}

} // namespace

class AccessibilityTest : public ShownWindow {
    Q_OBJECT

    QAccessibleInterface* readerView(const QString& name) const {
        QWidget* w = window->findChild<QWidget*>(name);
        Q_ASSERT(w != nullptr);
        return QAccessible::queryAccessibleInterface(w);
    }

    // Tab from the form's first stop round to it again, each stop showing its ring; Tab passes a
    // control that is off, and visits an option group at its checked option only.
    static void tabThrough(const QWidget* form, const layout::Form& table) {
        QStringList stops;
        for (const char* name : table.tabOrder) {
            const auto* w = form->findChild<QWidget*>(QLatin1String(name));
            const auto* option = qobject_cast<const QRadioButton*>(w);
            if (w->isEnabled() && (option == nullptr || option->isChecked())) {
                stops << QLatin1String(name);
            }
        }
        for (qsizetype i = 0; i <= stops.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), stops[i % stops.size()]);
            QCOMPARE(ringFault(QApplication::focusWidget()), QString());
        }
    }

private slots:
    void boxesAreDescribedAsTheyBehave_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<bool>("focusable");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("enabled");
        for (const char* k : {"ckK_1", "ckK_2", "ckK_3"}) {
            QTest::newRow(k) << k << QAccessible::CheckBox << true << false << true;
        }
        for (const char* jam : {"ckJ_1", "ckJ_7", "ckJ_16"}) {
            QTest::newRow(jam) << jam << QAccessible::CheckBox << false << true << true;
        }
        for (const char* legend : {"ckLegend1", "ckLegend0"}) {
            QTest::newRow(legend) << legend << QAccessible::CheckBox << false << false << false;
        }
        for (const char* output : {"txtPreset", "txtReminder"}) {
            QTest::newRow(output) << output << QAccessible::EditableText << false << true << true;
        }
        for (const char* output : {"lblSec1", "lblSec5", "lblK_1", "lblK_3", "lblMode1"}) {
            QTest::newRow(output) << output << QAccessible::StaticText << false << true << true;
        }
        QTest::newRow("entry") << "txtDivideByN" << QAccessible::EditableText << true << false
                               << true;
        QTest::newRow("option") << "Opt_2" << QAccessible::RadioButton << true << false << true;
    }
    void boxesAreDescribedAsTheyBehave() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(bool, focusable);
        QFETCH(bool, readOnly);
        QFETCH(bool, enabled);
        QAccessibleInterface* reader = readerView(control);
        QCOMPARE(reader->role(), role);
        const QAccessible::State state = reader->state();
        QCOMPARE(bool(state.focusable), focusable);
        QCOMPARE(bool(state.readOnly), readOnly);
        QCOMPARE(bool(state.disabled), !enabled);
    }

    // Each result is read out with what it is and its value, as the rules name it.
    void resultsAreReadOutWithTheirNames() {
        const std::pair<const char*, const char*> names[] = {
            {"txtPreset", "Preset value: 500"},
            {"txtReminder", "Reminder value (1st section): 0"},
            {"lblSec4", "4th section digit: 5"},
            {"lblK_2", "Kb level: 1"},
            {"lblMode1", "Mode for 1st section: 2"},
            {"ckJ_13", "J13, pin 10, 4th section bit 0: high level"},
        };
        for (const auto& [control, name] : names) {
            QCOMPARE(readerView(control)->text(QAccessible::Name), QString::fromUtf8(name));
        }
    }

    // Every control that takes the focus shows a ring two pixels wide in the highlight, the
    // window's and the channel plan's alike, once the keyboard has moved there.
    void theFocusedControlShowsARing() {
        QTRY_VERIFY(window->isActiveWindow());
        tabThrough(window.get(), layout::settingsWindow());
        QTest::keyClick(window->findChild<QWidget*>(QStringLiteral("txtDivideByN")), Qt::Key_L,
                        Qt::ControlModifier | Qt::ShiftModifier);
        auto* plan = window->findChild<QWidget*>(QLatin1String(layout::planDialog().name));
        QVERIFY(plan != nullptr);
        plan->activateWindow();
        QTRY_VERIFY(plan->isActiveWindow());
        plan->findChild<QWidget*>(QLatin1String(layout::planDialog().tabOrder.front()))->setFocus();
        tabThrough(plan, layout::planDialog());
        const auto ring = window->palette().color(QPalette::Highlight).rgb() & 0xFFFFFFU;
        const layout::Contrast contrast = layout::contrastRatio(ring, layout::kFace);
        QVERIFY2(contrast >= layout::Contrast(3, 1),
                 qPrintable(QString::fromStdString(layout::contrastText(contrast))));
    }

    // The captions keep the space they are drawn with; the names a reader speaks do not.
    void kBoxesAreNamedWithoutTheirCaptionsSpace() {
        const QStringList names{"Ka", "Kb", "Kc"};
        for (int i = 0; i < names.size(); ++i) {
            const QString control = QStringLiteral("ckK_%1").arg(i + 1);
            QCOMPARE(readerView(control)->text(QAccessible::Name), names[i]);
            QCOMPARE(window->findChild<QAbstractButton*>(control)->text(), ' ' + names[i]);
        }
    }

    // A jam box reports its level as checked or not, and offers no action that would change it.
    void jamBoxesReportTheirLevelAndOfferNoToggle() {
        auto* box = window->findChild<QAbstractButton*>(QStringLiteral("ckJ_13"));
        QAccessibleInterface* reader = readerView(QStringLiteral("ckJ_13"));
        QVERIFY(reader->state().checkable);
        QCOMPARE(bool(reader->state().checked), box->isChecked());
        QVERIFY(reader->text(QAccessible::Name)
                    .endsWith(box->isChecked() ? "high level" : "low level"));
        const QAccessibleActionInterface* actions = reader->actionInterface();
        const QStringList offered = actions != nullptr ? actions->actionNames() : QStringList();
        QVERIFY2(!offered.contains(QAccessibleActionInterface::toggleAction()) &&
                     !offered.contains(QAccessibleActionInterface::pressAction()),
                 qPrintable(offered.join(',')));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
