/*
 * Turns the raw arguments into Words and then the Words into request fields. sortArguments looks
 * only at option names and at whether each takes a value; the values themselves are judged later,
 * when readOptions passes them to the plan's settings table. Words holds views into the argument
 * strings, so those must outlive it. The readers run in a set order because later ones use the
 * mode, format and loop that earlier ones stored.
 */
#include "options.h"

#include "values.h"

#include <string>

namespace corvell::cli {
namespace {

using plan::kSettings;
using plan::Setting;
using plan::SettingKind;
using plan::SettingNeeds;
using plan::SettingRow;

// -o FILE is --output FILE, as compilers and archivers spell it.
constexpr std::string_view kShortOutput = "-o";

// Names must match exactly, so a shortened option is not found. The pointer leads into the
// settings table, and null means no row has that name.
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
    // An argument such as "--help=x" is looked up whole, equals sign included, so it does not
    // match the row for "--help".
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

// The options that only mean something beside another one, refused without it.
std::optional<Failure> goesWith(const Words& words, SettingNeeds needs, bool present,
                                std::string_view with) {
    // Rows are tried in table order, so with several stray options the message names the one whose
    // row comes first.
    for (const SettingRow& row : kSettings) {
        if (row.needs == needs && words.has(row.option) && !present) {
            return usage(std::string(row.option) + " goes with " + std::string(with));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Failure> readOption(const Words& words, Setting setting, Request& request) {
    const SettingRow& row = plan::settingRow(setting);
    // An absent option goes through the same reading as a typed one, with the row's empty text as
    // its value.
    const std::string_view text = words.value(row.option).value_or(row.empty);
    if (const std::optional<plan::ValueProblem> problem =
            plan::readSetting(setting, text, request)) {
        return usage(plan::problemNamed(row.option, *problem));
    }
    return std::nullopt;
}

std::optional<Failure> readMode(const Words& words, Request& request) {
    if (words.has("--mode") && words.has("--k")) {
        return usage("give --mode or --k, not both");
    }
    // Mode is the fallback when neither is given, so one of the two is read on every successful
    // path.
    return readOption(words, words.has("--k") ? Setting::K : Setting::Mode, request);
}

std::optional<Failure> readImageOptions(const Words& words, Request& request) {
    for (const SettingRow& row : kSettings) {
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
    // The format is read first because this test needs the one in force, including the default.
    return goesWith(words, SettingNeeds::Image, plan::isImage(request.format),
                    "--format ihex, srec or bin");
}

std::optional<Failure> readLoop(const Words& words, Request& request) {
    const bool withRef = words.has("--ref");
    if (std::optional<Failure> failure = goesWith(words, SettingNeeds::Ref, withRef, "--ref")) {
        return failure;
    }
    if (!withRef) {
        return std::nullopt;
    }
    // The list's order picks the option named: with --shift and --nearest both beside --from-n,
    // the message names --nearest.
    for (const std::string_view option :
         {"--nearest", "--shift", "--tx-offset", "--channels", "--skip-unfit"}) {
        if (words.has(option) && words.has("--from-n")) {
            return usage(std::string(option) + " goes with channel frequencies, not with --from-n");
        }
    }
    // The loop's figures take their defaults when not given; a shift is there only when given.
    for (const Setting setting :
         {Setting::Reference, Setting::Offset, Setting::TxOffset, Setting::Shift,
          Setting::Prescaler, Setting::Nearest, Setting::SkipUnfit}) {
        const bool given = words.has(plan::settingRow(setting).option);
        // These three stay untouched unless given; the other settings in the list are read even
        // when absent, which gives them their defaults.
        const bool optional = setting == Setting::Shift || setting == Setting::Nearest ||
                              setting == Setting::SkipUnfit;
        if (given || !optional) {
            if (std::optional<Failure> failure = readOption(words, setting, request)) {
                return failure;
            }
        }
    }
    // The loop keeps its own copy of the mode, so readMode must have run before. The dereference
    // also needs request.loop to be set, and Reference has been read by this point.
    request.loop->mode = request.mode;
    return std::nullopt;
}

std::optional<Failure> readFirstChannel(const Words& words, Request& request) {
    if (!words.has("--first-channel")) {
        return std::nullopt;
    }
    // Either a loop or an image format is enough. Both are read by earlier steps, so this reader
    // must stay behind them.
    if (!request.loop && !plan::isImage(request.format)) {
        return usage("--first-channel goes with --ref or --format ihex, srec or bin");
    }
    return readOption(words, Setting::FirstChannel, request);
}

} // namespace

std::variant<Words, Info, Failure> sortArguments(std::span<const char* const> args) {
    Words words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Only the exact word is replaced, and not after "--"; "-oFILE" is looked up as it stands.
        if (!optionsEnded && arg == kShortOutput) {
            arg = plan::settingRow(Setting::Output).option;
        }
        // A lone "-" and an empty argument count as operands, and the size test also keeps arg[0]
        // from being read on an empty view. A negative number is taken for an option unless "--"
        // came before it.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            words.operands.push_back(arg);
            continue;
        }
        // The first "--" is dropped; a second one is an operand, since optionsEnded is then true.
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Returning here means later arguments are not examined, while a fault in an earlier one
        // has already been reported.
        if (const std::optional<Info> info = infoNamed(arg)) {
            return *info;
        }
        // "--format=csv" splits into "--format" and "csv". Only the first equals sign counts, so a
        // value may contain more, and without one the name is the whole argument.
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
            // The next argument is taken whatever it looks like, so "--output --help" stores
            // "--help" as the value. The branch above guarantees that ++i stays in range.
            // "--output=" gives an empty value, which is left for the later reading to judge.
            const std::string_view value =
                equals != std::string_view::npos ? arg.substr(equals + 1) : args[++i];
            words.values[name] = value;
            words.every[name].push_back(value);
        }
    }
    return words;
}

std::optional<Failure> readOptions(const Words& words, Request& request) {
    // readLoop copies the mode, and readFirstChannel looks at the format and the loop, so these
    // readers cannot be reordered freely.
    for (const auto read : {readMode, readFormat, readImageOptions, readLoop, readFirstChannel}) {
        if (std::optional<Failure> failure = read(words, request)) {
            return failure;
        }
    }
    return std::nullopt;
}

} // namespace corvell::cli
