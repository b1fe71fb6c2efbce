/*
 * Describes the dialog for choosing a loop as constant data: where each control stands, its
 * caption and look, the names read out for accessibility and the order of the Tab key. The tables
 * are tied together by the controls' names alone, so a control renamed in one must be renamed in
 * the others. The grid has no contents here and the entries and the result line start with empty
 * texts, since what they show depends on what is typed. One Form gathers the tables, and
 * loopDialog hands it out.
 */
#include "rules/loop_form.h"

#include "core/translatable.h"
#include "rules/form_look.h"

namespace corvell::layout {
namespace {

using namespace look;

// clang-format off
// The fields in the order the dialog's rules number them, their help beside them, the table of
// loops under them.
constexpr Control kLoopControls[] = {
    {"lblPrescalers", Kind::Label,  nullptr, 240,  285,  2250, 255, QT_TRANSLATE_NOOP("Layout", "Prescalers:"), {}, {}, {}, Align::Right},
    {"txtPrescalers", Kind::Entry,  nullptr, 2550, 240,  3900, 330, "", {}, kRed, kOutputFont},
    {"lblMaxInput",   Kind::Label,  nullptr, 240,  705,  2250, 255, QT_TRANSLATE_NOOP("Layout", "Top input:"), {}, {}, {}, Align::Right},
    {"txtMaxInput",   Kind::Entry,  nullptr, 2550, 660,  3900, 330, "", {}, kRed, kOutputFont},
    {"lblCrystals",   Kind::Label,  nullptr, 240,  1125, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Crystals:"), {}, {}, {}, Align::Right},
    {"txtCrystals",   Kind::Entry,  nullptr, 2550, 1080, 3900, 330, "", {}, kRed, kOutputFont},
    {"lblRefDivider", Kind::Label,  nullptr, 240,  1545, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Reference divider:"), {}, {}, {}, Align::Right},
    {"txtRefDivider", Kind::Entry,  nullptr, 2550, 1500, 3900, 330, "", {}, kRed, kOutputFont},
    {"lblOffsets",    Kind::Label,  nullptr, 240,  1965, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Offsets:"), {}, {}, {}, Align::Right},
    {"txtOffsets",    Kind::Entry,  nullptr, 2550, 1920, 3900, 330, "", {}, kRed, kOutputFont},
    {"lblFieldHelp",  Kind::Label,  nullptr, 6660, 285,  2700, 1965, QT_TRANSLATE_NOOP("Layout", "Several values separated by spaces or semicolons, a comma being a decimal comma: 1 2 4 8 or -21.4M; 21.4M. An empty Top input or Crystals limits nothing"), {}, kGrey, {}, Align::Left, kWrap},
    {"grdLoops",      Kind::Grid,   nullptr, 240,  2400, 9120, 3000},
    {"lblResult",     Kind::Label,  nullptr, 240,  5520, 9120, 495, "", kLegendBand, {}, kBoldFont, Align::Left, kBorder | kWrap},
    {"cmdUse",        Kind::Button, nullptr, 6600, 6120, 1320, 375, QT_TRANSLATE_NOOP("Layout", "Use")},
    {"cmdCancel",     Kind::Button, nullptr, 8040, 6120, 1320, 375, QT_TRANSLATE_NOOP("Layout", "Cancel")},
};
// clang-format on

constexpr AccessibleName kLoopNames[] = {
    {"txtPrescalers", QT_TRANSLATE_NOOP("Layout", "Prescalers to try")},
    {"txtMaxInput", QT_TRANSLATE_NOOP("Layout", "Top input frequency of the counter")},
    {"txtCrystals", QT_TRANSLATE_NOOP("Layout", "Crystals the reference is divided from")},
    {"txtRefDivider", QT_TRANSLATE_NOOP("Layout", "Largest reference divider")},
    {"txtOffsets", QT_TRANSLATE_NOOP("Layout", "Receive offsets to try")},
    {"grdLoops", QT_TRANSLATE_NOOP("Layout", "Loops that take every channel")},
};

// The fields in the order the dialog's rules number them, the table, then Use, Cancel last.
constexpr const char* kLoopTabOrder[] = {"txtPrescalers", "txtMaxInput", "txtCrystals",
                                         "txtRefDivider", "txtOffsets",  "grdLoops",
                                         "cmdUse",        "cmdCancel"};

// The form is 9600 wide and 6720 high, in the controls' own units. The grid and Cancel both end at
// 9360 (240 + 9120 and 8040 + 1320), which leaves 240 at the right, as at the left; the buttons
// end at 6495. A control made wider or moved down has to stay within these sizes.
constexpr Form kLoopDialog{
    "dlgLoop",    QT_TRANSLATE_NOOP("Layout", "Choose loop"), 9600, 6720, kLoopControls, kLoopNames,
    kLoopTabOrder};

} // namespace

// The form has static storage, so the reference stays good for as long as the program runs and
// each call gives the same object.
const Form& loopDialog() {
    return kLoopDialog;
}

} // namespace corvell::layout
