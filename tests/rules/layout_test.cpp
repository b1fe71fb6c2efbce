// The layout table as both views read it: the names of its rows of controls, its pixels, the
// window's and the dialog's titles, sizes and Tab orders, the entry's menu with its shortcuts, the
// fonts that stand in for the ones it names, and a name it lacks stopping the program.
#include "rules/frequency_dialog.h"
#include "rules/layout.h"
#include "rules/loop_dialog.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace corvell;
using namespace corvell::layout;

namespace {

const Control* find(const Form& form, std::string_view name) {
    for (const Control& c : form.controls) {
        if (name == c.name) {
            return &c;
        }
    }
    return nullptr;
}

// Every element of an array is a control of its kind, and the array holds no more.
TEST(Layout, ArraysNameTheirControls) {
    struct Row {
        ControlArray array;
        Kind kind;
    };
    for (const auto& [array, kind] : {Row{kKBoxes, Kind::CheckBox}, Row{kKLevels, Kind::Label},
                                      Row{kJamBoxes, Kind::CheckBox}}) {
        const auto count = static_cast<std::size_t>(array.count);
        for (std::size_t i = 0; i < count; ++i) {
            const Control* c = find(settingsWindow(), array.element(i));
            ASSERT_NE(c, nullptr) << array.element(i);
            EXPECT_EQ(c->kind, kind) << c->name;
        }
        EXPECT_EQ(find(settingsWindow(), array.element(count)), nullptr) << array.name;
    }
    for (const ModeRow& row : kModeRows) {
        const Control* option = find(settingsWindow(), elementName(kModeOptions, row.mode));
        ASSERT_NE(option, nullptr) << row.mode;
        EXPECT_EQ(option->kind, Kind::Option);
        EXPECT_EQ(option->caption, std::to_string(row.mode));
    }
    for (int section = 1; section <= static_cast<int>(kSectionLeft.size()); ++section) {
        const Control* digit = find(settingsWindow(), sectionDigitName(section));
        ASSERT_NE(digit, nullptr) << section;
        EXPECT_EQ(digit->left, kSectionLeft.at(static_cast<std::size_t>(section - 1)));
    }
}

TEST(Layout, ElementsAreNamedAfterTheirArrayAndIndex) {
    EXPECT_EQ(elementName(kModeOptions, 10), "Opt_10");
    EXPECT_EQ(kJamBoxes.element(4), "ckJ_5");
    EXPECT_EQ(kJamBoxes.element(15), "ckJ_16");
    EXPECT_EQ(kKBoxes.element(0), "ckK_1");
    EXPECT_EQ(kKLevels.element(2), "lblK_3");
    EXPECT_EQ(sectionDigitName(5), "lblSec5");
}

// 15 twips to the pixel, rounded; a line is one pixel thick and takes in both of its ends.
TEST(Layout, ControlsStandInWholePixels) {
    struct Row {
        const char* name;
        PixelRect pixels;
    };
    const Row rows[] = {
        {"lblTitle", {24, 16, 769, 49}},      {"txtDivideByN", {104, 93, 73, 25}},
        {"lblReminder", {552, 115, 161, 25}}, {"ckJ_16", {147, 136, 81, 17}},
        {"Line1", {32, 53, 529, 1}},          {"Line3", {80, 40, 1, 137}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(pixelGeometry(control(row.name)), row.pixels) << row.name;
    }
    EXPECT_EQ(pixelSize(kWindowFont), 11);
    EXPECT_EQ(pixelSize(control("txtDivideByN").font.value()), 16);
    EXPECT_EQ(pixelSize(control("lblTitle").font.value()), 32);
}

TEST(Layout, TheWindowAndTheDialogHaveTheirTitlesAndSizes) {
    const Form& window = settingsWindow();
    EXPECT_STREQ(window.name, "frmSettings");
    EXPECT_STREQ(window.title, "Corvell settings v. 1.0");
    EXPECT_EQ(pixels(window.width), 817);
    EXPECT_EQ(pixels(window.height), 432);
    EXPECT_EQ(controls().data(), window.controls.data());
    const Form& dialog = frequencyDialog();
    EXPECT_STREQ(dialog.name, "dlgFrequency");
    EXPECT_STREQ(dialog.title, "N from frequency");
    EXPECT_EQ(pixels(dialog.width), 480);
    EXPECT_EQ(pixels(dialog.height), 392);
    const Form& plan = planDialog();
    EXPECT_STREQ(plan.name, "dlgPlan");
    EXPECT_STREQ(plan.title, "Channel plan");
    EXPECT_EQ(pixels(plan.width), 780);
    EXPECT_EQ(pixels(plan.height), 596);
    const Form& loop = loopDialog();
    EXPECT_STREQ(loop.name, "dlgLoop");
    EXPECT_STREQ(loop.title, "Choose loop");
    EXPECT_EQ(pixels(loop.width), 640);
    EXPECT_EQ(pixels(loop.height), 448);
}

std::vector<std::string> tabOrder(const Form& form) {
    return {form.tabOrder.begin(), form.tabOrder.end()};
}

// Tab visits the controls a user changes, each once: never a result, a label or a line.
TEST(Layout, TabVisitsEveryInputOnce) {
    for (const Form* form : {&settingsWindow(), &frequencyDialog(), &planDialog(), &loopDialog()}) {
        std::set<std::string> visited;
        for (const char* name : form->tabOrder) {
            const Control* c = find(*form, name);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_TRUE(c->kind == Kind::Entry || c->kind == Kind::CheckBox ||
                        c->kind == Kind::Option || c->kind == Kind::Button ||
                        c->kind == Kind::TextArea || c->kind == Kind::Choice ||
                        c->kind == Kind::Grid)
                << name;
            EXPECT_EQ(c->flags & (kDisabled | kReadOnly), 0U) << name;
            EXPECT_TRUE(visited.insert(name).second) << name << " twice";
        }
    }
    std::vector<std::string> window{"txtDivideByN"};
    for (std::size_t i = 0; i < static_cast<std::size_t>(kKBoxes.count); ++i) {
        window.push_back(kKBoxes.element(i));
    }
    for (const ModeRow& row : kModeRows) {
        window.push_back(elementName(kModeOptions, row.mode));
    }
    EXPECT_EQ(tabOrder(settingsWindow()), window);
    // The fields first, in the order the dialog's rules number them, then the choices, Cancel last.
    EXPECT_EQ(tabOrder(frequencyDialog()),
              (std::vector<std::string>{"txtChannel", "txtReference", "txtPrescaler", "txtOffset",
                                        "cmdUseN", "cmdUseNInMode", "cmdUseLower", "cmdUseUpper",
                                        "cmdCancel"}));
    for (std::size_t i = 0; i < rules::kFrequencyFields; ++i) {
        EXPECT_EQ(find(frequencyDialog(), frequencyDialog().tabOrder[i])->kind, Kind::Entry);
    }
    // The plan: the loop, the image, the list and its table, the saves last; every input it has.
    EXPECT_EQ(tabOrder(planDialog()),
              (std::vector<std::string>{
                  "txtReference",    "txtPrescaler", "txtOffset",   "txtTxOffset",  "txtShift",
                  "cboFormat",       "cboByte",      "cboAddress",  "txtTxLine",    "txtFill",
                  "txtSize",         "chkInvert",    "txtChannels", "cmdImport",    "cmdOpenImage",
                  "txtFirstChannel", "chkNearest",   "txtMaxError", "chkSkipUnfit", "grdPlan",
                  "cmdChooseLoop",   "cmdSaveImage", "cmdSaveTable"}));
    // Choose loop: the fields in the order its rules number them, the loops, then Use, Cancel last.
    EXPECT_EQ(
        tabOrder(loopDialog()),
        (std::vector<std::string>{"txtPrescalers", "txtMaxInput", "txtCrystals", "txtRefDivider",
                                  "txtOffsets", "grdLoops", "cmdUse", "cmdCancel"}));
    for (std::size_t i = 0; i < rules::kLoopFields; ++i) {
        EXPECT_EQ(find(loopDialog(), loopDialog().tabOrder[i])->kind, Kind::Entry);
    }
    const std::vector<std::string> plan = tabOrder(planDialog());
    for (const Control& c : planDialog().controls) {
        const bool input = c.kind != Kind::Label;
        EXPECT_EQ(std::count(plan.begin(), plan.end(), c.name), input ? 1 : 0) << c.name;
    }
}

// A control whose caption does not say what it holds has a name a screen reader gives.
TEST(Layout, ThePlansFieldsAndTableHaveAccessibleNames) {
    for (const Form* form : {&planDialog(), &loopDialog()}) {
        std::set<std::string> named;
        for (const AccessibleName& a : form->accessibleNames) {
            ASSERT_NE(find(*form, a.control), nullptr) << a.control;
            named.insert(a.control);
        }
        for (const Control& c : form->controls) {
            const bool captioned =
                c.kind == Kind::Label || c.kind == Kind::Button || c.kind == Kind::CheckBox;
            EXPECT_TRUE(captioned || named.contains(c.name)) << form->name << " " << c.name;
        }
    }
}

// Every shortcut the entry's menu offers, each a different key.
// The views draw marked outputs in the marked grey and give each its own colour back after.
TEST(Layout, EveryWiringOutputHasItsOwnColour) {
    EXPECT_EQ(wiringOutputs().size(), 2 + kSectionLeft.size() + kJamBoxes.count);
    for (const std::string& name : wiringOutputs()) {
        const Control& c = control(name);
        ASSERT_TRUE(c.textColour) << name;
        EXPECT_NE(*c.textColour, kMarkedText) << name;
    }
}

TEST(Layout, TheEntrysMenuListsItsActionsWithTheirShortcuts) {
    std::vector<std::string> listed;
    std::set<std::string> shortcuts;
    for (const MenuAction& a : entryMenu()) {
        const std::string keys = shortcutText(a.shortcut);
        listed.push_back(std::string(a.name) + " " + a.caption + " " + keys +
                         (a.opensDialog ? " dialog" : "") + (a.windowOnly ? " window-only" : ""));
        EXPECT_TRUE(shortcuts.insert(keys).second) << keys << " twice";
    }
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "copyWiring Copy wiring Ctrl+Shift+C",
                          "nFromFrequency N from &frequency… Ctrl+Shift+F dialog",
                          "channelPlan Channel p&lan… Ctrl+Shift+L dialog",
                          "printWiring Pri&nt wiring… Ctrl+P dialog window-only",
                          "saveWiring Sa&ve wiring as… Ctrl+Shift+S dialog window-only",
                      }));
    EXPECT_EQ(shortcutText({false, false, true, 'X'}), "Alt+X");
}

// Where the named font is missing, each family the table uses has a font of Debian to stand in.
TEST(Layout, EveryFamilyTheTableUsesHasAStandIn) {
    std::set<std::string> families{kWindowFont.family};
    for (const Form* form : {&settingsWindow(), &frequencyDialog(), &planDialog()}) {
        for (const Control& c : form->controls) {
            families.insert(c.font.value_or(kWindowFont).family);
        }
    }
    std::set<std::string> covered;
    for (const StandIn& s : standIns()) {
        EXPECT_FALSE(s.standIns.empty()) << s.family;
        covered.insert(s.family);
    }
    EXPECT_EQ(covered, families);
}

// A renamed control stops the program at once, saying which name it asked for.
TEST(LayoutDeathTest, ANameTheTableLacksStopsTheProgram) {
    EXPECT_EQ(control("txtDivideByN").maxLength, 5);
    EXPECT_DEATH_IF_SUPPORTED(control("txtDivideBy"), "no control named txtDivideBy\n");
}

} // namespace
