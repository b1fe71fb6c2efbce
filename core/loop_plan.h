// Channel frequencies and N: the counter in a phase-locked loop. The oscillator runs at
// f_vco = P * N * f_ref (f_ref the comparison frequency, P the prescaler in front of the counter),
// and a receiver's channel sits an offset away from it: f_vco = f_channel + offset. Every figure
// is exact, in whole microhertz (frequency.h), and the only rounding is the one stated for the
// error in ppm. Pure; no exceptions.
#pragma once

#include "core/counter_modes.h"
#include "core/frequency.h"
#include "core/jam_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvell {

// The loop the counter sits in. The mode decides which N the chip takes.
struct Loop {
    Frequency reference; // f_ref, above zero; divided by referenceDenominator
    std::int64_t prescaler = 1;
    Frequency offset; // f_vco - f_channel
    Mode mode = 2;
    // A reference divided down from a crystal need not be a whole number of microhertz: the air
    // band's 8.33 kHz channels sit on a raster of 25/3 kHz. f_ref is then reference / this, in
    // lowest terms; 1 for a reference of whole microhertz.
    std::int64_t referenceDenominator = 1;
};

// A reference as typed: a frequency, or a frequency over a whole number where the reference is
// no whole number of microhertz, the unit after the divisor ("25000/3Hz", "25/3k"), as the loop
// chooser writes one. Read exactly and held in lowest terms.
struct ReferenceReading {
    FrequencyStatus status = FrequencyStatus::Empty;
    Frequency value; // the numerator, meaningful only when status is Ok
    std::int64_t denominator = 1;
};

ReferenceReading readTypedReference(std::string_view text);

// More than any prescaler in front of a counter, and small enough that P * N for any N the chip
// takes stays far inside 64 bits; a loop whose figures still pass the largest frequency is
// refused as TooLarge, never wrapped.
inline constexpr std::int64_t kLargestPrescaler = 1'000'000;

// What an empty prescaler or offset field, or a missing option, means: no prescaler in front of
// the counter, and the oscillator on the channel frequency.
inline constexpr const char* kNoPrescaler = "1";
inline constexpr const char* kNoOffset = "0";

// A prescaler written as a whole number from 1 to kLargestPrescaler, decimal digits only; nothing
// for any other text.
std::optional<std::int64_t> readPrescaler(std::string_view text);

// Why text is no prescaler, in one line that quotes it (no end of line).
std::string prescalerMessage(std::string_view text);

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

// The largest error a channel may be pulled by to the nearer of two N: a frequency, or parts per
// million of the channel's own frequency. Both are compared exactly with the error (a limit of
// 5 ppm refuses an error of 5.0004 ppm, though the plan writes it rounded as 5 ppm).
struct ErrorLimit {
    enum class Kind { Frequency, Ppm };
    Kind kind = Kind::Frequency;
    Frequency frequency; // Kind::Frequency, above zero
    Ppm ppm;             // Kind::Ppm, above zero, to a thousandth of a ppm
};

// A limit as a frequency is read ("2.5k", "100Hz", " 2,5 kHz" typed), or in ppm: a decimal to a
// thousandth followed by "ppm" ("5ppm", "0.5 ppm"); above zero. Nothing for any other text.
std::optional<ErrorLimit> readErrorLimit(std::string_view text);

// As readErrorLimit reads it back: "62500Hz", "12.5Hz", "5ppm", "0.125ppm".
std::string errorLimitText(const ErrorLimit& limit);

// The smallest limit of the kind given that takes the tuning's error: its size, or in ppm rounded
// up to the next thousandth; nothing where that passes what a Ppm holds.
std::optional<ErrorLimit> smallestLimit(const Tuning& tuning, ErrorLimit::Kind kind);

// Whether the tuning's error is within the limit.
bool withinLimit(const Tuning& tuning, const ErrorLimit& limit);

// "N 11600 gives 145 MHz (error -10 kHz, -68.961 ppm)".
std::string tuningText(const Tuning& tuning);

// Why a planned channel has no N to use, in one line (no end of line): "no whole N gives it: "
// with both neighbours for BetweenN, the VCO not above zero, figures too large, and so on; empty
// for Whole. Whoever offers the nearer N of BetweenN says so after it.
std::string channelProblem(const ChannelPlan& plan);

// Why the loop gives no N, as a sentence for a form whose fields show the figures: "The VCO
// frequency, the channel plus the offset, must be above zero"; empty for Whole and BetweenN.
std::string planProblemSentence(PlanStatus status);

struct ChannelOfN {
    PlanStatus status = PlanStatus::Whole; // Whole, NoLoop or TooLarge
    Frequency channel;                     // P * N * f_ref - offset; may be zero or below
    Frequency vco;                         // P * N * f_ref
};

// The other direction: the channel frequency N gives in the loop.
ChannelOfN channelOfN(std::int64_t n, const Loop& loop);

} // namespace corvell
