/*
 * Turns the typed channel, reference, prescaler and offset into the texts and choices a dialog
 * shows, and hands back the chosen N with the mode to use it in. Opening, editing and cancelling
 * all end in update(), which clears the earlier results and works them out again from the field
 * texts. The use methods then rely on what that last update() left behind. Reference, prescaler
 * and offset are shared through loopFields_, while the channel stays in this dialog's view.
 */
#include "rules/frequency_dialog.h"

#include "core/loop_plan.h"
#include "core/modes_taking.h"
#include "core/wording.h"

#include <cstddef>
#include <utility>

namespace corvell::rules {
namespace {

// Why a field does not read, after the field's name.
constexpr std::array<const char*, kFrequencyFields> kFieldProblems{
    QT_TRANSLATE_NOOP("Wording", "Channel: %1"), QT_TRANSLATE_NOOP("Wording", "Reference: %1"),
    QT_TRANSLATE_NOOP("Wording", "Prescaler: %1"), QT_TRANSLATE_NOOP("Wording", "Offset: %1")};

std::string errorText(const Tuning& t) {
    return said(QT_TRANSLATE_NOOP("Wording", "%1 (%2 ppm)"),
                {formatWithUnit(t.error), formatPpm(t.errorPpm)});
}

// Why the window's mode cannot take N, in one line.
std::string rangeProblem(std::int64_t n, Mode mode) {
    // Callers pass only an N the mode has refused: below 1 is answered here, and whatever remains
    // is reported as over the mode's limit.
    if (n < 1) {
        return said(QT_TRANSLATE_NOOP("Wording", "N %1: the counter divides by 1 at least"),
                    {std::to_string(n)});
    }
    return said(QT_TRANSLATE_NOOP("Wording", "N %1: %2"),
                {std::to_string(n), overLimitReason(mode)});
}

// The N of both neighbours, for a line that names the modes taking them: "N 11640 and 11641".
std::string bothN(const ChannelPlan& plan) {
    return said(QT_TRANSLATE_NOOP("Wording", "N %1 and %2"),
                {std::to_string(plan.lower.n), std::to_string(plan.upper.n)});
}

// What to do when no whole N gives the channel: the neighbours the mode takes, and why it takes
// neither or only one of them.
std::string betweenResult(const ChannelPlan& plan, Mode mode) {
    const std::string channel = formatWithUnit(plan.channel);
    // These come from the plan's own checks for the window's mode, so the sentence does not depend
    // on other modes offered later.
    const bool lower = plan.lower.check == CalcOutcome::Settings;
    const bool upper = plan.upper.check == CalcOutcome::Settings;
    if (lower && upper) {
        return said(QT_TRANSLATE_NOOP("Wording", "No whole N gives %1: use the N below or above"),
                    {channel});
    }
    if (lower) {
        return said(QT_TRANSLATE_NOOP("Wording", "No whole N gives %1: use the N below (%2)"),
                    {channel, rangeProblem(plan.upper.n, mode)});
    }
    if (upper) {
        return said(QT_TRANSLATE_NOOP("Wording", "No whole N gives %1: use the N above (%2)"),
                    {channel, rangeProblem(plan.lower.n, mode)});
    }
    // The intersection keeps only modes that take both neighbours; a mode taking just one of them
    // is not named in this line.
    return said(
        QT_TRANSLATE_NOOP("Wording", "No whole N gives %1, and %2: %3"),
        {channel, overLimitReason(mode),
         modesThatTake(modesTaking(plan.lower.n) & modesTaking(plan.upper.n), bothN(plan))});
}

// The largest mode of a set (the chip's modes are listed in ascending order); 0 for none.
Mode largestMode(const ModeSet& modes) {
    Mode last = 0;
    // Bit i of the set belongs to row i of the table. There is no early exit because a later hit
    // replaces an earlier one: bits 1 and 3 give the mode of row 3.
    for (std::size_t i = 0; i < kModeRows.size(); ++i) {
        last = modes[i] ? kModeRows[i].mode : last;
    }
    return last;
}

// Usable here means usable in the window's mode. The last member, the caption for another mode,
// stays empty until offerNeighbourModes() fills it.
NeighbourView neighbour(const Tuning& t) {
    return {said(QT_TRANSLATE_NOOP("Wording", "N %1: %2, error %3"),
                 {std::to_string(t.n), formatWithUnit(t.achieved), errorText(t)}),
            t.check == CalcOutcome::Settings,
            {}};
}

// The loop the fields describe, or the first field's problem in Tab order.
struct LoopReading {
    Loop loop;
    std::string problem;
};

std::string fieldProblem(FrequencyField field, const std::string& message) {
    // The enum value is the index, so kFieldProblems must keep the order of FrequencyField.
    return said(kFieldProblems[static_cast<std::size_t>(field)], {message});
}

// Stops at the first field that does not read. Reference, prescaler and offset are stored only
// once all three have read, so a caller must find problem empty before using loop.
LoopReading readLoop(const std::array<std::string, kFrequencyFields>& fields, Mode mode) {
    LoopReading r;
    r.loop.mode = mode;
    const auto& reference = fields[static_cast<std::size_t>(FrequencyField::Reference)];
    const auto& prescaler = fields[static_cast<std::size_t>(FrequencyField::Prescaler)];
    const auto& offset = fields[static_cast<std::size_t>(FrequencyField::Offset)];
    const FrequencyReading ref = readTypedFrequency(reference, FrequencyKind::Positive);
    // An empty reference gets a prompt to type one, rather than a complaint about its text.
    if (ref.status == FrequencyStatus::Empty) {
        r.problem = said(kTypeReference);
        return r;
    }
    if (ref.status != FrequencyStatus::Ok) {
        r.problem =
            fieldProblem(FrequencyField::Reference, typedFrequencyMessage(ref.status, reference));
        return r;
    }
    const std::optional<std::int64_t> p = readPrescaler(prescaler);
    if (!p) {
        r.problem = fieldProblem(FrequencyField::Prescaler, prescalerMessage(prescaler));
        return r;
    }
    const FrequencyReading off = readTypedFrequency(offset, FrequencyKind::Signed);
    if (off.status != FrequencyStatus::Ok) {
        r.problem = fieldProblem(FrequencyField::Offset, typedFrequencyMessage(off.status, offset));
        return r;
    }
    r.loop.reference = ref.value;
    r.loop.prescaler = *p;
    r.loop.offset = off.value;
    return r;
}

// Works from the N on screen and the loop alone, so this line can be complete while the channel
// field is still empty or unreadable.
std::string channelOfNText(std::optional<int> nOnScreen, const LoopReading& loop) {
    if (!nOnScreen) {
        return said(QT_TRANSLATE_NOOP("Wording", "No N on screen"));
    }
    const std::string n = std::to_string(*nOnScreen);
    // Without a readable loop no frequency can be worked out, so only N is named; the field's
    // problem is left to the result line.
    if (!loop.problem.empty()) {
        return said(QT_TRANSLATE_NOOP("Wording", "N %1 on screen"), {n});
    }
    const ChannelOfN c = channelOfN(*nOnScreen, loop.loop);
    if (c.status != PlanStatus::Whole) {
        return said(QT_TRANSLATE_NOOP("Wording", "N %1 on screen: %2"),
                    {n, planProblemSentence(c.status)});
    }
    // A whole-number result can still be a channel of zero or below once the offset is counted;
    // the VCO frequency is then given alone.
    if (c.channel.microhertz <= 0) {
        return said(QT_TRANSLATE_NOOP(
                        "Wording", "N %1 on screen gives the VCO %2, no channel with this offset"),
                    {n, formatWithUnit(c.vco)});
    }
    return said(QT_TRANSLATE_NOOP("Wording", "N %1 on screen gives %2 (VCO %3)"),
                {n, formatWithUnit(c.channel), formatWithUnit(c.vco)});
}

} // namespace

// The pointer must not be null: the constructor reads through it at once.
FrequencyDialog::FrequencyDialog(SharedLoopFields loopFields) : loopFields_(std::move(loopFields)) {
    readLoopFields();
}

// Repeated at each opening, because another holder of the shared fields may have changed them
// since. The channel is left alone.
void FrequencyDialog::readLoopFields() {
    view_.fields[static_cast<std::size_t>(FrequencyField::Reference)] = loopFields_->reference;
    view_.fields[static_cast<std::size_t>(FrequencyField::Prescaler)] = loopFields_->prescaler;
    view_.fields[static_cast<std::size_t>(FrequencyField::Offset)] = loopFields_->offset;
}

void FrequencyDialog::writeLoopFields() const {
    loopFields_->reference = view_.fields[static_cast<std::size_t>(FrequencyField::Reference)];
    loopFields_->prescaler = view_.fields[static_cast<std::size_t>(FrequencyField::Prescaler)];
    loopFields_->offset = view_.fields[static_cast<std::size_t>(FrequencyField::Offset)];
}

// The channel from last time is still in the view and is remembered for cancel(). update() comes
// last, as it needs the new mode, the N on screen and the fresh loop fields. The returned
// reference shows later changes too.
const FrequencyDialogView& FrequencyDialog::open(Mode mode, std::optional<int> nOnScreen) {
    mode_ = mode;
    nOnScreen_ = nOnScreen;
    readLoopFields();
    channelAtOpening_ = channelField();
    update();
    return view_;
}

const FrequencyDialogView& FrequencyDialog::edited(FrequencyField field, std::string_view text) {
    view_.fields[static_cast<std::size_t>(field)] = text;
    // All three loop fields are written back whichever field was edited; after a channel edit they
    // are simply the same texts again.
    writeLoopFields();
    update();
    return view_;
}

std::optional<NInMode> FrequencyDialog::useN() {
    // whole_ is also set when the window's mode refuses N, so the view's flag decides, not whole_
    // alone.
    return close(view_.useN ? whole_ : std::nullopt, mode_);
}

std::optional<NInMode> FrequencyDialog::useNInMode() {
    // otherMode_ is nonzero only after update() has met a whole N that the window's mode refuses
    // and another mode takes.
    return close(otherMode_ != 0 ? whole_ : std::nullopt, otherMode_);
}

std::optional<NInMode> FrequencyDialog::useLower() {
    // lowerMode_ is the window's mode unless offerNeighbourModes() has replaced it, so this one
    // method serves both kinds of offer; useUpper() works alike.
    return close(view_.lower.usable ? lower_ : std::nullopt, lowerMode_);
}

std::optional<NInMode> FrequencyDialog::useUpper() {
    return close(view_.upper.usable ? upper_ : std::nullopt, upperMode_);
}

// The loop's fields are the plan's too, and a reference typed and then left with Escape is still
// the designer's loop: only the channel goes back to what it was.
void FrequencyDialog::cancel() {
    channelField() = channelAtOpening_;
    update();
}

std::optional<NInMode> FrequencyDialog::close(std::optional<std::int64_t> n, Mode mode) {
    // With nothing to use, the remembered channel stays as it was, so a later cancel() still goes
    // back to it.
    if (!n) {
        return std::nullopt;
    }
    // Using an N accepts the typed channel: a cancel() after this returns to it and not to the one
    // from opening.
    channelAtOpening_ = channelField();
    // N reaches this point only if some mode takes it, so the narrowing relies on the modes'
    // limits fitting an int.
    return NInMode{static_cast<int>(*n), mode};
}

// The largest of the modes that take N: the one a designer whose mode falls short is offered.
void FrequencyDialog::offerOtherMode(std::int64_t n) {
    otherMode_ = largestMode(modesTaking(n));
    // For 0 the caption stays empty, as update() cleared it, and useNInMode() returns nothing.
    if (otherMode_ != 0) {
        view_.useNInMode =
            said(QT_TRANSLATE_NOOP("Wording", "Use N in mode %1"), {std::to_string(otherMode_)});
    }
}

// When the window's mode takes neither neighbour, each is offered in the largest mode that takes
// it, as a whole N the mode cannot take is.
void FrequencyDialog::offerNeighbourModes(const ChannelPlan& plan) {
    // One usable neighbour is enough to stop. If the mode takes 11640 but not 11641, useLower()
    // gives 11640 in that mode and useUpper() gives nothing, even where another mode would take
    // 11641.
    if (view_.lower.usable || view_.upper.usable) {
        return;
    }
    // Each neighbour gets its own largest mode, so the two can differ. Setting usable again is
    // what lets useLower() and useUpper() return an N the window's mode refused; mode 0 keeps it
    // false.
    const auto offer = [](NeighbourView& view, Mode& mode, std::int64_t n, const char* caption) {
        mode = largestMode(modesTaking(n));
        view.usable = mode != 0;
        if (view.usable) {
            view.useInMode = said(caption, {std::to_string(mode)});
        }
    };
    offer(view_.lower, lowerMode_, plan.lower.n,
          QT_TRANSLATE_NOOP("Wording", "Use lower N in mode %1"));
    offer(view_.upper, upperMode_, plan.upper.n,
          QT_TRANSLATE_NOOP("Wording", "Use upper N in mode %1"));
}

void FrequencyDialog::update() {
    FrequencyDialogView& v = view_;
    // Everything is reset before the first early return; otherwise a field that no longer reads
    // would leave the previous N open to use.
    lowerMode_ = upperMode_ = mode_;
    v.vco = v.n = v.achieved = v.error = {};
    v.lower = v.upper = {};
    v.useN = v.nRefused = false;
    v.useNInMode.clear();
    whole_ = lower_ = upper_ = std::nullopt;
    otherMode_ = 0;

    // The loop is read before the channel is judged, so the line about the N on screen is filled
    // on every path.
    const LoopReading loop = readLoop(v.fields, mode_);
    v.channelOfN = channelOfNText(nOnScreen_, loop);
    const std::string& channelText = v.fields[static_cast<std::size_t>(FrequencyField::Channel)];
    const FrequencyReading channel = readTypedFrequency(channelText, FrequencyKind::Positive);
    if (channel.status == FrequencyStatus::Empty) {
        v.result = said(QT_TRANSLATE_NOOP("Wording", "Type the channel frequency"));
        return;
    }
    // A channel problem goes before a loop problem, so the user is told of the first bad field in
    // Tab order.
    if (channel.status != FrequencyStatus::Ok) {
        v.result = fieldProblem(FrequencyField::Channel,
                                typedFrequencyMessage(channel.status, channelText));
        return;
    }
    if (!loop.problem.empty()) {
        v.result = loop.problem;
        return;
    }
    const ChannelPlan plan = planChannel(channel.value, loop.loop);
    // Only these two outcomes go on to show an N; any other ends with its sentence and no offers.
    if (plan.status != PlanStatus::Whole && plan.status != PlanStatus::BetweenN) {
        v.result = std::string(planProblemSentence(plan.status));
        return;
    }
    v.vco = formatWithUnit(plan.vco);
    if (plan.status == PlanStatus::BetweenN) {
        v.n = said(QT_TRANSLATE_NOOP("Wording", "between %1 and %2"),
                   {std::to_string(plan.lower.n), std::to_string(plan.upper.n)});
        // The neighbours must be filled before offerNeighbourModes() runs, as it reads their
        // usable flags and then changes them. whole_ stays empty on this path, so neither useN()
        // nor useNInMode() can return anything.
        v.lower = neighbour(plan.lower);
        v.upper = neighbour(plan.upper);
        lower_ = plan.lower.n;
        upper_ = plan.upper.n;
        v.result = betweenResult(plan, mode_);
        offerNeighbourModes(plan);
        return;
    }
    // For a whole N the plan's lower tuning is the result, and upper is not read.
    const Tuning& t = plan.lower;
    v.n = std::to_string(t.n);
    v.achieved = formatWithUnit(t.achieved);
    v.error = errorText(t);
    // Set before the mode's check because both outcomes need it: useN() returns it in the window's
    // mode, useNInMode() in the other one.
    whole_ = t.n;
    // A refused N still shows its achieved frequency and error; only the direct use is withheld,
    // and the result names the reason and the modes that take N.
    if (t.check != CalcOutcome::Settings) {
        v.nRefused = true;
        v.result = said(QT_TRANSLATE_NOOP("Wording", "%1; %2"),
                        {rangeProblem(t.n, mode_), modesTakingN(t.n)});
        offerOtherMode(t.n);
        return;
    }
    v.useN = true;
    v.result = said(QT_TRANSLATE_NOOP("Wording", "N %1 gives %2 exactly"),
                    {std::to_string(t.n), v.achieved});
}

} // namespace corvell::rules
