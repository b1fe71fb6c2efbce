#include "core/loop_plan.h"

#include "core/checked_math.h"
#include "core/wording.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>

namespace corvell {
namespace {

using namespace checked;

constexpr Unsigned kLargestUnsigned = std::numeric_limits<Unsigned>::max();

// The next digits of remainder / divisor: how many of them at once (count), their value, and the
// remainder left. As many as remainder * 10^count leaves within 64 bits; when not even one does
// (a divisor over 1.8 * 10^18), one digit found by adding the remainder ten times, each partial
// sum staying below 2 * divisor.
struct Digits {
    int count = 1;
    Unsigned value = 0;
    Unsigned remainder = 0;
};

Digits nextDigits(Unsigned remainder, Unsigned divisor, int wanted) {
    Digits next;
    for (next.count = wanted; next.count > 0; --next.count) {
        const auto scale = static_cast<Unsigned>(powerOfTen(next.count));
        if (remainder <= kLargestUnsigned / scale) {
            next.value = remainder * scale / divisor;
            next.remainder = remainder * scale % divisor;
            return next;
        }
    }
    next.count = 1;
    for (int k = 0; k < 10; ++k) {
        next.remainder += remainder;
        if (next.remainder >= divisor) {
            next.remainder -= divisor;
            ++next.value;
        }
    }
    return next;
}

// How a scaled quotient's last digit is rounded.
enum class Rounding { HalfAwayFromZero, AwayFromZero };

// num * 10^digits / den rounded as asked, by long division so that nothing wider than 64 bits is
// needed; nothing when the answer leaves 64 bits. den is above zero.
std::optional<Int> roundedScaledQuotient(Int num, Int den, int digits,
                                         Rounding rounding = Rounding::HalfAwayFromZero) {
    const auto divisor = static_cast<Unsigned>(den);
    const Unsigned all = magnitude(num);
    if (all / divisor > static_cast<Unsigned>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    std::optional<Int> quotient = static_cast<Int>(all / divisor);
    Unsigned remainder = all % divisor;
    while (digits > 0 && quotient) {
        const Digits next = nextDigits(remainder, divisor, digits);
        quotient = checkedMul(*quotient, powerOfTen(next.count));
        quotient = quotient ? checkedAdd(*quotient, static_cast<Int>(next.value)) : std::nullopt;
        remainder = next.remainder;
        digits -= next.count;
    }
    const bool up =
        rounding == Rounding::AwayFromZero ? remainder > 0 : remainder >= divisor - remainder;
    if (quotient && up) {
        quotient = checkedAdd(*quotient, 1);
    }
    if (quotient && num < 0) {
        *quotient = -*quotient;
    }
    return quotient;
}

// Parts per million: the error scaled by 10^6 before it is divided by the wanted frequency.
constexpr int kPpmDigits = 6;

// Products of N, P and a fractional reference's numerator pass 64 bits before they are divided
// by its denominator.
__extension__ using Wide = __int128;

// P * f_ref * referenceDenominator, the step of the VCO frequency from one N to the next in
// parts of a microhertz.
std::optional<Int> vcoStep(const Loop& loop) {
    return checkedMul(loop.prescaler, loop.reference.microhertz);
}

bool isLoop(const Loop& loop) {
    return loop.reference.microhertz > 0 && loop.prescaler >= 1 && loop.referenceDenominator >= 1;
}

// n * step / denominator to the nearest microhertz (half up), which is exact whenever the
// reference is whole; nothing where it leaves 64 bits.
std::optional<Int> vcoOf(Int n, Int step, Int denominator) {
    const Wide scaled = Wide{n} * step;
    const Wide vco = (scaled + denominator / 2) / denominator;
    if (vco > std::numeric_limits<Int>::max() || vco < std::numeric_limits<Int>::min()) {
        return std::nullopt;
    }
    return static_cast<Int>(vco);
}

std::optional<Tuning> tuning(Int n, Frequency wanted, const Loop& loop) {
    const ChannelOfN given = channelOfN(n, loop);
    const std::optional<Int> error = given.status == PlanStatus::Whole
                                         ? checkedSub(given.channel.microhertz, wanted.microhertz)
                                         : std::nullopt;
    const std::optional<Int> ppm =
        error ? roundedScaledQuotient(*error, wanted.microhertz, kPpmDigits + Ppm::kDecimals)
              : std::nullopt;
    if (!ppm) {
        return std::nullopt;
    }
    return Tuning{n, given.channel, given.vco, {*error}, {*ppm}, checkN(n, loop.mode)};
}

} // namespace

ReferenceReading readTypedReference(std::string_view text) {
    const std::size_t over = text.find('/');
    if (over == std::string_view::npos) {
        const FrequencyReading reading = readTypedFrequency(text, FrequencyKind::Positive);
        return {reading.status, reading.value, 1};
    }
    const std::string_view after = text.substr(over + 1);
    const std::size_t digitsEnd = std::min(after.find_first_not_of("0123456789"), after.size());
    Int denominator = 0;
    const auto [end, ec] = std::from_chars(after.data(), after.data() + digitsEnd, denominator);
    if (digitsEnd == 0 || ec != std::errc{} || denominator < 1) {
        return {FrequencyStatus::NotAFrequency, {}, 1};
    }
    // The unit after the divisor belongs to the numerator: "25000/3Hz" is 25000 Hz over 3.
    const FrequencyReading reading =
        readTypedFrequency(std::string(text.substr(0, over)) + std::string(after.substr(digitsEnd)),
                           FrequencyKind::Positive);
    if (reading.status != FrequencyStatus::Ok) {
        return {reading.status, {}, 1};
    }
    const Int common = std::gcd(reading.value.microhertz, denominator);
    return {FrequencyStatus::Ok, {reading.value.microhertz / common}, denominator / common};
}

std::optional<std::int64_t> readPrescaler(std::string_view text) {
    std::int64_t p = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), p);
    if (text.empty() || text.front() == '-' || ec != std::errc{} ||
        end != text.data() + text.size() || p < 1 || p > kLargestPrescaler) {
        return std::nullopt;
    }
    return p;
}

std::string prescalerMessage(std::string_view text) {
    return said(
        QT_TRANSLATE_NOOP("Wording", "%1 is no prescaler: write a whole number from 1 to %2"),
        {quoted(text), std::to_string(kLargestPrescaler)});
}

ChannelOfN channelOfN(std::int64_t n, const Loop& loop) {
    if (!isLoop(loop)) {
        return {PlanStatus::NoLoop, {}, {}};
    }
    const std::optional<Int> step = vcoStep(loop);
    const std::optional<Int> vco = step ? vcoOf(n, *step, loop.referenceDenominator) : std::nullopt;
    const std::optional<Int> channel =
        vco ? checkedSub(*vco, loop.offset.microhertz) : std::nullopt;
    if (!channel) {
        return {PlanStatus::TooLarge, {}, {}};
    }
    return {PlanStatus::Whole, {*channel}, {*vco}};
}

ChannelPlan planChannel(Frequency channel, const Loop& loop) {
    ChannelPlan plan;
    plan.channel = channel;
    if (channel.microhertz <= 0) {
        plan.status = PlanStatus::NoChannel;
        return plan;
    }
    if (!isLoop(loop)) {
        plan.status = PlanStatus::NoLoop;
        return plan;
    }
    const std::optional<Int> step = vcoStep(loop);
    const std::optional<Int> vco =
        step ? checkedAdd(channel.microhertz, loop.offset.microhertz) : std::nullopt;
    if (!vco) {
        plan.status = PlanStatus::TooLarge;
        return plan;
    }
    plan.vco = {*vco};
    if (*vco <= 0) {
        plan.status = PlanStatus::NoVco;
        return plan;
    }
    const Wide parts = Wide{*vco} * loop.referenceDenominator;
    const auto below = static_cast<Int>(parts / *step);
    const bool whole = parts % *step == 0;
    const std::optional<Tuning> lower = tuning(below, channel, loop);
    const std::optional<Tuning> upper = whole ? lower : tuning(below + 1, channel, loop);
    if (!lower || !upper) {
        plan.status = PlanStatus::TooLarge;
        return plan;
    }
    plan.status = whole ? PlanStatus::Whole : PlanStatus::BetweenN;
    plan.lower = *lower;
    plan.upper = *upper;
    return plan;
}

const Tuning& nearestTuning(const ChannelPlan& plan) {
    // The lower N falls short and the upper one overshoots, so their errors have opposite signs.
    return magnitude(plan.lower.error.microhertz) <= magnitude(plan.upper.error.microhertz)
               ? plan.lower
               : plan.upper;
}

std::string tuningText(const Tuning& tuning) {
    return said(QT_TRANSLATE_NOOP("Wording", "N %1 gives %2 (error %3, %4 ppm)"),
                {std::to_string(tuning.n), formatWithUnit(tuning.achieved),
                 formatWithUnit(tuning.error), formatPpm(tuning.errorPpm)});
}

std::optional<ErrorLimit> readErrorLimit(std::string_view text) {
    const std::string typed = typedFrequencyText(text);
    std::string_view figure = typed;
    constexpr std::string_view kPpmUnit = "ppm";
    const bool ppm = figure.ends_with(kPpmUnit);
    if (ppm) {
        figure.remove_suffix(kPpmUnit.size());
        if (figure.find_first_not_of("0123456789.") != std::string_view::npos) {
            return std::nullopt; // no multiplier before ppm
        }
    }
    // A ppm figure is read as a frequency's number is, exactly, as if in hertz: its microhertz
    // are its millionths, whole thousandths of a ppm.
    const std::string number = ppm ? std::string(figure) + "Hz" : std::string(figure);
    const FrequencyReading reading = readFrequency(number, FrequencyKind::Positive);
    if (reading.status != FrequencyStatus::Ok) {
        return std::nullopt;
    }
    if (!ppm) {
        return ErrorLimit{ErrorLimit::Kind::Frequency, reading.value, {}};
    }
    constexpr Int kMillionthsPerThousandth = 1000;
    if (reading.value.microhertz % kMillionthsPerThousandth != 0) {
        return std::nullopt;
    }
    return ErrorLimit{
        ErrorLimit::Kind::Ppm, {}, {reading.value.microhertz / kMillionthsPerThousandth}};
}

std::string errorLimitText(const ErrorLimit& limit) {
    return limit.kind == ErrorLimit::Kind::Ppm ? formatPpm(limit.ppm) + "ppm"
                                               : formatHz(limit.frequency) + "Hz";
}

std::optional<ErrorLimit> smallestLimit(const Tuning& tuning, ErrorLimit::Kind kind) {
    const Int error = static_cast<Int>(magnitude(tuning.error.microhertz));
    if (kind == ErrorLimit::Kind::Frequency) {
        return ErrorLimit{kind, {error}, {}};
    }
    const std::optional<Int> wanted =
        checkedSub(tuning.achieved.microhertz, tuning.error.microhertz);
    const std::optional<Int> ppm =
        wanted && *wanted > 0 ? roundedScaledQuotient(error, *wanted, kPpmDigits + Ppm::kDecimals,
                                                      Rounding::AwayFromZero)
                              : std::nullopt;
    if (!ppm) {
        return std::nullopt;
    }
    return ErrorLimit{kind, {}, {*ppm}};
}

bool withinLimit(const Tuning& tuning, const ErrorLimit& limit) {
    const std::optional<ErrorLimit> smallest = smallestLimit(tuning, limit.kind);
    if (!smallest) {
        return false;
    }
    return limit.kind == ErrorLimit::Kind::Ppm
               ? smallest->ppm.thousandths <= limit.ppm.thousandths
               : smallest->frequency.microhertz <= limit.frequency.microhertz;
}

std::string channelProblem(const ChannelPlan& plan) {
    switch (plan.status) {
    case PlanStatus::Whole:
        break;
    case PlanStatus::BetweenN:
        return said(QT_TRANSLATE_NOOP("Wording", "no whole N gives it: %1, %2"),
                    {tuningText(plan.lower), tuningText(plan.upper)});
    case PlanStatus::NoChannel:
        return said(QT_TRANSLATE_NOOP("Wording", "the channel frequency is not above zero"));
    case PlanStatus::NoLoop:
        return said(QT_TRANSLATE_NOOP(
            "Wording", "the loop needs a reference above zero and a prescaler of 1 or more"));
    case PlanStatus::NoVco:
        return said(QT_TRANSLATE_NOOP("Wording", "the VCO would run at %1, not above zero"),
                    {formatWithUnit(plan.vco)});
    case PlanStatus::TooLarge:
        return said(QT_TRANSLATE_NOOP("Wording", "its figures pass %1"), {largestFrequencyText()});
    }
    return {};
}

// The same reasons as channelProblem's, said without the figures, which the form's fields show;
// kept apart so that a form that never words a refusal does not carry those words.
std::string planProblemSentence(PlanStatus status) {
    switch (status) {
    case PlanStatus::Whole:
    case PlanStatus::BetweenN:
        break;
    case PlanStatus::NoChannel:
    case PlanStatus::NoLoop:
        return said(
            QT_TRANSLATE_NOOP("Wording", "The channel and the reference must be above zero"));
    case PlanStatus::NoVco:
        return said(QT_TRANSLATE_NOOP(
            "Wording", "The VCO frequency, the channel plus the offset, must be above zero"));
    case PlanStatus::TooLarge:
        return said(QT_TRANSLATE_NOOP("Wording", "The figures are too large to work out"));
    }
    return {};
}

} // namespace corvell
