// How an event flows: every user action reaches one handler here, which hands it to the window
// rules and carries out the effects they return, in order. A refusal's message box is modal and
// holds the handler until it is closed, so what follows it waits as well.
#include "window/frm_settings.h"

#include "core/wiring_text.h"
#include "plan/plan.h"
#include "rules/layout.h"
#include "window/controls.h"
#include "window/dlg_frequency.h"
#include "window/dlg_plan.h"
#include "window/qt_text.h"
#include "window/refusal_box.h"
#include "window/release_aware.h"
#include "window/translation.h"
#include "window/window_frame.h"
#include "window/wiring_print.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDropEvent>
#include <QFileDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSaveFile>

// The icons are compiled into this static library; Qt's initialiser must be named outside any
// namespace.
static void initIconResource() {
    Q_INIT_RESOURCE(window_icons);
}

namespace corvell {
namespace {

constexpr const char* kSvgFiles = QT_TRANSLATE_NOOP("Layout", "SVG drawings (*.svg)");
constexpr const char* kPdfFiles = QT_TRANSLATE_NOOP("Layout", "PDF documents (*.pdf)");

// Qt captions the actions of an entry's standard menu with their shortcut after a tab, whatever
// the language: that is how the one for a standard key is found.
QAction* standardAction(const QMenu* menu, QKeySequence::StandardKey key) {
    const QString keys = QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(keys)) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

FrmSettings::FrmSettings(QWidget* parent) : QWidget(parent) {
    initIconResource();
    registerFontStandIns();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    buildWindow(this);
    keepFrameFixed(this);
    QIcon icon;
    // Title bars and task switchers use the small sizes; the menu takes the rest from the theme.
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/corvell-settings-%1.png").arg(size));
    }
    setWindowIcon(icon);
    findControls();
    connectHandlers();
    apply(rules.startUp());
}

void FrmSettings::findControls() {
    txtDivideByN = control<QLineEdit>(this, QStringLiteral("txtDivideByN"));
    txtPreset = control<QLineEdit>(this, QStringLiteral("txtPreset"));
    txtReminder = control<QLineEdit>(this, QStringLiteral("txtReminder"));
    lblMode1 = control<QLabel>(this, QStringLiteral("lblMode1"));
    lblMode5 = control<QLabel>(this, QStringLiteral("lblMode5"));
    for (std::size_t s = 0; s < lblSec.size(); ++s) {
        lblSec[s] =
            control<QLabel>(this, fromStd(layout::sectionDigitName(static_cast<int>(s) + 1)));
    }
    for (std::size_t j = 0; j < ckJ.size(); ++j) {
        ckJ[j] = control<QCheckBox>(this, fromStd(layout::kJamBoxes.element(j)));
    }
    for (std::size_t i = 0; i < ckK.size(); ++i) {
        ckK[i] = control<QCheckBox>(this, fromStd(layout::kKBoxes.element(i)));
        lblK[i] = control<QLabel>(this, fromStd(layout::kKLevels.element(i)));
    }
    for (const std::string& name : layout::wiringOutputs()) {
        wiringOutputs.push_back(control(this, fromStd(name)));
    }
    Opt = new QButtonGroup(this);
    for (const ModeRow& row : kModeRows) {
        Opt->addButton(control<QRadioButton>(
                           this, fromStd(layout::elementName(layout::kModeOptions, row.mode))),
                       row.mode);
    }
}

void FrmSettings::connectHandlers() {
    txtDivideByN->installEventFilter(this);
    // The text as it stands, not as the signal carries it: a calculation run from an edit may
    // already have cut the text back by the time Qt reports the edit's change.
    connect(txtDivideByN, &QLineEdit::textChanged, this,
            [this] { rules.entrySet(txtDivideByN->text().toStdString()); });
    connect(txtDivideByN, &QLineEdit::textEdited, this,
            [this](const QString& text) { apply(rules.entryEdited(text.toStdString())); });
    for (QCheckBox* jam : ckJ) {
        jam->setFocusPolicy(Qt::NoFocus);
        jam->installEventFilter(this);
    }
    for (std::size_t i = 0; i < ckK.size(); ++i) {
        auto* box = dynamic_cast<ReleaseAware<QCheckBox>*>(ckK[i]);
        box->afterMouseRelease = [this, i, box] {
            apply(rules.kBoxReleased(static_cast<int>(i), box->isChecked()));
        };
        box->afterSpaceClick = box->afterMouseRelease;
    }
    for (QAbstractButton* button : Opt->buttons()) {
        dynamic_cast<ReleaseAware<QRadioButton>*>(button)->afterMouseRelease = [this] {
            focusEntry();
        };
    }
    connect(Opt, &QButtonGroup::idClicked, this,
            [this](int mode) { apply(rules.optionClicked(static_cast<Mode>(mode))); });
    addMenuActions();
    txtDivideByN->setToolTip(fromStd(layout::entryHint()));
}

// The entry's own actions, with their shortcuts, from the layout; each is carried out here.
void FrmSettings::addMenuActions() {
    struct Handler {
        std::string_view name;
        void (FrmSettings::*carryOut)();
        bool needsWiringOnScreen = false;
    };
    const Handler handlers[] = {
        {"copyWiring", &FrmSettings::copyWiring, true},
        {"nFromFrequency", &FrmSettings::chooseNFromFrequency},
        {"channelPlan", &FrmSettings::openChannelPlan},
        {"printWiring", &FrmSettings::printWiring, true},
        {"saveWiring", &FrmSettings::saveWiring, true},
    };
    for (const layout::MenuAction& a : layout::entryMenu()) {
        const auto* handler = std::find_if(std::begin(handlers), std::end(handlers),
                                           [&](const auto& h) { return h.name == a.name; });
        if (handler == std::end(handlers)) {
            qFatal("corvell-settings: nothing carries out the menu action %s", a.name);
        }
        auto* action = new QAction(translated(layout::kLayoutContext, a.caption), this);
        action->setShortcut(QKeySequence::fromString(fromStd(layout::shortcutText(a.shortcut)),
                                                     QKeySequence::PortableText));
        addAction(action);
        connect(action, &QAction::triggered, this, handler->carryOut);
        menuActions.push_back(action);
        if (handler->needsWiringOnScreen) {
            wiringActions.push_back(action);
        }
    }
}

void FrmSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!activated) {
        activated = true;
        focusEntry();
    }
}

void FrmSettings::apply(const rules::Effects& effects) {
    for (const rules::Effect& effect : effects) {
        switch (effect.kind) {
        case rules::EffectKind::Redraw:
            showView(effect.view);
            describeForScreenReaders(effect.readOut);
            break;
        case rules::EffectKind::Message:
            showRefusal(effect.message);
            break;
        case rules::EffectKind::SetEntry:
            txtDivideByN->setText(fromStd(effect.text));
            break;
        case rules::EffectKind::FocusEntry:
            focusEntry();
            break;
        }
    }
}

void FrmSettings::showView(const rules::View& view) {
    if (QAbstractButton* option = Opt->button(view.modo)) {
        option->setChecked(true);
    }
    if (planDialog != nullptr) {
        planDialog->modeChanged(view.modo);
    }
    for (std::size_t i = 0; i < ckK.size(); ++i) {
        ckK[i]->setChecked(view.k[i]);
        lblK[i]->setText(fromStd(view.kLabels[i]));
    }
    lblMode1->setText(fromStd(view.mode1));
    lblMode5->setText(fromStd(view.mode5));
    txtPreset->setText(fromStd(view.preset));
    txtReminder->setText(fromStd(view.remainder));
    for (std::size_t s = 0; s < lblSec.size(); ++s) {
        lblSec[s]->setText(fromStd(view.digits[s]));
    }
    for (std::size_t j = 0; j < ckJ.size(); ++j) {
        ckJ[j]->setChecked(view.jams[j]);
    }
    for (std::size_t j = 0; j < view.sharedJams.size(); ++j) {
        ckJ[j]->move(layout::pixels(view.sharedJams[j].left),
                     layout::pixels(view.sharedJams[j].top));
    }
    markOutputs(view.marked.has_value());
    offerWiringActions();
}

// Outputs that are not the wiring of the entry's text look muted until the next accepted N.
void FrmSettings::markOutputs(bool marked) {
    if (marked == outputsMarked) {
        return;
    }
    outputsMarked = marked;
    for (QWidget* output : wiringOutputs) {
        markOutput(output, marked);
    }
}

bool FrmSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtDivideByN) {
        return filterEntry(event);
    }
    // The jam boxes only show results: a click changes nothing, and the focus stays in the entry.
    switch (event->type()) {
    case QEvent::FocusIn:
        focusEntry();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// Keys go to the rules as they are pressed and released. Text that reaches the entry without
// being typed (a paste, a middle click, a drop) is put there by the window itself, so that it is
// trimmed and never cut to the entry's length in silence.
bool FrmSettings::filterEntry(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        apply(rules.keyPressed(key->key()));
        if (key->matches(QKeySequence::Paste)) {
            paste(QClipboard::Clipboard);
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        apply(rules.keyReleased(key->key(), key->isAutoRepeat()));
        return false;
    }
    case QEvent::FocusOut:
        apply(rules.entryLostFocus());
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            txtDivideByN->deselect();
            paste(QClipboard::Selection);
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        showEntryMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::Drop:
        return drop(static_cast<QDropEvent*>(event));
    default:
        return false;
    }
}

// Pasted text replaces the selection, or goes in at the cursor. Text that fits goes in as typing
// would, so Undo takes it back; text that does not is calculated whole.
void FrmSettings::insertPasted(const QString& pasted) {
    const QString text = fromStd(rules::pastedText(pasted.toStdString()));
    QString whole = txtDivideByN->text();
    if (txtDivideByN->hasSelectedText()) {
        whole.replace(txtDivideByN->selectionStart(), txtDivideByN->selectedText().size(), text);
    } else {
        whole.insert(txtDivideByN->cursorPosition(), text);
    }
    if (rules::fitsEntry(whole.toStdString())) {
        txtDivideByN->insert(text);
    } else {
        apply(rules.entryEdited(whole.toStdString()));
    }
}

void FrmSettings::paste(QClipboard::Mode mode) {
    insertPasted(QGuiApplication::clipboard()->text(mode));
}

// The entry's own menu, with Paste going through the window, and the wiring to copy.
void FrmSettings::showEntryMenu(const QContextMenuEvent* event) {
    QMenu* menu = txtDivideByN->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = standardAction(menu, QKeySequence::Paste)) {
        paste->disconnect(txtDivideByN);
        connect(paste, &QAction::triggered, this, [this] { this->paste(QClipboard::Clipboard); });
        const QList<QAction*> actions = menu->actions();
        QAction* after = actions.value(actions.indexOf(paste) + 1);
        menu->insertActions(after, QList<QAction*>(menuActions.begin(), menuActions.end()));
    }
    offerWiringActions();
    menu->popup(event->globalPos());
}

// Copying, printing and saving the wiring are offered only while the outputs are the wiring of
// the entry's N.
void FrmSettings::offerWiringActions() {
    const bool onScreen = rules.wiringOnScreen().has_value();
    for (QAction* action : wiringActions) {
        action->setEnabled(onScreen);
    }
}

void FrmSettings::copyWiring() {
    if (const auto wiring = rules.wiringOnScreen()) {
        QGuiApplication::clipboard()->setText(
            fromStd(wiringText(wiring->n, wiring->settings, wiring->mode)));
    }
}

// The sheet says which program made it and when, as the console tool's does.
QString FrmSettings::program() {
    return QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion();
}

// The plan library's sheet for the wiring on screen, made today.
QByteArray FrmSettings::sheetOnScreen() const {
    const auto wiring = rules.wiringOnScreen();
    if (!wiring) {
        return {};
    }
    const plan::SheetOrigin origin{
        program().toStdString(),
        QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate).toStdString()};
    return QByteArray::fromStdString(plan::wiringSheet(wiring->n, wiring->mode, origin));
}

// On the printer the user picks, a PDF file included, on the locale's paper unless changed there;
// Cancel prints nothing.
void FrmSettings::printWiring() {
    const QByteArray sheet = sheetOnScreen();
    if (sheet.isEmpty()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(localPageSize());
    printer.setDocName(sheetTitle(sheet));
    printer.setCreator(program());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        drawSheet(sheet, printer);
    }
    // As after a message box: on a bare X server nothing else gives the activation back.
    activateWindow();
    focusEntry();
}

// The sheet as it is in SVG, or drawn as a PDF: a name ending in .pdf, or the PDF files chosen
// for a name that ends in neither, gives the PDF. Written to a temporary file beside the one named,
// which takes its place only once whole.
void FrmSettings::saveWiring() {
    const auto wiring = rules.wiringOnScreen();
    if (!wiring) {
        return;
    }
    const QString svgFiles = translated(layout::kLayoutContext, kSvgFiles);
    const QString pdfFiles = translated(layout::kLayoutContext, kPdfFiles);
    QString chosenFiles;
    const QString path = QFileDialog::getSaveFileName(
        this, {}, QStringLiteral("wiring-%1-mode-%2.svg").arg(wiring->n).arg(wiring->mode),
        svgFiles + ";;" + pdfFiles, &chosenFiles);
    activateWindow();
    if (!path.isEmpty()) {
        const bool pdf = path.endsWith(".pdf", Qt::CaseInsensitive) ||
                         (!path.endsWith(".svg", Qt::CaseInsensitive) && chosenFiles == pdfFiles);
        writeSheet(path, pdf);
    }
    focusEntry();
}

void FrmSettings::writeSheet(const QString& path, bool pdf) {
    const QByteArray sheet = sheetOnScreen();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        if (pdf) {
            writeSheetPdf(sheet, program(), file);
        } else {
            file.write(sheet);
        }
        if (file.commit()) {
            return;
        }
    }
    QMessageBox::warning(
        this, windowTitle(),
        translated(layout::kLayoutContext, rules::kCannotSave).arg(path, file.errorString()));
}

// The N the dialog gives goes into the entry as if typed, in the mode it is for; Cancel leaves the
// window as it was.
void FrmSettings::chooseNFromFrequency() {
    const auto wiring = rules.wiringOnScreen();
    DlgFrequency dialog(frequencyRules, this);
    const std::optional<rules::NInMode> n =
        dialog.choose(rules.view().modo, wiring ? std::optional<int>(wiring->n) : std::nullopt);
    // As after a message box: on a bare X server nothing else gives the activation back.
    activateWindow();
    if (n) {
        apply(rules.nChosen(n->n, n->mode));
    } else {
        focusEntry();
    }
    // The loop's fields it shares with an open plan may have changed.
    if (planDialog != nullptr && planDialog->isVisible()) {
        planDialog->present(rules.view().modo);
    }
}

// A window of its own, made once and kept: closing it only hides it.
void FrmSettings::openChannelPlan() {
    if (planDialog == nullptr) {
        planDialog = new DlgPlan(
            planRules, [this](rules::NInMode n) { apply(rules.nChosen(n.n, n.mode)); },
            [this](Mode mode) { apply(rules.optionClicked(mode)); }, this);
    }
    planDialog->present(rules.view().modo);
}

// A drag from the entry itself only moves its characters; text from elsewhere is a paste at the
// drop point.
bool FrmSettings::drop(QDropEvent* event) {
    if (event->source() == txtDivideByN || !event->mimeData()->hasText()) {
        return false;
    }
    event->acceptProposedAction();
    txtDivideByN->deselect();
    txtDivideByN->setCursorPosition(txtDivideByN->cursorPositionAt(event->position().toPoint()));
    insertPasted(event->mimeData()->text());
    return true;
}

void FrmSettings::showRefusal(const rules::Message& message) {
    RefusalBox box(QString::fromStdString(message.title), QString::fromStdString(message.text),
                   this);
    box.exec();
    // A window manager gives the activation back when the box closes; on a bare X server or a
    // platform without one, nothing would, and keys would no longer reach the entry.
    activateWindow();
}

// Results and levels are read out with what they are and their value, as the rules name them.
void FrmSettings::describeForScreenReaders(const std::vector<rules::ReadOutName>& names) {
    if (readOutControls.empty()) {
        for (const rules::ReadOutName& name : names) {
            readOutControls.push_back(control(this, fromStd(name.control)));
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        readOutControls[i]->setAccessibleName(fromStd(names[i].name));
    }
}

void FrmSettings::focusEntry() {
    txtDivideByN->setFocus(Qt::OtherFocusReason);
}

} // namespace corvell
