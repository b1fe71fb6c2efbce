/*
 * Turns channels and N values into rows, or into the refusal that says why not. A channel is
 * planned both ways at once, and sideRefusal then decides for each way whether its row receives an
 * N; an N given directly goes the other way, from N to frequency. Refusals are returned per way,
 * so one way can fail while the other stays usable.
 */
#include "plan/rows.h"

#include "core/transmit.h"

#include <string>

namespace corvell::plan {

std::optional<Refusal> sideRefusal(const ChannelPlan& plan, const Request& request) {
    const bool between = plan.status == PlanStatus::BetweenN;
    const bool hasN = plan.status == PlanStatus::Whole || between;
    const Tuning& tuning = nearestTuning(plan);
    const bool pastLimit = between && request.maxError && !withinLimit(tuning, *request.maxError);
    // A Whole plan passes with or without nearest; a BetweenN one needs nearest and an error
    // within maxError. Both also need the mode to take the N.
    if (hasN && (!between || (request.nearest && !pastLimit)) &&
        tuning.check == CalcOutcome::Settings) {
        return std::nullopt; // the plan uses this side's N
    }
    Refusal refusal;
    refusal.plan = plan;
    if (!hasN) {
        refusal.cause = Cause::NoN;
    } else if (between && !request.nearest) {
        // Tested before pastLimit, so without nearest the cause is BetweenN however large the
        // error.
        refusal.cause = Cause::BetweenN;
    } else if (pastLimit) {
        refusal.cause = Cause::PastMaxError;
        refusal.n = tuning.n;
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
    // Set before the refusal test, so a refused row still carries its frequency.
    row.wanted = plan.channel;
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
    const ChannelOfN given = channelOfN(n, loopOf(request));
    if (given.status != PlanStatus::Whole) {
        Refusal refusal;
        refusal.cause = Cause::PastFrequency;
        refusal.channel = row.channel;
        refusal.n = n;
        return refusal;
    }
    row.wanted = given.channel;
    // The error fields stay empty because the channel frequency is derived from N itself.
    row.tuning = {n, given.channel, given.vco, {}, {}, CalcOutcome::Settings};
    return std::nullopt;
}

WayRefusals setRowsOfChannel(Row& receive, Row& transmit, const Channel& channel,
                             const Request& request) {
    const ChannelPlans plans = planBothWays(channel, loopOf(request), request.transmitOffset);
    for (Row* row : {&receive, &transmit}) {
        row->channel = channel.number;
        row->name = channel.name;
        row->line = channel.line;
        // forEachChannelOutcome reuses both rows, so a refused way still holds an earlier n and
        // tuning; this reset marks them as not valid.
        row->tuned = false;
    }
    WayRefusals refusals;
    refusals.receive = setRowOfPlan(receive, plans.receive, channel, request);
    // Without a transmit plan refusals.transmit stays empty too, so an empty one does not prove
    // the transmit row was filled.
    if (plans.transmit) {
        refusals.transmit = setRowOfPlan(transmit, *plans.transmit, channel, request);
    }
    return refusals;
}

} // namespace corvell::plan
