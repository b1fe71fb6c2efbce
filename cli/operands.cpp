#include "operands.h"

#include "frequency.h"
#include "jam_settings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace corvell::cli {
namespace {

// One end of an N argument, checked by the calculation the window uses.
std::variant<int, Failure> readN(std::string_view text, const Request& request) {
    const std::int64_t n = divisorOf(text);
    const CalcOutcome outcome = jamSettingsOfN(n, kCodeOf(request.k), request.mode).outcome;
    if (outcome != CalcOutcome::Settings) {
        return Failure{kExitRefused,
                       "N " + quoted(text) + " refused: " + refusalReason(text, outcome, request)};
    }
    return static_cast<int>(n);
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

} // namespace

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

} // namespace corvell::cli
