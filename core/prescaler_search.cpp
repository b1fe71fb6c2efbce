#include "core/prescaler_search.h"

#include "core/counter_modes.h"
#include "core/transmit.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace corvell {
namespace {

// The numbers up to kLargestPrescaler that divide every one of ns, in increasing order.
std::vector<std::int64_t> commonDivisors(const std::vector<std::int64_t>& ns) {
    std::int64_t g = 0;
    for (const std::int64_t n : ns) {
        g = std::gcd(g, n);
    }
    std::vector<std::int64_t> low;
    std::vector<std::int64_t> high;
    for (std::int64_t d = 1; d <= g / d && d <= kLargestPrescaler; ++d) {
        if (g % d == 0) {
            low.push_back(d);
            if (d != g / d) {
                high.push_back(g / d);
            }
        }
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

// VCO / reference for each side of the channel, whole or not.
struct Steps {
    std::vector<std::int64_t> whole; // the sides whose VCO is a whole number of references
    bool allWhole = true;
    std::int64_t largest = 0; // the largest VCO / reference, rounded up
};

// The steps of each side's VCO, which no prescaler changes; nothing when a side has none above
// zero, which no prescaler mends either.
std::optional<Steps> stepsOf(const ChannelPlans& plans, Frequency reference) {
    Steps steps;
    const auto side = [&](const ChannelPlan& plan) {
        const std::int64_t vco = plan.vco.microhertz;
        if (vco <= 0) {
            return false;
        }
        const std::int64_t ref = reference.microhertz;
        if (vco % ref == 0) {
            steps.whole.push_back(vco / ref);
        } else {
            steps.allWhole = false;
        }
        steps.largest = std::max(steps.largest, vco / ref + (vco % ref != 0 ? 1 : 0));
        return true;
    };
    if (!side(plans.receive) || (plans.transmit && !side(*plans.transmit))) {
        return std::nullopt;
    }
    return steps;
}

} // namespace

bool channelFits(const Channel& channel, const Loop& loop, Frequency transmitOffset, bool nearest,
                 const std::optional<ErrorLimit>& limit) {
    const ChannelPlans plans = planBothWays(channel, loop, transmitOffset);
    const auto fits = [&](const ChannelPlan& plan) {
        const Tuning& tuning = nearestTuning(plan);
        const bool usable =
            plan.status == PlanStatus::Whole || (plan.status == PlanStatus::BetweenN && nearest &&
                                                 (!limit || withinLimit(tuning, *limit)));
        return usable && tuning.check == CalcOutcome::Settings;
    };
    return fits(plans.receive) && (!plans.transmit || fits(*plans.transmit));
}

std::optional<std::int64_t> prescalerTaking(const Channel& channel, const Loop& loop,
                                            Frequency transmitOffset, bool nearest,
                                            const std::optional<ErrorLimit>& limit) {
    const ModeRow* row = findMode(loop.mode);
    // A fractional reference is one a crystal was divided down to for its raster: kept as given.
    if (row == nullptr || loop.reference.microhertz <= 0 || loop.referenceDenominator != 1) {
        return std::nullopt;
    }
    const std::optional<Steps> steps =
        stepsOf(planBothWays(channel, loop, transmitOffset), loop.reference);
    if (!steps) {
        return std::nullopt;
    }
    Loop tried = loop;
    const std::int64_t from = loop.prescaler + 1;
    const auto takes = [&](std::int64_t p) {
        tried.prescaler = p;
        return p >= from && p <= kLargestPrescaler &&
               channelFits(channel, tried, transmitOffset, nearest, limit);
    };
    if (!nearest) {
        if (!steps->allWhole) {
            return std::nullopt; // no prescaler makes a fraction of references whole
        }
        // A whole N on every side: the prescaler divides each side's VCO / reference.
        for (const std::int64_t p : commonDivisors(steps->whole)) {
            if (takes(p)) {
                return p;
            }
        }
        return std::nullopt;
    }
    // With the nearer N, a whole N is one nearer N among others: the smallest prescaler is the
    // first that brings every side within the mode's limit, or one of the few after it, where
    // rounding to the nearer N might still pass it.
    const std::int64_t first = std::max(from, steps->largest / row->largestN);
    for (std::int64_t p = first; p < first + 4; ++p) {
        if (takes(p)) {
            return p;
        }
    }
    return std::nullopt;
}

} // namespace corvell
