/*
 * Holds the settings window and its two dialogs as constant tables and hands them out by reference
 * or span, so that callers share one description of where the controls stand and what they say. A
 * control is tied to its frame, accessible name, tab place and growth row by its name alone, which
 * the compiler does not check. Positions are kept in twips and font sizes in points, and a few
 * small functions turn both into pixels. No call has to come before another: the tables are
 * constants, and the one list built at run time is made on first use.
 */
#include "layout.h"

#include "translatable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace corvell::layout {
namespace {

// The families named in these fonts have their substitutes in kStandIns, so a new family here
// needs a row there if it is to have one.
constexpr Font kTitleFont{"Calibri", 24, true};
constexpr Font kEntryFont{"Verdana", 12, true};
// Shared by the outputs and the dialogs' typed fields, while txtDivideByN takes the larger
// kEntryFont. A change of size here is felt in all three forms, whose boxes keep their heights.
constexpr Font kOutputFont{"Verdana", 8.25, true};
// Colours are written 0xRRGGBB, red in the high byte, as kRed and kBlue show. This one lies behind
// the legend, the captions beside lblMode1 and lblMode5, and lblResult in both dialogs, so a
// change recolours them together.
constexpr std::uint32_t kLegendBand = 0xFFFFC0;
constexpr std::uint32_t kModeValue = 0xFFFF80;
// Background of lblLSB and lblMSB, which mark the two ends of the jam columns: the top row is the
// least significant bit, the bottom row the most significant.
constexpr std::uint32_t kBitMark = 0xE0E0E0;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kGreen = 0x00C000;
// Text colour of the single-line fields a user types in, and of the title; kBlue is for the values
// worked out from them. Keeping the two apart lets a reader tell input from result.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
// Named by the rows of ckJ_1 to ckJ_16 alone; the other check boxes leave their text colour as {}.
constexpr std::uint32_t kBlack = 0x000000;
// Text colour of lblSec1 to lblSec5, which start with an empty caption and are filled in later.
constexpr std::uint32_t kSectionDigit = 0xC0C0C0;

// These two must spell the names of the frame rows in kControls exactly, since a control finds its
// container by that text. Left and Top of a framed control count from the frame: lblK_1 at 120 in
// fraMODE, itself at 360, stands 480 twips from the window's left.
constexpr const char* kMode = "fraMODE";
constexpr const char* kJam = "fraJAM";

// clang-format off
// Name, kind, container, Left, Top, Width, Height, caption, background, text colour, font,
// alignment, flags, maximum length.
constexpr Control kControls[] = {
    // On the window.
    {"lblTitle",     Kind::Label,     nullptr, 360,   240,  11535, 735, QT_TRANSLATE_NOOP("Layout", "Corvell settings"), 0xC0FFC0, kRed, kTitleFont, Align::Centre, kBorder},
    {"lblDivideBy",  Kind::Label,     nullptr, 360,   1440, 975,   375, QT_TRANSLATE_NOOP("Layout", "Divide by N:"), {}, {}, {}, Align::Right},
    {"txtDivideByN", Kind::Entry,     nullptr, 1560,  1400, 1095,  375, "100", {}, kRed, kEntryFont, Align::Left, 0, 5},
    {"lblPreset",    Kind::Label,     nullptr, 8160,  1365, 2535,  375, QT_TRANSLATE_NOOP("Layout", "Preset value:"), {}, {}, {}, Align::Right},
    {"txtPreset",    Kind::OutputBox, nullptr, 10800, 1320, 975,   375, "", {}, kBlue, kOutputFont, Align::Left, kReadOnly},
    {"lblReminder",  Kind::Label,     nullptr, 8280,  1725, 2415,  375, QT_TRANSLATE_NOOP("Layout", "Reminder value (1st sec.):"), {}, {}, {}, Align::Right},
    {"txtReminder",  Kind::OutputBox, nullptr, 10800, 1680, 975,   375, "", {}, kBlue, kOutputFont, Align::Left, kReadOnly},
    {"fraMODE",      Kind::Frame,     nullptr, 360,   2280, 2295,  3735, QT_TRANSLATE_NOOP("Layout", "MODE"), {}, {}, kBoldFont},
    {"fraJAM",       Kind::Frame,     nullptr, 2880,  2280, 9015,  3735, QT_TRANSLATE_NOOP("Layout", "JAM settings"), {}, {}, kBoldFont},

    // In the MODE frame.
    {"lblK_1",   Kind::Label,    kMode, 120,  990,  255,  255,  "1", {}, {}, kBoldFont, Align::Centre, kReadOnly},
    {"lblK_2",   Kind::Label,    kMode, 120,  1480, 255,  255,  "1", {}, {}, kBoldFont, Align::Centre, kReadOnly},
    {"lblK_3",   Kind::Label,    kMode, 120,  1950, 255,  255,  "1", {}, {}, kBoldFont, Align::Centre, kReadOnly},
    {"ckK_1",    Kind::CheckBox, kMode, 480,  960,  615,  255,  " Ka"},
    {"ckK_2",    Kind::CheckBox, kMode, 480,  1440, 615,  255,  " Kb"},
    {"ckK_3",    Kind::CheckBox, kMode, 480,  1920, 615,  255,  " Kc"},
    {"Line3",    Kind::Line,     kMode, 1200, 600,  0,    2040, "", {}, kGrey},
    {"Opt_2",    Kind::Option,   kMode, 1440, 720,  615,  255,  "2"},
    {"Opt_4",    Kind::Option,   kMode, 1440, 1080, 615,  255,  "4"},
    {"Opt_5",    Kind::Option,   kMode, 1440, 1440, 615,  255,  "5"},
    {"Opt_8",    Kind::Option,   kMode, 1440, 1800, 615,  255,  "8"},
    {"Opt_10",   Kind::Option,   kMode, 1440, 2160, 615,  255,  "10"},
    {"lblm1",    Kind::Label,    kMode, 150,  2880, 1695, 255,  QT_TRANSLATE_NOOP("Layout", "Mode for 1st section:"), kLegendBand},
    {"lblMode1", Kind::Label,    kMode, 1800, 2880, 375,  255,  "1", kModeValue, {}, kBoldFont, Align::Centre, kReadOnly},
    {"lblm5",    Kind::Label,    kMode, 150,  3240, 1695, 255,  QT_TRANSLATE_NOOP("Layout", "Divider for 5th section:"), kLegendBand, {}, {}, Align::Left, kHidden},
    {"lblMode5", Kind::Label,    kMode, 1800, 3240, 375,  255,  "1", kModeValue, {}, kBoldFont, Align::Centre, kHidden | kReadOnly},

    // In the JAM frame.
    {"lbl5h",     Kind::Label,    kJam, 480,  480,  1215, 255, QT_TRANSLATE_NOOP("Layout", "5th section")},
    {"Label1",    Kind::Label,    kJam, 2190, 480,  1215, 255, QT_TRANSLATE_NOOP("Layout", "4th section")},
    {"Label2",    Kind::Label,    kJam, 3900, 480,  1215, 255, QT_TRANSLATE_NOOP("Layout", "3rd section")},
    {"Label3",    Kind::Label,    kJam, 5610, 480,  1215, 255, QT_TRANSLATE_NOOP("Layout", "2nd section")},
    {"Label4",    Kind::Label,    kJam, 7320, 480,  1215, 255, QT_TRANSLATE_NOOP("Layout", "1st section")},
    {"Line1",     Kind::Line,     kJam, 480,  795,  7920, 0,   "", {}, kGreen},
    {"lblLSB",    Kind::Label,    kJam, 8450, 800,  375,  190, QT_TRANSLATE_NOOP("Layout", "LSB"), kBitMark, kGrey},
    {"lblMSB",    Kind::Label,    kJam, 8450, 2330, 375,  190, QT_TRANSLATE_NOOP("Layout", "MSB"), kBitMark, kGrey},
    {"Line2",     Kind::Line,     kJam, 480,  2505, 7920, 0,   "", {}, kGreen},
    {"lblSec5",   Kind::Label,    kJam, 500,  2620, 255,  255, "", {}, kSectionDigit, kBoldFont, Align::Centre, kReadOnly},
    {"lblSec4",   Kind::Label,    kJam, 2200, 2620, 255,  255, "", {}, kSectionDigit, kBoldFont, Align::Centre, kReadOnly},
    {"lblSec3",   Kind::Label,    kJam, 3920, 2620, 255,  255, "", {}, kSectionDigit, kBoldFont, Align::Centre, kReadOnly},
    {"lblSec2",   Kind::Label,    kJam, 5640, 2620, 255,  255, "", {}, kSectionDigit, kBoldFont, Align::Centre, kReadOnly},
    {"lblSec1",   Kind::Label,    kJam, 7360, 2620, 255,  255, "", {}, kSectionDigit, kBoldFont, Align::Centre, kReadOnly},
    {"lblcolor",  Kind::Label,    kJam, 480,  3000, 8175, 495, "", kLegendBand},
    {"ckLegend1", Kind::CheckBox, kJam, 1560, 3120, 3135, 315, QT_TRANSLATE_NOOP("Layout", "Checked = To HIGH level"), kLegendBand, {}, {}, Align::Left, kDisabled | kChecked},
    {"ckLegend0", Kind::CheckBox, kJam, 4560, 3120, 2895, 315, QT_TRANSLATE_NOOP("Layout", "Unchecked = To LOW level"), kLegendBand, {}, {}, Align::Left, kDisabled},
    {"ckJ_1",     Kind::CheckBox, kJam, 500,  960,  735,  255, "J1 (3)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_2",     Kind::CheckBox, kJam, 7360, 1320, 735,  255, "J2 (4)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_3",     Kind::CheckBox, kJam, 7360, 1680, 735,  255, "J3 (5)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_4",     Kind::CheckBox, kJam, 7360, 2040, 735,  255, "J4 (6)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_5",     Kind::CheckBox, kJam, 5640, 960,  1215, 255, "J5 (22)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_6",     Kind::CheckBox, kJam, 5640, 1320, 1215, 255, "J6 (21)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_7",     Kind::CheckBox, kJam, 5640, 1680, 1215, 255, "J7 (20)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_8",     Kind::CheckBox, kJam, 5640, 2040, 1215, 255, "J8 (19)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_9",     Kind::CheckBox, kJam, 3920, 960,  1215, 255, "J9 (18)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_10",    Kind::CheckBox, kJam, 3920, 1320, 1215, 255, "J10 (17)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_11",    Kind::CheckBox, kJam, 3920, 1680, 1215, 255, "J11 (16)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_12",    Kind::CheckBox, kJam, 3920, 2040, 1215, 255, "J12 (15)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_13",    Kind::CheckBox, kJam, 2200, 960,  1215, 255, "J13 (10)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_14",    Kind::CheckBox, kJam, 2200, 1320, 1215, 255, "J14 (9)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_15",    Kind::CheckBox, kJam, 2200, 1680, 1215, 255, "J15 (8)", {}, kBlack, {}, Align::Left, kReadOnly},
    {"ckJ_16",    Kind::CheckBox, kJam, 2200, 2040, 1215, 255, "J16 (7)", {}, kBlack, {}, Align::Left, kReadOnly},
};
// clang-format on

constexpr AccessibleName kAccessibleNames[] = {
    {"txtDivideByN", QT_TRANSLATE_NOOP("Layout", "Divide by N")},
    {"ckK_1", "Ka"},
    {"ckK_2", "Kb"},
    {"ckK_3", "Kc"},
    {"Opt_2", QT_TRANSLATE_NOOP("Layout", "Mode 2")},
    {"Opt_4", QT_TRANSLATE_NOOP("Layout", "Mode 4")},
    {"Opt_5", QT_TRANSLATE_NOOP("Layout", "Mode 5")},
    {"Opt_8", QT_TRANSLATE_NOOP("Layout", "Mode 8")},
    {"Opt_10", QT_TRANSLATE_NOOP("Layout", "Mode 10")},
    {"Line3", QT_TRANSLATE_NOOP("Layout", "Separator between the K inputs and the modes")},
    {"Line1", QT_TRANSLATE_NOOP("Layout", "Top of the jam inputs, least significant bit")},
    {"Line2", QT_TRANSLATE_NOOP("Layout", "Bottom of the jam inputs, most significant bit")},
    {"lblcolor", QT_TRANSLATE_NOOP("Layout", "Legend")},
};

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

// The entry first, then the K boxes and the mode options; the jam boxes never take the focus.
constexpr const char* kTabOrder[] = {"txtDivideByN", "ckK_1", "ckK_2", "ckK_3", "Opt_2",
                                     "Opt_4",        "Opt_5", "Opt_8", "Opt_10"};

// The fields in the order the dialog's rules number them, then the choices, Cancel last. Use N
// in mode, shown only while the window's mode cannot take N, stands before Use N on screen but
// comes after it here: Use N stays the first choice.
constexpr const char* kFrequencyTabOrder[] = {"txtChannel",  "txtReference", "txtPrescaler",
                                              "txtOffset",   "cmdUseN",      "cmdUseNInMode",
                                              "cmdUseLower", "cmdUseUpper",  "cmdCancel"};

// The title and fraJAM both end at 11895 twips (360 + 11535 and 2880 + 9015), which leaves 360 on
// the right as on the left. The frames end at 2280 + 3735 = 6015 of the 6480 in height. kControls
// is also the table that controls and control read, so a changed row reaches the form and the
// lookups alike.
constexpr Form kSettingsWindow{
    "frmSettings", QT_TRANSLATE_NOOP("Layout", "Corvell settings v. 1.0"),
    12255,         6480,
    kControls,     kAccessibleNames,
    kTabOrder};

// Some button captions change while the dialog is open: cmdUseNInMode starts hidden and blank, and
// cmdUseLower can become "Use lower N in mode 8". Their widths, 1680 and 2040 twips, therefore
// have to hold more than the captions in the table show, in the translations too.
constexpr Form kFrequencyDialog{"dlgFrequency",
                                QT_TRANSLATE_NOOP("Layout", "N from frequency"),
                                7200,
                                5880,
                                kFrequencyControls,
                                kFrequencyNames,
                                kFrequencyTabOrder};

// clang-format off
// Three columns above the table: the loop, the image, the list. Each field's caption names the
// console tool's option it stands for, as the plan's messages do.
constexpr Control kPlanControls[] = {
    {"lblReference",  Kind::Label,  nullptr, 240,  285,  2250, 255, QT_TRANSLATE_NOOP("Layout", "Reference (--ref):"), {}, {}, {}, Align::Right},
    {"txtReference",  Kind::Entry,  nullptr, 2550, 240,  1800, 330, "", {}, kRed, kOutputFont},
    {"lblPrescaler",  Kind::Label,  nullptr, 240,  705,  2250, 255, QT_TRANSLATE_NOOP("Layout", "Prescaler (--prescaler):"), {}, {}, {}, Align::Right},
    {"txtPrescaler",  Kind::Entry,  nullptr, 2550, 660,  1800, 330, "", {}, kRed, kOutputFont},
    {"lblOffset",     Kind::Label,  nullptr, 240,  1125, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Receive offset (--offset):"), {}, {}, {}, Align::Right},
    {"txtOffset",     Kind::Entry,  nullptr, 2550, 1080, 1800, 330, "", {}, kRed, kOutputFont},
    {"lblTxOffset",   Kind::Label,  nullptr, 240,  1545, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Transmit offset (--tx-offset):"), {}, {}, {}, Align::Right},
    {"txtTxOffset",   Kind::Entry,  nullptr, 2550, 1500, 1800, 330, "", {}, kRed, kOutputFont},
    {"lblShift",      Kind::Label,  nullptr, 240,  1965, 2250, 255, QT_TRANSLATE_NOOP("Layout", "Shift (--shift):"), {}, {}, {}, Align::Right},
    {"txtShift",      Kind::Entry,  nullptr, 2550, 1920, 1800, 330, "", {}, kRed, kOutputFont},
    {"lblFieldHelp",  Kind::Label,  nullptr, 240,  2385, 4110, 495, QT_TRANSLATE_NOOP("Layout", "As 145.5M, 12.5kHz or 5000; offsets and the shift may take a sign, as -600k"), {}, kGrey, {}, Align::Left, kWrap},
    {"lblFormat",     Kind::Label,  nullptr, 4650, 285,  2025, 255, QT_TRANSLATE_NOOP("Layout", "Format (--format):"), {}, {}, {}, Align::Right},
    {"cboFormat",     Kind::Choice, nullptr, 6750, 240,  1950, 330},
    {"lblByte",       Kind::Label,  nullptr, 4650, 705,  2025, 255, QT_TRANSLATE_NOOP("Layout", "Byte (--byte):"), {}, {}, {}, Align::Right},
    {"cboByte",       Kind::Choice, nullptr, 6750, 660,  1950, 330},
    {"lblAddress",    Kind::Label,  nullptr, 4650, 1125, 2025, 255, QT_TRANSLATE_NOOP("Layout", "Address (--address):"), {}, {}, {}, Align::Right},
    {"cboAddress",    Kind::Choice, nullptr, 6750, 1080, 1950, 330},
    {"lblTxLine",     Kind::Label,  nullptr, 4650, 1545, 2025, 255, QT_TRANSLATE_NOOP("Layout", "Transmit line (--tx-line):"), {}, {}, {}, Align::Right},
    {"txtTxLine",     Kind::Entry,  nullptr, 6750, 1500, 1950, 330, "", {}, kRed, kOutputFont},
    {"lblFill",       Kind::Label,  nullptr, 4650, 1965, 2025, 255, QT_TRANSLATE_NOOP("Layout", "Fill (--fill):"), {}, {}, {}, Align::Right},
    {"txtFill",       Kind::Entry,  nullptr, 6750, 1920, 1950, 330, "", {}, kRed, kOutputFont},
    {"lblSize",       Kind::Label,  nullptr, 4650, 2385, 2025, 255, QT_TRANSLATE_NOOP("Layout", "Size (--size):"), {}, {}, {}, Align::Right},
    {"txtSize",       Kind::Entry,  nullptr, 6750, 2340, 1950, 330, "", {}, kRed, kOutputFont},
    {"chkInvert",     Kind::CheckBox, nullptr, 6750, 2760, 1950, 255, QT_TRANSLATE_NOOP("Layout", "Invert (--invert)")},
    {"lblChannels",   Kind::Label,  nullptr, 9000, 285,  2460, 255, QT_TRANSLATE_NOOP("Layout", "Channels (--channels):")},
    {"txtChannels",   Kind::TextArea, nullptr, 9000, 570, 2460, 2250, "", {}, {}, kOutputFont},
    {"cmdImport",     Kind::Button, nullptr, 9000, 2910, 1170, 375, QT_TRANSLATE_NOOP("Layout", "Import…")},
    {"cmdOpenImage",  Kind::Button, nullptr, 10290, 2910, 1170, 375, QT_TRANSLATE_NOOP("Layout", "Open image…")},
    {"lblFirstChannel", Kind::Label, nullptr, 240, 3465, 2250, 255, QT_TRANSLATE_NOOP("Layout", "First channel (--first-channel):"), {}, {}, {}, Align::Right},
    {"txtFirstChannel", Kind::Entry, nullptr, 2550, 3420, 1800, 330, "", {}, kRed, kOutputFont},
    {"chkNearest",    Kind::CheckBox, nullptr, 4650, 3465, 1950, 255, QT_TRANSLATE_NOOP("Layout", "Nearest (--nearest)")},
    {"chkSkipUnfit",  Kind::CheckBox, nullptr, 6750, 3465, 4710, 255, QT_TRANSLATE_NOOP("Layout", "Skip the channels that do not fit (--skip-unfit)")},
    {"grdPlan",       Kind::Grid,   nullptr, 240,  3840, 11220, 3840},
    {"lblResult",     Kind::Label,  nullptr, 240,  7800, 11220, 495, "", kLegendBand, {}, kBoldFont, Align::Left, kBorder | kWrap},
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
    {"grdPlan", QT_TRANSLATE_NOOP("Layout", "Channel plan")},
};

// The loop, then the image, then the list and its table, the saves last.
constexpr const char* kPlanTabOrder[] = {
    "txtReference", "txtPrescaler", "txtOffset", "txtTxOffset",  "txtShift",    "cboFormat",
    "cboByte",      "cboAddress",   "txtTxLine", "txtFill",      "txtSize",     "chkInvert",
    "txtChannels",  "cmdImport",    "cmdOpenImage", "txtFirstChannel", "chkNearest", "chkSkipUnfit",
    "grdPlan",      "cmdSaveImage", "cmdSaveTable"};

// Names such as txtReference, txtOffset and lblResult stand in kFrequencyControls as well: a name
// is unique within its form, not across forms, so a search has to know which form it is in. The
// grid sets the width, ending at 240 + 11220 = 11460 with 240 left over.
constexpr Form kPlanDialog{"dlgPlan",     QT_TRANSLATE_NOOP("Layout", "Channel plan"),
                           11700,         8940,
                           kPlanControls, kPlanNames,
                           kPlanTabOrder};

// Rows are matched to kPlanControls by name, so a control renamed there has to be renamed here.
// The grid ends at 3840 + 3840 = 7680 twips, with lblResult at 7800 and the save buttons at 8400
// below it; their rows have to stay in step with the grid's, or a taller grid would run over them.
constexpr Growth kPlanGrowth[] = {
    {"lblChannels", 0, 0, 1, 0}, {"txtChannels", 0, 0, 1, 0},  {"grdPlan", 0, 0, 1, 1},
    {"lblResult", 0, 1, 1, 0},   {"cmdSaveImage", 1, 1, 0, 0}, {"cmdSaveTable", 1, 1, 0, 0},
};

// In Qt an ampersand marks the letter that picks a menu item, here F and L, the same letters as in
// the two shortcuts. The ampersand is part of the text the translators' entry is looked up by, so
// moving it in the table without updating the translations loses them.
constexpr MenuAction kEntryMenu[] = {
    {"copyWiring", QT_TRANSLATE_NOOP("Layout", "Copy wiring"), {true, true, false, 'C'}},
    {"nFromFrequency",
     QT_TRANSLATE_NOOP("Layout", "N from &frequency…"),
     {true, true, false, 'F'},
     true},
    {"channelPlan", QT_TRANSLATE_NOOP("Layout", "Channel p&lan…"), {true, true, false, 'L'}, true},
};

// Liberation Sans and Arimo share their letter widths with Arial; DejaVu Sans is wider, so
// captions set in it need more room.
constexpr const char* kForSansSerif[] = {"Liberation Sans", "Arimo", "DejaVu Sans"};
// DejaVu Sans grew out of Bitstream Vera Sans, and both are broad faces like Verdana, so figures
// take up about the room the output boxes were given.
constexpr const char* kForVerdana[] = {"DejaVu Sans", "Bitstream Vera Sans"};
// Carlito has the letter widths of Calibri, so the title keeps its length when it stands in.
constexpr const char* kForCalibri[] = {"Carlito"};

// The first member has to match a font's family name letter for letter. MS Sans Serif is listed
// although no font defined in this file names it.
constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", kForSansSerif},
    {"Verdana", kForVerdana},
    {"Calibri", kForCalibri},
};

} // namespace

// The nearest whole pixel, half a pixel away from zero, in whole numbers.
int pixels(int twips) {
    // The sign follows the number because integer division drops the fraction towards zero; adding
    // a positive half to a negative number would round it the wrong way.
    const int half = twips < 0 ? -kTwipsPerPixel : kTwipsPerPixel;
    // Both sides are doubled so that half a pixel stays whole even when kTwipsPerPixel is odd.
    // With 15 twips to the pixel, 1480 gives (2960 + 15) / 30 = 99 and 1400 gives (2800 + 15) / 30
    // = 93, while -1480 gives (-2960 - 15) / 30 = -99.
    return (2 * twips + half) / (2 * kTwipsPerPixel);
}

// The place is relative to the control's container, whose own position is not added. The four
// numbers are rounded one by one, so a right or bottom edge can differ by a pixel from that edge
// rounded on its own.
PixelRect pixelGeometry(const Control& c) {
    // A line's row has 0 for its width or its height, which would make an empty rectangle. The
    // extra pixel goes on both, so with 15 twips to the pixel Line3, 0 by 2040, becomes 1 by 137
    // and Line1, 7920 by 0, becomes 529 by 1.
    const int thickness = c.kind == Kind::Line ? 1 : 0;
    return {pixels(c.left), pixels(c.top), pixels(c.width) + thickness,
            pixels(c.height) + thickness};
}

// Takes 72 points and 96 pixels to the inch, the same for every screen: 24 points give 32 pixels,
// 12 give 16 and 8.25 give 11.
int pixelSize(const Font& f) {
    // Rounded, not cut off, so that a product landing a hair under a whole number does not lose a
    // pixel.
    return static_cast<int>(std::lround(f.points * 96.0 / 72.0));
}

// Gives the names the tables use for numbered controls: "ckJ" and 10 make "ckJ_10". The index is
// neither checked nor padded, so one outside the table gives a name that control stops the program
// on.
std::string elementName(std::string_view array, int index) {
    return std::string(array) + '_' + std::to_string(index);
}

// The section digits have no underscore in their names, so elementName does not fit them. Sections
// count from 1 at the right of the JAM frame to 5 at its left.
std::string sectionDigitName(int section) {
    return "lblSec" + std::to_string(section);
}

// The modifiers come in one fixed order, so equal shortcuts read the same wherever they are shown:
// ctrl and shift with the key C give "Ctrl+Shift+C". The words are not marked for translation.
std::string shortcutText(const Shortcut& shortcut) {
    std::string text;
    text += shortcut.ctrl ? "Ctrl+" : "";
    text += shortcut.shift ? "Shift+" : "";
    text += shortcut.alt ? "Alt+" : "";
    // With no modifier set, the text is the key alone.
    return text + shortcut.key;
}

// Names the controls that show the result for the current N: the two values first, then the
// section digits, then the jam boxes. lblMode1 and the lblK_ labels are read-only too but are not
// in the list.
std::span<const std::string> wiringOutputs() {
    // Built once, on the first call, and kept for the rest of the run. It has to be static, since
    // the span returned only points into it and would dangle over a local vector.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"txtPreset", "txtReminder"};
        // Sections are numbered from 1, so the loop runs up to and including the size of
        // kSectionLeft: with five entries it adds lblSec1 to lblSec5.
        for (int s = 1; s <= static_cast<int>(kSectionLeft.size()); ++s) {
            all.push_back(sectionDigitName(s));
        }
        // Here j is a position counted from 0, unlike the section number above; element turns it
        // into the box's name.
        for (std::size_t j = 0; j < static_cast<std::size_t>(kJamBoxes.count); ++j) {
            all.push_back(kJamBoxes.element(j));
        }
        return all;
    }();
    // Callers get a read-only view and must not expect it to change later, as nothing adds to the
    // vector after it is built.
    return names;
}

// The actions come in the order of kEntryMenu, the plain copy first and the two that open a dialog
// after it.
std::span<const MenuAction> entryMenu() {
    return kEntryMenu;
}

const Form& settingsWindow() {
    return kSettingsWindow;
}

// Frames come before the controls they hold, so a caller that creates controls in this order has
// the container ready when a row names it. New rows have to keep to that.
std::span<const Control> controls() {
    return kControls;
}

// Searches the settings window alone: a dialog's name such as "txtChannel" stops the program here.
// The reference points into the constant table and stays valid for the whole run.
const Control& control(std::string_view name) {
    // With a string_view on one side the comparison is of the characters, not of addresses, so
    // names put together by elementName match the table's literals. The search goes row by row and
    // takes the first match.
    const auto* found = std::find_if(std::begin(kControls), std::end(kControls),
                                     [name](const Control& c) { return name == c.name; });
    // A wrong name is a mistake in the program, not in what a user typed, so there is no empty
    // result for callers to check.
    if (found == std::end(kControls)) {
        const std::string message =
            "corvell: the layout has no control named " + std::string(name) + "\n";
        // Written at once, unbuffered: the program stops on the next line.
        [[maybe_unused]] const auto written =
            ::write(STDERR_FILENO, message.data(), message.size());
        // Does not return, so the line that follows it out of the block is reached only with a row
        // found. Without it the end of the table would be read as a control.
        std::abort();
    }
    return *found;
}

// Its controls are not in the table that control searches, so a caller finds them through the
// form.
const Form& frequencyDialog() {
    return kFrequencyDialog;
}

// How the dialog's controls grow is not part of the form: a view that lets it be resized takes
// planGrowth as well and joins the two by name.
const Form& planDialog() {
    return kPlanDialog;
}

// Most of the dialog's controls have no row, among them the loop's and the image's fields, so a
// name that is not found here is an ordinary case and not an error.
std::span<const Growth> planGrowth() {
    return kPlanGrowth;
}

// Hands out the whole table without looking at which fonts are installed; choosing among the
// substitutes is left to the caller.
std::span<const StandIn> standIns() {
    return kStandIns;
}

} // namespace corvell::layout
