#pragma once

#include "rules/loop_dialog.h"
#include "rules/plan_dialog.h"
#include "window/plan_model.h"

#include <QByteArray>
#include <QDialog>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace corvell {

// "Channel plan", drawn from its layout table as a window of its own beside the settings window,
// which stays usable while it is open. What it shows on each edit is decided by the plan's rules,
// which outlive it; the N of a chosen row goes to the settings window through nChosen, the mode a
// loop chosen in Choose loop… takes through modeChosen.
class DlgPlan : public QDialog {
public:
    DlgPlan(rules::PlanDialog& rules, std::function<void(rules::NInMode)> nChosen,
            std::function<void(Mode)> modeChosen, QWidget* parent);

    // Shows the plan beside the window in `mode`, or brings it to the front; the loop's fields as
    // N from frequency may have left them.
    void present(Mode mode);
    // The window's mode, after each of its redraws: the plan is worked out again when it changed.
    void modeChanged(Mode mode);
    // The list from a file, as if typed: from cmdImport or a file dropped on the list.
    void importFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // `change`, a call of the plan rules, then the view it leaves.
    void showChange(const std::function<void()>& change);
    void showView(const rules::PlanDialogView& view);
    void chooseRow(const QModelIndex& index);
    void import();
    // Choose loop…: the loop chosen fills the plan's loop fields, its mode the window's.
    void chooseLoop();
    void save(rules::PlanOutput output);
    // Open image…: the plan rules' effects carried out in order, a box's answer before the rest.
    void openImage();
    void apply(const rules::PlanEffects& effects);
    [[nodiscard]] std::optional<std::vector<rules::PlanImageFile>>
    chooseImages(const std::vector<std::string>& titles);
    [[nodiscard]] bool ask(const rules::PlanEffect& question);
    void startMovingAtTheFirstRow();
    // The file's bytes, when it holds no more than bound of them; else nothing, once a box has
    // said why (it cannot be read, or tooLarge's line): a huge or endless file would freeze the
    // window, so no more than one byte past the bound is read.
    [[nodiscard]] std::optional<QByteArray>
    readBounded(const QString& path, std::uint64_t bound,
                std::string (*tooLarge)(std::string_view, std::optional<std::uint64_t>));

    // The files the channel list was last read from (Import… or Open image…), which a save may not
    // write over; and those of an Open image… until its list is set.
    std::vector<QString> readFrom_;
    std::vector<QString> imagesRead_;

    struct Controls {
        std::array<QLineEdit*, rules::kPlanFields> fields{}; // none for the list
        QPlainTextEdit* txtChannels = nullptr;
        std::array<QComboBox*, rules::kPlanChoices> choices{};
        std::array<QCheckBox*, rules::kPlanFlags> flags{};
        QTableView* grdPlan = nullptr;
        QLabel* lblResult = nullptr;
        QPushButton* cmdImport = nullptr;
        QPushButton* cmdOpenImage = nullptr;
        QPushButton* cmdChooseLoop = nullptr;
        QPushButton* cmdSaveImage = nullptr;
        QPushButton* cmdSaveTable = nullptr;
    };
    static Controls build(QDialog* dialog);
    void connectControls();

    rules::PlanDialog& rules;
    std::function<void(rules::NInMode)> nChosen;
    std::function<void(Mode)> modeChosen;
    rules::LoopDialog loopRules; // kept with the plan, so that its fields are kept too
    PlanModel model;
    Controls ui;
    // Each control that follows the window grown, with its place at the designed size.
    std::vector<std::pair<QWidget*, QRect>> growing;
    Mode shownMode = 0;
};

} // namespace corvell
