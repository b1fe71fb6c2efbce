#pragma once

#include "rules/frequency_dialog.h"
#include "window/closes_after_last_frame.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvell {

// "N from frequency", drawn from its layout table over the settings window. What it shows on
// each edit is decided by the dialog's rules, which outlive it, so that the fields are kept from
// one opening to the next.
class DlgFrequency : public ClosesAfterLastFrame<QDialog> {
public:
    DlgFrequency(rules::FrequencyDialog& rules, QWidget* parent);

    // Shows the dialog modally beside the window in `mode` with `nOnScreen` on screen; the N the
    // user chose with its mode, or nothing when the dialog was cancelled.
    std::optional<rules::NInMode> choose(Mode mode, std::optional<int> nOnScreen);

    void reject() override;

private:
    void showView(const rules::FrequencyDialogView& view);
    void take(std::optional<rules::NInMode> n);

    // The controls the dialog reads and writes, found once it is built.
    struct Controls {
        std::array<QLineEdit*, rules::kFrequencyFields> fields{};
        QLabel* lblVco = nullptr;
        QLabel* lblN = nullptr;
        QLabel* lblAchieved = nullptr;
        QLabel* lblError = nullptr;
        QLabel* lblLower = nullptr;
        QLabel* lblUpper = nullptr;
        QLabel* lblResult = nullptr;
        QLabel* lblChannelOfN = nullptr;
        QPushButton* cmdUseN = nullptr;
        QPushButton* cmdUseNInMode = nullptr;
        QPushButton* cmdUseLower = nullptr;
        QPushButton* cmdUseUpper = nullptr;
        QPushButton* cmdCancel = nullptr;
    };
    static Controls build(QDialog* dialog);
    void connectControls();

    rules::FrequencyDialog& rules;
    std::optional<rules::NInMode> chosen;
    Controls ui;
    // The neighbours' buttons' own captions, in the user's language, for when no other mode is
    // offered on them.
    QString lowerCaption_;
    QString upperCaption_;
};

} // namespace corvell
