#include "frequency_dialog.h"

#include "loop_plan.h"
#include "modes_taking.h"

#include <cstddef>
#include <utility>

namespace corvell::rules {
namespace {

constexpr std::array<std::string_view, kFrequencyFields> kFieldNames{"Channel", "Reference",
                                                                     "Prescaler", "Offset"};
std::string_view fieldName(FrequencyField field) {
    return kFieldNames[static_cast<std::size_t>(field)];
}

std::string nText(std::int64_t n) {
    return "N " + std::to_string(n);
}

std::string errorText(const Tuning& t) {
    return formatWithUnit(t.error) + " (" + formatPpm(t.errorPpm) + " ppm)";
}

// Why the window's mode cannot take N, in one line.
std::string rangeProblem(std::int64_t n, Mode mode) {
    if (n < 1) {
        return nText(n) + ": the counter divides by 1 at least";
    }
    return nText(n) + ": " + overLimitReason(mode);
}

// The N of both neighbours, for a line that names the modes taking them: "N 11640 and 11641".
std::string bothN(const ChannelPlan& plan) {
    return nText(plan.lower.n) + " and " + std::to_string(plan.upper.n);
}

// What to do when no whole N gives the channel: the neighbours the mode takes, and why it takes
// neither or only one of them.
std::string betweenResult(const ChannelPlan& plan, Mode mode) {
    const std::string head = "No whole N gives " + formatWithUnit(plan.channel);
    const bool lower = plan.lower.check == CalcOutcome::Settings;
    const bool upper = plan.upper.check == CalcOutcome::Settings;
    if (lower && upper) {
        return head + ": use the N below or above";
    }
    if (lower) {
        return head + ": use the N below (" + rangeProblem(plan.upper.n, mode) + ")";
    }
    if (upper) {
        return head + ": use the N above (" + rangeProblem(plan.lower.n, mode) + ")";
    }
    return head + ", and " + overLimitReason(mode) + ": " +
           modesThatTake(modesTaking(plan.lower.n) & modesTaking(plan.upper.n), bothN(plan));
}

// The largest mode of a set (the chip's modes are listed in ascending order); 0 for none.
Mode largestMode(const ModeSet& modes) {
    Mode last = 0;
    for (std::size_t i = 0; i < kModeRows.size(); ++i) {
        last = modes[i] ? kModeRows[i].mode : last;
    }
    return last;
}

NeighbourView neighbour(const Tuning& t) {
    return {nText(t.n) + ": " + formatWithUnit(t.achieved) + ", error " + errorText(t),
            t.check == CalcOutcome::Settings,
            {}};
}

// The loop the fields describe, or the first field's problem in Tab order.
struct LoopReading {
    Loop loop;
    std::string problem;
};

std::string fieldProblem(FrequencyField field, const std::string& message) {
    return std::string(fieldName(field)) + ": " + message;
}

LoopReading readLoop(const std::array<std::string, kFrequencyFields>& fields, Mode mode) {
    LoopReading r;
    r.loop.mode = mode;
    const auto& reference = fields[static_cast<std::size_t>(FrequencyField::Reference)];
    const auto& prescaler = fields[static_cast<std::size_t>(FrequencyField::Prescaler)];
    const auto& offset = fields[static_cast<std::size_t>(FrequencyField::Offset)];
    const FrequencyReading ref = readTypedFrequency(reference, FrequencyKind::Positive);
    if (ref.status == FrequencyStatus::Empty) {
        r.problem = kTypeReference;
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

std::string channelOfNText(std::optional<int> nOnScreen, const LoopReading& loop) {
    if (!nOnScreen) {
        return "No N on screen";
    }
    std::string head = nText(*nOnScreen) + " on screen";
    if (!loop.problem.empty()) {
        return head;
    }
    const ChannelOfN c = channelOfN(*nOnScreen, loop.loop);
    if (c.status != PlanStatus::Whole) {
        return head + ": " + std::string(planProblemSentence(c.status));
    }
    if (c.channel.microhertz <= 0) {
        return head + " gives the VCO " + formatWithUnit(c.vco) + ", no channel with this offset";
    }
    return head + " gives " + formatWithUnit(c.channel) + " (VCO " + formatWithUnit(c.vco) + ")";
}

} // namespace

FrequencyDialog::FrequencyDialog(SharedLoopFields loopFields) : loopFields_(std::move(loopFields)) {
    readLoopFields();
    atOpening_ = view_.fields;
}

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

const FrequencyDialogView& FrequencyDialog::open(Mode mode, std::optional<int> nOnScreen) {
    mode_ = mode;
    nOnScreen_ = nOnScreen;
    readLoopFields();
    atOpening_ = view_.fields;
    update();
    return view_;
}

const FrequencyDialogView& FrequencyDialog::edited(FrequencyField field, std::string_view text) {
    view_.fields[static_cast<std::size_t>(field)] = text;
    writeLoopFields();
    update();
    return view_;
}

std::optional<NInMode> FrequencyDialog::useN() {
    return close(view_.useN ? whole_ : std::nullopt, mode_);
}

std::optional<NInMode> FrequencyDialog::useNInMode() {
    return close(otherMode_ != 0 ? whole_ : std::nullopt, otherMode_);
}

std::optional<NInMode> FrequencyDialog::useLower() {
    return close(view_.lower.usable ? lower_ : std::nullopt, lowerMode_);
}

std::optional<NInMode> FrequencyDialog::useUpper() {
    return close(view_.upper.usable ? upper_ : std::nullopt, upperMode_);
}

void FrequencyDialog::cancel() {
    view_.fields = atOpening_;
    writeLoopFields();
    update();
}

std::optional<NInMode> FrequencyDialog::close(std::optional<std::int64_t> n, Mode mode) {
    if (!n) {
        return std::nullopt;
    }
    atOpening_ = view_.fields;
    return NInMode{static_cast<int>(*n), mode};
}

// The largest of the modes that take N: the one a designer whose mode falls short is offered.
void FrequencyDialog::offerOtherMode(std::int64_t n) {
    otherMode_ = largestMode(modesTaking(n));
    if (otherMode_ != 0) {
        view_.useNInMode = "Use N in mode " + std::to_string(otherMode_);
    }
}

// When the window's mode takes neither neighbour, each is offered in the largest mode that takes
// it, as a whole N the mode cannot take is.
void FrequencyDialog::offerNeighbourModes(const ChannelPlan& plan) {
    if (view_.lower.usable || view_.upper.usable) {
        return;
    }
    const auto offer = [](NeighbourView& view, Mode& mode, std::int64_t n, const char* which) {
        mode = largestMode(modesTaking(n));
        view.usable = mode != 0;
        if (view.usable) {
            view.useInMode = std::string("Use ") + which + " N in mode " + std::to_string(mode);
        }
    };
    offer(view_.lower, lowerMode_, plan.lower.n, "lower");
    offer(view_.upper, upperMode_, plan.upper.n, "upper");
}

void FrequencyDialog::update() {
    FrequencyDialogView& v = view_;
    lowerMode_ = upperMode_ = mode_;
    v.vco = v.n = v.achieved = v.error = {};
    v.lower = v.upper = {};
    v.useN = false;
    v.useNInMode.clear();
    whole_ = lower_ = upper_ = std::nullopt;
    otherMode_ = 0;

    const LoopReading loop = readLoop(v.fields, mode_);
    v.channelOfN = channelOfNText(nOnScreen_, loop);
    const std::string& channelText = v.fields[static_cast<std::size_t>(FrequencyField::Channel)];
    const FrequencyReading channel = readTypedFrequency(channelText, FrequencyKind::Positive);
    if (channel.status == FrequencyStatus::Empty) {
        v.result = "Type the channel frequency";
        return;
    }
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
    if (plan.status != PlanStatus::Whole && plan.status != PlanStatus::BetweenN) {
        v.result = planProblemSentence(plan.status);
        return;
    }
    v.vco = formatWithUnit(plan.vco);
    if (plan.status == PlanStatus::BetweenN) {
        v.n = "between " + std::to_string(plan.lower.n) + " and " + std::to_string(plan.upper.n);
        v.lower = neighbour(plan.lower);
        v.upper = neighbour(plan.upper);
        lower_ = plan.lower.n;
        upper_ = plan.upper.n;
        v.result = betweenResult(plan, mode_);
        offerNeighbourModes(plan);
        return;
    }
    const Tuning& t = plan.lower;
    v.n = std::to_string(t.n);
    v.achieved = formatWithUnit(t.achieved);
    v.error = errorText(t);
    whole_ = t.n;
    if (t.check != CalcOutcome::Settings) {
        v.result = rangeProblem(t.n, mode_) + "; " + modesTakingN(t.n);
        offerOtherMode(t.n);
        return;
    }
    v.useN = true;
    v.result = nText(t.n) + " gives " + v.achieved + " exactly";
}

} // namespace corvell::rules
