// The channel plan window over the real settings window: opened from the entry's menu and by its
// shortcut beside a window that stays usable, a list imported through the file dialog and dropped
// on the list, a chosen row's N in the entry, and saves through the file dialog that hold exactly
// what the real corvell-jam writes for the same fields.
#include "rules/form_look.h"
#include "rules/plan_dialog.h"
#include "rules/text_colours.h"
#include "tests/window/modal_dialogs.h"
#include "window/frm_settings.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using namespace corvell;
using corvell::test::answerFileDialog;

namespace {

// The 2 m rig's memories, a name among them written as markup.
const QByteArray kRig = "Location,Name,Frequency,Duplex,Offset\r\n"
                        "0,GB3WE,145.725000,-,0.600000\r\n"
                        "1,<b>Calling</b>,145.500000,,0.000000\r\n"
                        "2,RV58 rev,145.125000,+,0.600000\r\n"
                        "3,ISS voice,145.800000,split,145.200000\r\n"
                        "4,Beacon,144.425000,off,0.000000\r\n";

} // namespace

// Each test drives the window as a user would, then reads back what the plan shows or has written.
// QtTest runs init before and cleanup after each test and data row, so the window is new every
// time while the temporary folder and its files stay. Tests open the plan first, since the lookups
// inside it need the dialog to exist, then fill its fields and press its buttons. A button that
// opens a modal dialog holds the test inside the click, so the helper that answers the dialog is
// set up before the click.
class PlanWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FrmSettings> window;
    // One folder serves the whole run and goes with the test object. Files from earlier tests are
    // still there, so a test that waits for a save to appear needs a file name that no earlier
    // test or data row has written.
    QTemporaryDir folder;

    QLineEdit* entry() const { return window->findChild<QLineEdit*>("txtDivideByN"); }
    // Null until the plan is first opened, which is why callers wait on this lookup. The dialog is
    // found as a descendant of the window, so resetting the window destroys the plan with it.
    QDialog* plan() const { return window->findChild<QDialog*>("dlgPlan"); }
    // Call it once the plan exists, as plan() is dereferenced straight away. A wrong name or type
    // ends the run through qFatal: QVERIFY expands to a plain return, which a function that
    // returns a pointer cannot use.
    template <class W> W* inPlan(const char* name) const {
        W* w = plan()->findChild<W*>(name);
        if (w == nullptr) {
            qFatal("the plan has no %s", name);
        }
        return w;
    }

    QString file(const QString& name) const { return folder.filePath(name); }

    // A click on a check box's box: its caption may end short of the control's middle.
    void clickBox(const char* name) const {
        auto* box = inPlan<QCheckBox>(name);
        // Half the height is used for both coordinates, which lands near the left edge. A box 20
        // pixels high is clicked at (10, 10), however wide the control is.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }

    // Opening with WriteOnly empties a file left by an earlier test, so the bytes given are the
    // whole content. A failed check here returns from this helper alone: QtTest records the
    // failure, but the calling test goes on to its next line.
    void writeFile(const QString& path, const QByteArray& bytes) const {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    }

    static QByteArray readFile(const QString& path) {
        QFile in(path);
        // A file that cannot be opened gives a readable marker in place of an empty array, so a
        // failed comparison shows the reason in its output.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(cannot read)");
    }

    void openFromMenu() const {
        const QPoint at(5, entry()->height() / 2);
        // The event carries the point twice, in the entry's own coordinates and in the screen's,
        // because a menu is placed by the screen position. Sending it directly returns once the
        // menu is up, and the menu is then found as the active popup.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, entry()->mapToGlobal(at));
        QApplication::sendEvent(entry(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        for (QAction* action : menu->actions()) {
            // The action's text includes the ampersand that marks its shortcut letter, so moving
            // the letter in the caption means changing this string too.
            if (action->text() == "Channel p&lan…") {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        QFAIL("the entry's menu has no Channel plan…");
    }

    void openPlan() {
        QTest::keyClick(entry(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        // The test waits because the dialog may be created and shown in a later turn of the event
        // loop. The null check stands first so that isVisible is not called on a missing dialog.
        QTRY_VERIFY(plan() != nullptr && plan()->isVisible());
    }

    // Stands in for the user in front of the next message box: `said` gets its text, and it is
    // closed. The file dialog's own question, whether to replace a file, is answered Yes.
    void acceptNextBox(QString& said) const {
        auto* poll = new QTimer(window.get());
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, poll, [poll, &said] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            // The question about replacing a file is recognised by its parent, the file dialog.
            // The timer is left running after Yes, so that the plan's own box, which comes next,
            // is the one whose text reaches `said`.
            if (qobject_cast<QFileDialog*>(box->parentWidget()) != nullptr) {
                box->button(QMessageBox::Yes)->click();
                return;
            }
            poll->stop();
            poll->deleteLater();
            said = box->text();
            box->accept();
        });
        poll->start();
    }

    void typeInto(const char* field, const QString& text) const {
        auto* edit = inPlan<QLineEdit>(field);
        // Selecting the old text first makes the typed keys replace it rather than add to it. The
        // keys go in one at a time, so the plan also sees each half-typed value, such as "12." on
        // the way to "12.5k".
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }

    void typeRig() {
        typeInto("txtReference", "12.5k");
        typeInto("txtOffset", "-10.7M");
        typeInto("txtTxLine", "4");
        inPlan<QPlainTextEdit>("txtChannels")->setPlainText(QString::fromUtf8(kRig));
    }

    // Turns each row into one string of its displayed cells, so a whole row can be compared at
    // once. Nine columns give eight bars, and a row that ends in a bar has an empty problem cell.
    static QStringList rowsShown(const QTableView* grid) {
        QStringList rows;
        const QAbstractItemModel* model = grid->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) {
                cells << model->index(r, c).data().toString();
            }
            rows << cells.join('|');
        }
        return rows;
    }

private slots:
    void init() {
        QVERIFY(folder.isValid());
        window = std::make_unique<FrmSettings>();
        window->show();
        // Keys are sent to the entry soon after this, and a shortcut needs its window to be
        // active, so a test does not start until activation has arrived.
        QTRY_VERIFY(window->isActiveWindow());
    }

    void cleanup() { window.reset(); }

    void opensBesideAWindowThatStaysUsable_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("the entry's menu") << true;
        QTest::newRow("Ctrl+Shift+L") << false;
    }

    void opensBesideAWindowThatStaysUsable() {
        QFETCH(bool, fromMenu);
        if (fromMenu) {
            openFromMenu();
        } else {
            QTest::keyClick(entry(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QTRY_VERIFY(plan() != nullptr && plan()->isVisible());
        QCOMPARE(plan()->windowTitle(), "Channel plan");
        // The dialog is a child of the main window as an object, yet it must be a window of its
        // own and not modal, or the typing into the entry further down would be blocked.
        QVERIFY(plan()->isWindow());
        QVERIFY(!plan()->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(inPlan<QLabel>("lblResult")->text(),
                 "Type the reference, the frequency the loop compares at");
        // With no reference typed there is nothing to plan, so the save starts out disabled.
        QVERIFY(!inPlan<QPushButton>("cmdSaveImage")->isEnabled());
        QCOMPARE(inPlan<QTableView>("grdPlan")->accessibleName(), "Channel plan");
        // The main window still takes N while the plan is open.
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        QTest::keyClick(entry(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry(), "1234");
        QCOMPARE(entry()->text(), "1234");
        // The preset shown is half of N: 1234 / 2 = 617.
        QCOMPARE(window->findChild<QLineEdit*>("txtPreset")->text(), "617");
        // Opened again, the same plan comes to the front.
        QDialog* first = plan();
        QTest::keyClick(entry(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        // The count catches a second dialog created under the same name, and the pointer
        // comparison below catches one that was destroyed and built again.
        QCOMPARE(window->findChildren<QDialog*>("dlgPlan").size(), 1);
        QCOMPARE(plan(), first);
    }

    void importsThroughTheFileDialogAndByADrop() {
        openPlan();
        typeInto("txtReference", "12.5k");
        typeInto("txtOffset", "-10.7M");
        const QString list = file("rig.csv");
        writeFile(list, kRig);
        // Set up before the click, because the click does not return until the file dialog has
        // been answered.
        answerFileDialog(list);
        QTest::mouseClick(inPlan<QPushButton>("cmdImport"), Qt::LeftButton);
        auto* area = inPlan<QPlainTextEdit>("txtChannels");
        QTRY_VERIFY(!area->toPlainText().isEmpty());
        QVERIFY2(area->toPlainText().contains("1,<b>Calling</b>,145.500000"),
                 qPrintable(area->toPlainText()));
        const QStringList rows = rowsShown(inPlan<QTableView>("grdPlan"));
        QCOMPARE(rows.size(), 5);
        // Receive is (145.5 MHz - 10.7 MHz) / 12.5 kHz = 10784. Transmit has no offset, so it is
        // 145.5 MHz / 12.5 kHz = 11640. Both divide exactly, hence the two errors of 0 Hz. The
        // name must come through with its tags as plain text.
        QCOMPARE(rows[1], "1|<b>Calling</b>|145.5 MHz|10784|0 Hz|145.5 MHz|11640|0 Hz|");
        // The transmit line was left untouched in this test, so the plan itself has to say which
        // line is the lowest that will do.
        QVERIFY2(
            inPlan<QLabel>("lblResult")->text().contains("Transmit address line 4 is the lowest"),
            qPrintable(inPlan<QLabel>("lblResult")->text()));

        const QString plain = file("plain.txt");
        writeFile(plain, "145.5M S20\nnot a channel\n");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(plain)});
        QWidget* viewport = area->viewport();
        const QPoint at = viewport->rect().center();
        // A drag is made of two events sent to the viewport, the part of the text area that
        // receives them. Qt delivers a drop only to a widget that accepted the drag, so acceptance
        // is checked before the drop is sent by hand.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        QCOMPARE(area->toPlainText(), "145.5M S20\nnot a channel\n");
        // The first line gives no transmit frequency, so its transmit cells hold dashes. The
        // second is kept as a row under its line number, with seven empty cells before the reason
        // in the last column. The reason quotes "not", the first word, which was read as a
        // frequency.
        QCOMPARE(rowsShown(inPlan<QTableView>("grdPlan")),
                 (QStringList{"0|S20|145.5 MHz|10784|0 Hz|-|-|-|",
                              "Line 2||||||||⚠ Does not read: \"not\" is no frequency: write a "
                              "decimal number, then k, M or G if wanted, then Hz if wanted, such "
                              "as 145.5M, 12.5kHz or 5000"}));
        // One line that does not read is enough to disable the save, even though the other channel
        // was planned.
        QVERIFY(!inPlan<QPushButton>("cmdSaveTable")->isEnabled());
    }

    void aChosenRowsNGoesIntoTheEntry() {
        openPlan();
        typeRig();
        auto* grid = inPlan<QTableView>("grdPlan");
        grid->setFocus();
        // Column 3 holds the receive N. For the first row that is (145.725 MHz - 10.7 MHz) / 12.5
        // kHz = 10802, and the preset is half of it, 5401.
        grid->setCurrentIndex(grid->model()->index(0, 3));
        QTest::keyClick(grid, Qt::Key_Return);
        QTRY_COMPARE(entry()->text(), "10802");
        QCOMPARE(window->findChild<QLineEdit*>("txtPreset")->text(), "5401");
        // Column 6 holds the transmit N. The third row receives on 145.125 MHz and transmits 0.6
        // MHz higher, on 145.725 MHz, which gives 145.725 MHz / 12.5 kHz = 11658. Taking the
        // receive column by mistake would give a different number.
        const QModelIndex transmit = grid->model()->index(2, 6);
        // A double click, as the mouse gives it: a click, then a second press Qt reports as one.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(transmit).center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           grid->visualRect(transmit).center());
        QTRY_COMPARE(entry()->text(), "11658");
        QCOMPARE(window->findChild<QLineEdit*>("txtPreset")->text(), "5829");
    }

    // The table's keys as a long list needs them: Ctrl+End to the last row from wherever the
    // focus came in, Ctrl+Home back to the first, PageDown and PageUp a page of rows at a time.
    void theTablesKeysReachEveryRow() {
        openPlan();
        typeInto("txtReference", "12.5k");
        QStringList channels;
        for (int i = 0; i < 600; ++i) {
            // The channels are 12.5 kHz apart starting from 144 MHz, which is 11520 steps of the
            // reference, so each of the 600 is a whole multiple of it.
            channels << QString("%1").arg(144'000'000 + 12'500 * i);
        }
        inPlan<QPlainTextEdit>("txtChannels")->setPlainText(channels.join('\n'));
        auto* grid = inPlan<QTableView>("grdPlan");
        QTRY_COMPARE(grid->model()->rowCount(), 600);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grid->currentIndex().row(), 599);
        QTest::keyClick(grid, Qt::Key_PageUp);
        const int pageUp = grid->currentIndex().row();
        // How many rows make a page depends on the fonts and the table's height, so the checks
        // give bounds. From row 599, PageUp must move at least 10 rows without reaching the top;
        // from row 0, PageDown must pass row 5 without reaching the end.
        QVERIFY2(pageUp > 0 && pageUp < 590, qPrintable(QString::number(pageUp)));
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(grid->currentIndex().row(), 0);
        QTest::keyClick(grid, Qt::Key_PageDown);
        const int pageDown = grid->currentIndex().row();
        QVERIFY2(pageDown > 5 && pageDown < 599, qPrintable(QString::number(pageDown)));
        // The current row must also be scrolled into view, since a current index can lie outside
        // the visible part.
        QVERIFY(grid->visualRect(grid->currentIndex()).intersects(grid->viewport()->rect()));
    }

    // `format` is an index into the format list and `args` is what the console tool is given for
    // the same save. The options for the prescaler and the transmit offset spell out values the
    // test leaves as the plan opened them. `--channels=-` makes the tool read the list from its
    // standard input.
    void savesWhatCorvellJamWrites_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("args");
        const QStringList loop{"--ref=12.5k", "--prescaler=1", "--offset=-10.7M", "--tx-offset=0",
                               "--channels=-"};
        QTest::newRow("Intel HEX") << "cmdSaveImage" << 0
                                   << (loop + QStringList{"--format=ihex", "--address=binary",
                                                          "--fill=0xFF", "--tx-line=4"});
        QTest::newRow("raw bytes") << "cmdSaveImage" << 2
                                   << (loop + QStringList{"--format=bin", "--address=binary",
                                                          "--fill=0xFF", "--tx-line=4"});
        QTest::newRow("the table") << "cmdSaveTable" << 0 << (loop + QStringList{"--format=csv"});
    }

    void savesWhatCorvellJamWrites() {
        QFETCH(QString, button);
        QFETCH(int, format);
        QFETCH(QStringList, args);
        openPlan();
        typeRig();
        auto* formats = inPlan<QComboBox>("cboFormat");
        // Set as assistive technology sets it, without the mouse.
        formats->setCurrentIndex(format);
        auto* save = inPlan<QPushButton>(qPrintable(button));
        QVERIFY2(save->isEnabled(), qPrintable(inPlan<QLabel>("lblResult")->text()));
        // The name is made from the button and the format, such as cmdSaveImage0 and
        // cmdSaveImage2. Each data row therefore waits for its own file, and the file dialog has
        // no existing file to ask about.
        const QString saved = file(button + QString::number(format));
        answerFileDialog(saved);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(saved));

        QProcess jam;
        jam.start(CORVELL_JAM, QStringList{"--mode=2"} + args);
        QVERIFY2(jam.waitForStarted(), CORVELL_JAM);
        jam.write(kRig);
        // Closing the channel tells the tool that the list has ended; without it, a reader waiting
        // for the end of its input would not finish.
        jam.closeWriteChannel();
        QVERIFY(jam.waitForFinished());
        QCOMPARE(jam.exitCode(), 0);
        const QByteArray expected = jam.readAllStandardOutput();
        // An empty output is ruled out first, so that an empty save cannot match an empty result.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(saved), expected);
    }

    // A list with a channel over mode 2's limit and one between two N, imported from marine.csv:
    // a screen reader hears why each cannot be planned; with Skip the channels that do not fit
    // and Nearest, the saves hold what corvell-jam --skip-unfit --nearest writes, named after the
    // list.
    void savesWithSkipAndNearestWhatCorvellJamWrites_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("nearest");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("name");
        const QStringList loop{"--ref=12.5k",   "--prescaler=1", "--offset=-10.7M",
                               "--tx-offset=0", "--channels=-",  "--skip-unfit"};
        const QStringList image{"--format=ihex", "--address=binary", "--fill=0xFF", "--tx-line=4"};
        QTest::newRow("the image, skip and nearest")
            << "cmdSaveImage" << true << (loop + image + QStringList{"--nearest"}) << "marine.hex";
        QTest::newRow("the table, skip and nearest")
            << "cmdSaveTable" << true << (loop + QStringList{"--format=csv", "--nearest"})
            << "marine-plan.csv";
        QTest::newRow("the table, skip")
            << "cmdSaveTable" << false << (loop + QStringList{"--format=csv"}) << "marine-plan.csv";
    }

    void savesWithSkipAndNearestWhatCorvellJamWrites() {
        QFETCH(QString, button);
        QFETCH(bool, nearest);
        QFETCH(QStringList, args);
        QFETCH(QString, name);
        // Channel 5 gives (210.7 MHz - 10.7 MHz) / 12.5 kHz = 16000, one above the limit of 15999.
        // Channel 6 gives 134.8062 MHz / 12.5 kHz = 10784.496, which is not whole, so Nearest can
        // help it but not channel 5.
        const QByteArray list = kRig + "5,High,210.700000,,0.000000\r\n"
                                       "6,Between,145.506200,,0.000000\r\n";
        openPlan();
        typeInto("txtReference", "12.5k");
        typeInto("txtOffset", "-10.7M");
        typeInto("txtTxLine", "4");
        const QString marine = file("marine.csv");
        writeFile(marine, list);
        answerFileDialog(marine);
        QTest::mouseClick(inPlan<QPushButton>("cmdImport"), Qt::LeftButton);
        auto* grid = inPlan<QTableView>("grdPlan");
        // Refused channels keep their rows, so five good channels and two refused ones make seven.
        QTRY_COMPARE(grid->model()->rowCount(), 7);
        auto* result = inPlan<QLabel>("lblResult");
        QVERIFY2(result->text().startsWith("7 channels, 2 cannot be planned. Nothing can be saved: "
                                           "Line 7: channel 5 (210.7 MHz) refused: N 16000"),
                 qPrintable(result->text()));
        // The reason whole in the problem cell, after a mark a screen reader says, and as the
        // row's tooltip.
        const QModelIndex problem = grid->model()->index(5, rules::kProblemColumn);
        QCOMPARE(problem.data(Qt::AccessibleTextRole).toString(),
                 "⚠ Cannot be planned: receive: N 16000: mode 2 takes N up to 15999; transmit: "
                 "N 16856: mode 2 takes N up to 15999");
        // The tooltip is read from the name column, which shows that the reason can be had away
        // from the problem cell too.
        QCOMPARE(grid->model()->index(5, 1).data(Qt::ToolTipRole).toString(),
                 problem.data().toString());
        QVERIFY2(grid->model()
                     ->index(6, rules::kProblemColumn)
                     .data(Qt::AccessibleTextRole)
                     .toString()
                     .startsWith("⚠ Cannot be planned: receive: no whole N gives it: "),
                 qPrintable(grid->model()->index(6, rules::kProblemColumn).data().toString()));
        QCOMPARE(grid->model()->index(0, rules::kProblemColumn).data().toString(), "");
        // Drawn in dark red besides, readable on the table.
        const auto red = grid->model()->index(5, 1).data(Qt::ForegroundRole).value<QColor>();
        // QRgb keeps its alpha in the top byte, so the mask leaves the red, green and blue that
        // the plain colour constants hold.
        QCOMPARE(red.rgb() & 0xFFFFFFU, layout::look::kUnplannedRow);
        QVERIFY(layout::contrastRatio(red.rgb() & 0xFFFFFFU,
                                      grid->palette().color(QPalette::Base).rgb() & 0xFFFFFFU) >=
                layout::kReadableContrast);
        auto* save = inPlan<QPushButton>(qPrintable(button));
        QVERIFY(!save->isEnabled());
        QVERIFY2(save->accessibleDescription().startsWith("Nothing can be saved: Line 7: "),
                 qPrintable(save->accessibleDescription()));
        QCOMPARE(save->toolTip(), save->accessibleDescription());

        clickBox("chkSkipUnfit");
        if (nearest) {
            clickBox("chkNearest");
        }
        QVERIFY2(save->isEnabled(), qPrintable(result->text()));
        QCOMPARE(save->toolTip(), "");
        // Nearest rescues channel 6, so one channel is left out; without it both are.
        QVERIFY2(result->text().startsWith(
                     nearest ? "7 channels, 1 cannot be planned and are left out of the saves"
                             : "7 channels, 2 cannot be planned and are left out of the saves"),
                 qPrintable(result->text()));
        const QString saved = file(button + (nearest ? "-nearest" : ""));
        QString suggested;
        // The name the dialog offers is read before the path is typed over it, so the file can
        // have its own name while the suggestion is compared with marine.hex or marine-plan.csv.
        answerFileDialog(saved, &suggested);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(saved));
        QCOMPARE(suggested, name);

        QProcess jam;
        jam.start(CORVELL_JAM, QStringList{"--mode=2"} + args);
        QVERIFY2(jam.waitForStarted(), CORVELL_JAM);
        jam.write(list);
        jam.closeWriteChannel();
        QVERIFY(jam.waitForFinished());
        // Here the tool ends with 4 rather than 0 although it wrote its output. Channel 5 is over
        // the limit in each data row, with or without Nearest, so something is left out each time.
        QCOMPARE(jam.exitCode(), 4);
        const QByteArray expected = jam.readAllStandardOutput();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(saved), expected);
    }

    // The table reads the plan's rows where its rules keep them: it is told they are going while
    // they are still the rows it shows, and reads the new ones after.
    void theTableIsToldBeforeItsRowsChange() {
        openPlan();
        typeRig();
        auto* grid = inPlan<QTableView>("grdPlan");
        QAbstractItemModelTester tester(grid->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList shown = rowsShown(grid);
        QCOMPARE(shown.size(), 5);
        // Empty means the signal has not come, which makes the later comparison fail. Only the
        // first reset is recorded, since a later one in the same edit would already show other
        // rows.
        std::optional<QStringList> goingRows;
        const QMetaObject::Connection going =
            connect(grid->model(), &QAbstractItemModel::modelAboutToBeReset, this, [&] {
                if (!goingRows) {
                    goingRows = rowsShown(grid);
                }
            });
        inPlan<QPlainTextEdit>("txtChannels")->setPlainText("145.5M S20\n");
        // The lambda holds references to locals of this test, so it is disconnected before they go
        // out of scope and before the window is destroyed.
        disconnect(going);
        QCOMPARE(goingRows, std::optional(shown));
        QCOMPARE(rowsShown(grid), QStringList{"0|S20|145.5 MHz|10784|0 Hz|-|-|-|"});
    }

    // A caption is the setting's own words; the console tool's option it stands for is in its
    // control's tooltip and said after the control's name.
    void eachControlNamesItsOptionOutOfTheCaptionsWay_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("option");
        QTest::newRow("a field") << "txtReference"
                                 << "lblReference"
                                 << "Reference:"
                                 << "--ref";
        QTest::newRow("a list") << "cboFormat"
                                << "lblFormat"
                                << "Format:"
                                << "--format";
        // A check box carries its own caption, so it stands as both the control and the label.
        // That is why the test below reads the text from either a label or a button.
        QTest::newRow("a check box") << "chkSkipUnfit"
                                     << "chkSkipUnfit"
                                     << "Skip the channels that do not fit"
                                     << "--skip-unfit";
    }

    void eachControlNamesItsOptionOutOfTheCaptionsWay() {
        QFETCH(QString, control);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, option);
        openPlan();
        const QWidget* captioned = inPlan<QWidget>(qPrintable(label));
        const QString shown = qobject_cast<const QLabel*>(captioned) != nullptr
                                  ? qobject_cast<const QLabel*>(captioned)->text()
                                  : qobject_cast<const QAbstractButton*>(captioned)->text();
        QCOMPARE(shown, caption);
        const QWidget* w = inPlan<QWidget>(qPrintable(control));
        QCOMPARE(w->toolTip(), option);
        QCOMPARE(w->accessibleDescription(), option);
    }

    // Grown, the plan gives the table the extra height and width and the list the extra width;
    // the result line and the saves stay below the table, the saves at its right.
    void aGrownWindowGivesTheTableTheRoom() {
        openPlan();
        typeRig();
        const QSize designed = plan()->size();
        // The plan opens at its smallest size, so the positions taken here are the ones that
        // growing starts from.
        QCOMPARE(plan()->minimumSize(), designed);
        auto* grid = inPlan<QTableView>("grdPlan");
        auto* list = inPlan<QPlainTextEdit>("txtChannels");
        auto* result = inPlan<QLabel>("lblResult");
        auto* save = inPlan<QPushButton>("cmdSaveTable");
        const QRect gridAt = grid->geometry();
        const QRect listAt = list->geometry();
        const QRect resultAt = result->geometry();
        const QRect saveAt = save->geometry();
        const QRect referenceAt = inPlan<QLineEdit>("txtReference")->geometry();
        plan()->resize(designed + QSize(300, 200));
        QTRY_COMPARE(plan()->size(), designed + QSize(300, 200));
        // `adjusted` moves the right and bottom edges and leaves the top left corner in place, so
        // the table grows where it stands. The save button is only translated and so keeps its
        // size.
        QCOMPARE(grid->geometry(), gridAt.adjusted(0, 0, 300, 200));
        QCOMPARE(list->geometry(), listAt.adjusted(0, 0, 300, 0));
        QCOMPARE(result->geometry(), resultAt.translated(0, 200).adjusted(0, 0, 300, 0));
        QCOMPARE(save->geometry(), saveAt.translated(300, 200));
        QCOMPARE(inPlan<QLineEdit>("txtReference")->geometry(), referenceAt);
        // Every row of the rig in view, and the problem column the widest.
        const QHeaderView* columns = grid->horizontalHeader();
        QVERIFY(columns->sectionSize(static_cast<int>(rules::kProblemColumn)) > 300);
        plan()->resize(designed);
        // Shrinking must undo the growth exactly, so no offset builds up over repeated resizing.
        QTRY_COMPARE(grid->geometry(), gridAt);
    }

    // A save that cannot be written says so once and leaves no file behind.
    void aFailedSaveSaysWhyAndWritesNothing() {
        openPlan();
        typeRig();
        // The folder in this path is not created, so the file cannot be opened for writing.
        const QString nowhere = file("no such folder/plan.hex");
        QString said;
        auto* poll = new QTimer(window.get());
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, poll, [poll, &said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                poll->stop();
                box->accept();
            }
        });
        answerFileDialog(nowhere);
        // Polling begins from the event loop rather than at once. The file dialog is not a message
        // box, so the timer passes over it and takes the one that reports the failure.
        QTimer::singleShot(0, poll, [poll] { poll->start(); });
        QTest::mouseClick(inPlan<QPushButton>("cmdSaveImage"), Qt::LeftButton);
        QTRY_VERIFY(!said.isEmpty());
        QVERIFY2(said.startsWith("Cannot save " + nowhere + ": "), qPrintable(said));
        QVERIFY(!QFile::exists(nowhere));
    }

    // A save over the file the list was imported from is refused in a box, and the file kept.
    void refusesASaveOverTheListItWasReadFrom() {
        openPlan();
        typeRig();
        const QString list = file("rig.csv");
        writeFile(list, kRig);
        auto* area = inPlan<QPlainTextEdit>("txtChannels");
        // The typed list starts with the same header as the file, so without clearing it the wait
        // below would pass before anything was imported.
        area->clear();
        answerFileDialog(list);
        QTest::mouseClick(inPlan<QPushButton>("cmdImport"), Qt::LeftButton);
        QTRY_VERIFY(area->toPlainText().startsWith("Location,Name"));
        for (const char* save : {"cmdSaveTable", "cmdSaveImage"}) {
            QString said;
            acceptNextBox(said);
            // The file exists, so the file dialog first asks whether to replace it. The helper
            // above answers Yes, and the plan's own refusal follows in a second box.
            answerFileDialog(list);
            QTest::mouseClick(inPlan<QPushButton>(save), Qt::LeftButton);
            QTRY_VERIFY(!said.isEmpty());
            QCOMPARE(said, "Cannot save over " + list +
                               ": the channels were read from it; choose another file");
            QCOMPARE(readFile(list), kRig);
        }
    }

    // A file far larger than any image is refused by its size, in a box, before it is read.
    void refusesAnImageLargerThanAnyImage() {
        openPlan();
        typeRig();
        const QString list = inPlan<QPlainTextEdit>("txtChannels")->toPlainText();
        const QString huge = file("huge.bin");
        {
            // The inner block closes the file before the plan opens it. Resizing gives it its
            // length without writing ten million bytes from the test.
            QFile out(huge);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.resize(10 * 1000 * 1000));
        }
        QString said;
        acceptNextBox(said);
        answerFileDialog(huge);
        QTest::mouseClick(inPlan<QPushButton>("cmdOpenImage"), Qt::LeftButton);
        QTRY_VERIFY(!said.isEmpty());
        // 1 MiB is 1048576 bytes, and the limit given for Intel HEX is three times that, 3145728.
        // The file's 10000000 bytes are above both.
        QCOMPARE(said, huge + ": 10000000 bytes; the largest image is 1 MiB (about 3145728 bytes "
                              "as Intel HEX)");
        QCOMPARE(inPlan<QPlainTextEdit>("txtChannels")->toPlainText(), list);
    }

    // Open image… on an image the plan has just saved, over the list it was saved from: asked
    // first, the list is replaced by the one the image holds, as corvell-jam --from-image writes
    // it, and the table shows the same channels, without their names.
    void opensAnImageItSavedBackIntoItsList() {
        openPlan();
        typeRig();
        auto* grid = inPlan<QTableView>("grdPlan");
        QStringList before = rowsShown(grid);
        const QString saved = file("rig.hex");
        answerFileDialog(saved);
        QTest::mouseClick(inPlan<QPushButton>("cmdSaveImage"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(saved));
        QCOMPARE(inPlan<QLabel>("lblResult")->text(),
                 QString("Saved rig.hex, %1 bytes").arg(QFileInfo(saved).size()));

        QString asked;
        // This question needs its Replace button pressed, so it has its own timer instead of the
        // helper that accepts a box. The timer stops before the click, so it answers one box.
        auto* poll = new QTimer(window.get());
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, poll, [poll, &asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            poll->stop();
            asked = box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == "Replace") {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            QFAIL("the question has no Replace");
        });
        // The file dialog first, which is no message box; then the question.
        poll->start();
        answerFileDialog(saved);
        QTest::mouseClick(inPlan<QPushButton>("cmdOpenImage"), Qt::LeftButton);
        auto* area = inPlan<QPlainTextEdit>("txtChannels");
        QTRY_VERIFY2(area->toPlainText().startsWith("Location,Name,Frequency,Duplex,Offset"),
                     qPrintable(area->toPlainText()));
        QCOMPARE(asked, "Replace the channel list with the channels the image holds?");

        QProcess jam;
        jam.start(CORVELL_JAM,
                  {"--from-image=" + saved, "--ref=12.5k", "--offset=-10.7M", "--tx-line=4"});
        QVERIFY2(jam.waitForStarted(), CORVELL_JAM);
        QVERIFY(jam.waitForFinished());
        QVERIFY2(jam.exitCode() == 0, jam.readAllStandardError().constData());
        QCOMPARE(area->toPlainText(), QString::fromUtf8(jam.readAllStandardOutput()));
        QStringList after = rowsShown(grid);
        // The names are blanked in both lists, so the comparison covers the locations,
        // frequencies, N, errors and problems.
        for (QStringList* rows : {&before, &after}) {
            for (QString& row : *rows) {
                QStringList cells = row.split('|');
                cells[1].clear(); // an image keeps no names
                row = cells.join('|');
            }
        }
        QCOMPARE(after, before);

        // The saves are named after the image opened from now on.
        const QString table = file("table.csv");
        QString suggested;
        answerFileDialog(table, &suggested);
        QTest::mouseClick(inPlan<QPushButton>("cmdSaveTable"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(table));
        // The suggestion takes the base name of the image, rig.hex, and not the path typed here,
        // table.csv.
        QCOMPARE(suggested, "rig-plan.csv");
    }
};

// Supplies main with a QApplication and runs the private slots as tests, apart from init, cleanup
// and those ending in _data. The moc file is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
