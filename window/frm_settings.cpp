// How an event flows: every user action reaches one handler here and runs to its end before the
// next one; a refusal's message box is modal and holds the handler until it is closed. A key
// released in the entry, a click on a mode option and a mouse release on a K box all end in
// Calculate, which reads N, the K boxes and modo, asks the divider arithmetic for the wiring, and
// either shows the refusal or writes the preset, the remainder, the section digits and the jam
// levels into the controls. The controls hold the state; the window itself keeps only modo.
#include "frm_settings.h"

#include "controls.h"
#include "layout.h"
#include "release_aware.h"
#include "window_frame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

// The icons are compiled into this static library; Qt's initialiser must be named outside any
// namespace.
static void initIconResource() {
    Q_INIT_RESOURCE(window_icons);
}

namespace corvell {
namespace {

template <class W> W* child(const QWidget* window, const QString& name) {
    W* w = dynamic_cast<W*>(window->findChild<QWidget*>(name));
    Q_ASSERT(w != nullptr);
    return w;
}

QString element(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

QString levelText(bool high) {
    return high ? QStringLiteral("1") : QStringLiteral("0");
}

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

FrmSettings::FrmSettings(QWidget* parent) : QWidget(parent) {
    initIconResource();
    registerFontStandIns();
    setObjectName(QStringLiteral("frmSettings"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(pixels(layout::kClientWidth), pixels(layout::kClientHeight));
    keepFrameFixed(this);
    QIcon icon;
    // Title bars and task switchers use the small sizes; the menu takes the rest from the theme.
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/corvell-settings-%1.png").arg(size));
    }
    setWindowIcon(icon);
    buildControls(this);
    findControls();
    connectHandlers();
    startUp();
}

void FrmSettings::findControls() {
    txtDivideByN = child<QLineEdit>(this, QStringLiteral("txtDivideByN"));
    txtPreset = child<QLineEdit>(this, QStringLiteral("txtPreset"));
    txtReminder = child<QLineEdit>(this, QStringLiteral("txtReminder"));
    lblMode1 = child<QLabel>(this, QStringLiteral("lblMode1"));
    lblMode5 = child<QLabel>(this, QStringLiteral("lblMode5"));
    for (std::size_t s = 0; s < lblSec.size(); ++s) {
        lblSec[s] = child<QLabel>(this, QStringLiteral("lblSec%1").arg(s + 1));
    }
    for (std::size_t j = 0; j < ckJ.size(); ++j) {
        ckJ[j] = child<QCheckBox>(this, element("ckJ", static_cast<int>(j) + 1));
    }
    for (std::size_t i = 0; i < ckK.size(); ++i) {
        ckK[i] = child<QCheckBox>(this, element("ckK", static_cast<int>(i) + 1));
        lblK[i] = child<QLabel>(this, element("lblK", static_cast<int>(i) + 1));
    }
    Opt = new QButtonGroup(this);
    for (const ModeRow& row : kModeRows) {
        Opt->addButton(child<QRadioButton>(this, element("Opt", row.mode)), row.mode);
    }
}

// The Tab key visits the entry, the K boxes and the mode options; the jam boxes never take the
// focus.
void FrmSettings::connectHandlers() {
    txtDivideByN->installEventFilter(this);
    for (QCheckBox* jam : ckJ) {
        jam->setFocusPolicy(Qt::NoFocus);
        jam->installEventFilter(this);
    }
    QWidget* tabStop = txtDivideByN;
    for (std::size_t i = 0; i < ckK.size(); ++i) {
        auto* box = dynamic_cast<ReleaseAware<QCheckBox>*>(ckK[i]);
        box->afterMouseRelease = [this, i] { changeK(static_cast<int>(i)); };
        box->afterSpaceClick = box->afterMouseRelease;
        setTabOrder(tabStop, box);
        tabStop = box;
    }
    for (QAbstractButton* button : Opt->buttons()) {
        dynamic_cast<ReleaseAware<QRadioButton>*>(button)->afterMouseRelease = [this] {
            focusEntry();
        };
        setTabOrder(tabStop, button);
        tabStop = button;
    }
    connect(Opt, &QButtonGroup::idClicked, this,
            [this](int mode) { selectMode(static_cast<Mode>(mode)); });
}

void FrmSettings::startUp() {
    setWindowTitle(QStringLiteral("Corvell settings v. 1.0"));
    setKLevels({1, 1, 1});
    selectOption(2);
    modo = 2;
    txtDivideByN->setText(QStringLiteral("1000"));
    Calculate();
}

void FrmSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!activated) {
        activated = true;
        focusEntry();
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

// A release counts only for a key pressed while the entry had the focus: the Return that closes a
// message box does so on its press, and its release must not raise the same message again.
bool FrmSettings::filterEntry(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        keysPressedInEntry.insert(static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && keysPressedInEntry.remove(key->key())) {
            Calculate();
        }
        break;
    }
    case QEvent::FocusOut:
        keysPressedInEntry.clear();
        break;
    default:
        break;
    }
    return false;
}

// An overflow is cut back and calculated again: at most twice in a row (above 15999 in mode 5 or
// 10, first to 15999, then to 9999).
// NOLINTNEXTLINE(misc-no-recursion)
void FrmSettings::Calculate() {
    const CalcResult result =
        ComputeJamSettings(txtDivideByN->text().toStdString(), readKCode(), modo);
    switch (result.outcome) {
    case CalcOutcome::Settings:
        showSettings(result.settings);
        return;
    case CalcOutcome::ModeError:
    case CalcOutcome::NoDivisor:
        showRefusal(result.outcome);
        return;
    case CalcOutcome::Over15999:
    case CalcOutcome::Over9999:
        showRefusal(result.outcome);
        txtDivideByN->setText(QString::number(cutBackValue(result.outcome)));
        Calculate();
        focusEntry();
        return;
    }
}

void FrmSettings::showSettings(const JamSettings& settings) {
    txtPreset->setText(QString::number(settings.preset));
    txtReminder->setText(QString::number(settings.remainder));
    for (std::size_t s = 0; s < lblSec.size(); ++s) {
        lblSec[s]->setText(QString::number(settings.digits[s]));
    }
    for (std::size_t j = 0; j < ckJ.size(); ++j) {
        ckJ[j]->setChecked(settings.jams[j] != 0);
    }
    describeForScreenReaders();
}

void FrmSettings::showRefusal(CalcOutcome outcome) {
    const RefusalMessage message = refusalMessage(outcome);
    QMessageBox box(QMessageBox::Warning, fromView(message.title), fromView(message.text),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // A window manager gives the activation back when the box closes; on a bare X server or a
    // platform without one, nothing would, and keys would no longer reach the entry.
    activateWindow();
}

void FrmSettings::SpostaCheck(int modo) {
    for (int j = 1; j <= kSharedJamInputs; ++j) {
        const std::optional<JamPlace> place = jamPlace(modo, j);
        if (!place) {
            return;
        }
        ckJ[static_cast<std::size_t>(j - 1)]->move(
            pixels(layout::kSectionLeft[static_cast<std::size_t>(place->section - 1)]),
            pixels(layout::kBitTop[static_cast<std::size_t>(place->bit)]));
    }
}

void FrmSettings::selectMode(Mode mode) {
    modo = mode;
    showMode();
    SpostaCheck(modo);
    setKLevels(findMode(modo)->k);
    Calculate();
}

void FrmSettings::selectOption(Mode mode) {
    QAbstractButton* option = Opt->button(mode);
    if (!option->isChecked()) {
        option->setChecked(true);
        selectMode(mode);
    }
}

void FrmSettings::changeK(int i) {
    const auto box = static_cast<std::size_t>(i);
    lblK[box]->setText(levelText(ckK[box]->isChecked()));
    const std::optional<Mode> mode = modeOfKCode(readKCode());
    if (!mode) {
        showRefusal(CalcOutcome::ModeError);
        ckK[box]->setChecked(true);
        lblK[box]->setText(levelText(true));
        describeForScreenReaders();
        focusEntry();
        return;
    }
    modo = *mode;
    showMode();
    SpostaCheck(modo);
    selectOption(modo);
    Calculate();
    focusEntry();
}

void FrmSettings::showMode() {
    lblMode1->setText(QString::number(modo));
    lblMode5->setText(QString::number(Mode5Table[static_cast<std::size_t>(modo)]));
    describeForScreenReaders();
}

void FrmSettings::setKLevels(KLevels levels) {
    const std::array<int, 3> values{levels.ka, levels.kb, levels.kc};
    for (std::size_t i = 0; i < values.size(); ++i) {
        ckK[i]->setChecked(values[i] != 0);
        lblK[i]->setText(levelText(values[i] != 0));
    }
    describeForScreenReaders();
}

KCode FrmSettings::readKCode() const {
    return kCodeOf({ckK[0]->isChecked(), ckK[1]->isChecked(), ckK[2]->isChecked()});
}

// Results and levels are read out with what they are: a jam box with its input, pin, section, bit
// and level, a digit with its section, a value with its caption.
void FrmSettings::describeForScreenReaders() {
    static const std::array<const char*, 5> sections{"1st", "2nd", "3rd", "4th", "5th"};
    static const std::array<const char*, 3> kInputs{"Ka", "Kb", "Kc"};
    txtPreset->setAccessibleName(tr("Preset value: %1").arg(txtPreset->text()));
    txtReminder->setAccessibleName(tr("Reminder value (1st section): %1").arg(txtReminder->text()));
    lblMode1->setAccessibleName(tr("Mode for 1st section: %1").arg(lblMode1->text()));
    lblMode5->setAccessibleName(tr("Divider for 5th section: %1").arg(lblMode5->text()));
    for (std::size_t s = 0; s < lblSec.size(); ++s) {
        lblSec[s]->setAccessibleName(
            tr("%1 section digit: %2").arg(QLatin1String(sections[s]), lblSec[s]->text()));
    }
    for (std::size_t i = 0; i < lblK.size(); ++i) {
        lblK[i]->setAccessibleName(
            tr("%1 level: %2").arg(QLatin1String(kInputs[i]), lblK[i]->text()));
    }
    for (std::size_t j = 0; j < ckJ.size(); ++j) {
        const auto jam = static_cast<int>(j) + 1;
        const std::optional<JamPlace> place = jamPlace(modo, jam);
        ckJ[j]->setAccessibleName(
            tr("J%1, pin %2, %3 section bit %4: %5")
                .arg(jam)
                .arg(kJamPins[j])
                .arg(QLatin1String(place ? sections[static_cast<std::size_t>(place->section - 1)]
                                         : "no"))
                .arg(place ? place->bit : 0)
                .arg(ckJ[j]->isChecked() ? tr("high level") : tr("low level")));
    }
}

void FrmSettings::focusEntry() {
    txtDivideByN->setFocus(Qt::OtherFocusReason);
}

} // namespace corvell
