/*
 * Reads the options' values into the request in a fixed order, stopping at the first failure with
 * the earlier values already stored. readOptions runs one reader per group, and these pass each
 * value through readOption to the plan's settings table. The combination checks run inside the
 * readers, placed where the request already holds what they look at.
 */
#include "cli/option_values.h"

#include "cli/option_checks.h"
#include "plan/values.h"

#include <string_view>

namespace corvell::cli {

using plan::kSettings;
using plan::Setting;
using plan::SettingNeeds;
using plan::SettingRow;

std::optional<Failure> readOption(const Words& words, Setting setting, Request& request) {
    const SettingRow& row = plan::settingRow(setting);
    // An absent option is still read, as the row's empty text. A caller that wants the field left
    // alone must test words.has first.
    const std::string_view text = words.value(row.option).value_or(row.empty);
    if (const std::optional<plan::ValueProblem> problem =
            plan::readSetting(setting, text, request)) {
        return usage(plan::problemNamed(row.option, *problem));
    }
    return std::nullopt;
}

std::optional<Failure> readMode(const Words& words, Request& request) {
    if (std::optional<Failure> failure = checkModeOptions(words)) {
        return failure;
    }
    // With neither option given, Mode is read, so the mode still gets its default.
    return readOption(words, words.has(Setting::K) ? Setting::K : Setting::Mode, request);
}

std::optional<Failure> readImageOptions(const Words& words, Request& request) {
    for (const SettingRow& row : kSettings) {
        // Options not given are skipped, so their fields keep what the request held.
        if (row.needs == SettingNeeds::Image && words.has(row.option)) {
            if (std::optional<Failure> failure = readOption(words, row.setting, request)) {
                return failure;
            }
        }
    }
    return std::nullopt;
}

namespace {

std::optional<Failure> readFormat(const Words& words, Request& request) {
    if (std::optional<Failure> failure = readOption(words, Setting::Format, request)) {
        return failure;
    }
    // This has to follow the reading above, because the check judges the format now in the
    // request, whether typed or by default.
    return checkImageOptions(words, request.format);
}

} // namespace

std::optional<Failure> readLoopOptions(const Words& words, Request& request) {
    // The checks run even without --ref; otherwise a stray loop option would be dropped silently
    // by the return below.
    if (std::optional<Failure> failure = checkLoopOptions(words)) {
        return failure;
    }
    if (!words.has(Setting::Reference)) {
        return std::nullopt;
    }
    // The loop's figures take their defaults when not given; a shift is there only when given.
    for (const Setting setting :
         {Setting::Reference, Setting::Offset, Setting::TxOffset, Setting::Shift,
          Setting::Prescaler, Setting::Nearest, Setting::MaxError, Setting::SkipUnfit}) {
        const bool given = words.has(plan::settingRow(setting).option);
        // These four are read only when given. Offset, TxOffset and Prescaler are read either way,
        // and Reference is known to be given here.
        const bool optional = setting == Setting::Shift || setting == Setting::Nearest ||
                              setting == Setting::MaxError || setting == Setting::SkipUnfit;
        if (given || !optional) {
            if (std::optional<Failure> failure = readOption(words, setting, request)) {
                return failure;
            }
        }
    }
    return std::nullopt;
}

namespace {

std::optional<Failure> readFirstChannel(const Words& words, Request& request) {
    if (!words.has(Setting::FirstChannel)) {
        return std::nullopt;
    }
    // The check looks at the request's loop and format, which is why this reader comes last in
    // readOptions.
    if (std::optional<Failure> failure = checkFirstChannel(words, request)) {
        return failure;
    }
    return readOption(words, Setting::FirstChannel, request);
}

} // namespace

std::optional<Failure> readOptions(const Words& words, Request& request) {
    for (const auto read :
         {readMode, readFormat, readImageOptions, readLoopOptions, readFirstChannel}) {
        if (std::optional<Failure> failure = read(words, request)) {
            return failure;
        }
    }
    return std::nullopt;
}

} // namespace corvell::cli
