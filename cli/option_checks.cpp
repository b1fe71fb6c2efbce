#include "cli/option_checks.h"

#include "plan/settings.h"

#include <string>
#include <string_view>

namespace corvell::cli {
namespace {

using plan::kSettings;
using plan::SettingNeeds;
using plan::SettingRow;

// The options that only mean something beside another one, refused without it.
std::optional<Failure> goesWith(const Words& words, SettingNeeds needs, bool present,
                                std::string_view with) {
    for (const SettingRow& row : kSettings) {
        if (row.needs == needs && words.has(row.option) && !present) {
            return usage(std::string(row.option) + " goes with " + std::string(with));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Failure> checkModeOptions(const Words& words) {
    if (words.has("--mode") && words.has("--k")) {
        return usage("give --mode or --k, not both");
    }
    return std::nullopt;
}

std::optional<Failure> checkImageOptions(const Words& words, Format format) {
    return goesWith(words, SettingNeeds::Image, plan::isImage(format),
                    "--format ihex, srec or bin");
}

std::optional<Failure> checkLoopOptions(const Words& words) {
    const bool withRef = words.has("--ref");
    if (std::optional<Failure> failure = goesWith(words, SettingNeeds::Ref, withRef, "--ref")) {
        return failure;
    }
    if (!withRef) {
        return std::nullopt;
    }
    for (const std::string_view option :
         {"--nearest", "--shift", "--tx-offset", "--channels", "--skip-unfit"}) {
        if (words.has(option) && words.has("--from-n")) {
            return usage(std::string(option) + " goes with channel frequencies, not with --from-n");
        }
    }
    return std::nullopt;
}

std::optional<Failure> checkFirstChannel(const Words& words, const Request& request) {
    if (words.has("--first-channel") && !request.loop && !plan::isImage(request.format)) {
        return usage("--first-channel goes with --ref or --format ihex, srec or bin");
    }
    return std::nullopt;
}

} // namespace corvell::cli
