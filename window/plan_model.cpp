#include "plan_model.h"

#include "layout.h"
#include "translation.h"

#include <QString>

namespace corvell {

void PlanModel::setRows(const std::vector<rules::PlanRow>& newRows) {
    beginResetModel();
    rows = &newRows;
    endResetModel();
}

int PlanModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || rows == nullptr ? 0 : static_cast<int>(rows->size());
}

int PlanModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rules::kPlanColumns);
}

// The view's default delegate draws a string as it is; no cell is ever handed over as rich text.
QVariant PlanModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    const rules::PlanRow& row = (*rows)[static_cast<std::size_t>(index.row())];
    return QString::fromStdString(row.cells[static_cast<std::size_t>(index.column())]);
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return translated(layout::kLayoutContext,
                      rules::planColumnTitles()[static_cast<std::size_t>(section)]);
}

} // namespace corvell
