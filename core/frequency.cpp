#include "frequency.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>

namespace corvell {
namespace {

using Int = std::int64_t;
using Unsigned = std::uint64_t;

constexpr int kMicrohertzDigits = 6;

constexpr std::array<Int, 19> kPowersOfTen = [] {
    std::array<Int, 19> powers{};
    Int p = 1;
    for (Int& power : powers) {
        power = p;
        p = p < std::numeric_limits<Int>::max() / 10 ? p * 10 : p;
    }
    return powers;
}();

constexpr Int powerOfTen(int exponent) {
    return kPowersOfTen[static_cast<std::size_t>(exponent)];
}

// Sums and products that leave 64 bits are answered with nothing rather than wrapped.
std::optional<Int> checkedAdd(Int a, Int b) {
    Int sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::nullopt : std::optional(sum);
}

std::optional<Int> checkedSub(Int a, Int b) {
    Int difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? std::nullopt : std::optional(difference);
}

std::optional<Int> checkedMul(Int a, Int b) {
    Int product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::nullopt : std::optional(product);
}

Unsigned magnitude(Int value) {
    return value < 0 ? Unsigned{0} - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view digitRun(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return text.substr(start, pos - start);
}

// The power of ten a multiplier stands for; -1 for a character that is none.
int multiplierExponent(char c) {
    switch (c) {
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'G':
        return 9;
    default:
        return -1;
    }
}

// The parts of a frequency's text, before its value is worked out.
struct Shape {
    FrequencyStatus status = FrequencyStatus::Ok;
    bool hasSign = false;
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    int exponent = 0;
};

Shape readShape(std::string_view text) {
    Shape shape;
    if (text.empty()) {
        shape.status = FrequencyStatus::Empty;
        return shape;
    }
    std::size_t pos = 0;
    if (text[0] == '+' || text[0] == '-') {
        shape.hasSign = true;
        shape.negative = text[0] == '-';
        ++pos;
    }
    shape.whole = digitRun(text, pos);
    const bool point = pos < text.size() && text[pos] == '.';
    if (point) {
        ++pos;
        shape.fraction = digitRun(text, pos);
    }
    std::string_view rest = text.substr(pos);
    if (shape.whole.empty()) {
        shape.status = point ? FrequencyStatus::NoWholeDigits : FrequencyStatus::NotAFrequency;
    } else if (point && shape.fraction.empty()) {
        shape.status = FrequencyStatus::EmptyFraction;
    } else if (!rest.empty() && rest[0] == 'm') {
        shape.status = FrequencyStatus::LowercaseM;
    } else {
        const int exponent = rest.empty() ? -1 : multiplierExponent(rest[0]);
        if (exponent >= 0) {
            shape.exponent = exponent;
            rest.remove_prefix(1);
        }
        if (!rest.empty() && rest != "Hz") {
            shape.status = FrequencyStatus::NotAFrequency;
        }
    }
    return shape;
}

// The digits of whole and fraction as one whole number of microhertz. Zeros that change nothing
// (leading ones, trailing ones after the point) are dropped first, so that any number of them is
// read; what is left must fit.
FrequencyReading valueOf(const Shape& shape) {
    const std::string_view whole =
        shape.whole.substr(std::min(shape.whole.find_first_not_of('0'), shape.whole.size()));
    const std::string_view fraction =
        shape.fraction.substr(0, shape.fraction.find_last_not_of('0') + 1);
    const int scale = shape.exponent + kMicrohertzDigits - static_cast<int>(fraction.size());
    if (scale < 0) {
        return {FrequencyStatus::TooFine, {}};
    }
    std::optional<Int> value = 0;
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            value = checkedMul(*value, 10);
            value = value ? checkedAdd(*value, c - '0') : std::nullopt;
            if (!value) {
                return {FrequencyStatus::TooLarge, {}};
            }
        }
    }
    value = checkedMul(*value, powerOfTen(scale));
    if (!value) {
        return {FrequencyStatus::TooLarge, {}};
    }
    return {FrequencyStatus::Ok, {shape.negative ? -*value : *value}};
}

// value / 10^decimals as an exact decimal, without trailing zeros after the point; no stream and
// no temporary strings, as tables print it for every row.
std::string formatDecimal(Int value, int decimals) {
    std::array<char, 24> digits{};
    const auto digitsOf = [&digits](Unsigned number) {
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        return std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
    };
    const auto scale = static_cast<Unsigned>(powerOfTen(decimals));
    const Unsigned all = magnitude(value);
    std::string text = value < 0 ? "-" : "";
    text += digitsOf(all / scale);
    Unsigned below = all % scale;
    if (below == 0) {
        return text;
    }
    int places = decimals;
    for (; below % 10 == 0; below /= 10) {
        --places;
    }
    const std::string_view fraction = digitsOf(below);
    text += '.';
    text.append(static_cast<std::size_t>(places) - fraction.size(), '0');
    text += fraction;
    return text;
}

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

// num * 10^digits / den rounded half away from zero, by long division so that nothing wider
// than 64 bits is needed; nothing when the answer leaves 64 bits. den is above zero.
std::optional<Int> roundedScaledQuotient(Int num, Int den, int digits) {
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
    if (quotient && remainder >= divisor - remainder) {
        quotient = checkedAdd(*quotient, 1);
    }
    if (quotient && num < 0) {
        *quotient = -*quotient;
    }
    return quotient;
}

constexpr int kPpmDigits = 6;
constexpr int kPpmDecimals = 3;

// P * f_ref, the step of the VCO frequency from one N to the next.
std::optional<Int> vcoStep(const Loop& loop) {
    return checkedMul(loop.prescaler, loop.reference.microhertz);
}

bool isLoop(const Loop& loop) {
    return loop.reference.microhertz > 0 && loop.prescaler >= 1;
}

std::optional<Tuning> tuning(Int n, Frequency wanted, const Loop& loop) {
    const ChannelOfN given = channelOfN(n, loop);
    const std::optional<Int> error = given.status == PlanStatus::Whole
                                         ? checkedSub(given.channel.microhertz, wanted.microhertz)
                                         : std::nullopt;
    const std::optional<Int> ppm =
        error ? roundedScaledQuotient(*error, wanted.microhertz, kPpmDigits + kPpmDecimals)
              : std::nullopt;
    if (!ppm) {
        return std::nullopt;
    }
    return Tuning{n, given.channel, given.vco, {*error}, {*ppm}, checkN(n, loop.mode)};
}

} // namespace

FrequencyReading readFrequency(std::string_view text, FrequencyKind kind) {
    const Shape shape = readShape(text);
    if (shape.status != FrequencyStatus::Ok) {
        return {shape.status, {}};
    }
    const bool positive = kind == FrequencyKind::Positive;
    if (positive && shape.hasSign) {
        return {FrequencyStatus::SignNotAllowed, {}};
    }
    const FrequencyReading reading = valueOf(shape);
    if (positive && reading.status == FrequencyStatus::Ok && reading.value.microhertz == 0) {
        return {FrequencyStatus::Zero, {}};
    }
    return reading;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return out + '"';
}

std::string frequencyMessage(FrequencyStatus status, std::string_view text) {
    const std::string head = quoted(text) + " is no frequency";
    switch (status) {
    case FrequencyStatus::Ok:
        break;
    case FrequencyStatus::Empty:
        return head + ": it is empty";
    case FrequencyStatus::NotAFrequency:
        return head + ": write a decimal number, then k, M or G if wanted, then Hz if wanted, " +
               "such as 145.5M, 12.5kHz or 5000";
    case FrequencyStatus::LowercaseM:
        return head + ": m is milli to some tools and mega to others; write M for mega";
    case FrequencyStatus::SignNotAllowed:
        return head + " here: this one takes no sign";
    case FrequencyStatus::NoWholeDigits:
        return head + ": write a digit before the point, such as 0.5";
    case FrequencyStatus::EmptyFraction:
        return head + ": write a digit after the point, or no point";
    case FrequencyStatus::TooFine:
        return head + " here: it is finer than a microhertz";
    case FrequencyStatus::TooLarge:
        return head + " here: the largest is " + formatHz({std::numeric_limits<Int>::max()}) +
               " Hz";
    case FrequencyStatus::Zero:
        return head + " here: it must be above zero";
    }
    return {};
}

std::string formatHz(Frequency f) {
    return formatDecimal(f.microhertz, kMicrohertzDigits);
}

std::string formatWithUnit(Frequency f) {
    struct Unit {
        std::string_view name;
        int decimals;
    };
    constexpr std::array<Unit, 4> kUnits{{{"GHz", 15}, {"MHz", 12}, {"kHz", 9}, {"Hz", 6}}};
    const Unsigned all = magnitude(f.microhertz);
    for (const Unit& unit : kUnits) {
        if (all >= static_cast<Unsigned>(powerOfTen(unit.decimals)) || unit.name == "Hz") {
            return formatDecimal(f.microhertz, unit.decimals) + ' ' + std::string(unit.name);
        }
    }
    return {};
}

std::string formatPpm(Ppm ppm) {
    return formatDecimal(ppm.thousandths, kPpmDecimals);
}

ChannelOfN channelOfN(std::int64_t n, const Loop& loop) {
    if (!isLoop(loop)) {
        return {PlanStatus::NoLoop, {}, {}};
    }
    const std::optional<Int> step = vcoStep(loop);
    const std::optional<Int> vco = step ? checkedMul(n, *step) : std::nullopt;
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
    const Int below = *vco / *step;
    const bool whole = *vco % *step == 0;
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

} // namespace corvell
