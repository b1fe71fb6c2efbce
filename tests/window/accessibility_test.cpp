// What a screen reader is told about the window's boxes: clean names, and states that say which
// boxes the user can change and which take the focus.
#include "shown_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>
#include <memory>

using namespace corvell;

class AccessibilityTest : public ShownWindow {
    Q_OBJECT

    QAccessibleInterface* readerView(const QString& name) const {
        QWidget* w = window->findChild<QWidget*>(name);
        Q_ASSERT(w != nullptr);
        return QAccessible::queryAccessibleInterface(w);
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
            QTest::newRow(output) << output << QAccessible::EditableText << false << true << false;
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
