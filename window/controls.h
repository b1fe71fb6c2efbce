#pragma once

#include "rules/layout.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>

namespace corvell {

// Gives the window or one of its dialogs its name, title and fixed size from its layout table, and
// creates every control, named as the table names it, with its position, caption, colours and font,
// in the table's Tab order.
void buildForm(QWidget* form, const layout::Form& table);

// The settings window's form, with the application's font and screen reader views it needs.
void buildWindow(QWidget* window);

// Draws one of the window's wiring outputs marked (its text slanted, in the layout's marked grey)
// or, unmarked, as the layout draws it.
void markOutput(QWidget* output, bool marked);

// The same for an output of a dialog built from `table`.
void markOutput(QWidget* output, const layout::Form& table, bool marked);

// Asks the font database for Debian fonts that keep the proportions of the fonts the layout names.
void registerFontStandIns();

// A control the program needs and the form lacks, or that is of another kind, is a fault of the
// program: it stops at once, naming the control.
[[noreturn]] void missingControl(const QWidget* form, const QString& name);

// The control `name` of `form`, as the widget the table makes of it.
template <class W = QWidget> W* control(const QWidget* form, const QString& name) {
    W* w = dynamic_cast<W*>(form->findChild<QWidget*>(name));
    if (w == nullptr) {
        missingControl(form, name);
    }
    return w;
}

// The same, by the layout table's name.
template <class W = QWidget> W* control(const QWidget* form, const char* name) {
    return control<W>(form, QLatin1String(name));
}

// A dialog's text fields, the first of its Tab order, in the order its rules number them.
template <std::size_t Size>
std::array<QLineEdit*, Size> fieldsInTabOrder(const QWidget* form, const layout::Form& table) {
    std::array<QLineEdit*, Size> fields{};
    for (std::size_t i = 0; i < Size; ++i) {
        fields[i] = control<QLineEdit>(form, table.tabOrder[i]);
    }
    return fields;
}

} // namespace corvell
