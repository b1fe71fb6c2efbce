/*
 * Refuses options that cannot stand together, judging mostly by which were given and not by their
 * values. Two columns of the settings table carry most rules: goesWith follows a row's needs, and
 * excludedBeside follows a row's excludes. Each check returns a usage failure for the first
 * conflict it meets, or nothing, and changes neither the words nor the request.
 */
#include "cli/option_checks.h"

#include "plan/values.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvell::cli {
namespace {

using plan::kSettings;
using plan::Setting;
using plan::SettingNeeds;
using plan::SettingRow;

// The options that only mean something beside another one, refused without it.
std::optional<Failure> goesWith(const Words& words, SettingNeeds needs, bool present,
                                std::string_view with) {
    // The table's order, not the command line's, decides which of several stray options the
    // message names. When present is true the loop finds nothing to refuse.
    for (const SettingRow& row : kSettings) {
        if (row.needs == needs && words.has(row.option) && !present) {
            return usage(std::string(row.option) + " goes with " + std::string(with));
        }
    }
    return std::nullopt;
}

} // namespace

std::string optionOf(Setting setting) {
    return std::string(plan::settingRow(setting).option);
}

std::string formatsWriting(bool images) {
    std::vector<std::string> formats;
    // The index is used both as a Format value and as a place in kFormatWords, so the words must
    // stand in the order of the enum.
    for (std::size_t i = 0; i < std::size(plan::kFormatWords); ++i) {
        if (plan::isImage(static_cast<Format>(i)) == images) {
            formats.emplace_back(plan::kFormatWords[i]);
        }
    }
    return optionOf(Setting::Format) + ' ' + plan::listed(formats);
}

std::optional<Setting> excludedBeside(const Words& words, Setting setting) {
    if (words.has(setting)) {
        // Only the row of the setting passed in is consulted, so a caller must pass the one whose
        // row lists the others; the reverse question may find nothing.
        for (const Setting other : plan::settingRow(setting).excludes) {
            if (words.has(other)) {
                return other;
            }
        }
    }
    return std::nullopt;
}

std::optional<Failure> checkModeOptions(const Words& words) {
    if (const std::optional<Setting> other = excludedBeside(words, Setting::Mode)) {
        return usage("give " + optionOf(Setting::Mode) + " or " + optionOf(*other) + ", not both");
    }
    return std::nullopt;
}

// The format must be the one in force, default included, so it has to be read before this check.
std::optional<Failure> checkImageOptions(const Words& words, Format format) {
    return goesWith(words, SettingNeeds::Image, plan::isImage(format), formatsWriting(true));
}

std::optional<Failure> checkLoopOptions(const Words& words) {
    // The chooser takes the channels and the loop's other figures as a plan does, and finds the
    // reference itself.
    const bool chooses = words.has(Setting::ChooseLoop);
    if (const std::optional<Setting> other = excludedBeside(words, Setting::ChooseLoop)) {
        return usage(optionOf(*other) + " goes with a plan, not with " +
                     optionOf(Setting::ChooseLoop) + ", which finds the loop");
    }
    if (std::optional<Failure> failure =
            goesWith(words, SettingNeeds::Chooser, chooses, optionOf(Setting::ChooseLoop))) {
        return failure;
    }
    // The chooser counts as a reference here, so options whose row needs Ref are accepted beside
    // --choose-loop even without --ref.
    const bool withRef = words.has(Setting::Reference) || chooses;
    if (std::optional<Failure> failure =
            goesWith(words, SettingNeeds::Ref, withRef, optionOf(Setting::Reference))) {
        return failure;
    }
    if (!withRef) {
        return std::nullopt;
    }
    // A limit on the nearer N's error only means something where the nearer N is taken.
    if (words.has(Setting::MaxError) && !words.has(Setting::Nearest)) {
        return usage(optionOf(Setting::MaxError) + " goes with " + optionOf(Setting::Nearest));
    }
    // This is reached only with a reference or the chooser; a command line with neither has
    // returned above.
    if (const std::optional<Setting> other = excludedBeside(words, Setting::FromN)) {
        return usage(optionOf(*other) + " goes with channel frequencies, not with " +
                     optionOf(Setting::FromN));
    }
    return std::nullopt;
}

std::optional<Failure> checkFirstChannel(const Words& words, const Request& request) {
    // The loop and the format must already be in the request. Either one is enough: csv without a
    // loop is refused, while ihex without a loop passes.
    if (words.has(Setting::FirstChannel) && !request.loop && !plan::isImage(request.format)) {
        return usage(optionOf(Setting::FirstChannel) + " goes with " +
                     optionOf(Setting::Reference) + " or " + formatsWriting(true));
    }
    return std::nullopt;
}

} // namespace corvell::cli
