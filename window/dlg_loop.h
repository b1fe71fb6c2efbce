#pragma once

#include "rules/loop_dialog.h"
#include "window/closes_after_last_frame.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace corvell {

// grdLoops' rows as the loop rules give them: the columns the rules' view names, titled in the
// user's language.
class LoopModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows and columns of the loop rules' view, which `change` (a call of the rules)
    // replaces; read where they are, so the view is told before they change.
    void replaceRows(const std::function<void()>& change, const rules::LoopDialogView& view);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    const rules::LoopDialogView* view = nullptr;
};

// "Choose loop", drawn from its layout table beside the channel plan. What it shows on each edit
// is decided by the loop rules, which outlive it, so that its fields are kept from one opening to
// the next.
class DlgLoop : public ClosesAfterLastFrame<QDialog> {
public:
    DlgLoop(rules::LoopDialog& rules, QWidget* parent);

    // Shows the dialog modally beside the plan, for the plan's question with the window in `mode`;
    // the loop the user chose, or nothing when the dialog was cancelled.
    std::optional<rules::LoopUse> choose(rules::LoopQuestion question, Mode mode);

private:
    // `change`, a call of the loop rules, then the view it leaves.
    void showChange(const std::function<void()>& change);
    void showResult(const rules::LoopDialogView& view) const;
    void take(int row);

    struct Controls {
        std::array<QLineEdit*, rules::kLoopFields> fields{};
        QTableView* grdLoops = nullptr;
        QLabel* lblResult = nullptr;
        QPushButton* cmdUse = nullptr;
        QPushButton* cmdCancel = nullptr;
    };
    static Controls build(QDialog* dialog);
    void connectControls();

    rules::LoopDialog& rules;
    LoopModel model;
    std::optional<rules::LoopUse> chosen;
    Controls ui;
};

} // namespace corvell
