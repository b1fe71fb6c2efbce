// Every loop that takes a whole channel list: reference, prescaler and modes. With prescaler P and
// reference r the oscillator runs at VCO = P * N * r, so every VCO of the list must be a whole
// number of steps P * r: the step divides G, the greatest common divisor of all VCO frequencies,
// and is G / k for a whole k from 1. N = VCO * k / G whatever P is: P only lowers the reference
// for the same N, and the counter's input (VCO / P) with it. A reference G / (k * P) need not be a
// whole number of microhertz (the air band's 8.33 kHz channels sit on a 25/3 kHz raster), so it
// is held as an exact fraction. Pure; no exceptions.
#pragma once

#include "core/channel_list.h"
#include "core/counter_modes.h"
#include "core/frequency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvell {

// A frequency as an exact fraction of microhertz: numerator / denominator, in lowest terms, the
// denominator from 1 up.
struct ExactFrequency {
    std::int64_t microhertz = 0; // the numerator
    std::int64_t denominator = 1;
    friend constexpr bool operator==(const ExactFrequency&, const ExactFrequency&) = default;
};

// In hertz, written exactly and without a unit: a decimal where it ends ("12500", "6.25"), else a
// fraction in lowest terms ("25000/3"); a sign where it is below zero ("-21400000").
std::string formatExactHz(ExactFrequency f);

// The prescalers tried when none are given: no prescaler, and the usual fixed ratios of
// prescaler chips.
inline constexpr std::int64_t kUsualPrescalers[] = {1, 2, 4, 5, 8, 10, 16, 32, 40, 64, 100, 128};

// The largest reference divider R tried with a crystal when none is given: 14 bits, as the
// reference counters of synthesiser chips commonly have.
inline constexpr std::int64_t kUsualReferenceDivider = 16383;
inline constexpr const char* kUsualReferenceDividerText = "16383"; // as a missing option gives it

// What the loop may be made of.
struct LoopChoiceLimits {
    std::vector<Frequency> offsets{Frequency{}}; // each receive offset a candidate
    Frequency transmitOffset;                    // VCO minus the transmit frequency
    std::vector<std::int64_t> prescalers{std::begin(kUsualPrescalers), std::end(kUsualPrescalers)};
    std::optional<Frequency> maxInput;                      // the counter's top input frequency
    std::vector<Frequency> crystals;                        // none: any reference
    std::int64_t referenceDivider = kUsualReferenceDivider; // the largest R with crystals
};

// One loop that takes every channel.
struct LoopChoice {
    ExactFrequency reference;
    std::int64_t prescaler = 1;
    std::vector<Mode> modes; // every mode whose largest N takes nMax, in kModeRows' order
    std::int64_t nMin = 0;
    std::int64_t nMax = 0;
    ExactFrequency topInput;          // the largest VCO / P, what the counter sees at most
    std::optional<Frequency> crystal; // with crystals: reference = crystal / r
    std::int64_t r = 0;
    Frequency offset; // the receive offset it takes the channels with
    friend bool operator==(const LoopChoice&, const LoopChoice&) = default;
};

struct LoopChoices {
    // The largest reference first, then the smallest prescaler, then crystal and R, then the
    // offsets in the order given.
    std::vector<LoopChoice> rows;
    // Without rows: why, in one line naming the channel that decides it (no end of line).
    std::string reason;
};

LoopChoices chooseLoops(const ChannelList& list, const LoopChoiceLimits& given);

} // namespace corvell
