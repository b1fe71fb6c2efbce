// The channel plan's settings, one table: each setting's console option, what --help says of it,
// the window's control that holds it, the caption a message names it by there, what an empty field
// or a missing option means, the words it takes, the choices of a drop-down list, and the settings
// it excludes. The console tool reads its command line, writes --help and words its refusals and
// its checks of what goes together from it; the plan window and the page take their fields'
// controls, first texts, lists and the options their tooltips name from it; the completion is
// written from it at build time and the manual checked against it.
#pragma once

#include "core/loop_choice.h"
#include "core/loop_plan.h"
#include "core/translatable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvell::plan {

enum class Setting : std::size_t {
    Mode,
    K,
    Format,
    Reference,
    Prescaler,
    Offset,
    Shift,
    TxOffset,
    Channels,
    FromImage,
    Compare,
    FindSettings,
    Nearest,
    MaxError,
    FromN,
    FirstChannel,
    SkipUnfit,
    ChooseLoop,
    MaxInput,
    Crystal,
    RefDivider,
    All,
    Output,
    Help,
    Version,
    Byte,
    Address,
    Invert,
    Fill,
    Size,
    TxLine,
};

enum class SettingKind {
    Value,   // --mode 10 or --mode=10
    Flag,    // --nearest, alone
    Help,    // --help, alone: the usage is printed whatever else the command line holds
    Version, // --version, the same for the version
};

// What a setting only means something beside.
enum class SettingNeeds {
    Nothing,
    Ref,     // the loop's reference
    Image,   // an image format; listed under the EPROM image options
    Chooser, // --choose-loop
};

// The words an option takes, each standing for the value at its place: the modes of kModeRows and
// their levels of Ka Kb Kc, the formats and the image's byte lanes and addressings in the order of
// their enums (a byte lane after the whole word, which is the option left out).
inline constexpr const char* kModeWords[] = {"2", "4", "5", "8", "10"};
inline constexpr const char* kKWords[] = {"111", "011", "101", "001", "110"};
inline constexpr const char* kFormatWords[] = {"text", "csv",  "json", "hex",
                                               "ihex", "srec", "bin",  "svg"};
inline constexpr const char* kByteWords[] = {"low", "high"};
inline constexpr const char* kAddressWords[] = {"binary", "bcd"};

// What an option given beside a setting refuses.
inline constexpr Setting kModeExcludes[] = {Setting::K};
inline constexpr Setting kFromNExcludes[] = {Setting::Nearest, Setting::Shift, Setting::TxOffset,
                                             Setting::Channels, Setting::SkipUnfit};
inline constexpr Setting kChooseLoopExcludes[] = {
    Setting::Reference, Setting::FromImage, Setting::FromN, Setting::Nearest, Setting::SkipUnfit};
inline constexpr Setting kFromImageExcludes[] = {Setting::Channels, Setting::FromN, Setting::Shift,
                                                 Setting::Nearest, Setting::FirstChannel};
// Each side is a file of its own, a list planned as a whole or an image of whole jam words.
// The settings it finds, and what only a plan or a table of channels would take.
inline constexpr Setting kFindSettingsExcludes[] = {
    Setting::Mode, Setting::K,      Setting::Invert,    Setting::Address,  Setting::TxLine,
    Setting::Byte, Setting::Format, Setting::Reference, Setting::SkipUnfit};
inline constexpr Setting kCompareExcludes[] = {Setting::Channels,  Setting::FromImage,
                                               Setting::FromN,     Setting::ChooseLoop,
                                               Setting::SkipUnfit, Setting::Byte};

// An item of a drop-down list: its caption, the option's value it stands for (empty: the option
// left out, its default), for an image format the file name's suffix, and the context its caption
// is translated in.
struct Choice {
    const char* caption;
    const char* value;
    const char* suffix = "";
    const char* context = "Layout";
};

// The plan window's lists. Captions are read as the layout's are, in its context, but for the
// addressing's: its "Binary" (the channel number as it is) is not the image format's (raw bytes),
// and a translator tells them apart by their contexts.
inline constexpr Choice kFormatChoices[] = {
    {QT_TRANSLATE_NOOP("Layout", "Intel HEX"), kFormatWords[4], "hex"},
    {QT_TRANSLATE_NOOP("Layout", "S-record"), kFormatWords[5], "srec"},
    {QT_TRANSLATE_NOOP("Layout", "Binary"), kFormatWords[6], "bin"},
};
inline constexpr Choice kByteChoices[] = {{QT_TRANSLATE_NOOP("Layout", "Word"), ""},
                                          {QT_TRANSLATE_NOOP("Layout", "Low"), kByteWords[0]},
                                          {QT_TRANSLATE_NOOP("Layout", "High"), kByteWords[1]}};
inline constexpr Choice kAddressChoices[] = {
    {QT_TRANSLATE_NOOP("Addressing", "Binary"), kAddressWords[0], "", "Addressing"},
    {QT_TRANSLATE_NOOP("Addressing", "BCD"), kAddressWords[1], "", "Addressing"}};

struct SettingRow {
    Setting setting;
    std::string_view option;
    SettingKind kind;
    SettingNeeds needs;
    std::string_view value; // what --help calls the value; empty for an option given alone
    // What it does, a line of --help each, after the name: {values} stands for its words, the
    // default marked, {default} for what a missing option means, marked so, and {largest} for the
    // largest value it takes.
    std::string_view help;
    const char* control = nullptr; // the plan window's control; none for the console's own
    const char* caption = nullptr; // how the window's messages name it
    const char* empty = "";        // what an empty field or a missing option means
    std::span<const Choice> choices{};
    std::span<const char* const> words{}; // every value it takes, where they are few
    std::span<const Setting> excludes{};  // refused beside it
    std::int64_t largest = 0;             // the largest value it takes, where --help names it
};

// In the order --help lists them.
// clang-format off
inline constexpr std::array<SettingRow, 31> kSettings{{
    {Setting::Mode, "--mode", SettingKind::Value, SettingNeeds::Nothing, "M",
     "the first section's mode: {values}", nullptr, nullptr, "2", {}, kModeWords, kModeExcludes},
    {Setting::K, "--k", SettingKind::Value, SettingNeeds::Nothing, "LLL",
     "the mode set by the levels of Ka, Kb and Kc instead,\n"
     "such as 110 for mode 10 (Ka high, Kb high, Kc low)", nullptr, nullptr, "", {}, kKWords},
    {Setting::Format, "--format", SettingKind::Value, SettingNeeds::Nothing, "FORMAT",
     "{values}",
     "cboFormat", QT_TRANSLATE_NOOP("Layout", "Format"), "text", kFormatChoices, kFormatWords},
    {Setting::Reference, "--ref", SettingKind::Value, SettingNeeds::Nothing, "F",
     "the loop's reference (comparison) frequency; a fraction such as\n"
     "25000/3Hz where it is no whole number of microhertz",
     "txtReference", QT_TRANSLATE_NOOP("Layout", "Reference")},
    {Setting::Prescaler, "--prescaler", SettingKind::Value, SettingNeeds::Ref, "P",
     "with --ref: the prescaler in front of the counter, {default}\n"
     "to {largest}",
     "txtPrescaler", QT_TRANSLATE_NOOP("Layout", "Prescaler"), kNoPrescaler, {}, {}, {},
     kLargestPrescaler},
    {Setting::Offset, "--offset", SettingKind::Value, SettingNeeds::Ref, "F",
     "with --ref: VCO minus channel, signed (-10.7M for low-side\n"
     "injection), {default}",
     "txtOffset", QT_TRANSLATE_NOOP("Layout", "Receive offset"), kNoOffset},
    {Setting::Shift, "--shift", SettingKind::Value, SettingNeeds::Ref, "F",
     "with --ref: every channel of the arguments or of a plain list\n"
     "transmits F away from its receive frequency, signed (-600k)",
     "txtShift", QT_TRANSLATE_NOOP("Layout", "Shift")},
    {Setting::TxOffset, "--tx-offset", SettingKind::Value, SettingNeeds::Ref, "F",
     "with --ref: VCO minus transmit frequency, signed, {default}\n"
     "(the VCO on the transmit frequency)",
     "txtTxOffset", QT_TRANSLATE_NOOP("Layout", "Transmit offset"), kNoOffset},
    {Setting::Channels, "--channels", SettingKind::Value, SettingNeeds::Ref, "FILE",
     "with --ref: the channels of a channel list (a memory CSV, a\n"
     "receive/transmit CSV or a plain list; - for standard input)\n"
     "instead of arguments",
     "txtChannels", QT_TRANSLATE_NOOP("Layout", "Channels")},
    {Setting::FromImage, "--from-image", SettingKind::Value, SettingNeeds::Nothing, "IMAGE",
     "read back the channels an EPROM image holds (Intel HEX, S-records\n"
     "or binary; - for standard input), with the mode and the image\n"
     "options it was written with; with --ref as a memory CSV, else each\n"
     "channel's N. Given twice: the --byte low image, then the high one",
     nullptr, nullptr, "", {}, {}, kFromImageExcludes},
    {Setting::Compare, "--compare", SettingKind::Flag, SettingNeeds::Nothing, "",
     "the two operands A and B, each a channel list (planned into its\n"
     "image, with --ref) or an image (read back), compared channel by\n"
     "channel, in frequency with --ref, else in N; then the bytes that\n"
     "differ outside the channels' cells, and whether B burns over A\n"
     "without erasing. A loop option given twice: for A, then for B",
     nullptr, nullptr, "", {}, {}, kCompareExcludes},
    {Setting::FindSettings, "--find-settings", SettingKind::Flag, SettingNeeds::Nothing, "",
     "with --from-image: every mode, inversion, addressing and transmit\n"
     "line under which every cell of the image reads, the likeliest\n"
     "channel table first, each with its channels, N range and whether\n"
     "it has a transmit bank",
     nullptr, nullptr, "", {}, {}, kFindSettingsExcludes},
    {Setting::Nearest, "--nearest", SettingKind::Flag, SettingNeeds::Ref, "",
     "with --ref: a channel between two N takes the nearer (of two\n"
     "equally near, the lower), with its error; without it, refused",
     "chkNearest", QT_TRANSLATE_NOOP("Layout", "Nearest")},
    {Setting::MaxError, "--max-error", SettingKind::Value, SettingNeeds::Ref, "F",
     "with --nearest: the largest error a channel may be pulled by, a\n"
     "frequency (2.5k, 100Hz) or in ppm of the channel (5ppm); a channel\n"
     "whose nearer N is further off is refused",
     "txtMaxError", QT_TRANSLATE_NOOP("Layout", "Largest error")},
    {Setting::FromN, "--from-n", SettingKind::Flag, SettingNeeds::Ref, "",
     "with --ref: the arguments are N and FROM-TO, each row with the\n"
     "channel frequency that N gives", nullptr, nullptr, "", {}, {}, kFromNExcludes},
    {Setting::FirstChannel, "--first-channel", SettingKind::Value, SettingNeeds::Nothing, "C",
     "the first row's channel number, {default} up; the rows of\n"
     "all arguments are numbered on from it (not for a list that numbers\n"
     "its channels itself)",
     "txtFirstChannel", QT_TRANSLATE_NOOP("Layout", "First channel"), "0"},
    {Setting::SkipUnfit, "--skip-unfit", SettingKind::Flag, SettingNeeds::Ref, "",
     "with --ref: the channels the chip cannot take, and the lines of a\n"
     "list that do not read, are left out and named on standard error,\n"
     "and the rest written (exit status 4)",
     "chkSkipUnfit", QT_TRANSLATE_NOOP("Layout", "Skip the channels that do not fit")},
    {Setting::ChooseLoop, "--choose-loop", SettingKind::Flag, SettingNeeds::Nothing, "",
     "instead of a plan, every loop that takes every channel: reference,\n"
     "prescaler, the modes that take it and its N, the largest reference\n"
     "first; with the channels, --offset, --tx-offset and --shift as a\n"
     "plan takes them, each --offset and --prescaler given a candidate\n"
     "(without --prescaler: {usual})", nullptr, nullptr, "", {}, {}, kChooseLoopExcludes},
    {Setting::MaxInput, "--max-input", SettingKind::Value, SettingNeeds::Chooser, "F",
     "with --choose-loop: the counter's top input frequency; only the\n"
     "prescalers that bring every VCO to it or below"},
    {Setting::Crystal, "--crystal", SettingKind::Value, SettingNeeds::Chooser, "F",
     "with --choose-loop: only references F / R, R whole from 1 to\n"
     "--ref-divider; repeat it for each crystal"},
    {Setting::RefDivider, "--ref-divider", SettingKind::Value, SettingNeeds::Chooser, "MAX",
     "with --crystal: the largest R, {default}", nullptr, nullptr, kUsualReferenceDividerText},
    {Setting::All, "--all", SettingKind::Flag, SettingNeeds::Chooser, "",
     "with --choose-loop: every loop, not only the first 20"},
    {Setting::Output, "--output", SettingKind::Value, SettingNeeds::Nothing, "FILE",
     "write to FILE (also -o FILE), replaced only once every byte is\n"
     "written: a refusal or a failed write leaves it as it was"},
    {Setting::Help, "--help", SettingKind::Help, SettingNeeds::Nothing, "", "this text"},
    {Setting::Version, "--version", SettingKind::Version, SettingNeeds::Nothing, "", "the version"},
    {Setting::Byte, "--byte", SettingKind::Value, SettingNeeds::Image, "low|high",
     "one byte per channel, J1-J8 (low) or J9-J16 (high), at the\n"
     "channel's address; without it, the 16-bit jam word at twice it",
     "cboByte", QT_TRANSLATE_NOOP("Layout", "Byte"), "", kByteChoices, kByteWords},
    {Setting::Address, "--address", SettingKind::Value, SettingNeeds::Image, "binary|bcd",
     "the channel number as it is (the default), or its decimal digits\n"
     "as the address (channel 23 at 0x23) for a BCD channel switch",
     "cboAddress", QT_TRANSLATE_NOOP("Layout", "Address"), "binary", kAddressChoices, kAddressWords},
    {Setting::Invert, "--invert", SettingKind::Flag, SettingNeeds::Image, "",
     "every data bit complemented, for jam inputs behind inverters",
     "chkInvert", QT_TRANSLATE_NOOP("Layout", "Invert")},
    {Setting::Fill, "--fill", SettingKind::Value, SettingNeeds::Image, "BYTE",
     "the byte at every address without a channel: {default}",
     "txtFill", QT_TRANSLATE_NOOP("Layout", "Fill"), "0xFF"},
    {Setting::Size, "--size", SettingKind::Value, SettingNeeds::Image, "BYTES",
     "the memory's size (2K, 8192, ...): the image covers 0 to BYTES-1,\n"
     "and a channel past it is refused; without it, up to the last channel",
     "txtSize", QT_TRANSLATE_NOOP("Layout", "Size")},
    {Setting::TxLine, "--tx-line", SettingKind::Value, SettingNeeds::Image, "K",
     "each transmit word at its receive word's address with address line\n"
     "AK high (A0 the lowest bit of the byte address); a plan that\n"
     "transmits needs it",
     "txtTxLine", QT_TRANSLATE_NOOP("Layout", "Transmit address line")},
}};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < kSettings.size(); ++i) {
            if (kSettings[i].setting != static_cast<Setting>(i)) {
                return false;
            }
        }
        return true;
    }(),
    "each setting's row stands at its own place");

constexpr const SettingRow& settingRow(Setting setting) {
    return kSettings[static_cast<std::size_t>(setting)];
}

// How a face names a setting in its advice: "--prescaler 4" on the command line, the field's
// caption in a window; nothing where that face offers no such setting, and the advice is left out.
using SettingNamer = std::optional<std::string> (*)(Setting setting, std::string_view value);

} // namespace corvell::plan
