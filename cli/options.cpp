#include "options.h"

#include "frequency.h"
#include "image_placement.h"
#include "loop_plan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

namespace corvell::cli {
namespace {

const Option* optionNamed(std::string_view name) {
    for (const Option& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// --help and --version, known only written alone.
std::optional<Info> infoNamed(std::string_view arg) {
    const Option* option = optionNamed(arg);
    if (option == nullptr) {
        return std::nullopt;
    }
    switch (option->kind) {
    case OptionKind::Help:
        return Info::Help;
    case OptionKind::Version:
        return Info::Version;
    case OptionKind::Value:
    case OptionKind::Flag:
        break;
    }
    return std::nullopt;
}

std::optional<const ModeRow*> modeRowNamed(std::string_view text) {
    for (const ModeRow& row : kModeRows) {
        if (text == std::to_string(row.mode)) {
            return &row;
        }
    }
    return std::nullopt;
}

std::optional<KLevels> kLevelsWritten(std::string_view text) {
    const auto isLevel = [](char c) { return c == '0' || c == '1'; };
    if (text.size() != 3 || !std::all_of(text.begin(), text.end(), isLevel)) {
        return std::nullopt;
    }
    return KLevels{text[0] - '0', text[1] - '0', text[2] - '0'};
}

// A value named from a short list, or nothing.
template <class Value, std::size_t Size>
std::optional<Value> named(std::string_view text,
                           const std::array<std::pair<std::string_view, Value>, Size>& names) {
    for (const auto& [name, value] : names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, Format>, 7> kFormatNames{{
    {"text", Format::Text},
    {"csv", Format::Csv},
    {"json", Format::Json},
    {"hex", Format::Hex},
    {"ihex", Format::Ihex},
    {"srec", Format::Srec},
    {"bin", Format::Bin},
}};

constexpr std::array<std::pair<std::string_view, ByteLane>, 2> kLaneNames{{
    {"low", ByteLane::Low},
    {"high", ByteLane::High},
}};

constexpr std::array<std::pair<std::string_view, Addressing>, 2> kAddressingNames{{
    {"binary", Addressing::Binary},
    {"bcd", Addressing::Bcd},
}};

// Mode and Ka Kb Kc. With --k the mode follows from the levels; levels that select no mode leave
// mode 0, which the calculation refuses for every N as it refuses a bad KCode.
std::optional<Failure> readMode(const Words& words, Request& request) {
    const std::optional<std::string_view> mode = words.value("--mode");
    const std::optional<std::string_view> kText = words.value("--k");
    if (mode && kText) {
        return usage("give --mode or --k, not both");
    }
    if (kText) {
        const std::optional<KLevels> k = kLevelsWritten(*kText);
        if (!k) {
            return usage(
                "--k takes the levels of Ka Kb Kc as three digits 0 or 1, such as 110, not " +
                quoted(*kText));
        }
        request.k = *k;
        request.mode = modeOfKCode(kCodeOf(*k)).value_or(0);
        return std::nullopt;
    }
    const std::optional<const ModeRow*> row = modeRowNamed(mode.value_or("2"));
    if (!row) {
        return usage("--mode takes 2, 4, 5, 8 or 10, not " + quoted(*mode));
    }
    request.mode = (*row)->mode;
    request.k = (*row)->k;
    return std::nullopt;
}

// A whole number from 0 to largest, decimal digits only.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t largest) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text[0] == '-' || error != std::errc() ||
        end != text.data() + text.size() || value > largest) {
        return std::nullopt;
    }
    return value;
}

// The options that only mean something beside another one, refused without it.
std::optional<Failure> goesWith(const Words& words, OptionNeeds needs, bool present,
                                std::string_view with) {
    for (const Option& option : kOptions) {
        if (option.needs == needs && words.has(option.name) && !present) {
            return usage(std::string(option.name) + " goes with " + std::string(with));
        }
    }
    return std::nullopt;
}

std::optional<Failure> readFormat(const Words& words, Request& request) {
    const std::optional<std::string_view> text = words.value("--format");
    const std::optional<Format> format = named(text.value_or("text"), kFormatNames);
    if (!format) {
        return usage("--format takes text, csv, json, hex, ihex, srec or bin, not " +
                     quoted(*text));
    }
    request.format = *format;
    return goesWith(words, OptionNeeds::Image, isImage(request.format),
                    "--format ihex, srec or bin");
}

// "8192", "2K" (2048) or "1M": a memory's size in bytes.
std::optional<std::uint64_t> memorySize(std::string_view text) {
    std::uint64_t unit = 1;
    if (!text.empty() && (text.back() == 'K' || text.back() == 'k' || text.back() == 'M')) {
        unit = text.back() == 'M' ? 1024 * 1024 : 1024;
        text.remove_suffix(1);
    }
    const std::optional<std::int64_t> count =
        wholeNumber(text, static_cast<std::int64_t>(kLargestImage));
    if (!count || *count == 0 || static_cast<std::uint64_t>(*count) * unit > kLargestImage) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(*count) * unit;
}

// "0xFF", "0x0" or "255".
std::optional<std::uint8_t> fillByte(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xff) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

std::optional<Failure> readImage(const Words& words, Request& request) {
    Image& image = request.image;
    if (const std::optional<std::string_view> byte = words.value("--byte")) {
        const std::optional<ByteLane> lane = named(*byte, kLaneNames);
        if (!lane) {
            return usage("--byte takes low or high, not " + quoted(*byte));
        }
        image.lane = *lane;
    }
    if (const std::optional<std::string_view> address = words.value("--address")) {
        const std::optional<Addressing> addressing = named(*address, kAddressingNames);
        if (!addressing) {
            return usage("--address takes binary or bcd, not " + quoted(*address));
        }
        image.addressing = *addressing;
    }
    image.invert = words.has("--invert");
    if (const std::optional<std::string_view> fill = words.value("--fill")) {
        const std::optional<std::uint8_t> byte = fillByte(*fill);
        if (!byte) {
            return usage("--fill takes a byte, 0x00 to 0xFF or 0 to 255, not " + quoted(*fill));
        }
        image.fill = *byte;
    }
    if (const std::optional<std::string_view> size = words.value("--size")) {
        const std::optional<std::uint64_t> bytes = memorySize(*size);
        if (!bytes) {
            return usage(
                "--size takes the memory's bytes from 1 to 4096M, such as 2K or 8192, not " +
                quoted(*size));
        }
        image.size = *bytes;
        image.sizeGiven = true;
    }
    if (const std::optional<std::string_view> line = words.value("--tx-line")) {
        const std::optional<std::int64_t> k = wholeNumber(*line, kHighestAddressLine);
        if (!k) {
            return usage("--tx-line takes an address line from 0 to " +
                         std::to_string(kHighestAddressLine) + ", such as 13 for A13, not " +
                         quoted(*line));
        }
        image.txLine = static_cast<unsigned>(*k);
    }
    return std::nullopt;
}

// A frequency option's value; the refusal quotes the option and the text.
std::variant<Frequency, Failure> frequencyOption(const Words& words, std::string_view option,
                                                 FrequencyKind kind, std::string_view absent) {
    const std::string_view text = words.value(option).value_or(absent);
    const FrequencyReading reading = readFrequency(text, kind);
    if (reading.status != FrequencyStatus::Ok) {
        return usage(std::string(option) + ": " + frequencyMessage(reading.status, text));
    }
    return reading.value;
}

std::optional<Failure> readLoop(const Words& words, Request& request) {
    const bool withRef = words.has("--ref");
    if (std::optional<Failure> failure = goesWith(words, OptionNeeds::Ref, withRef, "--ref")) {
        return failure;
    }
    if (!withRef) {
        return std::nullopt;
    }
    for (const std::string_view option : {"--nearest", "--shift", "--tx-offset", "--channels"}) {
        if (words.has(option) && words.has("--from-n")) {
            return usage(std::string(option) + " goes with channel frequencies, not with --from-n");
        }
    }
    request.nearest = words.has("--nearest");
    Loop loop;
    loop.mode = request.mode;
    Frequency shift;
    for (const auto& [option, kind, absent, target] :
         {std::tuple{"--ref", FrequencyKind::Positive, "", &loop.reference},
          {"--offset", FrequencyKind::Signed, "0", &loop.offset},
          {"--tx-offset", FrequencyKind::Signed, "0", &request.transmitOffset},
          {"--shift", FrequencyKind::Signed, "0", &shift}}) {
        std::variant<Frequency, Failure> read = frequencyOption(words, option, kind, absent);
        if (auto* failure = std::get_if<Failure>(&read)) {
            return std::move(*failure);
        }
        *target = std::get<Frequency>(read);
    }
    const std::string_view prescaler = words.value("--prescaler").value_or("1");
    const std::optional<std::int64_t> p = readPrescaler(prescaler);
    if (!p) {
        return usage("--prescaler: " + prescalerMessage(prescaler));
    }
    loop.prescaler = *p;
    request.loop = loop;
    if (words.has("--shift")) {
        request.shift = shift;
    }
    return std::nullopt;
}

std::optional<Failure> readFirstChannel(const Words& words, Request& request) {
    const std::optional<std::string_view> text = words.value("--first-channel");
    if (!text) {
        return std::nullopt;
    }
    if (!request.loop && !isImage(request.format)) {
        return usage("--first-channel goes with --ref or --format ihex, srec or bin");
    }
    const std::optional<std::int64_t> first =
        wholeNumber(*text, std::numeric_limits<std::int64_t>::max());
    if (!first) {
        return usage("--first-channel takes a whole number from 0 up, not " + quoted(*text));
    }
    request.firstChannel = *first;
    return std::nullopt;
}

} // namespace

std::variant<Words, Info, Failure> sortArguments(std::span<const char* const> args) {
    Words words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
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
        const Option* option = optionNamed(name);
        // --help and --version take no value: with one they are no option the tool knows.
        if (option == nullptr || infoNamed(name)) {
            return usage("unknown option " + quoted(name));
        }
        if (option->kind == OptionKind::Flag) {
            if (equals != std::string_view::npos) {
                return usage("option " + std::string(name) + " takes no value");
            }
            words.flags.insert(name);
        } else if (equals != std::string_view::npos) {
            words.values[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            words.values[name] = args[++i];
        } else {
            return usage("option " + std::string(name) + " needs a value");
        }
    }
    return words;
}

std::optional<Failure> readOptions(const Words& words, Request& request) {
    for (const auto read : {readMode, readFormat, readImage, readLoop, readFirstChannel}) {
        if (std::optional<Failure> failure = read(words, request)) {
            return failure;
        }
    }
    return std::nullopt;
}

} // namespace corvell::cli
