// The console tool's options: the command line sorted into option values and operands by the
// plan's settings table, and the options' values read into the request.
#pragma once

#include "command_line.h"
#include "settings.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace corvell::cli {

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
};

// The arguments after the program's name, sorted; --help or --version as soon as it comes, or why
// an option cannot be read.
std::variant<Words, Info, Failure> sortArguments(std::span<const char* const> args);

// The option's value, or the text its absence stands for, read into the request.
std::optional<Failure> readOption(const Words& words, plan::Setting setting, Request& request);

// --mode or --k, not both.
std::optional<Failure> readMode(const Words& words, Request& request);

// The EPROM image's options given, into the request's image.
std::optional<Failure> readImageOptions(const Words& words, Request& request);

// Every option's value into the request, in the order each needs the one before: the mode, the
// format, the image, the loop, the first channel.
std::optional<Failure> readOptions(const Words& words, Request& request);

} // namespace corvell::cli
