#pragma once

#include "rules/plan_dialog.h"

#include <QAbstractTableModel>
#include <functional>
#include <vector>

namespace corvell {

// grdPlan's rows as the plan's rules give them, for a QTableView: each cell's text shown as plain
// text (a name from a file is never read as markup), the columns titled for a screen reader.
class PlanModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows of the plan rules' view, which `change` (a call of the plan rules) replaces. They
    // are read where they are (ten thousand rows are not copied on every edit), so the view is
    // told before they change and reads them again after; they must stay until the next call.
    void replaceRows(const std::function<void()>& change, const std::vector<rules::PlanRow>& rows);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    const std::vector<rules::PlanRow>* rows = nullptr;
};

} // namespace corvell
