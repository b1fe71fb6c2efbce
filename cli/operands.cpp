/*
 * Fills the request with what the plan covers: spans of N, channel runs given as frequencies, or
 * the channels of a list that stands in their place. readOperands picks the list or the arguments,
 * and readArguments picks one reading for all operands, so N and frequencies cannot be mixed. The
 * request's mode, k, loop, shift and first channel must be set beforehand, since the checks here
 * use them. The first failure ends the reading and leaves earlier operands in the request.
 */
#include "cli/operands.h"

#include "cli/list_file.h"
#include "core/band.h"
#include "core/frequency.h"
#include "core/jam_settings.h"
#include "core/transmit.h"
#include "plan/plan.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace corvell::cli {
namespace {

// One end of an N argument, checked by the calculation the window uses.
std::variant<int, Failure> readN(std::string_view text, const Request& request) {
    const std::int64_t n = divisorOf(text);
    const CalcOutcome outcome = jamSettingsOfN(n, kCodeOf(request.k), request.mode).outcome;
    if (outcome != CalcOutcome::Settings) {
        return Failure{kExitRefused, "N " + quoted(text) + " refused: " +
                                         plan::nRefusalReason(text, outcome, request)};
    }
    // The cast comes after the refusal above, so only an N the calculation accepted is narrowed
    // from 64 bits.
    return static_cast<int>(n);
}

// "N" or "FROM-TO".
std::optional<Failure> readSpan(std::string_view arg, Request& request) {
    // Without a dash both texts are the whole argument, so "64" becomes the span 64 to 64. Only
    // the first dash splits: "3-4-5" gives "3" and "4-5", and readN has to judge the second.
    const std::size_t dash = arg.find('-');
    const std::string_view firstText = arg.substr(0, dash);
    const std::string_view lastText = dash == std::string_view::npos ? arg : arg.substr(dash + 1);
    plan::Span span;
    for (const auto& [text, n] : {std::pair{firstText, &span.first}, {lastText, &span.last}}) {
        std::variant<int, Failure> read = readN(text, request);
        if (auto* failure = std::get_if<Failure>(&read)) {
            return std::move(*failure);
        }
        *n = std::get<int>(read);
    }
    // Equal ends pass. channelsFit counts last - first + 1 channels and relies on this check to
    // get at least one; "70-64" is refused with "64-70" as the suggestion.
    if (span.first > span.last) {
        return usage("the range " + quoted(arg) + " runs backwards; write it as " +
                     std::to_string(span.last) + "-" + std::to_string(span.first));
    }
    request.spans.push_back(span);
    return std::nullopt;
}

// Numbers count channels on from next, which moves past them; false when the last channel's
// number, or the one after it, would pass 64 bits.
bool numberOn(std::int64_t& next, std::int64_t count) {
    // The builtin returns true on overflow and still stores the wrapped sum, so next means nothing
    // after a false result.
    return !__builtin_add_overflow(next, count, &next);
}

// "F" or "FROM:TO:STEP", with --shift each channel's transmit frequency that far away.
std::optional<Failure> readBandOperand(std::string_view arg, Request& request) {
    const BandReading reading = readBand(arg, BandText::AsTyped);
    if (!reading.problem.empty()) {
        return usage(reading.problem);
    }
    if (request.shift) {
        if (const std::string problem = bandTransmitProblem(reading.band, *request.shift);
            !problem.empty()) {
            return usage(quoted(arg) + ": " + problem);
        }
    }
    // The run's firstNumber is settled later by channelsFit, because it depends on the channel
    // counts of the runs before it.
    request.channels.runs.push_back({0, 0, {}, reading.band, request.shift});
    return std::nullopt;
}

// Channel numbers stay within 64 bits, one past the last channel included.
bool channelsFit(Request& request) {
    // With first channel 1 and runs of 5 and 3 channels, the runs get firstNumber 1 and 6, and
    // next ends at 9. Spans store no number; they are only counted for the overflow check.
    std::int64_t next = request.firstChannel;
    for (const plan::Span& span : request.spans) {
        if (!numberOn(next, span.last - span.first + 1)) {
            return false;
        }
    }
    for (ChannelRun& run : request.channels.runs) {
        run.firstNumber = next;
        if (!numberOn(next, run.receive.count)) {
            return false;
        }
    }
    return true;
}

std::optional<Failure> readArguments(const Words& words, Request& request) {
    // A loop alone makes the operands frequencies; with --from-n beside it they are N again.
    const bool frequencies = request.loop && !words.has(plan::Setting::FromN);
    if (words.operands.empty()) {
        return usage(frequencies ? "give at least one channel frequency or plan FROM:TO:STEP"
                                 : "give at least one N or range FROM-TO");
    }
    for (const std::string_view arg : words.operands) {
        if (std::optional<Failure> failure =
                frequencies ? readBandOperand(arg, request) : readSpan(arg, request)) {
            return failure;
        }
    }
    if (!channelsFit(request)) {
        return usage("the channels would be numbered past " +
                     std::to_string(std::numeric_limits<std::int64_t>::max()));
    }
    return std::nullopt;
}

} // namespace

std::optional<Failure> readOperands(const Words& words, Request& request,
                                    std::optional<ListText> standardInput) {
    std::optional<Failure> failure;
    const plan::SettingRow& channels = plan::settingRow(plan::Setting::Channels);
    if (const std::optional<std::string_view> file = words.value(channels.option)) {
        // Operands beside a list are refused without reading the list.
        failure = words.operands.empty()
                      ? readListFile(*file, request, standardInput)
                      : usage("give channel frequencies or " + std::string(channels.option) + ' ' +
                              std::string(channels.value) + ", not both");
        // A list that numbers its channels keeps its numbers: a first channel would be ignored.
        if (!failure && request.channels.numbersItsChannels &&
            words.has(plan::Setting::FirstChannel)) {
            failure = usage(std::string(plan::settingRow(plan::Setting::FirstChannel).option) +
                            " numbers the channels of arguments and plain lists; " +
                            std::string(*file) + " numbers its own");
        }
    } else {
        failure = readArguments(words, request);
    }
    return failure;
}

} // namespace corvell::cli
