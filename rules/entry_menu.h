// The entry's own menu actions with their shortcuts; the page offers them as buttons below the
// window.
#pragma once

#include <span>
#include <string>

namespace corvell::layout {

// A key with the modifiers held for it.
struct Shortcut {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    char key = 0; // an upper-case letter
};

// As a menu writes it, and Qt reads it: "Ctrl+Shift+C".
std::string shortcutText(const Shortcut& shortcut);

// An action of the entry's menu; the page offers each as a button below the window, but those
// only the window carries out.
struct MenuAction {
    const char* name;    // what the views know it by
    const char* caption; // a menu underlines the letter after &
    Shortcut shortcut;
    bool opensDialog = false;
    bool windowOnly = false; // the page does not offer it
};

// In the order the menu lists them, after Paste.
std::span<const MenuAction> entryMenu();

// What the entry's tooltip says, in the user's language: where its menu is and each action with
// its shortcut, as nothing else on the designed window shows them.
std::string entryHint();

// The line the page shows under its buttons when a dialog's code does not come: offline before the
// page kept it, or from a server that has lost it. The window holds its dialogs' code itself.
const char* dialogNotLoaded();

// The caption of the page's button, below the channel plan, that forgets the dialogs' fields the
// page keeps on the user's machine for the next visit. The window keeps none.
const char* forgetKeptFields();

} // namespace corvell::layout
