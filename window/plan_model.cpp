#include "window/plan_model.h"

#include "rules/form_look.h"
#include "rules/layout.h"
#include "window/translation.h"

#include <QColor>
#include <QString>

namespace corvell {

void PlanModel::replaceRows(const std::function<void()>& change,
                            const std::vector<rules::PlanRow>& newRows) {
    beginResetModel();
    change();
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
// A row that cannot be planned says so in its problem cell with a mark a screen reader hears too,
// its reason whole there and in every cell's tooltip, and is drawn in dark red besides.
QVariant PlanModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const rules::PlanRow& row = (*rows)[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    const auto problem = [&row] {
        return translated(layout::kLayoutContext, rules::planFateMark(row.fate)) + ' ' +
               QString::fromStdString(row.cells[rules::kProblemColumn]);
    };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (column == rules::kProblemColumn && row.fate != rules::PlanFate::Planned) {
            return problem();
        }
        return QString::fromStdString(row.cells[column]);
    case Qt::ToolTipRole:
        return row.fate == rules::PlanFate::Planned ? QVariant() : QVariant(problem());
    case Qt::ForegroundRole:
        return row.fate == rules::PlanFate::Planned
                   ? QVariant()
                   : QVariant(QColor::fromRgb(layout::look::kUnplannedRow));
    default:
        return {};
    }
}

// The rows are labelled by their channel (or line) for a screen reader; the view shows that label
// in its own column rather than a running number beside it.
QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return rows == nullptr || section < 0 || static_cast<std::size_t>(section) >= rows->size()
                   ? QVariant()
                   : QVariant(QString::fromStdString(
                         (*rows)[static_cast<std::size_t>(section)].cells[0]));
    }
    return translated(layout::kLayoutContext,
                      rules::planColumnTitles()[static_cast<std::size_t>(section)]);
}

} // namespace corvell
