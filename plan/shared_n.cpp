/*
 * Finds each N that channels of different frequencies share on one side, and words a line about
 * it. The ways taken are flattened into one list and sorted so that equal direction and N stand
 * together; each run with differing frequencies becomes one result. Results hold indices, so the
 * wording needs the same channel vector they came from.
 */
#include "plan/shared_n.h"

#include "core/wording.h"
#include "plan/check.h"
#include "plan/values.h"

#include <algorithm>
#include <tuple>

namespace corvell::plan {
namespace {

// A way the plan takes, where it stands in the plan.
struct TakenWay {
    Direction direction;
    std::int64_t n;
    std::uint32_t channel;
    Frequency wanted;
};

std::vector<TakenWay> takenWays(const std::vector<CheckedChannel>& channels) {
    std::vector<TakenWay> ways;
    for (std::uint32_t i = 0; i < channels.size(); ++i) {
        const CheckedChannel& channel = channels[i];
        // Each way is judged alone: a refused receive does not keep the channel's transmit out.
        if (channel.receiveRefused == CheckedChannel::kTaken && channel.receive.tuned) {
            ways.push_back({Direction::Receive, channel.receive.n, i, channel.receive.wanted});
        }
        if (channel.transmit && channel.transmitRefused == CheckedChannel::kTaken &&
            channel.transmit->tuned) {
            ways.push_back({Direction::Transmit, channel.transmit->n, i, channel.transmit->wanted});
        }
    }
    return ways;
}

} // namespace

std::vector<SharedN> sharedNs(const std::vector<CheckedChannel>& channels) {
    std::vector<TakenWay> ways = takenWays(channels);
    std::sort(ways.begin(), ways.end(), [](const TakenWay& a, const TakenWay& b) {
        return std::tie(a.direction, a.n, a.channel) < std::tie(b.direction, b.n, b.channel);
    });
    std::vector<SharedN> shared;
    for (auto first = ways.begin(); first != ways.end();) {
        // The run holds at least first itself, so end lies past it and the loop advances.
        const auto end = std::find_if(first, ways.end(), [&](const TakenWay& way) {
            return way.direction != first->direction || way.n != first->n;
        });
        // Comparing with the first is enough: if none differs from it, all are equal. When only
        // index 4 of 0, 1 and 4 differs, all three are still listed.
        const bool frequencies = std::any_of(
            first, end, [&](const TakenWay& way) { return way.wanted != first->wanted; });
        if (frequencies) {
            SharedN& n = shared.emplace_back(SharedN{first->direction, first->n, {}});
            for (auto way = first; way != end; ++way) {
                n.channels.push_back(way->channel);
            }
        }
        first = end;
    }
    // No run is empty, so front() is valid, and it is the run's lowest index.
    std::sort(shared.begin(), shared.end(), [](const SharedN& a, const SharedN& b) {
        return std::tie(a.channels.front(), a.direction) <
               std::tie(b.channels.front(), b.direction);
    });
    return shared;
}

std::string sharedNLine(const SharedN& shared, const std::vector<CheckedChannel>& channels) {
    std::vector<std::string> numbers;
    numbers.reserve(shared.channels.size());
    for (const std::uint32_t i : shared.channels) {
        // The receive side supplies the channel number for a transmit line too.
        numbers.push_back(std::to_string(channels[i].receive.channel));
    }
    return said(shared.direction == Direction::Transmit
                    ? QT_TRANSLATE_NOOP("Wording", "channels %1 all get transmit N %2")
                    : QT_TRANSLATE_NOOP("Wording", "channels %1 all get receive N %2"),
                {listedAll(numbers), std::to_string(shared.n)});
}

} // namespace corvell::plan
