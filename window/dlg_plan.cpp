#include "window/dlg_plan.h"

#include "plan/read_bounds.h"
#include "rules/layout.h"
#include "window/controls.h"
#include "window/dialog_placement.h"
#include "window/dlg_loop.h"
#include "window/refusal_box.h"
#include "window/translation.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace corvell {
namespace {

constexpr auto kChannels = static_cast<std::size_t>(rules::PlanField::Channels);
// Texts as wide as each column's usually are, the problem column's last: it takes the rest.
constexpr std::array<const char*, rules::kPlanColumns> kColumnSamples{
    "Line 9999",    "Calling, S20", "145.7125 MHz", "99999", "-12.5 kHz",
    "145.7125 MHz", "99999",        "-12.5 kHz",    ""};

// What the file dialog offers for an image: the formats a programmer saves, told apart by their
// content whatever the name.
constexpr const char* kImageFiles = QT_TRANSLATE_NOOP(
    "Layout", "EPROM images (*.hex *.ihx *.srec *.s19 *.s28 *.s37 *.mot *.bin);;All files (*)");
constexpr const char* kAllFiles = QT_TRANSLATE_NOOP("Layout", "All files (*)");

// The question before a list is replaced: its first button goes on, its second leaves all as it
// was, and Escape is the second.
class QuestionBox : public ClosesAfterLastFrame<QMessageBox> {
public:
    QuestionBox(const QString& title, const QString& text, const QString& yes, const QString& no,
                QWidget* parent)
        : ClosesAfterLastFrame(QMessageBox::Question, title, text, QMessageBox::NoButton, parent) {
        setTextFormat(Qt::PlainText);
        QPushButton* go = addButton(yes, QMessageBox::AcceptRole);
        QPushButton* stay = addButton(no, QMessageBox::RejectRole);
        setDefaultButton(go);
        setEscapeButton(stay);
        // As in RefusalBox: the click reaches done(), where the box waits for its last frame.
        auto* buttons = findChild<QDialogButtonBox*>();
        disconnect(buttons, &QDialogButtonBox::clicked, this, nullptr);
        connect(buttons, &QDialogButtonBox::clicked, this, [this, go](QAbstractButton* button) {
            done(button == go ? QDialog::Accepted : QDialog::Rejected);
        });
    }
};

// The first local file among dropped data; empty when there is none.
QString droppedFile(const QMimeData* data) {
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

// Each setting's control holds the console tool's option it stands for, out of the caption's way:
// in its tooltip, and after its name for a screen reader.
void showOptions(QDialog* dialog) {
    for (const plan::SettingRow& row : plan::kSettings) {
        if (row.control != nullptr) {
            auto* w = control<QWidget>(dialog, row.control);
            w->setToolTip(
                QString::fromUtf8(row.option.data(), static_cast<qsizetype>(row.option.size())));
            w->setAccessibleDescription(w->toolTip());
        }
    }
}

} // namespace

DlgPlan::DlgPlan(rules::PlanDialog& rules, std::function<void(rules::NInMode)> nChosen,
                 std::function<void(Mode)> modeChosen, QWidget* parent)
    : QDialog(parent), rules(rules), nChosen(std::move(nChosen)), modeChosen(std::move(modeChosen)),
      model(this), ui(build(this)) {
    ui.grdPlan->setModel(&model);
    // Wider columns for what they hold; the problem column takes the rest, and the room the
    // window is grown by. The rows are labelled by their channel, in its own column.
    QHeaderView* columns = ui.grdPlan->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    const QFontMetrics metrics = ui.grdPlan->fontMetrics();
    for (int c = 0; c + 1 < static_cast<int>(kColumnSamples.size()); ++c) {
        const QString title = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        columns->resizeSection(c, std::max(metrics.horizontalAdvance(title),
                                           metrics.horizontalAdvance(QString::fromUtf8(
                                               kColumnSamples[static_cast<std::size_t>(c)]))) +
                                      12);
    }
    ui.grdPlan->verticalHeader()->hide();
    // Resizable from its designed size up, laid out as designed at that size.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    for (const layout::Growth& g : layout::planGrowth()) {
        auto* w = control<QWidget>(this, g.control);
        growing.emplace_back(w, w->geometry());
    }
    connectControls();
}

void DlgPlan::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int dw = std::max(0, width() - minimumWidth());
    const int dh = std::max(0, height() - minimumHeight());
    std::size_t i = 0;
    for (const layout::Growth& g : layout::planGrowth()) {
        const auto& [w, designed] = growing.at(i++);
        w->setGeometry(designed.x() + g.moveRight * dw, designed.y() + g.moveDown * dh,
                       designed.width() + g.wider * dw, designed.height() + g.taller * dh);
    }
}

DlgPlan::Controls DlgPlan::build(QDialog* dialog) {
    buildForm(dialog, layout::planDialog());
    showOptions(dialog);
    Controls c;
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
        if (i != kChannels) {
            c.fields[i] = control<QLineEdit>(dialog, rules::kPlanFieldControls[i]);
        }
    }
    c.txtChannels = control<QPlainTextEdit>(dialog, rules::kPlanFieldControls[kChannels]);
    for (std::size_t i = 0; i < c.choices.size(); ++i) {
        c.choices[i] = control<QComboBox>(dialog, rules::kPlanChoiceControls[i]);
        for (const rules::PlanChoiceItem& item :
             rules::planChoiceItems(static_cast<rules::PlanChoice>(i))) {
            c.choices[i]->addItem(translated(item.context, item.caption));
        }
    }
    for (std::size_t i = 0; i < c.flags.size(); ++i) {
        c.flags[i] = control<QCheckBox>(dialog, rules::kPlanFlagControls[i]);
    }
    c.grdPlan = control<QTableView>(dialog, "grdPlan");
    c.lblResult = control<QLabel>(dialog, "lblResult");
    c.cmdImport = control<QPushButton>(dialog, "cmdImport");
    c.cmdOpenImage = control<QPushButton>(dialog, "cmdOpenImage");
    c.cmdChooseLoop = control<QPushButton>(dialog, "cmdChooseLoop");
    c.cmdSaveImage = control<QPushButton>(dialog, "cmdSaveImage");
    c.cmdSaveTable = control<QPushButton>(dialog, "cmdSaveTable");
    c.txtChannels->setAcceptDrops(true);
    // A list's lines as they are, one a line, as a file holds them.
    c.txtChannels->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Ten thousand rows each of one line: fixed heights spare the view from measuring each. The
    // columns share the table's width, so that every one of them is in view.
    QHeaderView* rows = c.grdPlan->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(c.grdPlan->fontMetrics().height() + 6);
    return c;
}

void DlgPlan::connectControls() {
    ui.txtChannels->viewport()->installEventFilter(this);
    ui.grdPlan->installEventFilter(this);
    for (std::size_t i = 0; i < ui.fields.size(); ++i) {
        if (ui.fields[i] == nullptr) {
            continue;
        }
        const auto field = static_cast<rules::PlanField>(i);
        connect(ui.fields[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
            showChange([&] { this->rules.edited(field, text.toStdString()); });
        });
    }
    connect(ui.txtChannels, &QPlainTextEdit::textChanged, this, [this] {
        showChange([this] {
            rules.edited(rules::PlanField::Channels, ui.txtChannels->toPlainText().toStdString());
        });
    });
    for (std::size_t i = 0; i < ui.choices.size(); ++i) {
        const auto choice = static_cast<rules::PlanChoice>(i);
        // Any change of the index, the mouse's or the keyboard's or assistive technology's setting
        // it; showView's own are kept from coming back.
        connect(ui.choices[i], &QComboBox::currentIndexChanged, this, [this, choice](int item) {
            if (item >= 0) {
                showChange([&] { rules.chosen(choice, static_cast<std::size_t>(item)); });
            }
        });
    }
    for (std::size_t i = 0; i < ui.flags.size(); ++i) {
        const auto flag = static_cast<rules::PlanFlag>(i);
        connect(ui.flags[i], &QCheckBox::toggled, this,
                [this, flag](bool on) { showChange([&] { rules.flagged(flag, on); }); });
    }
    connect(ui.grdPlan, &QAbstractItemView::activated, this, &DlgPlan::chooseRow);
    connect(ui.cmdImport, &QPushButton::clicked, this, &DlgPlan::import);
    connect(ui.cmdOpenImage, &QPushButton::clicked, this, &DlgPlan::openImage);
    connect(ui.cmdChooseLoop, &QPushButton::clicked, this, &DlgPlan::chooseLoop);
    connect(ui.cmdSaveImage, &QPushButton::clicked, this,
            [this] { save(rules::PlanOutput::Image); });
    connect(ui.cmdSaveTable, &QPushButton::clicked, this,
            [this] { save(rules::PlanOutput::Table); });
}

void DlgPlan::present(Mode mode) {
    const bool first = !isVisible();
    shownMode = mode;
    showChange([&] { rules.open(mode); });
    if (first) {
        placeBesideWindow(this, parentWidget()->window());
        show();
    }
    raise();
    activateWindow();
}

void DlgPlan::modeChanged(Mode mode) {
    if (isVisible() && mode != shownMode) {
        shownMode = mode;
        showChange([&] { rules.modeChanged(mode); });
    }
}

// The table reads the plan rules' rows where they are, so it is told before a call of the rules
// changes them, and reads them again after.
void DlgPlan::showChange(const std::function<void()>& change) {
    model.replaceRows(change, rules.view().rows);
    showView(rules.view());
}

void DlgPlan::showView(const rules::PlanDialogView& view) {
    for (std::size_t i = 0; i < ui.fields.size(); ++i) {
        if (ui.fields[i] != nullptr &&
            ui.fields[i]->text() != QString::fromStdString(view.fields[i])) {
            ui.fields[i]->setText(QString::fromStdString(view.fields[i]));
        }
    }
    for (std::size_t i = 0; i < ui.choices.size(); ++i) {
        const QSignalBlocker quiet(ui.choices[i]);
        ui.choices[i]->setCurrentIndex(static_cast<int>(view.choices[i]));
    }
    for (std::size_t i = 0; i < ui.flags.size(); ++i) {
        const QSignalBlocker quiet(ui.flags[i]);
        ui.flags[i]->setChecked(view.flags[i]);
    }
    // Each save on its own, and why it is off where it is, for the mouse and a screen reader.
    const auto offer = [](QPushButton* save, bool on, const std::string& why) {
        save->setEnabled(on);
        save->setToolTip(on ? QString() : QString::fromStdString(why));
        save->setAccessibleDescription(save->toolTip());
    };
    offer(ui.cmdSaveImage, view.saveImage, view.imageOff);
    offer(ui.cmdSaveTable, view.saveTable, view.tableOff);
    const QString result = QString::fromStdString(view.result);
    if (ui.lblResult->text() != result) {
        ui.lblResult->setText(result);
        // The result line is what a screen reader says after each edit.
        QAccessibleEvent changed(ui.lblResult, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void DlgPlan::chooseRow(const QModelIndex& index) {
    const bool transmit = index.column() >= static_cast<int>(rules::kFirstTransmitColumn);
    if (const std::optional<rules::NInMode> n =
            rules.rowChosen(static_cast<std::size_t>(index.row()), transmit)) {
        nChosen(*n);
    }
}

// The window's mode first, so that the plan is worked out once with the loop in the mode it takes.
void DlgPlan::chooseLoop() {
    DlgLoop dialog(loopRules, this);
    const std::optional<rules::LoopUse> use = dialog.choose(rules.loopQuestion(), shownMode);
    // As after a message box: on a bare X server nothing else gives the activation back.
    activateWindow();
    if (use) {
        modeChosen(use->mode);
        showChange([&] { rules.loopChosen(use->fields); });
    }
}

std::optional<QByteArray>
DlgPlan::readBounded(const QString& path, std::uint64_t bound,
                     std::string (*tooLarge)(std::string_view, std::optional<std::uint64_t>)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(
            this, windowTitle(),
            translated(layout::kLayoutContext, rules::kCannotRead).arg(path, file.errorString()));
        return std::nullopt;
    }
    // A device or a pipe has no size: it is read to one byte past the bound.
    const std::optional<std::uint64_t> size =
        file.isSequential() ? std::nullopt : std::optional(static_cast<std::uint64_t>(file.size()));
    QByteArray bytes;
    while (!(size && *size > bound) && static_cast<std::uint64_t>(bytes.size()) <= bound) {
        const QByteArray more = file.read(static_cast<qint64>(bound + 1 - bytes.size()));
        if (more.isEmpty()) {
            return bytes;
        }
        bytes += more;
    }
    QMessageBox::warning(this, windowTitle(),
                         QString::fromStdString(tooLarge(path.toStdString(), size)));
    return std::nullopt;
}

void DlgPlan::importFile(const QString& path) {
    if (const std::optional<rules::PlanEffect> question = rules.beforeImport();
        question && !ask(*question)) {
        return;
    }
    const std::optional<QByteArray> list =
        readBounded(path, plan::kLargestChannelList, plan::listTooLarge);
    if (!list) {
        return;
    }
    ui.txtChannels->setPlainText(QString::fromUtf8(*list));
    readFrom_ = {path};
    rules.listNamed(QFileInfo(path).fileName().toStdString());
}

void DlgPlan::import() {
    const QString path = QFileDialog::getOpenFileName(
        this, ui.cmdImport->text(), {}, translated(layout::kLayoutContext, rules::kListFiles));
    if (!path.isEmpty()) {
        importFile(path);
    }
}

// Written to a temporary file beside the one named, which takes its place only once every byte
// is written: a failed save leaves no half-written file.
void DlgPlan::save(rules::PlanOutput output) {
    const QString suffix = QString::fromLatin1(rules.suffix(output));
    QPushButton* button = output == rules::PlanOutput::Image ? ui.cmdSaveImage : ui.cmdSaveTable;
    const QString path = QFileDialog::getSaveFileName(
        this, button->text(), QString::fromStdString(rules.fileName(output)),
        "*." + suffix + ";;" + translated(layout::kLayoutContext, kAllFiles));
    if (path.isEmpty()) {
        return;
    }
    // Under any name, through any link: the same file is the same device and inode.
    for (const QString& input : readFrom_) {
        std::error_code ignored;
        if (std::filesystem::equivalent(path.toStdString(), input.toStdString(), ignored)) {
            QMessageBox::warning(
                this, windowTitle(),
                translated(layout::kLayoutContext, rules::kSaveOverInput).arg(path));
            return;
        }
    }
    const std::string bytes = rules.bytes(output);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        QMessageBox::warning(
            this, windowTitle(),
            translated(layout::kLayoutContext, rules::kCannotSave).arg(path, file.errorString()));
        return;
    }
    showChange([&] { rules.saved(QFileInfo(path).fileName().toStdString(), bytes.size()); });
}

// The files come first: what the rules then answer depends on them.
void DlgPlan::openImage() {
    rules::PlanEffects effects = rules.openImage();
    if (effects.front().kind == rules::PlanEffectKind::ChooseImages) {
        const auto files = chooseImages(effects.front().texts);
        if (!files) {
            return;
        }
        effects = rules.imagesChosen(*files);
    }
    apply(effects);
}

// After a box, the plan takes the keyboard back itself: on a bare X server or a platform without a
// window manager nothing else would give it back.
void DlgPlan::apply(const rules::PlanEffects& effects) {
    for (const rules::PlanEffect& effect : effects) {
        switch (effect.kind) {
        case rules::PlanEffectKind::ChooseImages:
            break; // the files are asked for first, by openImage
        case rules::PlanEffectKind::Message: {
            QString text = QString::fromStdString(effect.texts.front());
            if (!effect.detail.empty()) {
                text += "\n\n" + QString::fromStdString(effect.detail);
            }
            RefusalBox box(windowTitle(), text, this);
            box.exec();
            activateWindow();
            break;
        }
        case rules::PlanEffectKind::Ask:
            if (!ask(effect)) {
                return;
            }
            break;
        case rules::PlanEffectKind::SetList:
            ui.txtChannels->setPlainText(QString::fromStdString(effect.detail));
            rules.listNamed(effect.texts.front());
            readFrom_ = imagesRead_;
            break;
        }
    }
}

// One file for each title, in order, named in messages as the file dialog shows it; nothing when
// the user cancels any of them or one cannot be read.
std::optional<std::vector<rules::PlanImageFile>>
DlgPlan::chooseImages(const std::vector<std::string>& titles) {
    std::vector<rules::PlanImageFile> files;
    imagesRead_.clear();
    for (const std::string& title : titles) {
        const QString path =
            QFileDialog::getOpenFileName(this, QString::fromStdString(title), {},
                                         translated(layout::kLayoutContext, kImageFiles));
        if (path.isEmpty()) {
            return std::nullopt;
        }
        const std::optional<QByteArray> image =
            readBounded(path, plan::kLargestImageFile, plan::imageTooLarge);
        if (!image) {
            return std::nullopt;
        }
        files.push_back({QFileInfo(path).fileName().toStdString(), image->toStdString()});
        imagesRead_.push_back(path);
    }
    return files;
}

// A table with no current row takes any key that moves as a move to its first cell, so that
// Ctrl+End or PageDown, the first key a long list's reader presses, would only reach row 0: the
// move starts from the first row instead.
void DlgPlan::startMovingAtTheFirstRow() {
    if (!ui.grdPlan->currentIndex().isValid() && model.rowCount() > 0) {
        ui.grdPlan->selectionModel()->setCurrentIndex(model.index(0, 0),
                                                      QItemSelectionModel::NoUpdate);
    }
}

bool DlgPlan::ask(const rules::PlanEffect& question) {
    const auto text = [&](std::size_t i) { return QString::fromStdString(question.texts.at(i)); };
    QuestionBox box(windowTitle(), text(0), text(1), text(2), this);
    const bool yes = box.exec() == QDialog::Accepted;
    activateWindow();
    return yes;
}

bool DlgPlan::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.grdPlan && event->type() == QEvent::KeyPress) {
        startMovingAtTheFirstRow();
        return false;
    }
    if (watched != ui.txtChannels->viewport()) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData()).isEmpty()) {
            return false;
        }
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty()) {
            return false;
        }
        drop->acceptProposedAction();
        importFile(path);
        return true;
    }
    default:
        return false;
    }
}

} // namespace corvell
