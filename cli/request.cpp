#include "request.h"

#include "rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>

namespace corvell::cli {
namespace {

using namespace std::string_literals;

// The options that take a value, and those that stand alone.
constexpr std::array<std::string_view, 11> kValueOptions{
    "--mode",   "--k",       "--format",        "--byte", "--ref",  "--prescaler",
    "--offset", "--address", "--first-channel", "--fill", "--size",
};
constexpr std::array<std::string_view, 3> kFlags{"--nearest", "--from-n", "--invert"};

struct Words {
    std::map<std::string_view, std::string_view> values; // a later value replaces an earlier one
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

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

Failure usage(const std::string& what) {
    return {kExitUsage, what + "; try 'corvell-jam --help'"};
}

// Sorts the arguments into option values, flags and operands.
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
        if (arg == "--help") {
            return Info::Help;
        }
        if (arg == "--version") {
            return Info::Version;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        if (isOneOf(name, kFlags)) {
            if (equals != std::string_view::npos) {
                return usage("option " + std::string(name) + " takes no value");
            }
            words.flags.insert(name);
        } else if (!isOneOf(name, kValueOptions)) {
            return usage("unknown option " + quoted(name));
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

// Options that only mean something beside another one.
std::optional<Failure> goesWith(const Words& words, std::span<const std::string_view> options,
                                bool present, std::string_view with) {
    for (const std::string_view option : options) {
        if (words.has(option) && !present) {
            return usage(std::string(option) + " goes with " + std::string(with));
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
    constexpr std::array<std::string_view, 5> kImageOptions{"--byte", "--address", "--invert",
                                                            "--fill", "--size"};
    return goesWith(words, kImageOptions, isImage(request.format), "--format ihex, srec or bin");
}

constexpr std::uint64_t kLargestImage = std::uint64_t{1} << 32U;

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
    constexpr std::array<std::string_view, 4> kLoopOptions{"--prescaler", "--offset", "--nearest",
                                                           "--from-n"};
    const bool withRef = words.has("--ref");
    if (std::optional<Failure> failure = goesWith(words, kLoopOptions, withRef, "--ref")) {
        return failure;
    }
    if (!withRef) {
        return std::nullopt;
    }
    request.nearest = words.has("--nearest");
    if (request.nearest && words.has("--from-n")) {
        return usage("--nearest goes with channel frequencies, not with --from-n");
    }
    Loop loop;
    loop.mode = request.mode;
    for (const auto& [option, kind, absent, target] :
         {std::tuple{"--ref", FrequencyKind::Positive, "", &loop.reference},
          {"--offset", FrequencyKind::Signed, "0", &loop.offset}}) {
        std::variant<Frequency, Failure> read = frequencyOption(words, option, kind, absent);
        if (auto* failure = std::get_if<Failure>(&read)) {
            return std::move(*failure);
        }
        *target = std::get<Frequency>(read);
    }
    const std::string_view prescaler = words.value("--prescaler").value_or("1");
    const std::optional<std::int64_t> p =
        wholeNumber(prescaler, std::numeric_limits<std::int64_t>::max());
    if (!p || *p < 1) {
        return usage("--prescaler takes a whole number from 1 up, not " + quoted(prescaler));
    }
    loop.prescaler = *p;
    request.loop = loop;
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

// One end of an N argument, checked by the calculation the window uses.
std::variant<int, Failure> readN(std::string_view text, const Request& request) {
    const CalcResult result = ComputeJamSettings(text, kCodeOf(request.k), request.mode);
    if (result.outcome != CalcOutcome::Settings) {
        return Failure{kExitRefused, "N " + quoted(text) + " refused: " +
                                         refusalReason(text, result.outcome, request)};
    }
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// "N" or "FROM-TO".
std::optional<Failure> readSpan(std::string_view arg, Request& request) {
    const std::size_t dash = arg.find('-');
    const std::string_view firstText = arg.substr(0, dash);
    const std::string_view lastText = dash == std::string_view::npos ? arg : arg.substr(dash + 1);
    Span span;
    for (const auto& [text, n] : {std::pair{firstText, &span.first}, {lastText, &span.last}}) {
        std::variant<int, Failure> read = readN(text, request);
        if (auto* failure = std::get_if<Failure>(&read)) {
            return std::move(*failure);
        }
        *n = std::get<int>(read);
    }
    if (span.first > span.last) {
        return usage("the range " + quoted(arg) + " runs backwards; write it as " +
                     std::to_string(span.last) + "-" + std::to_string(span.first));
    }
    request.spans.push_back(span);
    return std::nullopt;
}

std::variant<Frequency, Failure> channelFrequency(std::string_view text) {
    const FrequencyReading reading = readFrequency(text, FrequencyKind::Positive);
    if (reading.status != FrequencyStatus::Ok) {
        return usage(frequencyMessage(reading.status, text));
    }
    return reading.value;
}

// "F" or "FROM:TO:STEP": FROM, FROM + STEP, ... up to TO, TO included when it is on the grid.
std::optional<Failure> readBand(std::string_view arg, Request& request) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = arg.find(':', start);
        parts.push_back(arg.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) {
            break;
        }
        start = colon + 1;
    }
    if (parts.size() != 1 && parts.size() != 3) {
        return usage("a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not " + quoted(arg));
    }
    std::array<Frequency, 3> values{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::variant<Frequency, Failure> read = channelFrequency(parts[i]);
        if (auto* failure = std::get_if<Failure>(&read)) {
            return std::move(*failure);
        }
        values[i] = std::get<Frequency>(read);
    }
    const auto [from, to, step] = values;
    if (parts.size() == 1) {
        request.bands.push_back({from, from, 1});
        return std::nullopt;
    }
    if (to < from) {
        return usage("the plan " + quoted(arg) + " runs backwards; write it as " +
                     std::string(parts[1]) + ":" + std::string(parts[0]) + ":" +
                     std::string(parts[2]));
    }
    request.bands.push_back({from, step, (to.microhertz - from.microhertz) / step.microhertz + 1});
    return std::nullopt;
}

// Channel numbers stay within 64 bits, one past the last channel included.
bool channelsFit(const Request& request) {
    std::int64_t next = request.firstChannel;
    for (const Span& span : request.spans) {
        if (__builtin_add_overflow(next, span.last - span.first + 1, &next)) {
            return false;
        }
    }
    for (const Band& band : request.bands) {
        if (__builtin_add_overflow(next, band.count, &next)) {
            return false;
        }
    }
    return true;
}

std::optional<Failure> readOperands(const Words& words, Request& request) {
    const bool frequencies = request.loop && !words.has("--from-n");
    if (words.operands.empty()) {
        return usage(frequencies ? "give at least one channel frequency or plan FROM:TO:STEP"
                                 : "give at least one N or range FROM-TO");
    }
    for (const std::string_view arg : words.operands) {
        if (std::optional<Failure> failure =
                frequencies ? readBand(arg, request) : readSpan(arg, request)) {
            return failure;
        }
    }
    if (!channelsFit(request)) {
        return usage("the channels would be numbered past " +
                     std::to_string(std::numeric_limits<std::int64_t>::max()));
    }
    return std::nullopt;
}

std::string hexAddress(std::uint64_t address) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[address % 16]);
        address /= 16;
    } while (address > 0);
    return "0x" + digits;
}

// Where each row's data goes in the image: refused past the memory's size, and without a size
// the image ends with the last channel's data.
std::optional<Failure> placeRows(Request& request) {
    Image& image = request.image;
    const std::uint64_t bytes = bytesPerRow(image.lane);
    std::optional<Failure> refusal;
    std::uint64_t end = 0;
    std::optional<Failure> failure = forEachRow(request, [&](const Row& row) {
        const std::optional<std::uint64_t> address = imageAddress(row.channel, image);
        const auto refuse = [&](const std::string& why) {
            refusal = Failure{kExitRefused, "channel " + std::to_string(row.channel) +
                                                " refused: its address " + why};
        };
        if (!address) {
            refuse("is past the 4 GiB an image holds");
        } else if (image.sizeGiven && *address + bytes > image.size) {
            refuse(hexAddress(*address) + " is past the memory's last one, " +
                   hexAddress(image.size - 1));
        } else {
            end = *address + bytes;
        }
        return !refusal;
    });
    if (!image.sizeGiven) {
        image.size = end;
    }
    return failure ? failure : refusal;
}

// Every row worked out once before anything is written: frequencies that no N the chip takes
// gives, and channels past the image's end, are refused here.
std::optional<Failure> checkRows(const Words& /*words*/, Request& request) {
    if (isImage(request.format)) {
        return placeRows(request);
    }
    return request.loop ? forEachRow(request, [](const Row&) { return true; }) : std::nullopt;
}

} // namespace

std::string refusalReason(std::string_view text, CalcOutcome outcome, const Request& request) {
    switch (outcome) {
    case CalcOutcome::ModeError:
        return "Ka " + std::to_string(request.k.ka) + ", Kb " + std::to_string(request.k.kb) +
               ", Kc " + std::to_string(request.k.kc) + " select no mode of the chip";
    case CalcOutcome::NoDivisor:
        if (text.empty()) {
            return "empty; give a whole number from 1 to "s + std::to_string(kLargestN);
        }
        if (text.find_first_not_of("0123456789") == std::string_view::npos) {
            return "0 divides by nothing; the smallest N is 1"s;
        }
        return "not a whole number; write N with the digits 0 to 9 only"s;
    case CalcOutcome::Over15999:
        return "over " + std::to_string(kLargestN) + ", the largest N the chip divides by";
    case CalcOutcome::Over9999:
        return "over " + std::to_string(findMode(request.mode)->largestN) +
               ", the largest N in mode " + std::to_string(request.mode);
    case CalcOutcome::Settings:
        break;
    }
    return {};
}

Parsed parseCommandLine(std::span<const char* const> args) {
    std::variant<Words, Info, Failure> sorted = sortArguments(args);
    if (const auto* info = std::get_if<Info>(&sorted)) {
        return *info;
    }
    if (auto* failure = std::get_if<Failure>(&sorted)) {
        return std::move(*failure);
    }
    const Words& words = std::get<Words>(sorted);
    Request request;
    for (const auto step :
         {readMode, readFormat, readImage, readLoop, readFirstChannel, readOperands, checkRows}) {
        if (std::optional<Failure> failure = step(words, request)) {
            return std::move(*failure);
        }
    }
    return request;
}

std::int64_t rowCount(const Request& request) {
    std::int64_t rows = 0;
    for (const Span& span : request.spans) {
        rows += span.last - span.first + 1;
    }
    for (const Band& band : request.bands) {
        rows += band.count;
    }
    return rows;
}

} // namespace corvell::cli
