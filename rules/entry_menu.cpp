/*
 * Holds the entry's menu actions in one table, from which both the menu list and the tooltip text
 * are made, so that a new row reaches both.
 */
#include "rules/entry_menu.h"

#include "core/translatable.h"
#include "core/wording.h"
#include "rules/form.h"

#include <algorithm>

namespace corvell::layout {
namespace {

// The shortcut's braces read Ctrl, Shift, Alt, key; the flags after them are opensDialog and
// windowOnly, false when left out.
constexpr MenuAction kEntryMenu[] = {
    {"copyWiring", QT_TRANSLATE_NOOP("Layout", "Copy wiring"), {true, true, false, 'C'}},
    {"nFromFrequency",
     QT_TRANSLATE_NOOP("Layout", "N from &frequency…"),
     {true, true, false, 'F'},
     true},
    {"channelPlan", QT_TRANSLATE_NOOP("Layout", "Channel p&lan…"), {true, true, false, 'L'}, true},
    {"printWiring",
     QT_TRANSLATE_NOOP("Layout", "Pri&nt wiring…"),
     {true, false, false, 'P'},
     true,
     true},
    {"saveWiring",
     QT_TRANSLATE_NOOP("Layout", "Sa&ve wiring as…"),
     {true, true, false, 'S'},
     true,
     true},
};

} // namespace

std::string shortcutText(const Shortcut& shortcut) {
    std::string text;
    text += shortcut.ctrl ? "Ctrl+" : "";
    text += shortcut.shift ? "Shift+" : "";
    text += shortcut.alt ? "Alt+" : "";
    return text + shortcut.key;
}

// The table has static storage, so the span stays valid for the whole run.
std::span<const MenuAction> entryMenu() {
    return kEntryMenu;
}

std::string entryHint() {
    std::string actions;
    for (const MenuAction& a : kEntryMenu) {
        std::string caption = inUserLanguage(kLayoutContext, a.caption);
        // The marks go after translation, since a translated caption can carry its own. In
        // English, "Sa&ve wiring as…" ends up as the line "Save wiring as… (Ctrl+Shift+S)".
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        // One a line: five on one line make a tooltip wider than the window.
        actions += "\n" + caption + " (" + shortcutText(a.shortcut) + ")";
    }
    return saidIn(kLayoutContext, QT_TRANSLATE_NOOP("Layout", "Right-click or Shift+F10 for:%1"),
                  {actions});
}

const char* dialogNotLoaded() {
    return QT_TRANSLATE_NOOP("Layout",
                             "The dialog could not be loaded. Check the connection and try again.");
}

const char* forgetKeptFields() {
    return QT_TRANSLATE_NOOP("Layout", "Forget the fields kept on this computer");
}

} // namespace corvell::layout
