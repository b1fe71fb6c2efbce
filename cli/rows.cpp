/*
 * Fills the rows for one N or one channel, or gives the refusal that ends the walk.
 * setRowsOfChannel plans both directions of a channel and puts each plan through setRowOfPlan,
 * which first refuses a plan without a usable N and then an N the mode cannot take. When an N is
 * over the limit, the refusal walks all the request's channels again through modesTakingPlan to
 * name the modes that would do.
 */
#include "rows.h"

#include "transmit.h"

#include <string>

namespace corvell::cli {
namespace {

// "channel 3 (145.6 MHz) refused: ", "channel 3 (transmit 145 MHz) refused: ".
std::string channelNamed(const Row& row, Frequency wanted) {
    const std::string_view direction = row.direction == Direction::Transmit ? "transmit " : "";
    return "channel " + std::to_string(row.channel) + " (" + std::string(direction) +
           formatWithUnit(wanted) + ") refused: ";
}

// A channel read from a list is refused where the list gives it.
Failure channelRefused(const Row& row, Frequency wanted, const std::string& why,
                       const Channel& channel, const Request& request) {
    const std::string message = channelNamed(row, wanted) + why;
    if (channel.line == 0) {
        return {kExitRefused, message};
    }
    return {kExitRefused, problemLine(request.channels.source, {channel.line, message}), true};
}

// Why the N a channel's plan gives cannot be used; empty when it can.
std::string planRefusal(const ChannelPlan& plan, const Request& request) {
    // A channel that falls between two N is a refusal only without --nearest; with it the empty
    // text lets nearestTuning choose.
    if (plan.status == PlanStatus::BetweenN) {
        return request.nearest ? std::string()
                               : channelProblem(plan) + "; --nearest takes the nearer";
    }
    if (plan.status != PlanStatus::Whole) {
        return channelProblem(plan);
    }
    return {};
}

// An N over the mode's limit also says which modes would take the whole plan.
std::string modeRefusal(const Tuning& tuning, const Request& request) {
    const std::string n = std::to_string(tuning.n);
    std::string why = "N " + n + ": " + refusalReason(n, tuning.check, request);
    if (tuning.check == CalcOutcome::Over9999 || tuning.check == CalcOutcome::Over15999) {
        why += "; " + modesTakingEveryChannel(modesTakingPlan(request));
    }
    return why;
}

std::optional<Failure> setRowOfPlan(Row& row, const ChannelPlan& plan, const Channel& channel,
                                    const Request& request) {
    if (const std::string refusal = planRefusal(plan, request); !refusal.empty()) {
        return channelRefused(row, plan.channel, refusal, channel, request);
    }
    const Tuning& tuning = nearestTuning(plan);
    // The plan must have passed planRefusal before its tuning is used, and the tuning must pass
    // here before its N is narrowed to int below.
    if (tuning.check != CalcOutcome::Settings) {
        return channelRefused(row, plan.channel, modeRefusal(tuning, request), channel, request);
    }
    row.n = static_cast<int>(tuning.n);
    row.tuned = true;
    row.wanted = plan.channel;
    row.tuning = tuning;
    return std::nullopt;
}

} // namespace

JamSettings settingsOf(int n, const Request& request) {
    // The outcome is dropped, so n must already be known to suit the request's mode.
    return jamSettingsOfN(n, kCodeOf(request.k), request.mode).settings;
}

std::optional<Failure> setRowOfN(Row& row, int n, const Request& request) {
    row.n = n;
    row.tuned = request.loop.has_value();
    // Without a loop there are no frequencies to work out; tuned is false and tells readers to
    // leave wanted and tuning alone.
    if (!row.tuned) {
        return std::nullopt;
    }
    const ChannelOfN given = channelOfN(n, *request.loop);
    if (given.status != PlanStatus::Whole) {
        return Failure{kExitRefused, "N " + std::to_string(n) + " refused: its figures pass " +
                                         largestFrequencyText()};
    }
    row.wanted = given.channel;
    // The channel was worked out from N, so the frequency wanted and the one N gives are the same.
    row.tuning = {n, given.channel, given.vco, {}, {}, CalcOutcome::Settings};
    return std::nullopt;
}

std::optional<Failure> setRowsOfChannel(Row& receive, Row& transmit, const Channel& channel,
                                        const Request& request) {
    // The loop is dereferenced unchecked: a request with channels must have one.
    const ChannelPlans plans = planBothWays(channel, *request.loop, request.transmitOffset);
    // The caller reuses both rows from channel to channel, so number and name are set anew each
    // time. The name is a view and holds only as long as the channel's own text.
    for (Row* row : {&receive, &transmit}) {
        row->channel = channel.number;
        row->name = channel.name;
    }
    // Receive goes first, so its refusal is the one reported when both directions fail. Without a
    // transmit plan the transmit row keeps old values and must not be read.
    if (std::optional<Failure> failure = setRowOfPlan(receive, plans.receive, channel, request)) {
        return failure;
    }
    return plans.transmit ? setRowOfPlan(transmit, *plans.transmit, channel, request)
                          : std::nullopt;
}

ModeSet modesTakingPlan(const Request& request) {
    ModeSet modes = allModes();
    const auto take = [&](const ChannelPlan& plan) {
        if (planRefusal(plan, request).empty()) {
            // Each N narrows the set: if one N allows modes A and B and the next B and C, only B
            // is left. Channels without a usable N leave the set as it is.
            modes &= modesTaking(nearestTuning(plan).n);
        }
    };
    forEachChannel(request.channels, [&](const Channel& channel) {
        const ChannelPlans plans = planBothWays(channel, *request.loop, request.transmitOffset);
        take(plans.receive);
        if (plans.transmit) {
            take(*plans.transmit);
        }
        return true;
    });
    return modes;
}

} // namespace corvell::cli
