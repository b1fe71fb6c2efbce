/*
 * Walks the arguments once from left to right and sorts them into flags, option values and
 * operands, looking options up in the settings table. The first help or version request or mistake
 * ends the walk, so the earlier one wins. The words kept are views, not copies, so the argument
 * text must outlive them.
 */
#include "cli/arguments.h"

#include "plan/settings.h"

#include <string>

namespace corvell::cli {
namespace {

using plan::kSettings;
using plan::Setting;
using plan::SettingKind;
using plan::SettingRow;

const SettingRow* optionNamed(std::string_view name) {
    for (const SettingRow& row : kSettings) {
        if (row.option == name) {
            return &row;
        }
    }
    return nullptr;
}

// --help and --version, known only written alone.
std::optional<Info> infoNamed(std::string_view arg) {
    const SettingRow* row = optionNamed(arg);
    if (row == nullptr) {
        return std::nullopt;
    }
    switch (row->kind) {
    case SettingKind::Help:
        return Info::Help;
    case SettingKind::Version:
        return Info::Version;
    case SettingKind::Value:
    case SettingKind::Flag:
        break;
    }
    return std::nullopt;
}

} // namespace

std::variant<Words, Info, Failure> sortArguments(std::span<const char* const> args) {
    Words words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Replaced before the lookups, so that the value is stored under the long option's name
        // whichever spelling was typed.
        if (!optionsEnded && arg == kShortOutput) {
            arg = plan::settingRow(Setting::Output).option;
        }
        // A lone "-" is shorter than two characters and so counts as an operand, as does an empty
        // argument.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            words.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (const std::optional<Info> info = infoNamed(arg)) {
            return *info;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const SettingRow* option = optionNamed(name);
        // --help and --version take no value: with one they are no option the tool knows.
        if (option == nullptr || infoNamed(name)) {
            return usage("unknown option " + quoted(name));
        }
        if (option->kind == SettingKind::Flag) {
            if (equals != std::string_view::npos) {
                return usage("option " + std::string(name) + " takes no value");
            }
            words.flags.insert(name);
        } else if (equals == std::string_view::npos && i + 1 == args.size()) {
            return usage("option " + std::string(name) + " needs a value");
        } else {
            // Without "=", the next argument is taken whatever it looks like, even "--" or another
            // option. Only the first "=" splits, so "--output=a=b" gives "a=b" and "--output=" an
            // empty value.
            const std::string_view value =
                equals != std::string_view::npos ? arg.substr(equals + 1) : args[++i];
            words.values[name] = value;
            words.every[name].push_back(value);
        }
    }
    return words;
}

} // namespace corvell::cli
