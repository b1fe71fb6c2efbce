// The console tool's arguments sorted into option values and operands by the plan's settings
// table: the only place argv is read.
#pragma once

#include "cli/command_line.h"
#include "plan/settings.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace corvell::cli {

// -o FILE is --output FILE, as compilers and archivers spell it.
inline constexpr std::string_view kShortOutput = "-o";

// The command line sorted: each option's value (a later one replaces an earlier one, and every
// one is kept in order for an option that may come twice), the options given alone, and the
// operands in order.
struct Words {
    std::map<std::string_view, std::string_view> values;
    std::map<std::string_view, std::vector<std::string_view>> every;
    std::set<std::string_view> flags;
    std::vector<std::string_view> operands;

    [[nodiscard]] std::optional<std::string_view> value(std::string_view option) const {
        const auto found = values.find(option);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    [[nodiscard]] bool has(std::string_view option) const {
        return values.contains(option) || flags.contains(option);
    }
    // The same for a setting, by the option its row names.
    [[nodiscard]] std::optional<std::string_view> value(plan::Setting setting) const {
        return value(plan::settingRow(setting).option);
    }
    [[nodiscard]] bool has(plan::Setting setting) const {
        return has(plan::settingRow(setting).option);
    }
};

// The arguments after the program's name, sorted; --help or --version as soon as it comes, or why
// an option cannot be read.
std::variant<Words, Info, Failure> sortArguments(std::span<const char* const> args);

} // namespace corvell::cli
