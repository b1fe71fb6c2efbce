/*
 * Lays the dialog out as three constant tables (controls, accessible names and tab order) and ties
 * them into one form that frequencyDialog hands out. The tables meet only through control names
 * held as strings, so renaming a control in one means renaming it in the others, and the compiler
 * does not catch a miss. Captions pass through QT_TRANSLATE_NOOP, which marks a text for the
 * translators and leaves the literal as it is, so the form carries the untranslated text. The
 * output labels start blank, as their text comes from the dialog's rules.
 */
#include "rules/frequency_form.h"

#include "core/translatable.h"
#include "rules/form_look.h"

namespace corvell::layout {
namespace {

using namespace look;

// clang-format off
constexpr Control kFrequencyControls[] = {
    {"lblChannel",    Kind::Label,  nullptr, 240,  285,  1800, 255, QT_TRANSLATE_NOOP("Layout", "Channel:"), {}, {}, {}, Align::Right},
    {"txtChannel",    Kind::Entry,  nullptr, 2160, 240,  2400, 330, "", {}, kRed, kOutputFont},
    {"lblReference",  Kind::Label,  nullptr, 240,  675,  1800, 255, QT_TRANSLATE_NOOP("Layout", "Reference:"), {}, {}, {}, Align::Right},
    {"txtReference",  Kind::Entry,  nullptr, 2160, 630,  2400, 330, "", {}, kRed, kOutputFont},
    {"lblPrescaler",  Kind::Label,  nullptr, 240,  1065, 1800, 255, QT_TRANSLATE_NOOP("Layout", "Prescaler:"), {}, {}, {}, Align::Right},
    {"txtPrescaler",  Kind::Entry,  nullptr, 2160, 1020, 2400, 330, "", {}, kRed, kOutputFont},
    {"lblOffset",     Kind::Label,  nullptr, 240,  1455, 1800, 255, QT_TRANSLATE_NOOP("Layout", "Offset:"), {}, {}, {}, Align::Right},
    {"txtOffset",     Kind::Entry,  nullptr, 2160, 1410, 2400, 330, "", {}, kRed, kOutputFont},
    {"lblFieldHelp",  Kind::Label,  nullptr, 4680, 285,  2280, 1320, QT_TRANSLATE_NOOP("Layout", "As 145.5M, 12.5kHz or 5000; the offset may take a sign, as -10.7M"), {}, kGrey, {}, Align::Left, kWrap},
    {"LineFields",    Kind::Line,   nullptr, 240,  1860, 6720, 0, "", {}, kGreen},
    {"lblVcoCaption", Kind::Label,  nullptr, 240,  1980, 1800, 255, QT_TRANSLATE_NOOP("Layout", "VCO:"), {}, {}, {}, Align::Right},
    {"lblVco",        Kind::Label,  nullptr, 2160, 1980, 4800, 255, "", {}, kBlue, kOutputFont},
    {"lblNCaption",   Kind::Label,  nullptr, 240,  2280, 1800, 255, QT_TRANSLATE_NOOP("Layout", "N:"), {}, {}, {}, Align::Right},
    {"lblN",          Kind::Label,  nullptr, 2160, 2280, 4800, 255, "", {}, kBlue, kOutputFont},
    {"lblAchievedCaption", Kind::Label, nullptr, 240, 2580, 1800, 255, QT_TRANSLATE_NOOP("Layout", "Channel given:"), {}, {}, {}, Align::Right},
    {"lblAchieved",   Kind::Label,  nullptr, 2160, 2580, 4800, 255, "", {}, kBlue, kOutputFont},
    {"lblErrorCaption", Kind::Label, nullptr, 240, 2880, 1800, 255, QT_TRANSLATE_NOOP("Layout", "Error:"), {}, {}, {}, Align::Right},
    {"lblError",      Kind::Label,  nullptr, 2160, 2880, 4800, 255, "", {}, kBlue, kOutputFont},
    {"lblLower",      Kind::Label,  nullptr, 240,  3300, 4560, 255, "", {}, kBlue},
    {"cmdUseLower",   Kind::Button, nullptr, 4920, 3240, 2040, 360, QT_TRANSLATE_NOOP("Layout", "Use lower N")},
    {"lblUpper",      Kind::Label,  nullptr, 240,  3720, 4560, 255, "", {}, kBlue},
    {"cmdUseUpper",   Kind::Button, nullptr, 4920, 3660, 2040, 360, QT_TRANSLATE_NOOP("Layout", "Use upper N")},
    {"lblResult",     Kind::Label,  nullptr, 240,  4200, 6720, 495, "", kLegendBand, {}, kBoldFont, Align::Left, kBorder | kWrap},
    {"lblChannelOfN", Kind::Label,  nullptr, 240,  4830, 6720, 255, "", {}, kGrey},
    {"cmdUseNInMode", Kind::Button, nullptr, 2280, 5280, 1680, 375, "", {}, {}, {}, Align::Left, kHidden},
    {"cmdUseN",       Kind::Button, nullptr, 4080, 5280, 1380, 375, QT_TRANSLATE_NOOP("Layout", "Use N")},
    {"cmdCancel",     Kind::Button, nullptr, 5580, 5280, 1380, 375, QT_TRANSLATE_NOOP("Layout", "Cancel")},
};
// clang-format on

constexpr AccessibleName kFrequencyNames[] = {
    {"txtChannel", QT_TRANSLATE_NOOP("Layout", "Channel frequency")},
    {"txtReference", QT_TRANSLATE_NOOP("Layout", "Reference frequency")},
    {"txtPrescaler", QT_TRANSLATE_NOOP("Layout", "Prescaler")},
    {"txtOffset", QT_TRANSLATE_NOOP("Layout", "Offset from the channel to the VCO")},
    {"LineFields", QT_TRANSLATE_NOOP("Layout", "Separator between the fields and the results")},
};

// The fields in the order the dialog's rules number them, then the choices, Cancel last. Use N
// in mode, shown only while the window's mode cannot take N, stands before Use N on screen but
// comes after it here: Use N stays the first choice.
constexpr const char* kFrequencyTabOrder[] = {"txtChannel",  "txtReference", "txtPrescaler",
                                              "txtOffset",   "cmdUseN",      "cmdUseNInMode",
                                              "cmdUseLower", "cmdUseUpper",  "cmdCancel"};

// The 7200 by 5880 twips leave a margin round the controls: the widest rows end at 240 + 6720 =
// 6960, as far from the right edge as the first column is from the left, and the bottom buttons
// end at 5280 + 375 = 5655. A control added further right or lower needs these two numbers raised
// with it. On the bottom row cmdUseNInMode ends at 2280 + 1680 = 3960, just 120 before cmdUseN, so
// it cannot be widened without moving it.
constexpr Form kFrequencyDialog{"dlgFrequency",
                                QT_TRANSLATE_NOOP("Layout", "N from frequency"),
                                7200,
                                5880,
                                kFrequencyControls,
                                kFrequencyNames,
                                kFrequencyTabOrder};

} // namespace

// The tables above sit in an unnamed namespace, so other files reach them through this function.
const Form& frequencyDialog() {
    // The form is a constant with static storage, so the reference holds for the whole run and can
    // be read even while another file's globals are still being constructed.
    return kFrequencyDialog;
}

} // namespace corvell::layout
