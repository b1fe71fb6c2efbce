/*
 * Runs a modal dialog in which each edit goes to a rules object and the view it returns is painted
 * back onto the controls. The constructor builds and wires the form once; choose then opens it,
 * blocks in exec and returns what take left in chosen, or nothing after a cancel. No calculation
 * is done here: results, refusals and usable neighbours come from the view.
 */
#include "window/dlg_frequency.h"

#include "rules/layout.h"
#include "window/controls.h"
#include "window/dialog_placement.h"
#include "window/qt_text.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace corvell {

// Members are initialised in the order the header declares them, so ui must stay declared before
// the two captions, which are read from its buttons before showView can overwrite their texts.
DlgFrequency::DlgFrequency(rules::FrequencyDialog& rules, QWidget* parent)
    : ClosesAfterLastFrame(parent), rules(rules), ui(build(this)),
      lowerCaption_(ui.cmdUseLower->text()), upperCaption_(ui.cmdUseUpper->text()) {
    connectControls();
}

// Static, as it runs while ui is still being initialised. buildForm comes first because control
// looks the widgets up by name and stops the program if one is missing.
DlgFrequency::Controls DlgFrequency::build(QDialog* dialog) {
    const layout::Form& table = layout::frequencyDialog();
    buildForm(dialog, table);
    Controls c;
    c.fields = fieldsInTabOrder<rules::kFrequencyFields>(dialog, table);
    c.lblVco = control<QLabel>(dialog, "lblVco");
    c.lblN = control<QLabel>(dialog, "lblN");
    c.lblAchieved = control<QLabel>(dialog, "lblAchieved");
    c.lblError = control<QLabel>(dialog, "lblError");
    c.lblLower = control<QLabel>(dialog, "lblLower");
    c.lblUpper = control<QLabel>(dialog, "lblUpper");
    c.lblResult = control<QLabel>(dialog, "lblResult");
    c.lblChannelOfN = control<QLabel>(dialog, "lblChannelOfN");
    c.cmdUseN = control<QPushButton>(dialog, "cmdUseN");
    c.cmdUseNInMode = control<QPushButton>(dialog, "cmdUseNInMode");
    c.cmdUseLower = control<QPushButton>(dialog, "cmdUseLower");
    c.cmdUseUpper = control<QPushButton>(dialog, "cmdUseUpper");
    c.cmdCancel = control<QPushButton>(dialog, "cmdCancel");
    // Return is Use N, from every field.
    c.cmdUseN->setDefault(true);
    return c;
}

void DlgFrequency::connectControls() {
    for (std::size_t i = 0; i < ui.fields.size(); ++i) {
        const auto field = static_cast<rules::FrequencyField>(i);
        // textEdited is emitted for the user's edits but not for setText, so showView can fill the
        // fields without calling the rules again.
        connect(ui.fields[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
            showView(this->rules.edited(field, text.toStdString()));
        });
    }
    connect(ui.cmdUseN, &QPushButton::clicked, this, [this] { take(this->rules.useN()); });
    connect(ui.cmdUseNInMode, &QPushButton::clicked, this,
            [this] { take(this->rules.useNInMode()); });
    connect(ui.cmdUseLower, &QPushButton::clicked, this, [this] { take(this->rules.useLower()); });
    connect(ui.cmdUseUpper, &QPushButton::clicked, this, [this] { take(this->rules.useUpper()); });
    connect(ui.cmdCancel, &QPushButton::clicked, this, &DlgFrequency::reject);
}

std::optional<rules::NInMode> DlgFrequency::choose(Mode mode, std::optional<int> nOnScreen) {
    showView(rules.open(mode, nOnScreen));
    // Without this a cancel would return the choice of an earlier opening.
    chosen.reset();
    ui.fields[0]->setFocus(Qt::OtherFocusReason);
    ui.fields[0]->selectAll();
    placeBesideWindow(this, parentWidget()->window());
    exec();
    return chosen;
}

// QDialog also calls this for Escape and the window's close button, so the rules hear of those
// cancels too.
void DlgFrequency::reject() {
    rules.cancel();
    ClosesAfterLastFrame::reject();
}

// An empty answer from the rules leaves the dialog open and chosen untouched.
void DlgFrequency::take(std::optional<rules::NInMode> n) {
    if (n) {
        chosen = n;
        accept();
    }
}

void DlgFrequency::showView(const rules::FrequencyDialogView& view) {
    for (std::size_t i = 0; i < ui.fields.size(); ++i) {
        const QString text = fromStd(view.fields[i]);
        // setText puts the cursor at the end, so an unchanged field is left alone: a digit typed
        // in the middle of 145.5 must not make the cursor jump.
        if (ui.fields[i]->text() != text) {
            ui.fields[i]->setText(text);
        }
    }
    ui.lblVco->setText(fromStd(view.vco));
    ui.lblN->setText(fromStd(view.n));
    ui.lblAchieved->setText(fromStd(view.achieved));
    ui.lblError->setText(fromStd(view.error));
    for (QLabel* output : {ui.lblN, ui.lblAchieved, ui.lblError}) {
        markOutput(output, layout::frequencyDialog(), view.nRefused);
    }
    ui.lblLower->setText(fromStd(view.lower.text));
    ui.lblUpper->setText(fromStd(view.upper.text));
    // A neighbour offered in another mode says which on its button.
    for (const auto& [button, neighbour, caption] :
         {std::tuple{ui.cmdUseLower, &view.lower, &lowerCaption_},
          std::tuple{ui.cmdUseUpper, &view.upper, &upperCaption_}}) {
        button->setEnabled(neighbour->usable);
        // The kept caption comes back once useInMode is empty again.
        button->setText(neighbour->useInMode.empty() ? *caption : fromStd(neighbour->useInMode));
    }
    ui.cmdUseN->setEnabled(view.useN);
    ui.cmdUseNInMode->setText(fromStd(view.useNInMode));
    ui.cmdUseNInMode->setVisible(!view.useNInMode.empty());
    ui.lblChannelOfN->setText(fromStd(view.channelOfN));
    const QString result = fromStd(view.result);
    if (ui.lblResult->text() != result) {
        ui.lblResult->setText(result);
        // The result line is what a screen reader says after each edit.
        QAccessibleEvent changed(ui.lblResult, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace corvell
