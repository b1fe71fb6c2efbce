#include "rules/entry_menu.h"

#include "core/translatable.h"

namespace corvell::layout {
namespace {

constexpr MenuAction kEntryMenu[] = {
    {"copyWiring", QT_TRANSLATE_NOOP("Layout", "Copy wiring"), {true, true, false, 'C'}},
    {"nFromFrequency",
     QT_TRANSLATE_NOOP("Layout", "N from &frequency…"),
     {true, true, false, 'F'},
     true},
    {"channelPlan", QT_TRANSLATE_NOOP("Layout", "Channel p&lan…"), {true, true, false, 'L'}, true},
};

} // namespace

std::string shortcutText(const Shortcut& shortcut) {
    std::string text;
    text += shortcut.ctrl ? "Ctrl+" : "";
    text += shortcut.shift ? "Shift+" : "";
    text += shortcut.alt ? "Alt+" : "";
    return text + shortcut.key;
}

std::span<const MenuAction> entryMenu() {
    return kEntryMenu;
}

const char* dialogNotLoaded() {
    return QT_TRANSLATE_NOOP("Layout",
                             "The dialog could not be loaded. Check the connection and try again.");
}

const char* forgetKeptFields() {
    return QT_TRANSLATE_NOOP("Layout", "Forget the fields kept on this computer");
}

} // namespace corvell::layout
