/*
 * Describes the channel plan's window as constant data: one table places and captions the
 * controls, a second gives some of them spoken names, a third sets the order the Tab key follows,
 * and a fourth says how they follow a grown window. planDialog hands out the first three joined in
 * one Form, and planGrowth hands out the fourth. The tables refer to a control by its name as a
 * plain string, so a renamed control must be renamed in each table that mentions it, and in the
 * settings table for those that hold a setting. Nothing here changes at run time, so the two
 * functions can be called in any order.
 */
#include "rules/plan_form.h"

#include "core/translatable.h"
#include "rules/form_look.h"

namespace corvell::layout {
namespace {

using namespace look;

// clang-format off
// Three columns above the table: the loop, the image, the list. The nearer N's largest error stands
// under the loop's help, with Nearest beside it, which it goes with. Each caption is the setting's own
// words; the console tool's option it stands for is the control's tooltip, from the settings table.
constexpr Control kPlanControls[] = {
    {"lblReference",  Kind::Label,  nullptr, 240,  285,  2250, 255, QT_TRANSLATE_NOOP("Layout", "Reference:"), {}, {}, {}, Align::Right},
    {"txtReference",  Kind::Entry,  nullptr, 2550, 240,  1800, 330, "", {}, kRed, kOutputFont},
    {"lblPrescaler",  Kind::Label,  nullptr, 240,  705,  2250, 255, QT_TRANSLATE_NOOP("Layout", "Prescaler:"), {}, {}, {}, Align::Right},
    {"txtPrescaler",  Kind::Entry,  nullptr, 2550, 660,  1800, 330, "", {}, kRed, kOutputFont},
    {"lblOffset",     Kind::Label,  nullptr, 240,  1125, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Receive offset:"), {}, {}, {}, Align::Right},
    {"txtOffset",     Kind::Entry,  nullptr, 2550, 1080, 1800, 330, "", {}, kRed, kOutputFont},
    {"lblTxOffset",   Kind::Label,  nullptr, 240,  1545, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Transmit offset:"), {}, {}, {}, Align::Right},
    {"txtTxOffset",   Kind::Entry,  nullptr, 2550, 1500, 1800, 330, "", {}, kRed, kOutputFont},
    {"lblShift",      Kind::Label,  nullptr, 240,  1965, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Shift:"), {}, {}, {}, Align::Right},
    {"txtShift",      Kind::Entry,  nullptr, 2550, 1920, 1800, 330, "", {}, kRed, kOutputFont},
    {"lblFieldHelp",  Kind::Label,  nullptr, 240,  2385, 4110, 495, QT_TRANSLATE_NOOP("Layout", "As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k"), {}, kGrey, {}, Align::Left, kWrap},
    {"lblFormat",     Kind::Label,  nullptr, 4650, 285,  2025, 255, QT_TRANSLATE_NOOP("Layout", "Format:"), {}, {}, {}, Align::Right},
    {"cboFormat",     Kind::Choice, nullptr, 6750, 240,  1950, 330},
    {"lblByte",       Kind::Label,  nullptr, 4650, 705,  2025, 255, QT_TRANSLATE_NOOP("Layout", "Byte:"), {}, {}, {}, Align::Right},
    {"cboByte",       Kind::Choice, nullptr, 6750, 660,  1950, 330},
    {"lblAddress",    Kind::Label,  nullptr, 4650, 1125, 2025, 255, QT_TRANSLATE_NOOP("Layout", "Address:"), {}, {}, {}, Align::Right},
    {"cboAddress",    Kind::Choice, nullptr, 6750, 1080, 1950, 330},
    {"lblTxLine",     Kind::Label,  nullptr, 4410, 1545, 2265, 255, QT_TRANSLATE_NOOP("Layout", "Transmit address line:"), {}, {}, {}, Align::Right},
    {"txtTxLine",     Kind::Entry,  nullptr, 6750, 1500, 1950, 330, "", {}, kRed, kOutputFont},
    {"lblFill",       Kind::Label,  nullptr, 4650, 1965, 2025, 255, QT_TRANSLATE_NOOP("Layout", "Fill:"), {}, {}, {}, Align::Right},
    {"txtFill",       Kind::Entry,  nullptr, 6750, 1920, 1950, 330, "", {}, kRed, kOutputFont},
    {"lblSize",       Kind::Label,  nullptr, 4650, 2385, 2025, 255, QT_TRANSLATE_NOOP("Layout", "Size:"), {}, {}, {}, Align::Right},
    {"txtSize",       Kind::Entry,  nullptr, 6750, 2340, 1950, 330, "", {}, kRed, kOutputFont},
    {"chkInvert",     Kind::CheckBox, nullptr, 6750, 2760, 1950, 255, QT_TRANSLATE_NOOP("Layout", "Invert")},
    {"lblChannels",   Kind::Label,  nullptr, 9000, 285,  2460, 255, QT_TRANSLATE_NOOP("Layout", "Channels:")},
    {"txtChannels",   Kind::TextArea, nullptr, 9000, 570, 2460, 2250, "", {}, {}, kOutputFont},
    {"cmdImport",     Kind::Button, nullptr, 9000, 2910, 1170, 375, QT_TRANSLATE_NOOP("Layout", "Import…")},
    {"cmdOpenImage",  Kind::Button, nullptr, 10290, 2910, 1170, 375, QT_TRANSLATE_NOOP("Layout", "Open image…")},
    {"lblFirstChannel", Kind::Label, nullptr, 240, 3465, 2250, 255, QT_TRANSLATE_NOOP("Layout", "First channel:"), {}, {}, {}, Align::Right},
    {"txtFirstChannel", Kind::Entry, nullptr, 2550, 3420, 1800, 330, "", {}, kRed, kOutputFont},
    {"lblMaxError",   Kind::Label,  nullptr, 240,  3015, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Largest error:"), {}, {}, {}, Align::Right},
    {"txtMaxError",   Kind::Entry,  nullptr, 2550, 2970, 1800, 330, "", {}, kRed, kOutputFont},
    {"chkNearest",    Kind::CheckBox, nullptr, 4650, 3015, 1950, 255, QT_TRANSLATE_NOOP("Layout", "Nearest")},
    {"chkSkipUnfit",  Kind::CheckBox, nullptr, 6750, 3465, 4710, 255, QT_TRANSLATE_NOOP("Layout", "Skip the channels that do not fit")},
    {"grdPlan",       Kind::Grid,   nullptr, 240,  3840, 11220, 3840},
    {"lblResult",     Kind::Label,  nullptr, 240,  7800, 11220, 495, "", kLegendBand, {}, kBoldFont, Align::Left, kBorder | kWrap},
    {"cmdChooseLoop", Kind::Button, nullptr, 240,  8400, 1740, 375, QT_TRANSLATE_NOOP("Layout", "Choose loop…")},
    {"cmdSaveImage",  Kind::Button, nullptr, 7860, 8400, 1740, 375, QT_TRANSLATE_NOOP("Layout", "Save image…")},
    {"cmdSaveTable",  Kind::Button, nullptr, 9720, 8400, 1740, 375, QT_TRANSLATE_NOOP("Layout", "Save table…")},
};
// clang-format on

constexpr AccessibleName kPlanNames[] = {
    {"txtReference", QT_TRANSLATE_NOOP("Layout", "Reference frequency")},
    {"txtPrescaler", QT_TRANSLATE_NOOP("Layout", "Prescaler")},
    {"txtOffset", QT_TRANSLATE_NOOP("Layout", "Receive offset from the channel to the VCO")},
    {"txtTxOffset",
     QT_TRANSLATE_NOOP("Layout", "Transmit offset from the transmit frequency to the VCO")},
    {"txtShift", QT_TRANSLATE_NOOP("Layout", "Shift from the receive to the transmit frequency")},
    {"cboFormat", QT_TRANSLATE_NOOP("Layout", "Image format")},
    {"cboByte", QT_TRANSLATE_NOOP("Layout", "Byte of each jam word")},
    {"cboAddress", QT_TRANSLATE_NOOP("Layout", "Address of each channel")},
    {"txtTxLine", QT_TRANSLATE_NOOP("Layout", "Address line of the transmit bank")},
    {"txtFill", QT_TRANSLATE_NOOP("Layout", "Fill byte")},
    {"txtSize", QT_TRANSLATE_NOOP("Layout", "Memory size")},
    {"txtChannels", QT_TRANSLATE_NOOP("Layout", "Channel list")},
    {"txtFirstChannel", QT_TRANSLATE_NOOP("Layout", "First channel number of a plain list")},
    {"txtMaxError", QT_TRANSLATE_NOOP("Layout", "Largest error of the nearer N")},
    {"grdPlan", QT_TRANSLATE_NOOP("Layout", "Channel plan")},
};

// The loop, then the image, then the list and its table, the loop chosen for it, the saves last.
constexpr const char* kPlanTabOrder[] = {
    "txtReference",    "txtPrescaler", "txtOffset",   "txtTxOffset",  "txtShift",
    "cboFormat",       "cboByte",      "cboAddress",  "txtTxLine",    "txtFill",
    "txtSize",         "chkInvert",    "txtChannels", "cmdImport",    "cmdOpenImage",
    "txtFirstChannel", "chkNearest",   "txtMaxError", "chkSkipUnfit", "grdPlan",
    "cmdChooseLoop",   "cmdSaveImage", "cmdSaveTable"};

// The size goes with the places in kPlanControls and has to change with them. The widest rows,
// grdPlan and lblResult, start at 240 and are 11220 wide, so they end at 11460 and leave the same
// 240 on the right of 11700. The lowest row, the buttons at 8400 with a height of 375, ends at
// 8775, which leaves 165 of 8940. A new control that takes input needs a place in kPlanTabOrder
// too, and one whose own caption does not say what it is needs a row in kPlanNames.
constexpr Form kPlanDialog{"dlgPlan",     QT_TRANSLATE_NOOP("Layout", "Channel plan"),
                           11700,         8940,
                           kPlanControls, kPlanNames,
                           kPlanTabOrder};

// Controls that share an edge need shares that agree, or they overlap once the window grows. With
// 300 more width and 200 more height, grdPlan goes from 3840 to 4040 high, so its bottom moves
// from 7680 to 7880; lblResult moves down from 7800 to 8000 and the gap of 120 stays. Both save
// buttons move right by 300, so they keep their own gap of 120 and the margin of 240. The list
// grows wider but not taller, because cmdImport and cmdOpenImage have no row here and stay right
// below it at 2910.
constexpr Growth kPlanGrowth[] = {
    {"lblChannels", 0, 0, 1, 0},  {"txtChannels", 0, 0, 1, 0},   {"grdPlan", 0, 0, 1, 1},
    {"lblResult", 0, 1, 1, 0},    {"cmdChooseLoop", 0, 1, 0, 0}, {"cmdSaveImage", 1, 1, 0, 0},
    {"cmdSaveTable", 1, 1, 0, 0},
};

} // namespace

// The reference is to a constant with static storage, so a caller may keep it for the whole run.
// What the user types or chooses is not held here but in PlanDialog's view.
const Form& planDialog() {
    return kPlanDialog;
}

// The span looks into a constant array of static storage, so it stays valid after the call. A
// row's numbers are shares of the extra room, not distances, and mean something only beside the
// designed places and the size 11700 by 8940 that planDialog gives.
std::span<const Growth> planGrowth() {
    return kPlanGrowth;
}

} // namespace corvell::layout
