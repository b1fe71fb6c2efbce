/*
 * Turns the command line into a checked Request, or into the Info or Failure that ends the run.
 * parseCommandLine sorts the arguments, reads options and then operands, and checks the rows last;
 * the first failure stops the chain, so a Request comes back only when all steps passed.
 */
#include "request.h"

#include "image_placement.h"
#include "operands.h"
#include "options.h"
#include "rows.h"

#include <string>
#include <string_view>
#include <utility>

namespace corvell::cli {

using namespace std::string_literals;

std::optional<Failure> readRequest(const Words& words, Request& request,
                                   std::optional<ListText> standardInput) {
    std::optional<Failure> failure = readOptions(words, request);
    return failure ? failure : readOperands(words, request, standardInput);
}

std::optional<Failure> checkRows(Request& request) {
    if (isImage(request.format)) {
        return placeRows(request);
    }
    // The visitor accepts each row and writes nothing: the walk itself finds the first refusal.
    // Without a loop setRowOfN has nothing to refuse, so the walk is skipped.
    return request.loop ? forEachRow(request, [](const Row&) { return true; }) : std::nullopt;
}

Failure usage(const std::string& what) {
    return {kExitUsage, what + std::string(kUsageHint)};
}

std::string refusalReason(std::string_view text, CalcOutcome outcome, const Request& request) {
    switch (outcome) {
    case CalcOutcome::ModeError:
        return "Ka " + std::to_string(request.k.ka) + ", Kb " + std::to_string(request.k.kb) +
               ", Kc " + std::to_string(request.k.kc) + " select no mode of the chip";
    case CalcOutcome::NoDivisor:
        // Must come before the digits test: find_first_not_of gives npos for empty text too, which
        // would then be reported as a zero.
        if (text.empty()) {
            return "empty; give a whole number from 1 to "s + std::to_string(kLargestN);
        }
        if (text.find_first_not_of("0123456789") == std::string_view::npos) {
            return "0 divides by nothing; the smallest N is 1"s;
        }
        return "not a whole number; write N with the digits 0 to 9 only"s;
    case CalcOutcome::Over15999:
    case CalcOutcome::Over9999:
        return overLimitReason(request.mode);
    case CalcOutcome::Settings:
        break;
    }
    return {};
}

Parsed parseCommandLine(std::span<const char* const> args, std::optional<ListText> standardInput) {
    std::variant<Words, Info, Failure> sorted = sortArguments(args);
    if (const auto* info = std::get_if<Info>(&sorted)) {
        return *info;
    }
    if (auto* failure = std::get_if<Failure>(&sorted)) {
        return std::move(*failure);
    }
    Request request;
    std::optional<Failure> failure = readRequest(std::get<Words>(sorted), request, standardInput);
    if (!failure) {
        failure = checkRows(request);
    }
    if (failure) {
        return std::move(*failure);
    }
    return request;
}

std::int64_t rowCount(const Request& request) {
    std::int64_t rows = 0;
    for (const Span& span : request.spans) {
        // Both ends count: 5 to 8 is 8 - 5 + 1 = 4 rows.
        rows += span.last - span.first + 1;
    }
    for (const ChannelRun& run : request.channels.runs) {
        // With a shift each channel also has a transmit row, so a run of 10 channels counts 20.
        rows += run.shift ? 2 * run.receive.count : run.receive.count;
    }
    return rows;
}

} // namespace corvell::cli
