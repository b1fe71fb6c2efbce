/*
 * Describes the settings window as constant tables and finds controls in them by name.
 * settingsWindow hands out the whole form, controls its rows, and control a single row, which ends
 * the program if the name is not in the table. sectionDigitName builds the name of a section's
 * digit label, and wiringOutputs uses it to list the names of the outputs: the two values, the
 * section digits and the jam boxes. That list is built on the first call and kept; everything else
 * is fixed at compile time, so no call has to come before another.
 */
#include "rules/settings_form.h"

#include "core/translatable.h"
#include "rules/form_look.h"
#include "rules/window_title.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace corvell::layout {
namespace {

using namespace look;

// The container of each row in the MODE frame, which must be spelled exactly as that frame's own
// row in kControls. A row with a container gives its place from the frame's corner, not the
// window's: lblK_1 at 120, 990 inside fraMODE at 360, 2280 stands at 480, 3270 on the window.
// Moving a frame therefore carries its controls along without touching their rows.
constexpr const char* kMode = "fraMODE";
// The same for the JAM frame, whose corner is at 2880, 2280: lblSec1 at 7360, 2620 in the frame
// stands at 10240, 4900 on the window.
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

// The entry first, then the K boxes and the mode options; the jam boxes never take the focus.
constexpr const char* kTabOrder[] = {"txtDivideByN", "ckK_1", "ckK_2", "ckK_3", "Opt_2",
                                     "Opt_4",        "Opt_5", "Opt_8", "Opt_10"};

// The width follows from the JAM frame: it starts at 2880 and is 9015 wide, so it ends at 11895,
// and 360 more, the same margin as on the left, makes 12255. The frames end at 6015 of the 6480 in
// height. The tab order names the controls the user works with; the read-only outputs are left
// out, so a new input has to be added there as well as in kControls.
constexpr Form kSettingsWindow{"frmSettings", kWindowTitle,     12255,    6480,
                               kControls,     kAccessibleNames, kTabOrder};

} // namespace

// Joins the prefix and the number without checking the range. The layout has lblSec1 to lblSec5,
// so 5 gives "lblSec5", while 0 or 6 gives a name that control() would stop the program on.
std::string sectionDigitName(int section) {
    return "lblSec" + std::to_string(section);
}

// The names come in a fixed order: the preset and reminder values, the section digits from section
// 1 up, then the jam boxes in the order kJamBoxes numbers them. Other read-only labels, such as
// lblMode1 and the K labels, are not among them.
std::span<const std::string> wiringOutputs() {
    // Static, because the span returned below only points at the strings: a local vector would be
    // gone when the function returns. The lambda runs once, on the first call, even if several
    // threads arrive together, and the const vector is not changed after that.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"txtPreset", "txtReminder"};
        // Sections count from 1, as the label names do, so the last one is included; the cast
        // keeps the comparison between signed numbers.
        for (int s = 1; s <= static_cast<int>(kSectionLeft.size()); ++s) {
            all.push_back(sectionDigitName(s));
        }
        // The boxes are asked for by an index from 0, unlike the sections above, so the loop stops
        // before the count.
        for (std::size_t j = 0; j < static_cast<std::size_t>(kJamBoxes.count); ++j) {
            all.push_back(kJamBoxes.element(j));
        }
        return all;
    }();
    return names;
}

const Form& settingsWindow() {
    return kSettingsWindow;
}

// Gives the rows in table order, those on the window first, then the MODE frame's, then the JAM
// frame's. Each frame's row comes before the rows it contains.
std::span<const Control> controls() {
    return kControls;
}

// Looks in this window's table alone: control("txtDivideByN") gives its row, while the channel
// plan's "txtChannels" stops the program. The name must match in full, with its case. The
// reference points into the constant table, so it stays valid.
const Control& control(std::string_view name) {
    // Comparing through string_view compares the characters, not the pointers, so a name built at
    // run time, as by sectionDigitName, is found as well as a literal.
    const auto* found = std::find_if(std::begin(kControls), std::end(kControls),
                                     [name](const Control& c) { return name == c.name; });
    // A wrong name is a mistake in the program, not in what the user typed, so there is no result
    // for it that a caller could test. Going on would dereference the end of the table.
    if (found == std::end(kControls)) {
        const std::string message =
            "corvell: the layout has no control named " + std::string(name) + "\n";
        // Written at once, unbuffered: the program stops on the next line.
        [[maybe_unused]] const auto written =
            ::write(STDERR_FILENO, message.data(), message.size());
        // Ends the program without running destructors, so this function returns only with a row
        // that was found.
        std::abort();
    }
    return *found;
}

} // namespace corvell::layout
