/*
 * Runs a modal dialog that lists rows computed by a rules object and returns the one the user
 * takes. Edits and openings alike pass through showChange, which lets the rules replace their rows
 * inside a model reset and then repaints the fields, table, button and result line. LoopModel
 * holds no rows of its own, only a pointer to the rules' view, so a change of the rows outside
 * replaceRows would leave the table reading stale indexes. take stores the loop the rules return
 * and closes the dialog, which ends exec in choose.
 */
#include "window/dlg_loop.h"

#include "rules/layout.h"
#include "window/controls.h"
#include "window/dialog_placement.h"
#include "window/qt_text.h"
#include "window/translation.h"

#include <QAccessible>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace corvell {

// The caller obtains newView before change runs, so it must refer to an object that change alters
// in place and that stays alive while the model points to it.
void LoopModel::replaceRows(const std::function<void()>& change,
                            const rules::LoopDialogView& newView) {
    beginResetModel();
    change();
    view = &newView;
    endResetModel();
}

int LoopModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children. Before the first
    // replaceRows there is no view and the table is empty.
    return parent.isValid() || view == nullptr ? 0 : static_cast<int>(view->rows.size());
}

int LoopModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || view == nullptr ? 0 : static_cast<int>(view->columns.size());
}

QVariant LoopModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    // No null check is needed: a valid index exists only where rowCount was above zero, and so a
    // view was set.
    const rules::LoopDialogView& v = *view;
    // The table's column is a position in columns, whose entry picks the cell: if columns held 0,
    // 2 and 3, table column 1 would show cell 2 of the row.
    return fromStd(v.rows[static_cast<std::size_t>(index.row())]
                         [v.columns[static_cast<std::size_t>(index.column())]]);
}

QVariant LoopModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || view == nullptr ||
        static_cast<std::size_t>(section) >= view->columns.size()) {
        return {};
    }
    return translated(layout::kLayoutContext,
                      kLoopColumnTable[view->columns[static_cast<std::size_t>(section)]].caption);
}

// The model is both a member and a QObject child of the dialog. As a member it is destroyed first
// and leaves the list of children, so it is not deleted twice.
DlgLoop::DlgLoop(rules::LoopDialog& rules, QWidget* parent)
    : ClosesAfterLastFrame(parent), rules(rules), model(this), ui(build(this)) {
    ui.grdLoops->setModel(&model);
    connectControls();
}

DlgLoop::Controls DlgLoop::build(QDialog* dialog) {
    const layout::Form& table = layout::loopDialog();
    buildForm(dialog, table);
    Controls c;
    c.fields = fieldsInTabOrder<rules::kLoopFields>(dialog, table);
    c.grdLoops = control<QTableView>(dialog, "grdLoops");
    c.lblResult = control<QLabel>(dialog, "lblResult");
    c.cmdUse = control<QPushButton>(dialog, "cmdUse");
    c.cmdCancel = control<QPushButton>(dialog, "cmdCancel");
    // Return is Use, from every field; a row is chosen whole.
    c.cmdUse->setDefault(true);
    // buildForm sets its grids to select single cells, so this must follow it.
    c.grdLoops->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.grdLoops->setSelectionMode(QAbstractItemView::SingleSelection);
    c.grdLoops->verticalHeader()->hide();
    // A thousand rows each of one line: fixed heights spare the view from measuring each.
    QHeaderView* rows = c.grdLoops->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Row heights belong to the vertical header even while it is hidden; a font 15 pixels high
    // gives rows of 21.
    rows->setDefaultSectionSize(c.grdLoops->fontMetrics().height() + 6);
    c.grdLoops->horizontalHeader()->setStretchLastSection(true);
    return c;
}

void DlgLoop::connectControls() {
    for (std::size_t i = 0; i < ui.fields.size(); ++i) {
        const auto field = static_cast<rules::LoopField>(i);
        connect(ui.fields[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
            // The rules are called inside showChange, never directly, so that the model reset
            // surrounds the change.
            showChange([&] { this->rules.edited(field, text.toStdString()); });
        });
    }
    connect(ui.grdLoops, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { take(index.row()); });
    connect(ui.cmdUse, &QPushButton::clicked, this, [this] {
        take(ui.grdLoops->currentIndex().isValid() ? ui.grdLoops->currentIndex().row() : 0);
    });
    connect(ui.cmdCancel, &QPushButton::clicked, this, &DlgLoop::reject);
}

std::optional<rules::LoopUse> DlgLoop::choose(rules::LoopQuestion question, Mode mode) {
    // The question is moved from, so showChange must run its change exactly once.
    showChange([&] { rules.open(std::move(question), mode); });
    chosen.reset();
    ui.fields[0]->setFocus(Qt::OtherFocusReason);
    placeBesideWindow(this, parentWidget()->window());
    exec();
    return chosen;
}

// The table reads the rules' rows where they are, so it is told before a call of the rules
// changes them; the first row, the largest reference, is the one Use takes until another is.
void DlgLoop::showChange(const std::function<void()>& change) {
    model.replaceRows(change, rules.view());
    const rules::LoopDialogView& view = rules.view();
    for (std::size_t i = 0; i < ui.fields.size(); ++i) {
        const QString text = fromStd(view.fields[i]);
        if (ui.fields[i]->text() != text) {
            ui.fields[i]->setText(text);
        }
    }
    ui.grdLoops->resizeColumnsToContents();
    if (!view.rows.empty()) {
        // The reset cleared the table's current row, so it is set again after each change.
        ui.grdLoops->setCurrentIndex(model.index(0, 0));
    }
    ui.cmdUse->setEnabled(!view.rows.empty());
    showResult(view);
}

void DlgLoop::showResult(const rules::LoopDialogView& view) const {
    const QString result = fromStd(view.result);
    if (ui.lblResult->text() != result) {
        ui.lblResult->setText(result);
        // The result line is what a screen reader says after each edit.
        QAccessibleEvent changed(ui.lblResult, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void DlgLoop::take(int row) {
    // When the rules give no loop for the row, the dialog stays open.
    if (std::optional<rules::LoopUse> use = rules.use(static_cast<std::size_t>(row))) {
        chosen = std::move(use);
        accept();
    }
}

} // namespace corvell
