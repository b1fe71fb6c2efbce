// Arbitrary bytes as a channel list, read with a first channel and a shift chosen by the first
// byte: the reader must always answer, every channel it keeps must have a number and frequencies
// that fit, and every line it names must be one of the text's. A small list that reads is then
// written as corvell-jam writes it, and what a person or another program reads of it must be text.
#include "core/band.h"
#include "core/channel_list.h"
#include "core/modes_taking.h"
#include "core/transmit.h"
#include "core/utf8_text.h"
#include "plan/plan.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace corvell;

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

ListOptions optionsOf(std::uint8_t choice) {
    constexpr std::array<std::int64_t, 4> kFirst{0, 1, kLargest - 3, kLargest};
    constexpr std::array<std::optional<std::int64_t>, 4> kShift{std::nullopt, 600'000'000'000,
                                                                -7'600'000'000'000, kLargest};
    return {kFirst[choice % 4], kShift[(choice / 4) % 4]
                                    ? std::optional(Frequency{*kShift[(choice / 4) % 4]})
                                    : std::nullopt};
}

bool fits(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return !__builtin_add_overflow(a, b, &sum);
}

void checkRun(const ChannelRun& run, std::int64_t lines) {
    check(run.line >= 1 && run.line <= lines);
    check(run.receive.count >= 1 && run.firstNumber >= 0);
    check(fits(run.firstNumber, run.receive.count - 1));
    check(run.receive.from.microhertz > 0 && run.receive.step.microhertz > 0);
    for (const std::int64_t i : {std::int64_t{0}, run.receive.count - 1}) {
        const Frequency receive = channelOfBand(run.receive, i);
        check(receive.microhertz > 0);
        if (run.shift) {
            check(shiftedTransmit(receive, *run.shift).status == TransmitStatus::Ok);
        }
    }
}

// Every channel number is given once: by the list itself, or in order from the first channel.
void checkNumbers(const ChannelList& list, std::int64_t firstChannel) {
    check(list.format != ListFormat::Plain || !list.numbersItsChannels);
    if (list.numbersItsChannels) {
        std::set<std::int64_t> numbers;
        for (const ChannelRun& run : list.runs) {
            check(run.receive.count == 1 && numbers.insert(run.firstNumber).second);
        }
        return;
    }
    std::optional<std::int64_t> next = firstChannel;
    for (const ChannelRun& run : list.runs) {
        check(next == run.firstNumber);
        std::int64_t after = 0;
        next = __builtin_add_overflow(run.firstNumber, run.receive.count, &after)
                   ? std::nullopt
                   : std::optional(after);
    }
}

// The first channel planned both ways, why it has no N worded, and the modes that take its N
// worded.
void planFirst(const ChannelList& list) {
    const Loop loop{{12'500'000'000}, 1, {-10'700'000'000'000}, 2};
    forEachChannel(list, [&loop](const Channel& channel) {
        const ChannelPlans plans = planBothWays(channel, loop, {});
        check(plans.transmit.has_value() == channel.transmit.has_value());
        // A channel without an N to use is always told why.
        check(channelProblem(plans.receive).empty() == (plans.receive.status == PlanStatus::Whole));
        if (plans.receive.status == PlanStatus::Whole ||
            plans.receive.status == PlanStatus::BetweenN) {
            check(!modesTakingN(nearestTuning(plans.receive).n).empty());
        }
        return false;
    });
}

// A list of more channels is not written: its bands only repeat the names and figures.
constexpr std::int64_t kMostChannelsWritten = 64;

bool smallList(const ChannelList& list) {
    std::int64_t channels = 0;
    for (const ChannelRun& run : list.runs) {
        if (run.receive.count > kMostChannelsWritten - channels) {
            return false;
        }
        channels += run.receive.count;
    }
    return true;
}

std::string written(const plan::CheckedPlan& checked) {
    std::string bytes;
    plan::OutputBuffer out(bytes);
    plan::writePlan(checked, out);
    out.flush();
    return bytes;
}

// The list's channels that the chip takes on a 2 m loop (the rest skipped), as the chart, CSV and
// JSON with every name: each is UTF-8, the chart holds no control character but its line ends,
// and every JSON line parses.
void writeChart(const ChannelList& list) {
    plan::Request request;
    request.loop = plan::LoopFigures{{12'500'000'000}, 1, {-10'700'000'000'000}};
    request.nearest = true;
    request.skipUnfit = true;
    request.channels = list;
    for (const plan::Format format : {plan::Format::Text, plan::Format::Csv, plan::Format::Json}) {
        request.format = format;
        const plan::CheckedPlan checked = plan::check(request);
        if (!checked.writable()) {
            return;
        }
        const std::string bytes = written(checked);
        check(isUtf8(bytes));
        if (format == plan::Format::Text) {
            for (std::string_view text = bytes; !text.empty();) {
                const Utf8Char c = firstUtf8Char(text);
                check(c.codePoint == '\n' || !isControlCharacter(c.codePoint));
                text.remove_prefix(c.size);
            }
        }
        for (std::size_t start = 0; format == plan::Format::Json && start < bytes.size();) {
            const std::size_t end = bytes.find('\n', start);
            check(end != std::string::npos &&
                  nlohmann::json::accept(std::string_view(bytes).substr(start, end - start)));
            start = end + 1;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::int64_t lines = std::count(text.begin(), text.end(), '\n') + 1;
    const ListOptions options = optionsOf(data[0]);
    const ChannelList list = readChannelList("fuzz", text, options);
    check(!list.runs.empty() || !list.problems.empty());
    check(
        std::is_sorted(list.problems.begin(), list.problems.end(),
                       [](const ListProblem& a, const ListProblem& b) { return a.line < b.line; }));
    for (const ListProblem& problem : list.problems) {
        check(problem.line >= 0 && problem.line <= lines && !problem.reason.empty());
    }
    check(std::is_sorted(list.runs.begin(), list.runs.end(),
                         [](const ChannelRun& a, const ChannelRun& b) { return a.line < b.line; }));
    for (const ChannelRun& run : list.runs) {
        checkRun(run, lines);
    }
    checkNumbers(list, options.firstChannel);
    planFirst(list);
    if (list.problems.empty() && smallList(list)) {
        writeChart(list);
    }
    const std::string report = problemReport(list);
    check(std::count(report.begin(), report.end(), '\n') <=
          static_cast<std::ptrdiff_t>(kProblemsNamed) + 1);
    const BandReading band = readBand(text);
    check(!band.problem.empty() || band.band.count >= 1);
    return 0;
}
