// Channel frequencies and N: the counter in a phase-locked loop. The oscillator runs at
// f_vco = P * N * f_ref (f_ref the comparison frequency, P the prescaler in front of the counter),
// and a receiver's channel sits an offset away from it: f_vco = f_channel + offset. Every figure
// is exact: frequencies are whole numbers of microhertz, read from decimal text digit by digit,
// and the only rounding is the one stated for the error in ppm. Pure; no exceptions.
#pragma once

#include "counter_modes.h"
#include "jam_settings.h"

#include <cstdint>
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
    TooFine,        // a nonzero digit below a microhertz
    TooLarge,       // beyond what a Frequency holds
    Zero,           // zero where the frequency must be above zero
};

struct FrequencyReading {
    FrequencyStatus status = FrequencyStatus::Empty;
    Frequency value; // meaningful only when status is Ok
};

// A decimal number with an optional fraction, then optionally a multiplier k or K (10^3), M (10^6)
// or G (10^9), then optionally "Hz": "145.5M", "145.5MHz", "12.5k", "5000Hz". No white space.
// A Signed frequency may start with + or -.
FrequencyReading readFrequency(std::string_view text, FrequencyKind kind);

// The text between double quotes, with control characters shown as '?', so that it stays on the
// line of the message quoting it.
std::string quoted(std::string_view text);

// Why text is no frequency, in one line that quotes it (no end of line); empty for Ok.
std::string frequencyMessage(FrequencyStatus status, std::string_view text);

// In hertz as an exact decimal: no exponent, no trailing zeros after the point, no point when
// whole: "14096100", "12.5", "-10700000", "0.000001".
std::string formatHz(Frequency f);

// In the largest of Hz, kHz, MHz and GHz that leaves a whole part, still exact: "145.5 MHz",
// "12.5 kHz", "-10.7 MHz", "0.5 Hz".
std::string formatWithUnit(Frequency f);

// An error in parts per million of the wanted frequency, rounded to thousandths of a ppm, half
// away from zero.
struct Ppm {
    std::int64_t thousandths = 0;
    friend constexpr bool operator==(const Ppm&, const Ppm&) = default;
};

// As an exact decimal like formatHz: "-0.125", "3", "0".
std::string formatPpm(Ppm ppm);

// The loop the counter sits in. The mode decides which N the chip takes.
struct Loop {
    Frequency reference; // f_ref, above zero
    std::int64_t prescaler = 1;
    Frequency offset; // f_vco - f_channel
    Mode mode = 2;
};

enum class PlanStatus {
    Whole,     // the channel's VCO frequency is a whole multiple of P * f_ref
    BetweenN,  // it lies between two N
    NoChannel, // the channel frequency is not above zero
    NoLoop,    // the reference is not above zero or the prescaler below 1
    NoVco,     // channel + offset is not above zero
    TooLarge,  // a figure beyond what a Frequency or a Ppm holds
};

// One N and what it gives.
struct Tuning {
    std::int64_t n = 0;
    Frequency achieved; // the channel frequency this N gives
    Frequency vco;      // P * N * f_ref, what the oscillator runs at with this N
    Frequency error;    // achieved - wanted
    Ppm errorPpm;       // error in ppm of the wanted channel frequency
    // As the window checks N: Settings when the loop's mode takes it, else why not.
    CalcOutcome check = CalcOutcome::NoDivisor;
};

struct ChannelPlan {
    PlanStatus status = PlanStatus::NoChannel;
    Frequency channel;
    Frequency vco; // channel + offset; set for Whole, BetweenN and NoVco
    // Whole: both the N. BetweenN: the N just below and just above. Otherwise unset.
    Tuning lower;
    Tuning upper;
};

ChannelPlan planChannel(Frequency channel, const Loop& loop);

// The N of a planned channel nearest to its frequency; of two equally near, the lower.
const Tuning& nearestTuning(const ChannelPlan& plan);

struct ChannelOfN {
    PlanStatus status = PlanStatus::Whole; // Whole, NoLoop or TooLarge
    Frequency channel;                     // P * N * f_ref - offset; may be zero or below
    Frequency vco;                         // P * N * f_ref
};

// The other direction: the channel frequency N gives in the loop.
ChannelOfN channelOfN(std::int64_t n, const Loop& loop);

} // namespace corvell
