#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "rules/layout.h"
#include "rules/text_colours.h"
#include "rules/window_rules.h"
#include "tests/window/modal_dialogs.h"
#include "window/frm_settings.h"
#include "window/last_frame.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <random>

using namespace corvell;

namespace {

const QString kModeError = "Errore MODE|Errore dati MODE";
const QString kNoDivisor = "Errore Divide-By-N|Inserire il valore del divisore";
const QString kOver15999 = "Overflow|Max. divisione = 15999";
const QString kOver9999 = "Overflow|Max. divisione = 9999\r\ncon MODE = 5 oppure 10";

// Stands in for the user in front of every modal message box the window raises: notes what it
// said and closes it, by default with a click on OK.
class MessageBoxes : public QObject {
public:
    MessageBoxes() {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, &MessageBoxes::answer);
        timer.start();
    }

    QStringList shown; // "title|text"
    QList<QMessageBox::Icon> icons;
    QList<QMessageBox::StandardButtons> buttons;
    std::function<void(QMessageBox*)> close = [](QMessageBox* box) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    };

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) {
            return;
        }
        box->setProperty("answered", true);
        shown << box->windowTitle() + '|' + box->text();
        icons << box->icon();
        buttons << box->standardButtons();
        close(box);
    }

    QTimer timer;
};

// The entry's actions that give the wiring on screen, in the menu's order.
const QStringList kWiringActions{"Copy wiring", "Pri&nt wiring…", "Sa&ve wiring as…"};

// What a program run to the end wrote, and how it ended.
struct Ran {
    int status = -1;
    QString out;
    QString err;
};

Ran run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            program + ": " + process.errorString() + "\n" +
                QString::fromUtf8(process.readAllStandardError())};
}

// Preset, remainder, section digits D1..D5 and jam levels J1..J16, as the arithmetic gives them.
QString settingsText(const JamSettings& s) {
    QString digits, jams;
    for (const int d : s.digits) {
        digits += QString::number(d);
    }
    for (const int j : s.jams) {
        jams += QString::number(j);
    }
    return QString("%1 %2 %3 %4").arg(s.preset).arg(s.remainder).arg(digits, jams);
}

// The window's rules fed the actions the test takes on the window, as the window feeds them,
// with the boxes their messages raise: what the window must show after each.
struct RulesBeside {
    rules::WindowRules rules;
    QStringList messages; // "title|text"

    RulesBeside() { take(rules.startUp()); }

    void take(const rules::Effects& effects) {
        for (const rules::Effect& e : effects) {
            if (e.kind == rules::EffectKind::Message) {
                messages << QString::fromStdString(e.message.title) + '|' +
                                QString::fromStdString(e.message.text);
            }
        }
    }
    // A key pressed and released in the entry, with the edit it made in between, if any.
    void key(int code, const QString& edited) {
        take(rules.keyPressed(code));
        if (edited.toStdString() != rules.entry()) {
            take(rules.entryEdited(edited.toStdString()));
        }
        take(rules.keyReleased(code, false));
    }
    [[nodiscard]] QString entry() const { return QString::fromStdString(rules.entry()); }
    // A release on K box i, which a left click or a Space has toggled by then.
    void releaseK(int i, bool toggled) {
        const bool high = rules.view().k.at(static_cast<std::size_t>(i));
        take(rules.kBoxReleased(i, toggled ? !high : high));
    }
    [[nodiscard]] QString outputs() const {
        const rules::View& v = rules.view();
        QString digits;
        QString jams;
        for (const std::string& d : v.digits) {
            digits += QString::fromStdString(d);
        }
        for (const bool j : v.jams) {
            jams += j ? '1' : '0';
        }
        return QString("%1 %2 %3 %4")
            .arg(QString::fromStdString(v.preset), QString::fromStdString(v.remainder), digits,
                 jams);
    }
    [[nodiscard]] QString kLevels() const {
        QString boxes;
        QString labels;
        for (std::size_t i = 0; i < 3; ++i) {
            boxes += rules.view().k.at(i) ? '1' : '0';
            labels += QString::fromStdString(rules.view().kLabels.at(i));
        }
        return boxes + '/' + labels;
    }
};

} // namespace

class FrmSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MessageBoxes> boxes;
    std::unique_ptr<FrmSettings> window;

    template <class W = QWidget> W* find(const QString& name) const {
        W* w = window->findChild<W*>(name);
        if (w == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return w;
    }
    QLineEdit* entry() const { return find<QLineEdit>("txtDivideByN"); }
    QCheckBox* ckK(int i) const { return find<QCheckBox>(QString("ckK_%1").arg(i)); }
    QCheckBox* ckJ(int j) const { return find<QCheckBox>(QString("ckJ_%1").arg(j)); }
    QRadioButton* opt(int mode) const { return find<QRadioButton>(QString("Opt_%1").arg(mode)); }
    QString text(const QString& label) const { return find<QLabel>(label)->text(); }

    // What the user sees of the K inputs: levels of the boxes and their labels, e.g. "110/110".
    QString kLevels() const {
        QString boxes, labels;
        for (int i = 1; i <= 3; ++i) {
            boxes += ckK(i)->isChecked() ? '1' : '0';
            labels += text(QString("lblK_%1").arg(i));
        }
        return boxes + '/' + labels;
    }

    QString jamLevels() const {
        QString levels;
        for (int j = 1; j <= 16; ++j) {
            levels += ckJ(j)->isChecked() ? '1' : '0';
        }
        return levels;
    }

    // Preset, remainder, section digits D1..D5 and jam levels J1..J16, as shown.
    QString outputs() const {
        QString digits;
        for (int s = 1; s <= 5; ++s) {
            digits += text(QString("lblSec%1").arg(s));
        }
        return find<QLineEdit>("txtPreset")->text() + ' ' + find<QLineEdit>("txtReminder")->text() +
               ' ' + digits + ' ' + jamLevels();
    }

    // The same, as the arithmetic computes it for a valid request.
    static QString expectedOutputs(int n, int mode) {
        return settingsText(
            ComputeJamSettings(std::to_string(n), kCodeOf(findMode(mode)->k), mode).settings);
    }

    // Returns once every event posted so far has been handled: a marker posted now runs after them,
    // so a key release or a paste that Qt delivers later has had its effect (or none) by then.
    void settle() const {
        bool handled = false;
        QTimer::singleShot(0, window.get(), [&handled] { handled = true; });
        QTRY_VERIFY(handled);
    }

    // The entry is the window's focus widget at once; after a message box the window is active
    // again a moment later, which gives the focus back to it.
    void expectFocusInEntry() const {
        QCOMPARE(window->focusWidget(), entry());
        QTRY_VERIFY(entry()->hasFocus());
    }

    void retype(const QString& typed) {
        QTest::keyClick(entry(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry(), typed);
    }

    void clickMode(int mode) { QTest::mouseClick(opt(mode), Qt::LeftButton); }

    QPoint placeOf(int j) const { return ckJ(j)->pos(); }

    // Opens the entry's context menu as a right click does; the menu, or null when none opened.
    QMenu* openEntryMenu() const {
        const QPoint at(5, entry()->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, entry()->mapToGlobal(at));
        QApplication::sendEvent(entry(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Opens the entry's context menu as a right click does and picks the action whose caption
    // begins with `caption` ("&Undo", "&Redo", "Cu&t", "&Paste", "Delete").
    void chooseFromEntryMenu(const QString& caption) const {
        QMenu* menu = openEntryMenu();
        QVERIFY(menu != nullptr);
        const QList<QAction*> actions = menu->actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&](QAction* a) { return a->text().startsWith(caption); });
        QVERIFY2(found != actions.end() && (*found)->isEnabled(), qPrintable(caption));
        QAction* action = *found;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    // Puts text on the clipboard and waits until the clipboard gives it back: a Wayland
    // compositor answers a new selection only after a round trip.
    static void offer(const QString& text, QClipboard::Mode mode = QClipboard::Clipboard) {
        QGuiApplication::clipboard()->setText(text, mode);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(mode), text);
    }

    // A point in the entry to the right of its text, where a click puts the cursor at the end.
    QPoint afterTheText() const { return {entry()->width() - 4, entry()->height() / 2}; }

    void dropText(const QString& text) const {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(afterTheText(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(entry(), &enter);
        QDropEvent drop(afterTheText(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(entry(), &drop);
    }

    // Stands in for the user once the "N from frequency" dialog is up: `act` runs inside the
    // dialog's modal loop, and the dialog is cancelled after it should it still be open.
    void whenFrequencyDialogOpens(std::function<void(QDialog*)> act) {
        auto* poll = new QTimer(window.get());
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() != "dlgFrequency" ||
                !dialog->isVisible()) {
                return;
            }
            poll->stop();
            poll->deleteLater();
            act(dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        poll->start();
    }

    // Opens the dialog by the entry's menu or by its shortcut, and waits until it has closed.
    void openFrequencyDialog(bool fromMenu) {
        if (fromMenu) {
            chooseFromEntryMenu("N from &frequency");
        } else {
            QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
            QTest::keyClick(entry(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    static void typeFields(QDialog* dialog, const QStringList& texts) {
        const char* const names[] = {"txtChannel", "txtReference", "txtPrescaler", "txtOffset"};
        for (int i = 0; i < texts.size(); ++i) {
            auto* field = dialog->findChild<QLineEdit*>(names[i]);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, texts[i]);
        }
    }

    // How the wiring's outputs look: "marked" (slanted, in the layout's marked grey or in its own
    // where that is lighter, and read out as not the entry's wiring), "normal" (as the layout draws
    // them, read as ever), or "odd NAME" for each output that is neither.
    QString wiringLook() const {
        QStringList looks;
        for (const std::string& name : layout::wiringOutputs()) {
            const QWidget* w = find(QString::fromStdString(name));
            const layout::Control& c = layout::control(name);
            const QColor colour = w->palette().color(QPalette::WindowText);
            const bool italic = w->font().italic();
            const bool told = w->accessibleName().endsWith("not of the entry");
            const auto drawn = colour.rgb() & 0xFFFFFFU;
            const bool lighter = drawn == layout::kMarkedText ||
                                 (c.textColour && drawn == *c.textColour &&
                                  layout::contrastRatio(drawn, layout::kFace) <
                                      layout::contrastRatio(layout::kMarkedText, layout::kFace));
            const bool muted = lighter && italic && told;
            const bool normal =
                c.textColour && colour == QColor::fromRgb(*c.textColour) && !italic && !told;
            looks << (muted ? "marked" : normal ? "normal" : "odd " + QString::fromStdString(name));
        }
        looks.removeDuplicates();
        return looks.join(' ');
    }

    // The actions for the wiring on screen that are offered, in the menu's order.
    QStringList wiringActionsOffered() const {
        QStringList offered;
        for (const QAction* a : window->actions()) {
            if (kWiringActions.contains(a->text()) && a->isEnabled()) {
                offered << a->text();
            }
        }
        return offered;
    }

    // Saves the wiring on screen by Save wiring as…'s shortcut, typing path into the file dialog;
    // `suggested` gets the name the dialog offered. The save is done when the shortcut returns.
    void saveWiringAs(const QString& path, QString* suggested) const {
        test::answerFileDialog(path, suggested);
        QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
        QTest::keyClick(entry(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    static QString shownIn(const QDialog* dialog, const char* label) {
        return dialog->findChild<QLabel*>(label)->text();
    }

private slots:
    void init() {
        boxes = std::make_unique<MessageBoxes>();
        window = std::make_unique<FrmSettings>();
        window->show();
        // Qt's Wayland platform cannot activate a window itself, so qWaitForWindowActive only
        // waits for the window to be exposed there; the compositor's activation comes later.
        QTRY_VERIFY(window->isActiveWindow());
    }

    // The window is hidden as the program's own dialogs are, once the compositor has taken its
    // last frame, and only deleted then: on Wayland, Qt 6.4 could otherwise destroy the callback
    // for a frame still pending from the test's last action on two threads at once.
    void cleanup() {
        FrmSettings* shown = window.get();
        hideAfterLastFrame(shown, [shown] { shown->hide(); });
        QTRY_VERIFY2(shown->isHidden(), "the compositor never took the window's last frame");
        window.reset();
        boxes.reset();
    }

    void startsInModeTwoDividingByAThousand() {
        QCOMPARE(window->objectName(), "frmSettings");
        QVERIFY(window->windowTitle().startsWith("Corvell settings v. 1.0"));
        QCOMPARE(window->size(), QSize(817, 432));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->windowIcon().isNull());

        QCOMPARE(entry()->text(), "1000");
        QVERIFY(opt(2)->isChecked());
        QCOMPARE(kLevels(), "111/111");
        QCOMPARE(text("lblMode1"), "2");
        QCOMPARE(text("lblMode5"), "8");
        QCOMPARE(outputs(), "500 0 00050 0000000000001010");
        expectFocusInEntry();
        QVERIFY(boxes->shown.isEmpty());
    }

    // Mode 10, 1234 typed: preset 123, remainder 4, J3, J5, J6, J10 and J13 high.
    void showsTheWiringAfterEveryKeyRelease() {
        clickMode(10);
        QCOMPARE(kLevels(), "110/110");
        retype("1234");
        QCOMPARE(outputs(), "123 4 43210 0010110001001000");
        QVERIFY(boxes->shown.isEmpty());
        expectFocusInEntry();
    }

    void cutsAnOverflowBackToTheLargestN_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("cutTo");
        QTest::newRow("mode 10 is cut twice")
            << 10 << "20000" << QStringList{kOver15999, kOver9999} << 9999;
        QTest::newRow("mode 2 only to 15999") << 2 << "20000" << QStringList{kOver15999} << 15999;
        QTest::newRow("mode 5 to 9999") << 5 << "10000" << QStringList{kOver9999} << 9999;
        QTest::newRow("mode 8 takes 10000") << 8 << "10000" << QStringList{} << 10000;
        QTest::newRow("mode 4 takes 15999") << 4 << "15999" << QStringList{} << 15999;
    }
    void cutsAnOverflowBackToTheLargestN() {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(int, cutTo);
        clickMode(mode);
        retype(typed);
        QCOMPARE(boxes->shown, messages);
        QCOMPARE(entry()->text(), QString::number(cutTo));
        QCOMPARE(outputs(), expectedOutputs(cutTo, mode));
        expectFocusInEntry();
    }

    void aModeClickCutsAnEntryTheNewModeCannotTake() {
        entry()->setText("12000");
        clickMode(5);
        QCOMPARE(boxes->shown, QStringList{kOver9999});
        QCOMPARE(entry()->text(), "9999");
        QCOMPARE(outputs(), expectedOutputs(9999, 5));
        expectFocusInEntry();
    }

    void refusalsChangeNoOutput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("refusals");
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("zeros") << "00000" << 5;
        QTest::newRow("not a whole number") << ".5" << 2;
        QTest::newRow("letters") << "x1" << 2;
        QTest::newRow("a sign") << "-3" << 2;
    }
    void refusalsChangeNoOutput() {
        QFETCH(QString, typed);
        QFETCH(int, refusals);
        const QString before = outputs();
        retype(typed);
        QCOMPARE(boxes->shown, QStringList(refusals, kNoDivisor));
        QCOMPARE(entry()->text(), typed);
        QCOMPARE(outputs(), before);
        expectFocusInEntry();

        // Every further key release asks again, even one that types nothing.
        QTest::keyClick(entry(), Qt::Key_Shift);
        QCOMPARE(boxes->shown.size(), refusals + 1);
        QCOMPARE(outputs(), before);
    }

    void anEmptiedEntryAsksForTheDivisor() {
        entry()->setText("1");
        entry()->end(false);
        QTest::keyClick(entry(), Qt::Key_Backspace);
        QCOMPARE(entry()->text(), "");
        QCOMPARE(boxes->shown, QStringList{kNoDivisor});

        // The box closed by a click on OK gives the focus back to the entry, and the next key
        // types there, wherever the keyboard's focus takes it, with no second box.
        expectFocusInEntry();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        settle();
        QCOMPARE(entry()->text(), "7");
        QCOMPARE(boxes->shown, QStringList{kNoDivisor});
    }

    void refusalsAreModalWarningsWithOneOkButton() {
        clickMode(10);
        retype("20000");
        QCOMPARE(boxes->shown.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(boxes->icons[i], QMessageBox::Warning);
            QCOMPARE(boxes->buttons[i], QMessageBox::Ok);
        }
    }

    // The Return that closes a message box does so on its press; its release then lands in the
    // entry and must not raise the same message again.
    void theReleaseOfTheKeyThatClosedAMessageIsNotAKeystroke() {
        boxes->close = [this](QMessageBox* box) {
            QTest::keyPress(box, Qt::Key_Return);
            QTimer::singleShot(0, entry(), [this] { QTest::keyRelease(entry(), Qt::Key_Return); });
        };
        retype("0");
        expectFocusInEntry();
        settle();
        QCOMPARE(boxes->shown, QStringList{kNoDivisor});

        // A Return pressed in the entry still counts.
        QTest::keyClick(entry(), Qt::Key_Return);
        settle();
        QCOMPARE(boxes->shown, QStringList(2, kNoDivisor));
    }

    void aKeyPressedElsewhereDoesNotCountWhenReleasedInTheEntry() {
        entry()->setText("0");
        QTest::keyPress(ckK(1), Qt::Key_Tab);
        QTest::keyRelease(entry(), Qt::Key_Tab);
        QVERIFY(boxes->shown.isEmpty());
    }

    void keyChangesFollowOrRefuse_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<int>("newMode");
        const int left = Qt::LeftButton, right = Qt::RightButton;
        QTest::newRow("10: Ka off refused")
            << 10 << 1 << left << QStringList{kModeError} << "110/110" << 10;
        QTest::newRow("10: Kb off refused")
            << 10 << 2 << left << QStringList{kModeError} << "110/110" << 10;
        QTest::newRow("10: Kc on gives 2") << 10 << 3 << left << QStringList{} << "111/111" << 2;
        QTest::newRow("8: Ka on gives 5") << 8 << 1 << left << QStringList{} << "101/101" << 5;
        QTest::newRow("8: Kb on gives 4") << 8 << 2 << left << QStringList{} << "011/011" << 4;
        QTest::newRow("8: Kc off refused")
            << 8 << 3 << left << QStringList{kModeError} << "001/001" << 8;
        QTest::newRow("2: Ka off gives 4") << 2 << 1 << left << QStringList{} << "011/011" << 4;
        QTest::newRow("2: Kc off gives 10") << 2 << 3 << left << QStringList{} << "110/110" << 10;
        QTest::newRow("4: right button keeps 4")
            << 4 << 2 << right << QStringList{} << "011/011" << 4;
    }
    void keyChangesFollowOrRefuse() {
        QFETCH(int, mode);
        QFETCH(int, box);
        QFETCH(int, button);
        QFETCH(QStringList, messages);
        QFETCH(QString, levels);
        QFETCH(int, newMode);
        entry()->setText("1999");
        clickMode(mode);
        QTest::mouseClick(ckK(box), Qt::MouseButton(button));
        QCOMPARE(boxes->shown, messages);
        QCOMPARE(kLevels(), levels);
        QCOMPARE(text("lblMode1"), QString::number(newMode));
        QCOMPARE(text("lblMode5"), QString::number(Mode5Table[newMode]));
        QVERIFY(opt(newMode)->isChecked());
        QCOMPARE(outputs(), expectedOutputs(1999, newMode));
        expectFocusInEntry();
    }

    // A release that changes no box still runs the K change: the mode is re-applied and the
    // entry calculated once more.
    void aRightReleaseOnAKBoxRecalculates() {
        entry()->setText("0");
        QTest::mouseClick(ckK(2), Qt::RightButton);
        QCOMPARE(boxes->shown, QStringList{kNoDivisor});
        QCOMPARE(kLevels(), "111/111");
    }

    // A K change that moves the option runs the mode selection, which calculates, and then
    // calculates again itself.
    void aKChangeThatMovesTheOptionCalculatesTwice() {
        entry()->setText("0");
        QTest::mouseClick(ckK(1), Qt::LeftButton);
        QCOMPARE(boxes->shown, QStringList(2, kNoDivisor));
        QVERIFY(opt(4)->isChecked());
    }

    void spaceOnAKBoxWorksLikeAClick() {
        ckK(1)->setFocus();
        QTest::keyClick(ckK(1), Qt::Key_Space);
        QCOMPARE(kLevels(), "011/011");
        QVERIFY(opt(4)->isChecked());
        QCOMPARE(outputs(), expectedOutputs(1000, 4));
        expectFocusInEntry();
    }

    void optionClicksSetKLevelsAndPlaceJ1ToJ4_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("levels");
        // Left, Top in pixels of J1 to J4: first-section column x 491, fifth 33; rows 64 to 136.
        QTest::addColumn<QList<QPoint>>("places");
        const int first = 491, fifth = 33, b0 = 64, b1 = 88, b2 = 112, b3 = 136;
        QTest::newRow("2") << 2 << "111/111"
                           << QList<QPoint>{{first, b0}, {fifth, b0}, {fifth, b1}, {fifth, b2}};
        QTest::newRow("4") << 4 << "011/011"
                           << QList<QPoint>{{first, b0}, {first, b1}, {fifth, b0}, {fifth, b1}};
        QTest::newRow("5") << 5 << "101/101"
                           << QList<QPoint>{{first, b0}, {first, b1}, {first, b2}, {fifth, b0}};
        QTest::newRow("8") << 8 << "001/001"
                           << QList<QPoint>{{first, b0}, {first, b1}, {first, b2}, {fifth, b0}};
        QTest::newRow("10") << 10 << "110/110"
                            << QList<QPoint>{{first, b0}, {first, b1}, {first, b2}, {first, b3}};
    }
    void optionClicksSetKLevelsAndPlaceJ1ToJ4() {
        QFETCH(int, mode);
        QFETCH(QString, levels);
        QFETCH(QList<QPoint>, places);
        const QList<QPoint> decades = {placeOf(5), placeOf(16)};
        for (int repeat = 0; repeat < 2; ++repeat) {
            clickMode(mode);
            QCOMPARE(kLevels(), levels);
            QCOMPARE(text("lblMode1"), QString::number(mode));
            QCOMPARE(text("lblMode5"), QString::number(Mode5Table[mode]));
            QCOMPARE((QList<QPoint>{placeOf(1), placeOf(2), placeOf(3), placeOf(4)}), places);
            QCOMPARE(outputs(), expectedOutputs(1000, mode));
            expectFocusInEntry();
        }
        QCOMPARE((QList<QPoint>{placeOf(5), placeOf(16)}), decades);
        QVERIFY(find("lblm5")->isHidden());
        QVERIFY(find("lblMode5")->isHidden());
    }

    void aClickOnTheSelectedOptionReappliesItsMode() {
        entry()->setText("0");
        clickMode(2);
        QCOMPARE(boxes->shown, QStringList{kNoDivisor});
    }

    void arrowKeysInTheOptionsSelectTheMode() {
        opt(2)->setFocus();
        QTest::keyClick(opt(2), Qt::Key_Down);
        QVERIFY(opt(4)->isChecked());
        QCOMPARE(kLevels(), "011/011");
        QCOMPARE(outputs(), expectedOutputs(1000, 4));
    }

    void aRightClickOnAnOptionOnlyReturnsTheFocus() {
        QTest::mouseClick(opt(8), Qt::RightButton);
        QVERIFY(opt(2)->isChecked());
        expectFocusInEntry();
    }

    void jamBoxesOnlyShowResults() {
        for (const int j : {1, 13}) {
            const bool before = ckJ(j)->isChecked();
            QTest::mouseClick(ckJ(j), Qt::LeftButton);
            QTest::mouseDClick(ckJ(j), Qt::LeftButton);
            QCOMPARE(ckJ(j)->isChecked(), before);
            expectFocusInEntry();
        }
        ckJ(7)->setFocus();
        expectFocusInEntry();
    }

    void tabVisitsOnlyTheInputs() {
        const QStringList expected = {"ckK_1", "ckK_2", "ckK_3", "Opt_2", "txtDivideByN"};
        QStringList visited;
        // The window's own focus: a compositor may take the window's activation away for a moment.
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            visited << window->focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void layoutSpotCheck_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("title") << "lblTitle"
                               << "frmSettings" << QRect(24, 16, 769, 49) << "Corvell settings";
        QTest::newRow("entry") << "txtDivideByN"
                               << "frmSettings" << QRect(104, 93, 73, 25) << "";
        QTest::newRow("remainder caption")
            << "lblReminder"
            << "frmSettings" << QRect(552, 115, 161, 25) << "Reminder value (1st sec.):";
        QTest::newRow("mode frame") << "fraMODE"
                                    << "frmSettings" << QRect(24, 152, 153, 249) << "MODE";
        QTest::newRow("jam frame") << "fraJAM"
                                   << "frmSettings" << QRect(192, 152, 601, 249) << "JAM settings";
        QTest::newRow("Kb") << "ckK_2"
                            << "fraMODE" << QRect(32, 96, 41, 17) << " Kb";
        QTest::newRow("option 10") << "Opt_10"
                                   << "fraMODE" << QRect(96, 144, 41, 17) << "10";
        QTest::newRow("mode caption")
            << "lblm1"
            << "fraMODE" << QRect(10, 192, 113, 17) << "Mode for 1st section:";
        QTest::newRow("J16") << "ckJ_16"
                             << "fraJAM" << QRect(147, 136, 81, 17) << "J16 (7)";
        QTest::newRow("legend") << "ckLegend0"
                                << "fraJAM" << QRect(304, 208, 193, 21)
                                << "Unchecked = To LOW level";
        QTest::newRow("MSB") << "lblMSB"
                             << "fraJAM" << QRect(563, 155, 25, 13) << "MSB";
    }
    void layoutSpotCheck() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QWidget* w = find(name);
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(w->geometry(), geometry);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), caption);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QCOMPARE(button->text(), caption);
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            QCOMPARE(frame->title(), caption);
        }
    }

    void fontsColoursAndStates() {
        const QFont title = find("lblTitle")->font();
        QCOMPARE(title.family(), "Carlito");
        QVERIFY(title.bold());
        QCOMPARE(find("lblTitle")->palette().color(QPalette::WindowText), QColor("#FF0000"));
        QCOMPARE(find("lblTitle")->palette().color(QPalette::Window), QColor("#C0FFC0"));

        QCOMPARE(entry()->font().family(), "DejaVu Sans");
        QCOMPARE(entry()->font().pixelSize(), 16);
        QCOMPARE(entry()->maxLength(), 5);
        QCOMPARE(entry()->palette().color(QPalette::Text), QColor("#FF0000"));

        // Results: read-only, not disabled, blue on the window's face as designed.
        for (const char* output : {"txtPreset", "txtReminder"}) {
            QLineEdit* box = find<QLineEdit>(output);
            QVERIFY(box->isEnabled() && box->isReadOnly());
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
            QCOMPARE(box->palette().color(QPalette::Text), QColor("#0000FF"));
            QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
        }
        // The window's own font, not the bold of the frame that holds them.
        QCOMPARE(ckK(1)->font().family(), "Liberation Sans");
        QVERIFY(!ckK(1)->font().bold());
        QVERIFY(find("fraMODE")->font().bold());
        QVERIFY(find("lblK_1")->font().bold());

        QVERIFY(find<QCheckBox>("ckLegend1")->isChecked());
        QVERIFY(!find<QCheckBox>("ckLegend1")->isEnabled());
        QCOMPARE(find("ckLegend1")->palette().color(QPalette::Button), QColor("#FFFFC0"));

        // The legend's band lies beneath the legend boxes.
        const QObjectList stack = find("fraJAM")->children();
        QVERIFY(stack.indexOf(find("lblcolor")) < stack.indexOf(find("ckLegend1")));
    }

    // Random runs of typing, backspaces, mode clicks, left and right clicks and Space on the K
    // boxes: after every action the window shows what the rules say, with the focus in the entry.
    void randomSequencesFollowTheRules() {
        constexpr unsigned kSeed = 1215;
        std::mt19937 random(kSeed);
        const QString keys = "0123456789012345678901234567890123456789.x";
        RulesBeside expected;
        for (int step = 0; step < 400; ++step) {
            const int action = int(random() % 10);
            const int box = int(random() % 3);
            const QString before = entry()->text();
            QString did;
            if (action < 5) {
                const QChar c = keys[int(random() % keys.size())];
                QTest::keyClick(entry(), c.toLatin1());
                expected.key(c.unicode(),
                             before.size() < entry()->maxLength() ? before + c : before);
                did = QString("type %1").arg(c);
            } else if (action == 5) {
                QTest::keyClick(entry(), Qt::Key_Backspace);
                expected.key(Qt::Key_Backspace, before.left(before.size() - 1));
                did = "backspace";
            } else if (action == 6) {
                const int mode = kModeRows[random() % kModeRows.size()].mode;
                clickMode(mode);
                expected.take(expected.rules.optionClicked(static_cast<Mode>(mode)));
                did = QString("click mode %1").arg(mode);
            } else if (action == 7) {
                QTest::mouseClick(ckK(box + 1), Qt::LeftButton);
                expected.releaseK(box, true);
                did = QString("click K%1").arg(box + 1);
            } else if (action == 8) {
                QTest::mouseClick(ckK(box + 1), Qt::RightButton);
                expected.releaseK(box, false);
                did = QString("right-click K%1").arg(box + 1);
            } else {
                ckK(box + 1)->setFocus();
                QTest::keyClick(ckK(box + 1), Qt::Key_Space);
                expected.releaseK(box, true);
                did = QString("Space on K%1").arg(box + 1);
            }
            const QString at = QString("seed %1, step %2: %3").arg(kSeed).arg(step).arg(did);
            QVERIFY2(boxes->shown == expected.messages,
                     qPrintable(at + ": " + boxes->shown.join(", ") + " against " +
                                expected.messages.join(", ")));
            QVERIFY2(entry()->text() == expected.entry(),
                     qPrintable(at + ": " + entry()->text() + " against " + expected.entry()));
            const rules::View& view = expected.rules.view();
            QVERIFY2(text("lblMode1") == QString::fromStdString(view.mode1), qPrintable(at));
            QVERIFY2(opt(view.modo)->isChecked(), qPrintable(at));
            QVERIFY2(kLevels() == expected.kLevels(),
                     qPrintable(at + ": " + kLevels() + " against " + expected.kLevels()));
            QVERIFY2(outputs() == expected.outputs(),
                     qPrintable(at + ": " + outputs() + " against " + expected.outputs()));
            QCOMPARE(window->focusWidget(), entry());
        }
        QVERIFY(boxes->shown.size() > 20); // the run went through refusals too
    }

    // Text that reaches the entry without being typed is calculated as typing is. Each row starts
    // from 8479 typed in its mode and changes the text by one path.
    void everyEditPathCalculates_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("entryAfter");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("shownN");
        QTest::newRow("menu Paste over the selection") << 10 << "menu paste"
                                                       << "1234"
                                                       << "1234" << QStringList{} << 1234;
        QTest::newRow("menu Delete of the whole text") << 10 << "menu delete"
                                                       << ""
                                                       << "" << QStringList{kNoDivisor} << 8479;
        QTest::newRow("menu Cut of the last digit") << 10 << "menu cut"
                                                    << ""
                                                    << "847" << QStringList{} << 847;
        QTest::newRow("menu Undo") << 10 << "menu undo"
                                   << ""
                                   << "1000" << QStringList{} << 1000;
        QTest::newRow("menu Redo") << 10 << "menu redo"
                                   << ""
                                   << "8479" << QStringList{} << 8479;
        QTest::newRow("menu Paste of 20000 in mode 2")
            << 2 << "menu paste"
            << "20000"
            << "15999" << QStringList{kOver15999} << 15999;
        QTest::newRow("drop onto the end") << 10 << "drop"
                                           << "1"
                                           << "9999" << QStringList{kOver15999, kOver9999} << 9999;
        QTest::newRow("Ctrl+V of a long number") << 2 << "ctrl+v"
                                                 << "123456"
                                                 << "15999" << QStringList{kOver15999} << 15999;
        QTest::newRow("Shift+Insert trims the white space") << 10 << "shift+insert"
                                                            << " 1234\n"
                                                            << "1234" << QStringList{} << 1234;
        QTest::newRow("Ctrl+V of long text that is no number")
            << 10 << "ctrl+v"
            << "12ab56x"
            << "8479" << QStringList{kNoDivisor} << 8479;
        QTest::newRow("Ctrl+V of a long run of leading zeros") << 10 << "ctrl+v"
                                                               << "000000001234"
                                                               << "1234" << QStringList{} << 1234;
        QTest::newRow("Ctrl+V of 0 asks once") << 10 << "ctrl+v"
                                               << "0"
                                               << "0" << QStringList{kNoDivisor} << 8479;
    }
    void everyEditPathCalculates() {
        QFETCH(int, mode);
        QFETCH(QString, path);
        QFETCH(QString, clipboard);
        QFETCH(QString, entryAfter);
        QFETCH(QStringList, messages);
        QFETCH(int, shownN);
        clickMode(mode);
        retype("8479");
        QCOMPARE(outputs(), expectedOutputs(8479, mode));
        offer(clipboard);
        entry()->selectAll();
        if (path == "menu paste" || path == "menu delete") {
            chooseFromEntryMenu(path == "menu paste" ? "&Paste" : "Delete");
        } else if (path == "menu cut") {
            entry()->setSelection(3, 1);
            chooseFromEntryMenu("Cu&t");
        } else if (path == "menu undo" || path == "menu redo") {
            chooseFromEntryMenu("&Undo");
            if (path == "menu redo") {
                chooseFromEntryMenu("&Redo");
            }
        } else if (path == "drop") {
            dropText(clipboard);
        } else if (path == "ctrl+v") {
            QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        } else if (path == "shift+insert") {
            QTest::keyClick(entry(), Qt::Key_Insert, Qt::ShiftModifier);
        }
        settle();
        QCOMPARE(boxes->shown, messages);
        QCOMPARE(entry()->text(), entryAfter);
        QCOMPARE(outputs(), expectedOutputs(shownN, mode));
        // Closing a menu on a platform without a window manager leaves the window inactive, so
        // only the window's own focus is certain here.
        QCOMPARE(window->focusWidget(), entry());
    }

    // The window keeps the cut-back text as the entry's, though Qt reports the paste's change of
    // text after the calculation that cut it back: the next mode click sees 15999, not 20000.
    void aCutBackPasteStaysCutBack() {
        offer("20000");
        entry()->selectAll();
        chooseFromEntryMenu("&Paste");
        clickMode(10);
        QCOMPARE(boxes->shown, (QStringList{kOver15999, kOver9999}));
        QCOMPARE(entry()->text(), "9999");
        QCOMPARE(outputs(), expectedOutputs(9999, 10));
    }

    // A middle click pastes the primary selection where the platform has one (X11); elsewhere it
    // changes nothing. Either way the outputs show the entry's N.
    void aMiddleClickPastesThePrimarySelection() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clickMode(10);
        retype("8479");
        if (clipboard->supportsSelection()) {
            offer("5", QClipboard::Selection);
        }
        QTest::mouseClick(entry(), Qt::MiddleButton, {}, afterTheText());
        settle();
        if (clipboard->supportsSelection()) {
            QCOMPARE(boxes->shown, (QStringList{kOver15999, kOver9999}));
            QCOMPARE(entry()->text(), "9999");
            QCOMPARE(outputs(), expectedOutputs(9999, 10));
        } else {
            QVERIFY(boxes->shown.isEmpty());
            QCOMPARE(entry()->text(), "8479");
            QCOMPARE(outputs(), expectedOutputs(8479, 10));
        }
        expectFocusInEntry();
    }

    // A text change made by a key is calculated on the key's release, once: not at the change.
    void aKeyCalculatesOnItsReleaseOnly() {
        entry()->selectAll();
        QTest::keyPress(entry(), Qt::Key_0);
        QCOMPARE(entry()->text(), "0");
        QVERIFY(boxes->shown.isEmpty());
        QCOMPARE(outputs(), expectedOutputs(1000, 2));
        QTest::keyRelease(entry(), Qt::Key_0);
        QCOMPARE(boxes->shown, QStringList{kNoDivisor});
    }

    // Copy wiring puts on the clipboard what the console tool prints for the N and mode on screen,
    // from the menu and from its shortcut; it is not offered while the outputs are not the entry's.
    void copyWiringGivesTheConsoleToolsText_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("n");
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("1000 in mode 2, menu") << 2 << "1000" << true;
        QTest::newRow("8479 in mode 10, shortcut") << 10 << "8479" << false;
        QTest::newRow("15999 in mode 4, menu") << 4 << "15999" << true;
        QTest::newRow("1 in mode 5, shortcut") << 5 << "1" << false;
        QTest::newRow("10000 in mode 8, shortcut") << 8 << "10000" << false;
    }
    void copyWiringGivesTheConsoleToolsText() {
        QFETCH(int, mode);
        QFETCH(QString, n);
        QFETCH(bool, fromMenu);
        clickMode(mode);
        retype(n);
        offer("before the copy");
        if (fromMenu) {
            chooseFromEntryMenu("Copy wiring");
        } else {
            // A shortcut reaches the window that has the platform's focus; a compositor may hand
            // it over a moment after the window shows itself active.
            QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
            QTest::keyClick(entry(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QProcess jam;
        jam.start(CORVELL_JAM, {"--mode", QString::number(mode), n});
        QVERIFY(jam.waitForFinished());
        QCOMPARE(jam.exitCode(), 0);
        const QString printed = QString::fromUtf8(jam.readAllStandardOutput());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), printed);
        QVERIFY(boxes->shown.isEmpty());
    }

    // The entry's menu offers the layout's own actions right after Paste, in the layout's order,
    // each with its caption and its shortcut.
    void theEntrysMenuOffersTheLayoutsActions() {
        QStringList expected;
        for (const layout::MenuAction& a : layout::entryMenu()) {
            expected << QString::fromUtf8(a.caption) + '|' +
                            QString::fromStdString(layout::shortcutText(a.shortcut));
        }
        QMenu* menu = openEntryMenu();
        QVERIFY(menu != nullptr);
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(),
                                        [](QAction* a) { return a->text().startsWith("&Paste"); });
        QVERIFY(paste != actions.end());
        QStringList offered;
        for (auto a = paste + 1; a != actions.end() && offered.size() < expected.size(); ++a) {
            offered << (*a)->text() + '|' + (*a)->shortcut().toString();
        }
        menu->close();
        QCOMPARE(offered, expected);
    }

    // Nothing else on the window says the entry has a menu: its tooltip names each action with the
    // shortcut the menu gives it.
    void theEntrysTooltipNamesItsMenu() {
        const QString tip = entry()->toolTip();
        QVERIFY2(tip.startsWith("Right-click or Shift+F10 for:\n"), qPrintable(tip));
        for (const layout::MenuAction& a : layout::entryMenu()) {
            const QString named = "\n" + QString::fromUtf8(a.caption).remove('&') + " (" +
                                  QString::fromStdString(layout::shortcutText(a.shortcut)) + ")";
            QVERIFY2(tip.contains(named), qPrintable(tip + " lacks " + named));
        }
    }

    void copyWiringIsOfferedOnlyForTheWiringOnScreen() {
        const QList<QAction*> actions = window->actions();
        const auto copy = std::find_if(actions.begin(), actions.end(),
                                       [](QAction* a) { return a->text() == "Copy wiring"; });
        QVERIFY(copy != actions.end());
        const auto offered = [copy] { return (*copy)->isEnabled(); };
        QVERIFY(offered());
        retype("0");
        QCOMPARE(boxes->shown, QStringList{kNoDivisor});
        QVERIFY(!offered());
        entry()->selectAll();
        QTest::keyPress(entry(), Qt::Key_7);
        QVERIFY(!offered()); // typed, not yet calculated
        QTest::keyRelease(entry(), Qt::Key_7);
        QVERIFY(offered());
        offer("unchanged");
        retype("0");
        QTest::keyClick(entry(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), "unchanged");
    }

    // Save wiring as… writes the sheet corvell-jam --format svg draws for the N and mode on screen,
    // named after them: in SVG as it is, but for the program that made it; in PDF drawn from it,
    // one page that qpdf finds sound, titled as the sheet and made by the window's program.
    void savesTheConsoleToolsSheet_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("file");
        QTest::newRow("8479 in mode 10, SVG") << 10 << 8479 << "sheet.svg";
        QTest::newRow("8479 in mode 10, PDF") << 10 << 8479 << "sheet.pdf";
        QTest::newRow("15999 in mode 4, PDF") << 4 << 15999 << "sheet.PDF";
        QTest::newRow("1 in mode 5, PDF") << 5 << 1 << "sheet.pdf";
        QTest::newRow("1000 in mode 2, SVG") << 2 << 1000 << "sheet.svg";
    }
    void savesTheConsoleToolsSheet() {
        QFETCH(int, mode);
        QFETCH(int, n);
        QFETCH(QString, file);
        clickMode(mode);
        retype(QString::number(n));
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QString suggested;
        saveWiringAs(path, &suggested);
        QCOMPARE(suggested, QString("wiring-%1-mode-%2.svg").arg(n).arg(mode));
        QVERIFY(boxes->shown.isEmpty());
        expectFocusInEntry();
        const Ran jam = run(
            CORVELL_JAM, {"--format", "svg", "--mode", QString::number(mode), QString::number(n)});
        QVERIFY2(jam.status == 0, qPrintable(jam.err));
        const QString program =
            QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion();
        const QString sheet =
            QString(jam.out).replace(QRegularExpression("corvell-jam [0-9.]+"), program);
        if (file.endsWith(".svg")) {
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(saved.readAll()), sheet);
            return;
        }
        const Ran check = run("qpdf", {"--check", path});
        QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
        const Ran info = run("pdfinfo", {path});
        QVERIFY2(info.status == 0, qPrintable(info.err));
        const QString title =
            QRegularExpression("<title[^>]*>([^<]*)</title>").match(sheet).captured(1);
        for (const QString& line :
             {"Title: +" + QRegularExpression::escape(title) + '\n',
              "Creator: +" + QRegularExpression::escape(program) + '\n', QString("Pages: +1\n")}) {
            QVERIFY2(info.out.contains(QRegularExpression(line)),
                     qPrintable(line + "\n" + info.out));
        }
    }

    // Print wiring… opens the print dialog; cancelled, it leaves the window as it was.
    void aCancelledPrintChangesNothing() {
        clickMode(10);
        retype("8479");
        const QString before = outputs();
        bool opened = false;
        test::whenModalOpens<QPrintDialog>([&opened](QPrintDialog* dialog) {
            opened = true;
            dialog->reject();
        });
        QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
        QTest::keyClick(entry(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(opened);
        QCOMPARE(entry()->text(), "8479");
        QCOMPARE(outputs(), before);
        QCOMPARE(wiringLook(), "normal");
        QVERIFY(boxes->shown.isEmpty());
        expectFocusInEntry();
    }

    // A refusal that leaves the outputs as they were marks them, and Copy wiring, Print wiring and
    // Save wiring as have nothing to give, until the next N the window accepts.
    void refusedOutputsLookMarkedUntilTheNextAcceptedN_data() {
        QTest::addColumn<QStringList>("actions"); // "type TEXT", "empty", "mode M", "uncheck K"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("look");
        QTest::newRow("no divisor") << QStringList{"type x"} << QStringList{kNoDivisor} << "marked";
        QTest::newRow("an emptied entry")
            << QStringList{"empty"} << QStringList{kNoDivisor} << "marked";
        QTest::newRow("a mode click with no divisor")
            << QStringList{"type x", "mode 10"} << QStringList{kNoDivisor, kNoDivisor} << "marked";
        QTest::newRow("a mode error after no divisor")
            << QStringList{"type x", "mode 10", "uncheck 1"}
            << QStringList{kNoDivisor, kNoDivisor, kModeError} << "marked";
        QTest::newRow("a mode error leaves the entry's wiring")
            << QStringList{"mode 10", "uncheck 1"} << QStringList{kModeError} << "normal";
        QTest::newRow("an overflow cut back")
            << QStringList{"type 20000"} << QStringList{kOver15999} << "normal";
    }

    void refusedOutputsLookMarkedUntilTheNextAcceptedN() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, messages);
        QFETCH(QString, look);
        QCOMPARE(wiringLook(), "normal");
        const QString before = outputs();
        for (const QString& action : actions) {
            const QString arg = action.section(' ', 1);
            if (action.startsWith("type ")) {
                retype(arg);
            } else if (action == "empty") {
                QTest::keyClick(entry(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(entry(), Qt::Key_Backspace);
            } else if (action.startsWith("mode ")) {
                clickMode(arg.toInt());
            } else {
                QTest::mouseClick(ckK(arg.toInt()), Qt::LeftButton);
            }
        }
        QCOMPARE(boxes->shown, messages);
        QCOMPARE(wiringLook(), look);
        QCOMPARE(wiringActionsOffered(), look == "normal" ? kWiringActions : QStringList());
        if (look == "marked") {
            QCOMPARE(outputs(), before); // kept, only marked
        }
        // A box's closing leaves no selection behind, so the whole entry is selected first.
        entry()->selectAll();
        QTest::keyClicks(entry(), "8479");
        QCOMPARE(entry()->text(), "8479");
        QCOMPARE(wiringLook(), "normal");
        QCOMPARE(wiringActionsOffered(), kWiringActions);
        QCOMPARE(outputs(), expectedOutputs(8479, opt(10)->isChecked() ? 10 : 2));
    }

    // An N the window's mode cannot take is offered in the largest mode that takes it: one click
    // selects that mode and puts N in, as clicking the mode and typing N would.
    void useNInModeSelectsTheModeWithN() {
        clickMode(10);
        retype("x");
        boxes->shown.clear();
        QString hiddenAtFirst;
        QString offered;
        QString result;
        whenFrequencyDialogOpens([&](QDialog* dialog) {
            auto* inMode = dialog->findChild<QPushButton*>("cmdUseNInMode");
            hiddenAtFirst = inMode->isVisible() ? "shown" : "hidden";
            typeFields(dialog, {"539.2M", "50k", "1", "0"});
            offered = inMode->isVisible() ? inMode->text() : "hidden";
            result = shownIn(dialog, "lblResult");
            QTest::mouseClick(inMode, Qt::LeftButton);
        });
        openFrequencyDialog(false);
        QCOMPARE(hiddenAtFirst, "hidden");
        QCOMPARE(offered, "Use N in mode 8");
        QCOMPARE(result, "N 10784: mode 10 takes N up to 9999; modes 2, 4 and 8 take N 10784");
        QVERIFY(boxes->shown.isEmpty());
        QCOMPARE(entry()->text(), "10784");
        QVERIFY(opt(8)->isChecked());
        QCOMPARE(kLevels(), "001/001");
        QCOMPARE(outputs(), expectedOutputs(10784, 8));
        QCOMPARE(wiringLook(), "normal");
        QCOMPARE(window->focusWidget(), entry());
    }

    // Between two N the window's mode takes neither of, each neighbour's button offers it in a
    // mode that does, says so, and its click selects that mode with N; the other button keeps its
    // offer, and a channel the mode takes gives both buttons back their own captions.
    void aNeighbourIsOfferedInAModeThatTakesIt() {
        clickMode(10);
        retype("x");
        boxes->shown.clear();
        QStringList captions;
        whenFrequencyDialogOpens([&](QDialog* dialog) {
            auto* lower = dialog->findChild<QPushButton*>("cmdUseLower");
            auto* upper = dialog->findChild<QPushButton*>("cmdUseUpper");
            typeFields(dialog, {"145.51M", "12.5k", "1", "0"});
            captions << lower->text() << upper->text()
                     << (lower->isEnabled() && upper->isEnabled() ? "enabled" : "disabled");
            // Fits the button as drawn, so the mode it names is read whole.
            captions << (lower->fontMetrics().horizontalAdvance(lower->text()) < lower->width()
                             ? "fits"
                             : "cut");
            QTest::mouseClick(lower, Qt::LeftButton);
        });
        openFrequencyDialog(false);
        QCOMPARE(captions, QStringList({"Use lower N in mode 8", "Use upper N in mode 8", "enabled",
                                        "fits"}));
        QCOMPARE(entry()->text(), "11640");
        QVERIFY(opt(8)->isChecked());
        QCOMPARE(outputs(), expectedOutputs(11640, 8));
    }

    // The dialog's N goes into the entry as if typed: one calculation, no refusal box for the
    // text still being typed, the focus back in the entry. Cancel and Escape change nothing.
    void nFromFrequencyIsTypedAsN_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("shown"); // "label|text" for each label checked
        QTest::addColumn<bool>("useN");
        QTest::addColumn<int>("entryAfter");
        QTest::newRow("menu, a receiver's channel, Return")
            << true << 2 << QStringList{"100M", "50k", "1", "10.7M"} << "return"
            << QStringList{"lblVco|110.7 MHz",
                           "lblN|2214",
                           "lblAchieved|100 MHz",
                           "lblError|0 Hz (0 ppm)",
                           "lblResult|N 2214 gives 100 MHz exactly",
                           "lblChannelOfN|N 1000 on screen gives 39.3 MHz (VCO 50 MHz)"}
            << true << 2214;
        QTest::newRow("shortcut, a prescaler in mode 10, Use N")
            << false << 10 << QStringList{"146.2M", "12.5kHz", "2", "0"} << "cmdUseN"
            << QStringList{"lblN|5848"} << true << 5848;
        QTest::newRow("between two N, the upper one")
            << false << 4 << QStringList{"100.01M", "50k", "1", "10.7M"} << "cmdUseUpper"
            << QStringList{"lblN|between 2214 and 2215", "lblAchieved|",
                           "lblLower|N 2214: 100 MHz, error -10 kHz (-99.99 ppm)",
                           "lblUpper|N 2215: 100.05 MHz, error 40 kHz (399.96 ppm)"}
            << false << 2215;
        QTest::newRow("Escape changes nothing")
            << false << 2 << QStringList{"100M", "50k", "1", "10.7M"} << "escape"
            << QStringList{"lblN|2214"} << true << 0;
        QTest::newRow("out of the mode's range: Return does nothing, Cancel closes")
            << true << 10 << QStringList{"600M", "50k", "1", "0"} << "return cmdCancel"
            << QStringList{"lblN|12000",
                           "lblResult|N 12000: mode 10 takes N up to 9999; modes 2, 4 "
                           "and 8 take N 12000"}
            << false << 0;
        QTest::newRow("text still being typed is no refusal")
            << false << 2 << QStringList{"145.", "0", "x", "-"} << "cmdCancel"
            << QStringList{"lblN|"} << false << 0;
    }

    void nFromFrequencyIsTypedAsN() {
        QFETCH(bool, fromMenu);
        QFETCH(int, mode);
        QFETCH(QStringList, fields);
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        QFETCH(bool, useN);
        QFETCH(int, entryAfter);
        clickMode(mode);
        const QString outputsBefore = outputs();
        QString order;
        bool useNEnabled = false;
        whenFrequencyDialogOpens([&](QDialog* dialog) {
            order = dialog->focusWidget()->objectName();
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                order += ' ' + dialog->focusWidget()->objectName();
            }
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            typeFields(dialog, fields);
            QStringList seen;
            for (const QString& label : shown) {
                const QString name = label.section('|', 0, 0);
                seen << name + '|' + shownIn(dialog, qPrintable(name));
            }
            QCOMPARE(seen, shown);
            useNEnabled = dialog->findChild<QPushButton*>("cmdUseN")->isEnabled();
            for (const QString& step : answer.split(' ')) {
                if (step == "return") {
                    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                } else if (step == "escape") {
                    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                } else {
                    QTest::mouseClick(dialog->findChild<QPushButton*>(step), Qt::LeftButton);
                }
            }
        });
        openFrequencyDialog(fromMenu);
        QCOMPARE(order, "txtChannel txtReference txtPrescaler txtOffset");
        QCOMPARE(useNEnabled, useN);
        QVERIFY(boxes->shown.isEmpty());
        QCOMPARE(entry()->text(), entryAfter ? QString::number(entryAfter) : "1000");
        QCOMPARE(outputs(), entryAfter ? expectedOutputs(entryAfter, mode) : outputsBefore);
        QCOMPARE(window->focusWidget(), entry());
    }

    void everyControlHasAnAccessibleName() {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) {
                continue; // the toolkit's own parts of a control
            }
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a != nullptr && !a->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(w->objectName()));
        }
    }

    void resultsAreReadOutWithTheirValues() {
        clickMode(10);
        retype("1234");
        const auto name = [this](const QString& control) {
            return QAccessible::queryAccessibleInterface(find(control))->text(QAccessible::Name);
        };
        QCOMPARE(name("txtPreset"), "Preset value: 123");
        QCOMPARE(name("txtReminder"), "Reminder value (1st section): 4");
        QCOMPARE(name("lblSec1"), "1st section digit: 4");
        QCOMPARE(name("lblMode1"), "Mode for 1st section: 10");
        QCOMPARE(name("lblK_3"), "Kc level: 0");
        QCOMPARE(name("ckJ_3"), "J3, pin 5, 1st section bit 2: high level");
        QCOMPARE(name("ckJ_4"), "J4, pin 6, 1st section bit 3: low level");
        QCOMPARE(name("ckJ_13"), "J13, pin 10, 4th section bit 0: high level");
        clickMode(2);
        QCOMPARE(name("ckJ_4"), "J4, pin 6, 5th section bit 2: low level");
    }

    // The captions name the chip's pins.
    void jamCaptionsShowTheirPins() {
        for (int j = 1; j <= kJamInputs; ++j) {
            QCOMPARE(ckJ(j)->text(), QString("J%1 (%2)").arg(j).arg(kJamPins[j - 1]));
        }
    }
};

QTEST_MAIN(FrmSettingsTest)
#include "frm_settings_test.moc"
