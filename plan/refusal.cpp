/*
 * Words a refusal from its cause and figures. refusalLine gives the whole line: it sends a plan's
 * cause to transmitReason, words an N past the largest frequency itself, and for the rest puts the
 * channel before what refusalReason returns. refusalReason picks the wording by cause, and the
 * helpers add clauses one at a time through joined. Settings are named by the face's SettingNamer,
 * and several helpers drop advice on a setting it does not offer. Optional fields are read as the
 * cause implies them, so cause and figures must be filled in together.
 */
#include "plan/refusal.h"

#include "core/modes_taking.h"
#include "core/prescaler_search.h"
#include "core/transmit.h"
#include "core/wording.h"
#include "plan/image_placement.h"

#include <string_view>

namespace corvell::plan {
namespace {

// Two clauses of one refusal, the second adding to the first.
constexpr const char* kJoined = QT_TRANSLATE_NOOP("Wording", "%1; %2");

// Joining an already joined text appends to it, so a reason can grow clause by clause: "a; b"
// joined with "c" gives "a; b; c".
std::string joined(std::string_view first, std::string_view second) {
    return said(kJoined, {first, second});
}

// A setting named as the face names it, or nothing when it offers no such setting.
std::string named(SettingNamer names, Setting setting, std::string_view value) {
    // A setting the face lacks comes back as an empty string, which callers test with empty()
    // before they offer it as advice.
    return names(setting, value).value_or(std::string());
}

// "channel 3 (145.6 MHz) refused: WHY", "channel 3 (transmit 145 MHz) refused: WHY", and for an
// N's row in an image "channel 3 refused: WHY".
std::string channelRefused(const Refusal& refusal, std::string_view why) {
    const std::string channel = std::to_string(refusal.channel);
    // Without a wanted frequency the row came from an N, so there is none to show and the
    // direction is not told either.
    if (!refusal.wanted) {
        return said(QT_TRANSLATE_NOOP("Wording", "channel %1 refused: %2"), {channel, why});
    }
    const std::string wanted = formatWithUnit(*refusal.wanted);
    return said(refusal.direction == Direction::Transmit
                    ? QT_TRANSLATE_NOOP("Wording", "channel %1 (transmit %2) refused: %3")
                    : QT_TRANSLATE_NOOP("Wording", "channel %1 (%2) refused: %3"),
                {channel, wanted, why});
}

// A side between two N: its nearer N works only where the mode takes it.
std::string betweenReason(const Refusal& refusal, const Request& request, SettingNamer names,
                          bool advice) {
    std::string why = channelProblem(refusal.plan);
    const Tuning& nearer = nearestTuning(refusal.plan);
    // This comes before any advice: taking the nearer N would not help when the mode refuses that
    // N too.
    if (nearer.check != CalcOutcome::Settings) {
        const std::string n = std::to_string(nearer.n);
        return joined(why,
                      said(QT_TRANSLATE_NOOP("Wording", "the nearer N, %1, is no use either: %2"),
                           {n, nRefusalReason(n, nearer.check, request)}));
    }
    // No limit given counts as within it. The qualified name is needed because the local variable
    // hides the function of the same name.
    const bool withinLimit = !request.maxError || corvell::withinLimit(nearer, *request.maxError);
    if (const std::string nearest = named(names, Setting::Nearest, "");
        advice && withinLimit && !nearest.empty()) {
        return joined(why, said(QT_TRANSLATE_NOOP("Wording", "%1 takes the nearer"), {nearest}));
    }
    return why;
}

// The smallest limit of the kind given that takes the channel's nearer N both ways, where the
// mode takes them then; nothing where none does.
std::optional<ErrorLimit> limitTaking(const Channel& channel, const Request& request) {
    // Needs request.maxError to be set; its kind is kept, so the advice is in the unit the user
    // chose.
    const ErrorLimit::Kind kind = request.maxError->kind;
    const ChannelPlans plans = planBothWays(channel, loopOf(request), request.transmitOffset);
    // Starts as a limit with no figures and grows to the larger need of the two sides. It turns
    // empty once a side has no limit that would take it, and the loop then skips what is left.
    std::optional<ErrorLimit> largest = ErrorLimit{kind, {}, {}};
    for (const ChannelPlan* plan : {&plans.receive, plans.transmit ? &*plans.transmit : nullptr}) {
        if (plan == nullptr || plan->status != PlanStatus::BetweenN || !largest) {
            continue;
        }
        const std::optional<ErrorLimit> side = smallestLimit(nearestTuning(*plan), kind);
        // The side's limit replaces the current one only when its nearer N falls outside it. If
        // receive needs 2 and transmit 5, the result goes from 2 to 5; if receive needs 5 and
        // transmit 2, it stays 5.
        if (!side || !withinLimit(nearestTuning(*plan), *largest)) {
            largest = side;
        }
    }
    // The limit covers only the distance to the nearer N, so the channel is tried whole, with
    // nearest on, before the limit is offered.
    if (!largest ||
        !channelFits(channel, loopOf(request), request.transmitOffset, true, *largest)) {
        return std::nullopt;
    }
    return largest;
}

// The nearer N further off than the limit allows; with advice, the smallest limit of the kind given
// that takes the channel.
std::string pastLimitReason(const Refusal& refusal, const Request& request, SettingNamer names,
                            bool advice) {
    const std::string given = errorLimitText(*request.maxError);
    const std::string limit = named(names, Setting::MaxError, given);
    std::string why =
        joined(channelProblem(refusal.plan),
               said(QT_TRANSLATE_NOOP("Wording", "the nearer N, %1, is further off than %2 allows"),
                    {std::to_string(refusal.n), limit.empty() ? given : limit}));
    // Without the channel as asked for there is nothing to try a wider limit on, and without a
    // name for the setting no way to tell the user of it.
    if (!advice || !refusal.source || limit.empty()) {
        return why;
    }
    if (const std::optional<ErrorLimit> taking = limitTaking(*refusal.source, request)) {
        return joined(why, said(QT_TRANSLATE_NOOP("Wording", "%1 takes it"),
                                {named(names, Setting::MaxError, errorLimitText(*taking))}));
    }
    return why;
}

// What would bring the channel within the mode: the smallest prescaler that does, or none.
std::string prescalerAdvice(const Refusal& refusal, const Request& request, SettingNamer names) {
    // Reads refusal.source unchecked, so the caller makes sure it is there. The search keeps the
    // request's own nearest and error limit.
    if (const std::optional<std::int64_t> p =
            prescalerTaking(*refusal.source, loopOf(request), request.transmitOffset,
                            request.nearest, request.maxError)) {
        return said(QT_TRANSLATE_NOOP("Wording", "%1 takes it"),
                    {named(names, Setting::Prescaler, std::to_string(*p))});
    }
    return said(QT_TRANSLATE_NOOP("Wording", "no prescaler up to %1 takes it"),
                {std::to_string(kLargestPrescaler)});
}

// An N over the mode's limit also says which modes would take the whole plan, and which
// prescaler would bring the channel within this mode.
std::string modeReason(const Refusal& refusal, const Request& request, SettingNamer names,
                       bool advice) {
    const std::string n = std::to_string(refusal.n);
    std::string why = said(QT_TRANSLATE_NOOP("Wording", "N %1: %2"),
                           {n, nRefusalReason(n, refusal.check, request)});
    // Only an N over a mode's limit gets advice; for the other outcomes the reason stands alone.
    if (!advice ||
        (refusal.check != CalcOutcome::Over9999 && refusal.check != CalcOutcome::Over15999)) {
        return why;
    }
    why = joined(why, modesTakingEveryChannel(refusal.modesTakingPlan));
    // "P" is only a probe to learn whether the face offers a prescaler setting; the text it yields
    // is thrown away.
    if (!refusal.source || named(names, Setting::Prescaler, "P").empty()) {
        return why;
    }
    return joined(why, prescalerAdvice(refusal, request, names));
}

// Needs request.image.size. The last address is one below the size: a memory of 2048 bytes ends at
// address 2047.
std::string pastMemory(const Refusal& refusal, const Request& request, SettingNamer names) {
    std::string why =
        said(QT_TRANSLATE_NOOP("Wording", "its address %1 is past the memory's last one, %2"),
             {hexAddress(refusal.address), hexAddress(*request.image.size - 1)});
    // A smallestSize of 0 means no size is known to hold the plan, so none is advised.
    if (const std::string size = named(names, Setting::Size, std::to_string(refusal.smallestSize));
        !size.empty() && refusal.smallestSize > 0) {
        return joined(why, said(QT_TRANSLATE_NOOP("Wording", "%1 holds the plan"), {size}));
    }
    return why;
}

// A lowestLine above kHighestAddressLine stands for no line that fits.
std::string lowestLine(const Refusal& refusal, SettingNamer names) {
    return refusal.lowestLine <= kHighestAddressLine
               ? said(QT_TRANSLATE_NOOP("Wording", "%1 is the lowest that fits"),
                      {named(names, Setting::TxLine, std::to_string(refusal.lowestLine))})
               : said(QT_TRANSLATE_NOOP("Wording",
                                        "no address line of the 4 GiB an image holds fits"));
}

std::string transmitReason(const Refusal& refusal, const Request& request, SettingNamer names) {
    // Here the request has no transmit line, so the setting is named with its placeholder value
    // from the settings table. The other cause reads txLine, which must then be set.
    if (refusal.cause == Cause::TransmitNeedsLine) {
        return joined(
            said(QT_TRANSLATE_NOOP("Wording", "the plan transmits, and an image holds the transmit "
                                              "words only with %1, the address line that puts "
                                              "them above the receive words"),
                 {named(names, Setting::TxLine, settingRow(Setting::TxLine).value)}),
            lowestLine(refusal, names));
    }
    return joined(
        said(QT_TRANSLATE_NOOP("Wording", "%1 is not above every receive address: channel %2's "
                                          "is %3"),
             {named(names, Setting::TxLine, std::to_string(*request.image.txLine)),
              std::to_string(refusal.channel), hexAddress(refusal.address)}),
        lowestLine(refusal, names));
}

} // namespace

std::string refusalReason(const Refusal& refusal, const Request& request, SettingNamer names,
                          bool advice) {
    switch (refusal.cause) {
    case Cause::NoN:
        return channelProblem(refusal.plan);
    case Cause::BetweenN:
        return betweenReason(refusal, request, names, advice);
    case Cause::PastMaxError:
        return pastLimitReason(refusal, request, names, advice);
    case Cause::ModeCannot:
        return modeReason(refusal, request, names, advice);
    case Cause::PastImage:
        return said(QT_TRANSLATE_NOOP("Wording", "its address is past the 4 GiB an image holds"));
    case Cause::PastMemory:
        return pastMemory(refusal, request, names);
    // These three yield an empty reason, as refusalLine words them itself before it would call
    // here.
    case Cause::PastFrequency:
    case Cause::TransmitNeedsLine:
    case Cause::TransmitLineLow:
        break;
    }
    return {};
}

std::string nRefusalReason(std::string_view text, CalcOutcome outcome, const Request& request) {
    switch (outcome) {
    case CalcOutcome::ModeError:
        return said(QT_TRANSLATE_NOOP("Wording", "Ka %1, Kb %2, Kc %3 select no mode of the chip"),
                    {std::to_string(request.k.ka), std::to_string(request.k.kb),
                     std::to_string(request.k.kc)});
    case CalcOutcome::NoDivisor:
        // Empty text has to be caught first: the digit search below finds nothing wrong in it
        // either, and would report it as a zero.
        if (text.empty()) {
            return said(QT_TRANSLATE_NOOP("Wording", "empty; give a whole number from 1 to %1"),
                        {std::to_string(kLargestN)});
        }
        // Text of digits alone that still gives no divisor is a zero, such as "0" or "000".
        if (text.find_first_not_of("0123456789") == std::string_view::npos) {
            return said(QT_TRANSLATE_NOOP("Wording", "0 divides by nothing; the smallest N is 1"));
        }
        return said(QT_TRANSLATE_NOOP("Wording",
                                      "not a whole number; write N with the digits 0 to 9 only"));
    // Both outcomes share one wording, as the limit is looked up from the request's mode and not
    // from the outcome.
    case CalcOutcome::Over15999:
    case CalcOutcome::Over9999:
        return overLimitReason(request.mode);
    case CalcOutcome::Settings:
        break;
    }
    return {};
}

std::string refusalLine(const Refusal& refusal, const Request& request, SettingNamer names) {
    // Plan causes go first because they concern the image as a whole, and "channel N refused"
    // would blame a single channel for them.
    if (isPlanCause(refusal.cause)) {
        return transmitReason(refusal, request, names);
    }
    if (refusal.cause == Cause::PastFrequency) {
        return said(QT_TRANSLATE_NOOP("Wording", "N %1 refused: its figures pass %2"),
                    {std::to_string(refusal.n), largestFrequencyText()});
    }
    return channelRefused(refusal, refusalReason(refusal, request, names, true));
}

} // namespace corvell::plan
