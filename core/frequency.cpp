/*
 * Turns frequency text into whole microhertz and back using integer arithmetic only. Reading goes
 * in two steps: readShape splits the text into sign, digits and multiplier or finds what is wrong
 * with its form, then valueOf computes the number and checks its range. Text typed by a person is
 * first rewritten by typedFrequencyText, so both routes share one strict grammar. A refusal
 * travels as a FrequencyStatus, which the message functions turn into a sentence. The formatting
 * functions all rest on formatDecimal and differ in the number of decimals they pass.
 */
#include "core/frequency.h"

#include "core/checked_math.h"
#include "core/utf8_text.h"
#include "core/wording.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>

namespace corvell {
namespace {

using namespace checked;

// One hertz is 10^6 microhertz, so this is both the finest decimal place read in hertz and the
// number of decimals formatHz prints.
constexpr int kMicrohertzDigits = 6;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves pos past the digits and returns them as a view into text; with no digit at pos the view is
// empty and pos stays, which readShape uses to tell a missing part.
std::string_view digitRun(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return text.substr(start, pos - start);
}

// The power of ten a multiplier stands for; -1 for a character that is none. Kilo and giga read
// in either case, as neither letter means anything else before hertz; m does (milli to some
// tools), so only M is mega.
int multiplierExponent(char c) {
    switch (c) {
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'g':
    case 'G':
        return 9;
    default:
        return -1;
    }
}

// The unit's name after its multiplier, in any case: "Hz", "hz", "HZ".
bool isHertz(std::string_view text) {
    return text.size() == 2 && (text[0] == 'H' || text[0] == 'h') &&
           (text[1] == 'Z' || text[1] == 'z');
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

// Checks the form only, not the size or whether a sign is allowed. The views in the result point
// into text, which must outlive them.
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
    // The order of these tests decides which reason is given: ".5m" is reported for its missing
    // whole digits and "145.m" for its empty fraction, before the lower-case m is looked at.
    if (shape.whole.empty()) {
        shape.status = point ? FrequencyStatus::NoWholeDigits : FrequencyStatus::NotAFrequency;
    } else if (point && shape.fraction.empty()) {
        shape.status = FrequencyStatus::EmptyFraction;
    } else if (!rest.empty() && rest[0] == 'm') {
        shape.status = FrequencyStatus::LowercaseM;
    } else {
        // Here -1 means that no multiplier was written, while shape.exponent keeps its 0 and so
        // counts in hertz. The test for a fraction without a unit needs the difference.
        const int exponent = rest.empty() ? -1 : multiplierExponent(rest[0]);
        if (exponent >= 0) {
            shape.exponent = exponent;
            rest.remove_prefix(1);
        }
        if (!rest.empty() && !isHertz(rest)) {
            shape.status = FrequencyStatus::NotAFrequency;
        } else if (point && exponent < 0 && rest.empty()) {
            shape.status = FrequencyStatus::FractionWithoutUnit;
        }
    }
    return shape;
}

// The digits of whole and fraction as one whole number of microhertz. Zeros that change nothing
// (leading ones, trailing ones after the point) are dropped first, so that any number of them is
// read; what is left must fit.
FrequencyReading valueOf(const Shape& shape) {
    // For zeros only, find_first_not_of gives npos, which min turns into the size, leaving an
    // empty view. In the fraction below, npos + 1 wraps to 0 with the same effect.
    const std::string_view whole =
        shape.whole.substr(std::min(shape.whole.find_first_not_of('0'), shape.whole.size()));
    const std::string_view fraction =
        shape.fraction.substr(0, shape.fraction.find_last_not_of('0') + 1);
    // The power of ten still missing once whole and fraction are joined. "145.5M" has the digits
    // 1455 and scale 6 + 6 - 1 = 11, so 145500000000000 microhertz. "0.0000001" has seven decimals
    // and scale -1: too fine.
    const int scale = shape.exponent + kMicrohertzDigits - static_cast<int>(fraction.size());
    if (scale < 0) {
        return {FrequencyStatus::TooFine, {}};
    }
    std::optional<Int> value = 0;
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            // Both steps are checked, and the addition runs only if the multiplication fitted, so
            // value holds a number whenever the next turn dereferences it.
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
    // The digits are gathered without their sign, so the value is zero or above and negating it
    // cannot overflow.
    return {FrequencyStatus::Ok, {shape.negative ? -*value : *value}};
}

// value / 10^decimals as an exact decimal, without trailing zeros after the point; no stream and
// no temporary strings, as tables print it for every row.
std::string formatDecimal(Int value, int decimals) {
    std::array<char, 24> digits{};
    // Each call writes over the same buffer, so a returned view must be used up before the next
    // call.
    const auto digitsOf = [&digits](Unsigned number) {
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        return std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
    };
    const auto scale = static_cast<Unsigned>(powerOfTen(decimals));
    const Unsigned all = magnitude(value);
    // The sign is taken from value itself, as the whole part of -0.5 is 0 and would lose it.
    std::string text = value < 0 ? "-" : "";
    text += digitsOf(all / scale);
    Unsigned below = all % scale;
    if (below == 0) {
        return text;
    }
    int places = decimals;
    // Ends because below is not zero. For 12.05 Hz, below goes from 50000 to 5 and places from 6
    // to 2; one zero is then put before the 5 to give "05".
    for (; below % 10 == 0; below /= 10) {
        --places;
    }
    const std::string_view fraction = digitsOf(below);
    text += '.';
    text.append(static_cast<std::size_t>(places) - fraction.size(), '0');
    text += fraction;
    return text;
}

} // namespace

// Faults of form come first, then the sign, then the size: for a Positive frequency "+145m" is
// refused for its m, and "-0" for its sign rather than for being zero.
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

namespace {

// The spaces a person may type around a value: ASCII ones, the no-break space, the thin space and
// the narrow no-break space that typesetting puts between a number and its unit.
constexpr std::array<std::string_view, 5> kSpaces{" ", "\t", "\u00a0", "\u2009", "\u202f"};
constexpr std::string_view kTypographicMinus = "\u2212";

// The text without the spaces at its start (atStart) or at its end.
std::string_view withoutSpaces(std::string_view text, bool atStart) {
    // Passes repeat until one finds nothing, since the spaces may be mixed in any order. Each is
    // compared as a whole UTF-8 sequence, so no character is cut in two.
    for (bool found = true; found;) {
        found = false;
        for (const std::string_view space : kSpaces) {
            if (atStart ? text.starts_with(space) : text.ends_with(space)) {
                text = atStart ? text.substr(space.size())
                               : text.substr(0, text.size() - space.size());
                found = true;
            }
        }
    }
    return text;
}

std::string_view withoutLeadingSpaces(std::string_view text) {
    return withoutSpaces(text, true);
}

} // namespace

// Only rewrites and never refuses: whatever it does not recognise is kept, so that readFrequency
// turns it down.
std::string typedFrequencyText(std::string_view text) {
    text = withoutSpaces(withoutLeadingSpaces(text), false);
    std::string typed;
    if (text.starts_with(kTypographicMinus)) {
        typed += '-';
        text.remove_prefix(kTypographicMinus.size());
    }
    // The number's characters are taken loosely, signs and repeated points included; readFrequency
    // judges whether they form a number.
    const std::size_t numberEnd = std::min(text.find_first_not_of("0123456789.,+-"), text.size());
    std::string number(text.substr(0, numberEnd));
    // "1,234.5" and "1,234,567" keep their commas and are refused, as it is not clear that a comma
    // there is a decimal one. A lone "1,234" becomes "1.234", which then needs a unit.
    if (std::count(number.begin(), number.end(), ',') == 1 &&
        number.find('.') == std::string::npos) {
        number[number.find(',')] = '.';
    }
    typed += number;
    // Spaces go only where a unit follows: "1 45M" stays as typed, and is refused as typed.
    const std::string_view rest = text.substr(numberEnd);
    const std::string_view unit = withoutLeadingSpaces(rest);
    const bool unitFollows =
        !number.empty() && !unit.empty() &&
        std::string_view("0123456789.,").find(unit[0]) == std::string_view::npos;
    typed += unitFollows ? unit : rest;
    return typed;
}

FrequencyReading readTypedFrequency(std::string_view text, FrequencyKind kind) {
    // The rewritten string lives until the end of this statement, which is enough because a
    // FrequencyReading holds no view into it.
    return readFrequency(typedFrequencyText(text), kind);
}

// Takes the text as typed, not as rewritten, and works out the rewriting again to see whether the
// two differ.
std::string typedFrequencyMessage(FrequencyStatus status, std::string_view text) {
    const std::string read = typedFrequencyText(text);
    if (read == text) {
        return frequencyMessage(status, read);
    }
    return frequencyMessage(
        status, read,
        said(QT_TRANSLATE_NOOP("Wording", "%1 (read as %2)"), {quoted(text), quoted(read)}));
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    // The loop moves on by c.size, so firstUtf8Char must give at least 1 for text that is not
    // empty, even where the bytes are not valid.
    while (!text.empty()) {
        const Utf8Char c = firstUtf8Char(text);
        if (c.valid && !isControlCharacter(c.codePoint)) {
            out += text.substr(0, c.size);
        } else {
            out += '?';
        }
        text.remove_prefix(c.size);
    }
    return out + '"';
}

namespace {

// The sentence for each refusal: %1 names the text, %2 is the text itself, %3 the largest
// frequency in hertz.
const char* noFrequencyTemplate(FrequencyStatus status) {
    switch (status) {
    case FrequencyStatus::Ok:
        break;
    case FrequencyStatus::Empty:
        return QT_TRANSLATE_NOOP("Wording", "%1 is no frequency: it is empty");
    case FrequencyStatus::NotAFrequency:
        return QT_TRANSLATE_NOOP("Wording",
                                 "%1 is no frequency: write a decimal number, then k, M or G if "
                                 "wanted, then Hz if wanted, such as 145.5M, 12.5kHz or 5000");
    case FrequencyStatus::LowercaseM:
        return QT_TRANSLATE_NOOP(
            "Wording",
            "%1 is no frequency: m is milli to some tools and mega to others; write M for mega");
    case FrequencyStatus::SignNotAllowed:
        return QT_TRANSLATE_NOOP("Wording", "%1 is no frequency here: this one takes no sign");
    case FrequencyStatus::NoWholeDigits:
        return QT_TRANSLATE_NOOP("Wording",
                                 "%1 is no frequency: write a digit before the point, such as 0.5");
    case FrequencyStatus::EmptyFraction:
        return QT_TRANSLATE_NOOP("Wording",
                                 "%1 is no frequency: write a digit after the point, or no point");
    case FrequencyStatus::FractionWithoutUnit:
        // %2 goes in without quotation marks so that a unit can follow it directly: for 10.7 the
        // advice reads 10.7M, 10.7k or 10.7Hz.
        return QT_TRANSLATE_NOOP("Wording",
                                 "%1 has a fraction but no unit: write %2M, %2k or %2Hz");
    case FrequencyStatus::TooFine:
        return QT_TRANSLATE_NOOP("Wording",
                                 "%1 is no frequency here: it is finer than a microhertz");
    case FrequencyStatus::TooLarge:
        return QT_TRANSLATE_NOOP("Wording", "%1 is no frequency here: the largest is %3 Hz");
    case FrequencyStatus::Zero:
        return QT_TRANSLATE_NOOP("Wording", "%1 is no frequency here: it must be above zero");
    }
    return nullptr;
}

} // namespace

std::string frequencyMessage(FrequencyStatus status, std::string_view text) {
    return frequencyMessage(status, text, quoted(text));
}

std::string frequencyMessage(FrequencyStatus status, std::string_view text,
                             std::string_view subject) {
    const char* sentence = noFrequencyTemplate(status);
    if (sentence == nullptr) {
        return {};
    }
    // The order of these arguments is the numbering %1, %2, %3 in the sentences above.
    return said(sentence, {subject, text, formatHz(kLargestFrequency)});
}

std::string largestFrequencyText() {
    return said(QT_TRANSLATE_NOOP("Wording", "the largest frequency worked out exactly, %1 Hz"),
                {formatHz(kLargestFrequency)});
}

std::string formatHz(Frequency f) {
    return formatDecimal(f.microhertz, kMicrohertzDigits);
}

std::string formatWithUnit(Frequency f) {
    struct Unit {
        std::string_view name;
        int decimals;
    };
    // decimals is the power of ten of microhertz in one unit, such as 6 + 6 = 12 for MHz. The rows
    // must run from largest to smallest, as the first that fits is taken.
    constexpr std::array<Unit, 4> kUnits{{{"GHz", 15}, {"MHz", 12}, {"kHz", 9}, {"Hz", 6}}};
    const Unsigned all = magnitude(f.microhertz);
    for (const Unit& unit : kUnits) {
        // Comparing the magnitude gives negative offsets the same unit as positive ones. Hz takes
        // whatever is left, so zero prints as "0 Hz" and half a hertz as "0.5 Hz".
        if (all >= static_cast<Unsigned>(powerOfTen(unit.decimals)) || unit.name == "Hz") {
            return formatDecimal(f.microhertz, unit.decimals) + ' ' + std::string(unit.name);
        }
    }
    return {};
}

// The value is already in thousandths, so -125 with three decimals prints as "-0.125" and nothing
// is rounded here.
std::string formatPpm(Ppm ppm) {
    return formatDecimal(ppm.thousandths, Ppm::kDecimals);
}

} // namespace corvell
