#include "rows.h"

#include <string>

namespace corvell::cli {
namespace {

std::string channelNamed(std::int64_t channel, Frequency wanted) {
    return "channel " + std::to_string(channel) + " (" + formatWithUnit(wanted) + ") refused: ";
}

std::string tooLarge() {
    return "its figures pass the largest frequency worked out exactly, " +
           formatHz(kLargestFrequency) + " Hz";
}

std::string tuningText(const Tuning& tuning) {
    return "N " + std::to_string(tuning.n) + " gives " + formatWithUnit(tuning.achieved) +
           " (error " + formatWithUnit(tuning.error) + ", " + formatPpm(tuning.errorPpm) + " ppm)";
}

// Why a planned channel has no row; nothing when it has one.
std::optional<std::string> planRefusal(const ChannelPlan& plan, const Request& request) {
    switch (plan.status) {
    case PlanStatus::Whole:
        return std::nullopt;
    case PlanStatus::BetweenN:
        if (request.nearest) {
            return std::nullopt;
        }
        return "no whole N gives it: " + tuningText(plan.lower) + ", " + tuningText(plan.upper) +
               "; --nearest takes the nearer";
    case PlanStatus::NoVco:
        return "the VCO would run at " + formatWithUnit(plan.vco) + ", not above zero";
    // The command line refuses channels and references not above zero and prescalers below 1
    // before any plan, so of the other statuses only figures too large come here.
    case PlanStatus::NoChannel:
    case PlanStatus::NoLoop:
    case PlanStatus::TooLarge:
        break;
    }
    return tooLarge();
}

} // namespace

JamSettings settingsOf(int n, const Request& request) {
    return jamSettingsOfN(n, kCodeOf(request.k), request.mode).settings;
}

std::optional<Failure> setRowOfN(Row& row, int n, const Request& request) {
    row.n = n;
    row.tuned = request.loop.has_value();
    if (!row.tuned) {
        return std::nullopt;
    }
    const ChannelOfN given = channelOfN(n, *request.loop);
    if (given.status != PlanStatus::Whole) {
        return Failure{kExitRefused, "N " + std::to_string(n) + " refused: " + tooLarge()};
    }
    row.wanted = given.channel;
    row.tuning = {n, given.channel, given.vco, {}, {}, CalcOutcome::Settings};
    return std::nullopt;
}

std::optional<Failure> setRowOfFrequency(Row& row, Frequency wanted, const Request& request) {
    const ChannelPlan plan = planChannel(wanted, *request.loop);
    if (std::optional<std::string> refusal = planRefusal(plan, request)) {
        return Failure{kExitRefused, channelNamed(row.channel, wanted) + *refusal};
    }
    const Tuning& tuning = nearestTuning(plan);
    if (tuning.check != CalcOutcome::Settings) {
        const std::string n = std::to_string(tuning.n);
        return Failure{kExitRefused, channelNamed(row.channel, wanted) + "N " + n + ": " +
                                         refusalReason(n, tuning.check, request)};
    }
    row.n = static_cast<int>(tuning.n);
    row.tuned = true;
    row.wanted = wanted;
    row.tuning = tuning;
    return std::nullopt;
}

} // namespace corvell::cli
