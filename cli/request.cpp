#include "request.h"

#include "jam_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace corvell::cli {
namespace {

using namespace std::string_literals;

struct Words {
    std::optional<std::string_view> mode;
    std::optional<std::string_view> k;
    std::optional<std::string_view> format;
    std::optional<std::string_view> byte;
    std::vector<std::string_view> numbers;
};

// An argument echoed in a message stays on its line, whatever it holds.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return out + '"';
}

Failure usage(const std::string& what) {
    return {kExitUsage, what + "; try 'corvell-jam --help'"};
}

std::optional<std::string_view>* valueSlot(Words& words, std::string_view name) {
    if (name == "--mode") {
        return &words.mode;
    }
    if (name == "--k") {
        return &words.k;
    }
    if (name == "--format") {
        return &words.format;
    }
    if (name == "--byte") {
        return &words.byte;
    }
    return nullptr;
}

// Sorts the arguments into option values and N arguments; a later value of an option replaces an
// earlier one.
std::variant<Words, Info, Failure> sortArguments(std::span<const char* const> args) {
    Words words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            words.numbers.push_back(arg);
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
        std::optional<std::string_view>* slot = valueSlot(words, name);
        if (slot == nullptr) {
            return usage("unknown option " + quoted(name));
        }
        if (equals != std::string_view::npos) {
            *slot = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            *slot = args[++i];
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

constexpr std::array<std::pair<std::string_view, Format>, 5> kFormatNames{{
    {"text", Format::Text},
    {"csv", Format::Csv},
    {"json", Format::Json},
    {"hex", Format::Hex},
    {"ihex", Format::Ihex},
}};

std::optional<Format> formatNamed(std::string_view text) {
    for (const auto& [name, format] : kFormatNames) {
        if (text == name) {
            return format;
        }
    }
    return std::nullopt;
}

std::optional<ByteLane> laneNamed(std::string_view text) {
    if (text == "low") {
        return ByteLane::Low;
    }
    if (text == "high") {
        return ByteLane::High;
    }
    return std::nullopt;
}

// Mode and Ka Kb Kc. With --k the mode follows from the levels; levels that select no mode leave
// mode 0, which the calculation refuses for every N as it refuses a bad KCode.
std::optional<Failure> readMode(const Words& words, Request& request) {
    if (words.mode && words.k) {
        return usage("give --mode or --k, not both");
    }
    if (words.k) {
        const std::optional<KLevels> k = kLevelsWritten(*words.k);
        if (!k) {
            return usage(
                "--k takes the levels of Ka Kb Kc as three digits 0 or 1, such as 110, not " +
                quoted(*words.k));
        }
        request.k = *k;
        request.mode = modeOfKCode(kCodeOf(*k)).value_or(0);
        return std::nullopt;
    }
    const std::optional<const ModeRow*> row = modeRowNamed(words.mode.value_or("2"));
    if (!row) {
        return usage("--mode takes 2, 4, 5, 8 or 10, not " + quoted(*words.mode));
    }
    request.mode = (*row)->mode;
    request.k = (*row)->k;
    return std::nullopt;
}

std::optional<Failure> readFormat(const Words& words, Request& request) {
    const std::optional<Format> format = formatNamed(words.format.value_or("text"));
    if (!format) {
        return usage("--format takes text, csv, json, hex or ihex, not " + quoted(*words.format));
    }
    request.format = *format;
    if (!words.byte) {
        return std::nullopt;
    }
    const std::optional<ByteLane> lane = laneNamed(*words.byte);
    if (!lane) {
        return usage("--byte takes low or high, not " + quoted(*words.byte));
    }
    if (request.format != Format::Ihex) {
        return usage("--byte goes with --format ihex");
    }
    request.lane = *lane;
    return std::nullopt;
}

std::string reason(std::string_view text, CalcOutcome outcome, const Request& request) {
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

// One end of an N argument, checked by the calculation the window uses.
std::variant<int, Failure> readN(std::string_view text, const Request& request) {
    const CalcResult result = ComputeJamSettings(text, kCodeOf(request.k), request.mode);
    if (result.outcome != CalcOutcome::Settings) {
        return Failure{kExitRefused,
                       "N " + quoted(text) + " refused: " + reason(text, result.outcome, request)};
    }
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// "N" or "FROM-TO".
std::variant<Span, Failure> readSpan(std::string_view arg, const Request& request) {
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
    return span;
}

std::optional<Failure> readSpans(const Words& words, Request& request) {
    if (words.numbers.empty()) {
        return usage("give at least one N or range FROM-TO");
    }
    if (request.format == Format::Ihex && words.numbers.size() != 1) {
        return usage("--format ihex writes one image: give one N or one range FROM-TO");
    }
    for (const std::string_view arg : words.numbers) {
        std::variant<Span, Failure> span = readSpan(arg, request);
        if (auto* failure = std::get_if<Failure>(&span)) {
            return std::move(*failure);
        }
        request.spans.push_back(std::get<Span>(span));
    }
    return std::nullopt;
}

} // namespace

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
    for (const auto step : {readMode, readFormat, readSpans}) {
        if (std::optional<Failure> failure = step(words, request)) {
            return std::move(*failure);
        }
    }
    return request;
}

long rowCount(const Request& request) {
    long rows = 0;
    for (const Span& span : request.spans) {
        rows += span.last - span.first + 1;
    }
    return rows;
}

} // namespace corvell::cli
