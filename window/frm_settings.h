#pragma once

#include "counter_modes.h"
#include "jam_settings.h"

#include <QSet>
#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace corvell {

// The tool's one window: N typed in, a mode picked, the chip's wiring shown.
class FrmSettings : public QWidget {
    Q_OBJECT

public:
    explicit FrmSettings(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void findControls();
    void connectHandlers();
    void startUp();
    void Calculate();
    void SpostaCheck(int modo);
    void selectMode(Mode mode);
    void changeK(int i);
    void selectOption(Mode mode);
    void showMode();
    void setKLevels(KLevels levels);
    [[nodiscard]] KCode readKCode() const;
    void showSettings(const JamSettings& settings);
    void showRefusal(CalcOutcome outcome);
    void focusEntry();
    void describeForScreenReaders();
    bool filterEntry(QEvent* event);

    Mode modo = 2;
    bool activated = false;
    QSet<int> keysPressedInEntry;

    QLineEdit* txtDivideByN = nullptr;
    QLineEdit* txtPreset = nullptr;
    QLineEdit* txtReminder = nullptr;
    QLabel* lblMode1 = nullptr;
    QLabel* lblMode5 = nullptr;
    std::array<QLabel*, 5> lblSec{};
    std::array<QCheckBox*, kJamInputs> ckJ{};
    std::array<QCheckBox*, 3> ckK{};
    std::array<QLabel*, 3> lblK{};
    QButtonGroup* Opt = nullptr;
};

} // namespace corvell
