#include "dlg_frequency.h"

#include "controls.h"
#include "layout.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvell {
namespace {

template <class W> W* named(const QWidget* dialog, const char* name) {
    return dialog->findChild<W*>(QLatin1String(name));
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr std::array<const char*, rules::kFrequencyFields> kFieldNames{"txtChannel", "txtReference",
                                                                       "txtPrescaler", "txtOffset"};

} // namespace

DlgFrequency::DlgFrequency(rules::FrequencyDialog& rules, QWidget* parent)
    : ClosesAfterLastFrame(parent), rules(rules) {
    buildDialog(this, layout::frequencyDialog());
    lblVco = named<QLabel>(this, "lblVco");
    lblN = named<QLabel>(this, "lblN");
    lblAchieved = named<QLabel>(this, "lblAchieved");
    lblError = named<QLabel>(this, "lblError");
    lblLower = named<QLabel>(this, "lblLower");
    lblUpper = named<QLabel>(this, "lblUpper");
    lblResult = named<QLabel>(this, "lblResult");
    lblChannelOfN = named<QLabel>(this, "lblChannelOfN");
    cmdUseN = named<QPushButton>(this, "cmdUseN");
    cmdUseLower = named<QPushButton>(this, "cmdUseLower");
    cmdUseUpper = named<QPushButton>(this, "cmdUseUpper");
    cmdCancel = named<QPushButton>(this, "cmdCancel");
    // Return is Use N, from every field.
    cmdUseN->setDefault(true);

    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = named<QLineEdit>(this, kFieldNames[i]);
        const auto field = static_cast<rules::FrequencyField>(i);
        connect(fields[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
            showView(this->rules.edited(field, text.toStdString()));
        });
        if (previous != nullptr) {
            setTabOrder(previous, fields[i]);
        }
        previous = fields[i];
    }
    for (QWidget* button : {cmdUseN, cmdUseLower, cmdUseUpper, cmdCancel}) {
        setTabOrder(previous, button);
        previous = button;
    }
    connect(cmdUseN, &QPushButton::clicked, this, [this] { take(this->rules.useN()); });
    connect(cmdUseLower, &QPushButton::clicked, this, [this] { take(this->rules.useLower()); });
    connect(cmdUseUpper, &QPushButton::clicked, this, [this] { take(this->rules.useUpper()); });
    connect(cmdCancel, &QPushButton::clicked, this, &DlgFrequency::reject);
}

std::optional<int> DlgFrequency::choose(Mode mode, std::optional<int> nOnScreen) {
    showView(rules.open(mode, nOnScreen));
    chosen.reset();
    fields[0]->setFocus(Qt::OtherFocusReason);
    fields[0]->selectAll();
    exec();
    return chosen;
}

void DlgFrequency::reject() {
    rules.cancel();
    ClosesAfterLastFrame::reject();
}

void DlgFrequency::take(std::optional<int> n) {
    if (n) {
        chosen = n;
        accept();
    }
}

void DlgFrequency::showView(const rules::FrequencyDialogView& view) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString text = fromStd(view.fields[i]);
        if (fields[i]->text() != text) {
            fields[i]->setText(text);
        }
    }
    lblVco->setText(fromStd(view.vco));
    lblN->setText(fromStd(view.n));
    lblAchieved->setText(fromStd(view.achieved));
    lblError->setText(fromStd(view.error));
    lblLower->setText(fromStd(view.lower.text));
    lblUpper->setText(fromStd(view.upper.text));
    cmdUseLower->setEnabled(view.lower.usable);
    cmdUseUpper->setEnabled(view.upper.usable);
    cmdUseN->setEnabled(view.useN);
    lblChannelOfN->setText(fromStd(view.channelOfN));
    const QString result = fromStd(view.result);
    if (lblResult->text() != result) {
        lblResult->setText(result);
        // The result line is what a screen reader says after each edit.
        QAccessibleEvent changed(lblResult, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace corvell
