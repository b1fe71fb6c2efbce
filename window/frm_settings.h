#pragma once

#include "rules/frequency_dialog.h"
#include "rules/layout.h"
#include "rules/plan_dialog.h"
#include "rules/window_rules.h"

#include <QClipboard>
#include <QWidget>
#include <array>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QContextMenuEvent;
class QDropEvent;
class QLabel;
class QLineEdit;

namespace corvell {

class DlgPlan;

// The tool's one window: N typed in, a mode picked, the chip's wiring shown. What it does on each
// user action is decided by the window rules; this class turns Qt's events into their calls and
// carries out the effects they return.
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
    void addMenuActions();
    void apply(const rules::Effects& effects);
    void showView(const rules::View& view);
    void showRefusal(const rules::Message& message);
    void focusEntry();
    void markOutputs(bool marked);
    void describeForScreenReaders(const std::vector<rules::ReadOutName>& names);
    bool filterEntry(QEvent* event);
    void insertPasted(const QString& pasted);
    void paste(QClipboard::Mode mode);
    void showEntryMenu(const QContextMenuEvent* event);
    bool drop(QDropEvent* event);
    void copyWiring();
    void offerWiringActions();
    static QString program();
    [[nodiscard]] QByteArray sheetOnScreen() const;
    void printWiring();
    void saveWiring();
    void writeSheet(const QString& path, bool pdf);
    void chooseNFromFrequency();
    void openChannelPlan();

    rules::WindowRules rules;
    // The loop's fields N from frequency and the channel plan share while the program runs.
    rules::SharedLoopFields loopFields = std::make_shared<rules::LoopFields>();
    rules::FrequencyDialog frequencyRules{loopFields};
    rules::PlanDialog planRules{loopFields};
    DlgPlan* planDialog = nullptr; // made when first opened
    bool activated = false;

    QLineEdit* txtDivideByN = nullptr;
    QLineEdit* txtPreset = nullptr;
    QLineEdit* txtReminder = nullptr;
    QLabel* lblMode1 = nullptr;
    QLabel* lblMode5 = nullptr;
    std::array<QLabel*, 5> lblSec{};
    std::array<QCheckBox*, kJamInputs> ckJ{};
    std::array<QCheckBox*, layout::kKBoxes.count> ckK{};
    std::array<QLabel*, layout::kKLevels.count> lblK{};
    QButtonGroup* Opt = nullptr;
    std::vector<QAction*> menuActions;     // the entry's own, in the layout's order
    std::vector<QAction*> wiringActions;   // offered only for the wiring on screen
    std::vector<QWidget*> readOutControls; // in the order the rules name them
    std::vector<QWidget*> wiringOutputs;   // in the layout's order
    bool outputsMarked = false;
};

} // namespace corvell
