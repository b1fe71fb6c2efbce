#include "plan/rows.h"

#include "core/transmit.h"

#include <string>

namespace corvell::plan {

std::optional<Refusal> sideRefusal(const ChannelPlan& plan, const Request& request) {
    const bool between = plan.status == PlanStatus::BetweenN;
    const bool hasN = plan.status == PlanStatus::Whole || between;
    const Tuning& tuning = nearestTuning(plan);
    if (hasN && (!between || request.nearest) && tuning.check == CalcOutcome::Settings) {
        return std::nullopt; // the plan uses this side's N
    }
    Refusal refusal;
    refusal.plan = plan;
    if (!hasN) {
        refusal.cause = Cause::NoN;
    } else if (between && !request.nearest) {
        refusal.cause = Cause::BetweenN;
    } else {
        refusal.cause = Cause::ModeCannot;
        refusal.n = tuning.n;
        refusal.check = tuning.check;
    }
    return refusal;
}

namespace {

std::optional<Refusal> setRowOfPlan(Row& row, const ChannelPlan& plan, const Channel& channel,
                                    const Request& request) {
    if (std::optional<Refusal> refusal = sideRefusal(plan, request)) {
        refusal->direction = row.direction;
        refusal->channel = channel.number;
        refusal->line = channel.line;
        refusal->wanted = plan.channel;
        refusal->source = channel;
        return refusal;
    }
    const Tuning& tuning = nearestTuning(plan);
    row.n = static_cast<int>(tuning.n);
    row.tuned = true;
    row.wanted = plan.channel;
    row.tuning = tuning;
    return std::nullopt;
}

} // namespace

JamSettings settingsOf(int n, const Request& request) {
    return jamSettingsOfN(n, kCodeOf(request.k), request.mode).settings;
}

std::optional<Refusal> setRowOfN(Row& row, int n, const Request& request) {
    row.n = n;
    row.tuned = request.loop.has_value();
    if (!row.tuned) {
        return std::nullopt;
    }
    const ChannelOfN given = channelOfN(n, *request.loop);
    if (given.status != PlanStatus::Whole) {
        Refusal refusal;
        refusal.cause = Cause::PastFrequency;
        refusal.channel = row.channel;
        refusal.n = n;
        return refusal;
    }
    row.wanted = given.channel;
    row.tuning = {n, given.channel, given.vco, {}, {}, CalcOutcome::Settings};
    return std::nullopt;
}

std::optional<Refusal> setRowsOfChannel(Row& receive, Row& transmit, const Channel& channel,
                                        const Request& request) {
    const ChannelPlans plans = planBothWays(channel, *request.loop, request.transmitOffset);
    for (Row* row : {&receive, &transmit}) {
        row->channel = channel.number;
        row->name = channel.name;
        row->line = channel.line;
    }
    if (std::optional<Refusal> refusal = setRowOfPlan(receive, plans.receive, channel, request)) {
        return refusal;
    }
    return plans.transmit ? setRowOfPlan(transmit, *plans.transmit, channel, request)
                          : std::nullopt;
}

ModeSet modesTakingPlan(const Request& request) {
    ModeSet modes = allModes();
    const auto take = [&](const ChannelPlan& plan) {
        const bool usable = plan.status == PlanStatus::Whole ||
                            (plan.status == PlanStatus::BetweenN && request.nearest);
        if (usable) {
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

} // namespace corvell::plan
