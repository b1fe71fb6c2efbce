#include "plan/values.h"

#include "core/frequency.h"
#include "core/loop_plan.h"
#include "core/wording.h"
#include "plan/image_placement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace corvell::plan {
namespace {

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

// A value the setting does not take: sentence names the setting as %1 and the value as %2.
ValueProblem takes(const char* sentence, std::string_view text) {
    return {sentence, quoted(text), {}};
}

// A sentence about the value already said, after the setting's name.
ValueProblem about(std::string sentence) {
    return {QT_TRANSLATE_NOOP("Wording", "%1: %2"), std::move(sentence), {}};
}

std::optional<KLevels> kLevelsWritten(std::string_view text) {
    const auto isLevel = [](char c) { return c == '0' || c == '1'; };
    if (text.size() != 3 || !std::all_of(text.begin(), text.end(), isLevel)) {
        return std::nullopt;
    }
    return KLevels{text[0] - '0', text[1] - '0', text[2] - '0'};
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

// Mode and Ka Kb Kc. From the levels the mode follows; levels that select no mode leave mode 0,
// which the calculation refuses for every N as it refuses a bad KCode.
std::optional<ValueProblem> readMode(Setting setting, std::string_view text, Request& request) {
    if (setting == Setting::K) {
        const std::optional<KLevels> k = kLevelsWritten(text);
        if (!k) {
            return takes(QT_TRANSLATE_NOOP(
                             "Wording", "%1 takes the levels of Ka Kb Kc as three digits 0 or 1, "
                                        "such as 110, not %2"),
                         text);
        }
        request.k = *k;
        request.mode = modeOfKCode(kCodeOf(*k)).value_or(0);
        return std::nullopt;
    }
    for (const ModeRow& row : kModeRows) {
        if (text == std::to_string(row.mode)) {
            request.mode = row.mode;
            request.k = row.k;
            return std::nullopt;
        }
    }
    return takes(QT_TRANSLATE_NOOP("Wording", "%1 takes 2, 4, 5, 8 or 10, not %2"), text);
}

std::optional<ValueProblem> readFrequencySetting(Setting setting, std::string_view text,
                                                 Request& request) {
    const FrequencyKind kind =
        setting == Setting::Reference ? FrequencyKind::Positive : FrequencyKind::Signed;
    const FrequencyReading reading = readTypedFrequency(text, kind);
    if (reading.status != FrequencyStatus::Ok) {
        return about(typedFrequencyMessage(reading.status, text));
    }
    LoopFigures& loop = request.loop ? *request.loop : request.loop.emplace();
    switch (setting) {
    case Setting::Reference:
        loop.reference = reading.value;
        break;
    case Setting::Offset:
        loop.offset = reading.value;
        break;
    case Setting::TxOffset:
        request.transmitOffset = reading.value;
        break;
    default:
        request.shift = reading.value;
        break;
    }
    return std::nullopt;
}

std::optional<ValueProblem> readImageSetting(Setting setting, std::string_view text, Image& image) {
    switch (setting) {
    case Setting::Byte:
        if (const std::optional<ByteLane> lane = named(text, kLaneNames)) {
            image.lane = *lane;
            return std::nullopt;
        }
        return takes(QT_TRANSLATE_NOOP("Wording", "%1 takes low or high, not %2"), text);
    case Setting::Address:
        if (const std::optional<Addressing> addressing = named(text, kAddressingNames)) {
            image.addressing = *addressing;
            return std::nullopt;
        }
        return takes(QT_TRANSLATE_NOOP("Wording", "%1 takes binary or bcd, not %2"), text);
    case Setting::Fill:
        if (const std::optional<std::uint8_t> byte = fillByte(text)) {
            image.fill = *byte;
            return std::nullopt;
        }
        return takes(
            QT_TRANSLATE_NOOP("Wording", "%1 takes a byte, 0x00 to 0xFF or 0 to 255, not %2"),
            text);
    case Setting::Size:
        if (const std::optional<std::uint64_t> bytes = memorySize(text)) {
            image.size = *bytes;
            return std::nullopt;
        }
        return takes(QT_TRANSLATE_NOOP(
                         "Wording",
                         "%1 takes the memory's bytes from 1 to 4096M, such as 2K or 8192, not %2"),
                     text);
    default:
        break;
    }
    if (const std::optional<std::int64_t> k = wholeNumber(text, kHighestAddressLine)) {
        image.txLine = static_cast<unsigned>(*k);
        return std::nullopt;
    }
    return ValueProblem{
        QT_TRANSLATE_NOOP("Wording",
                          "%1 takes an address line from 0 to %2, such as 13 for A13, not %3"),
        std::to_string(kHighestAddressLine), quoted(text)};
}

} // namespace

std::string problemNamed(std::string_view name, const ValueProblem& problem) {
    return said(problem.sentence, {name, problem.first, problem.second});
}

std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t largest) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text[0] == '-' || error != std::errc() ||
        end != text.data() + text.size() || value > largest) {
        return std::nullopt;
    }
    return value;
}

std::optional<ValueProblem> readSetting(Setting setting, std::string_view text, Request& request) {
    switch (setting) {
    case Setting::Mode:
    case Setting::K:
        return readMode(setting, text, request);
    case Setting::Format:
        if (const std::optional<Format> format = named(text, kFormatNames)) {
            request.format = *format;
            return std::nullopt;
        }
        return takes(QT_TRANSLATE_NOOP("Wording",
                                       "%1 takes text, csv, json, hex, ihex, srec or bin, not %2"),
                     text);
    case Setting::Reference:
    case Setting::Offset:
    case Setting::Shift:
    case Setting::TxOffset:
        return readFrequencySetting(setting, text, request);
    case Setting::Prescaler:
        if (const std::optional<std::int64_t> p = readPrescaler(text)) {
            (request.loop ? *request.loop : request.loop.emplace()).prescaler = *p;
            return std::nullopt;
        }
        return about(prescalerMessage(text));
    case Setting::FirstChannel:
        if (const std::optional<std::int64_t> first =
                wholeNumber(text, std::numeric_limits<std::int64_t>::max())) {
            request.firstChannel = *first;
            return std::nullopt;
        }
        return takes(QT_TRANSLATE_NOOP("Wording", "%1 takes a whole number from 0 up, not %2"),
                     text);
    case Setting::Nearest:
        request.nearest = true;
        return std::nullopt;
    case Setting::SkipUnfit:
        request.skipUnfit = true;
        return std::nullopt;
    case Setting::Invert:
        request.image.invert = true;
        return std::nullopt;
    case Setting::Byte:
    case Setting::Address:
    case Setting::Fill:
    case Setting::Size:
    case Setting::TxLine:
        return readImageSetting(setting, text, request.image);
    case Setting::Channels:
    case Setting::FromImage:
    case Setting::FromN:
    case Setting::Output:
    case Setting::Help:
    case Setting::Version:
        break;
    }
    return std::nullopt;
}

} // namespace corvell::plan
