// Frequencies as text: read from decimal text digit by digit into whole numbers of microhertz,
// and written back as exact decimals, so that no figure passes through binary floating point.
// What the loop does with them is in loop_plan.h. Pure; no exceptions.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace corvell {

// A frequency as a whole number of microhertz: any decimal typed to a microhertz is held
// exactly, and sums, differences and whole multiples stay exact. Up to about 9.2 THz either way.
struct Frequency {
    std::int64_t microhertz = 0;
    friend constexpr bool operator==(const Frequency&, const Frequency&) = default;
    friend constexpr bool operator<(Frequency a, Frequency b) {
        return a.microhertz < b.microhertz;
    }
};

// The largest frequency worked out exactly.
inline constexpr Frequency kLargestFrequency{std::numeric_limits<std::int64_t>::max()};

// "the largest frequency worked out exactly, 9223372036854.775807 Hz", for the messages of
// figures that would pass it.
std::string largestFrequencyText();

// What a frequency may be: channel frequencies, references and plan steps are above zero and
// take no sign; an offset takes a sign and may be zero.
enum class FrequencyKind { Positive, Signed };

enum class FrequencyStatus {
    Ok,
    Empty,
    NotAFrequency,  // not the shape 145.5, 145.5M, 145.5MHz, 5000Hz
    LowercaseM,     // m: milli to some tools, mega to others
    SignNotAllowed, // a sign on a Positive frequency
    NoWholeDigits,  // .5
    EmptyFraction,  // 145.
    // 10.7: a fraction without a multiplier or Hz is more likely a forgotten M or k than hertz
    FractionWithoutUnit,
    TooFine,  // a nonzero digit below a microhertz
    TooLarge, // beyond what a Frequency holds
    Zero,     // zero where the frequency must be above zero
};

struct FrequencyReading {
    FrequencyStatus status = FrequencyStatus::Empty;
    Frequency value; // meaningful only when status is Ok
};

// A decimal number with an optional fraction, then optionally a multiplier k or K (10^3), M (10^6)
// or G or g (10^9), then optionally Hz in any case: "145.5M", "145.5MHz", "145.5MHZ", "12.5khz",
// "5000Hz", "0.5Hz". A lower-case m is refused, as it is milli to some tools. No white space.
// A whole number without a unit is in hertz, but a fraction needs its unit. A Signed frequency may
// start with + or -.
FrequencyReading readFrequency(std::string_view text, FrequencyKind kind);

// A frequency as a person types it into a field, rewritten as readFrequency reads one: the spaces
// (no-break and thin spaces too) around it and between the number and its unit left out, the
// typographic minus U+2212 read as -, and a decimal comma, as most of Europe writes one, read as
// the point where the number has no point and one comma: " 145,5 MHz" gives "145.5MHz". A list's
// cells are read as written, where a comma separates them.
std::string typedFrequencyText(std::string_view text);

// readFrequency of the text as typed.
FrequencyReading readTypedFrequency(std::string_view text, FrequencyKind kind);

// Why typed text is no frequency, saying what it was read as where that differs from what was
// typed: "\"1,5 \u2212M\" (read as \"1.5\u2212M\") is no frequency: ...".
std::string typedFrequencyMessage(FrequencyStatus status, std::string_view text);

// The text in quotation marks ("..."), with each control character (utf8_text.h) and each byte that
// is no UTF-8 shown as '?', so that it stays on the line of the message quoting it and the message
// stays text.
std::string quoted(std::string_view text);

// Why text is no frequency, in one line that quotes it (no end of line); empty for Ok.
std::string frequencyMessage(FrequencyStatus status, std::string_view text);

// The same, naming the text as `subject` says it (a list's column and the quoted cell, or what
// typed text was read as) where the message would quote it.
std::string frequencyMessage(FrequencyStatus status, std::string_view text,
                             std::string_view subject);

// In hertz as an exact decimal: no exponent, no trailing zeros after the point, no point when
// whole: "14096100", "12.5", "-10700000", "0.000001".
std::string formatHz(Frequency f);

// In the largest of Hz, kHz, MHz and GHz that leaves a whole part, still exact: "145.5 MHz",
// "12.5 kHz", "-10.7 MHz", "0.5 Hz".
std::string formatWithUnit(Frequency f);

// An error in parts per million of the wanted frequency, rounded to thousandths of a ppm, half
// away from zero.
struct Ppm {
    static constexpr int kDecimals = 3; // thousandths
    std::int64_t thousandths = 0;
    friend constexpr bool operator==(const Ppm&, const Ppm&) = default;
};

// As an exact decimal like formatHz: "-0.125", "3", "0".
std::string formatPpm(Ppm ppm);

} // namespace corvell
