#include "core/loop_plan.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace corvell {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// Frequencies in hertz, fractions included, or with their multiplier.
Frequency hz(std::string_view text) {
    const std::string inHz = std::string(text) + "Hz";
    const FrequencyReading reading = readFrequency(inHz, FrequencyKind::Signed);
    EXPECT_EQ(reading.status, FrequencyStatus::Ok) << text;
    return reading.value;
}

// The dialog and the console tool read the prescaler alike: a whole number, decimal digits only,
// from 1 up to the largest prescaler, and a refusal quotes the text.
TEST(ReadPrescaler, WholeNumbersFromOneToTheLargest) {
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"1", 1},
        {"10", 10},
        {"0064", 64},
        {"1000000", 1'000'000},
        {"1000001", std::nullopt},
        {"10000000", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"0", std::nullopt},
        {"-1", std::nullopt},
        {"-0", std::nullopt},
        {"+2", std::nullopt},
        {"1.5", std::nullopt},
        {"2 ", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readPrescaler(c.text), c.value) << c.text;
    }
    EXPECT_EQ(kLargestPrescaler, 1'000'000);
    EXPECT_EQ(prescalerMessage("1\n0"),
              "\"1?0\" is no prescaler: write a whole number from 1 to 1000000");
}

struct Expected {
    std::int64_t n;
    const char* achievedHz;
    const char* errorHz;
    const char* errorPpm;
    CalcOutcome check;
};

void expectTuning(const Tuning& tuning, const Expected& expected) {
    EXPECT_EQ(tuning.n, expected.n);
    EXPECT_EQ(formatHz(tuning.achieved), expected.achievedHz);
    EXPECT_EQ(formatHz(tuning.error), expected.errorHz);
    EXPECT_EQ(formatPpm(tuning.errorPpm), expected.errorPpm);
    EXPECT_EQ(tuning.check, expected.check);
}

TEST(PlanChannel, WorkedChannels) {
    using enum CalcOutcome;
    const struct {
        const char* channel;
        const char* reference;
        std::int64_t prescaler;
        const char* offset;
        Mode mode;
        PlanStatus status;
        const char* vcoHz;
        Expected lower;
        Expected upper; // the same as lower when the N is whole
        bool nearestIsUpper;
    } cases[] = {
        // clang-format off
        // High-side injection, the radio manual's sum: (100.0 + 10.7) / 0.05.
        {"100M", "50k", 1, "10.7M", 2, PlanStatus::Whole, "110700000",
         {2214, "100000000", "0", "0", Settings}, {2214, "100000000", "0", "0", Settings}, false},
        // Low-side injection.
        {"100M", "50k", 1, "-10.7M", 2, PlanStatus::Whole, "89300000",
         {1786, "100000000", "0", "0", Settings}, {1786, "100000000", "0", "0", Settings}, false},
        // A prescaler in front of the counter.
        {"145.5M", "12.5k", 10, "0", 2, PlanStatus::Whole, "145500000",
         {1164, "145500000", "0", "0", Settings}, {1164, "145500000", "0", "0", Settings}, false},
        // 146.2 * 100 in binary floating point is 14619.999...; here the N is whole, and only
        // mode 10 cannot take it.
        {"146.2M", "12.5k", 1, "0", 10, PlanStatus::Whole, "146200000",
         {11696, "146200000", "0", "0", Over9999}, {11696, "146200000", "0", "0", Over9999}, false},
        {"14096.1k", "50", 1, "-13.5M", 2, PlanStatus::Whole, "596100",
         {11922, "14096100", "0", "0", Settings}, {11922, "14096100", "0", "0", Settings}, false},
        // Between two N: both neighbours with their errors.
        {"14096.1k", "100", 10, "0", 2, PlanStatus::BetweenN, "14096100",
         {14096, "14096000", "-100", "-7.094", Settings},
         {14097, "14097000", "900", "63.847", Settings}, false},
        // Exactly half way: the lower N is the nearer.
        {"125k", "50k", 1, "0", 2, PlanStatus::BetweenN, "125000",
         {2, "100000", "-25000", "-200000", Settings},
         {3, "150000", "25000", "200000", Settings}, false},
        {"12k", "5k", 1, "0", 2, PlanStatus::BetweenN, "12000",
         {2, "10000", "-2000", "-166666.667", Settings},
         {3, "15000", "3000", "250000", Settings}, false},
        // Below the first N; over the mode's largest.
        {"10k", "50k", 1, "0", 2, PlanStatus::BetweenN, "10000",
         {0, "0", "-10000", "-1000000", NoDivisor},
         {1, "50000", "40000", "4000000", Settings}, false},
        {"799.97M", "50k", 1, "0", 4, PlanStatus::BetweenN, "799970000",
         {15999, "799950000", "-20000", "-25.001", Settings},
         {16000, "800000000", "30000", "37.501", Over15999}, false},
        // The ppm rounds half away from zero, either way, and a hair under half down.
        {"2k", "2000.000001", 1, "0", 2, PlanStatus::BetweenN, "2000",
         {0, "0", "-2000", "-1000000", NoDivisor},
         {1, "2000.000001", "0.000001", "0.001", Settings}, true},
        {"2k", "1999.999999", 1, "0", 2, PlanStatus::BetweenN, "2000",
         {1, "1999.999999", "-0.000001", "-0.001", Settings},
         {2, "3999.999998", "1999.999998", "999999.999", Settings}, false},
        // Wanted frequencies over 1.8 * 10^18 microhertz: the ppm's digits one at a time.
        {"9000000000000", "3000000000001", 1, "0", 2, PlanStatus::BetweenN, "9000000000000",
         {2, "6000000000002", "-2999999999998", "-333333.333", Settings},
         {3, "9000000000003", "3", "0", Settings}, true},
        {"2000.000001", "2000.000002", 1, "0", 2, PlanStatus::BetweenN, "2000.000001",
         {0, "0", "-2000.000001", "-1000000", NoDivisor},
         {1, "2000.000002", "0.000001", "0", Settings}, true},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " on " + c.reference);
        const Loop loop{hz(c.reference), c.prescaler, hz(c.offset), c.mode};
        const ChannelPlan plan = planChannel(hz(c.channel), loop);
        ASSERT_EQ(plan.status, c.status);
        EXPECT_EQ(formatHz(plan.channel), formatHz(hz(c.channel)));
        EXPECT_EQ(formatHz(plan.vco), c.vcoHz);
        expectTuning(plan.lower, c.lower);
        expectTuning(plan.upper, c.upper);
        EXPECT_EQ(&nearestTuning(plan), c.nearestIsUpper ? &plan.upper : &plan.lower);
        for (const Tuning* tuning : {&plan.lower, &plan.upper}) {
            const ChannelOfN back = channelOfN(tuning->n, loop);
            EXPECT_EQ(back.status, PlanStatus::Whole);
            EXPECT_EQ(back.channel, tuning->achieved);
            EXPECT_EQ(back.vco, tuning->vco);
        }
    }
}

TEST(PlanChannel, WhatCannotBePlanned) {
    const Loop loop{hz("50k"), 1, hz("-10.7M"), 2};
    const ChannelPlan noVco = planChannel(hz("5M"), loop);
    EXPECT_EQ(noVco.status, PlanStatus::NoVco);
    EXPECT_EQ(formatHz(noVco.vco), "-5700000");
    EXPECT_EQ(planChannel(hz("10.7M"), loop).status, PlanStatus::NoVco);
    EXPECT_EQ(planChannel(hz("0"), loop).status, PlanStatus::NoChannel);
    EXPECT_EQ(planChannel(hz("-1"), loop).status, PlanStatus::NoChannel);
    EXPECT_EQ(planChannel(hz("1M"), {hz("0"), 1, {}, 2}).status, PlanStatus::NoLoop);
    EXPECT_EQ(planChannel(hz("1M"), {hz("-1k"), 1, {}, 2}).status, PlanStatus::NoLoop);
    EXPECT_EQ(planChannel(hz("1M"), {hz("1k"), 0, {}, 2}).status, PlanStatus::NoLoop);
    // Sums and products beyond 64 bits are refused, never wrapped.
    EXPECT_EQ(planChannel({kLargest}, {hz("1k"), 1, {1}, 2}).status, PlanStatus::TooLarge);
    EXPECT_EQ(planChannel(hz("1M"), {{kLargest / 2}, 3, {}, 2}).status, PlanStatus::TooLarge);
    EXPECT_EQ(planChannel({kLargest - 10}, {hz("3"), 1, {}, 2}).status, PlanStatus::TooLarge);
    // An error too large in ppm: a microhertz wanted, 9 THz away.
    EXPECT_EQ(planChannel({1}, {{kLargest - 1}, 1, {}, 2}).status, PlanStatus::TooLarge);
}

TEST(ChannelOfN, TheOtherDirection) {
    const struct {
        std::int64_t n;
        const char* reference;
        std::int64_t prescaler;
        const char* offset;
        PlanStatus status;
        const char* channelHz;
    } cases[] = {
        {2214, "50k", 1, "10.7M", PlanStatus::Whole, "100000000"},
        {11696, "12.5k", 1, "0", PlanStatus::Whole, "146200000"},
        {1164, "12.5k", 10, "0", PlanStatus::Whole, "145500000"},
        {1, "50k", 1, "10.7M", PlanStatus::Whole, "-10650000"},
        {std::int64_t{1} << 62, "1M", 1, "0", PlanStatus::TooLarge, "0"},
        {2214, "50k", 0, "0", PlanStatus::NoLoop, "0"},
        {2214, "0", 1, "0", PlanStatus::NoLoop, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const ChannelOfN given = channelOfN(c.n, {hz(c.reference), c.prescaler, hz(c.offset), 2});
        EXPECT_EQ(given.status, c.status);
        EXPECT_EQ(formatHz(given.channel), c.channelHz);
    }
}

// A reference typed as a fraction is read exactly into lowest terms, the unit after the divisor;
// one without a divisor as any frequency.
TEST(ReadTypedReference, FractionsAndDecimals) {
    const struct {
        const char* text;
        FrequencyStatus status;
        std::int64_t microhertz;
        std::int64_t denominator;
    } cases[] = {
        {"25000/3Hz", FrequencyStatus::Ok, 25'000'000'000, 3},
        {"25/3k", FrequencyStatus::Ok, 25'000'000'000, 3},
        {"25000/3", FrequencyStatus::Ok, 25'000'000'000, 3},
        {"12500/2Hz", FrequencyStatus::Ok, 6'250'000'000, 1},
        {"100/6Hz", FrequencyStatus::Ok, 50'000'000, 3},
        {"12.5k", FrequencyStatus::Ok, 12'500'000'000, 1},
        {"25000/0Hz", FrequencyStatus::NotAFrequency, 0, 1},
        {"25000/Hz", FrequencyStatus::NotAFrequency, 0, 1},
        {"25000/-3Hz", FrequencyStatus::NotAFrequency, 0, 1},
        {"0/3Hz", FrequencyStatus::Zero, 0, 1},
        {"-25000/3Hz", FrequencyStatus::SignNotAllowed, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ReferenceReading reading = readTypedReference(c.text);
        EXPECT_EQ(reading.status, c.status);
        if (c.status == FrequencyStatus::Ok) {
            EXPECT_EQ(reading.value.microhertz, c.microhertz);
            EXPECT_EQ(reading.denominator, c.denominator);
        }
    }
}

// With a fractional reference each channel's N is found exactly: against a walk over every N
// from 1, the one whose VCO P * N * reference equals the channel's, compared as integers
// multiplied out, or the two it lies between.
TEST(PlanChannel, FractionalReferenceAgainstEveryN) {
    const struct {
        const char* channel;
        const char* reference; // numerator
        std::int64_t denominator;
        std::int64_t prescaler;
        const char* offset;
    } cases[] = {
        {"118M", "25k", 3, 1, "0"},          {"118.025M", "25k", 3, 1, "0"},
        {"118.01M", "25k", 3, 1, "0"},       {"136.975M", "25k", 3, 1, "-21.4M"},
        {"121.5M", "25k", 3, 2, "-21.4M"},   {"121.5M", "25k", 6, 1, "-21.4M"},
        {"145.5M", "12.5k", 7, 4, "-10.7M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        Loop loop{hz(c.reference), c.prescaler, hz(c.offset), 2};
        loop.referenceDenominator = c.denominator;
        const ChannelPlan plan = planChannel(hz(c.channel), loop);
        const std::int64_t vcoParts = (hz(c.channel).microhertz + hz(c.offset).microhertz) *
                                      c.denominator; // in 1/denominator microhertz
        const std::int64_t stepParts = c.prescaler * hz(c.reference).microhertz;
        std::int64_t below = 0;
        for (std::int64_t n = 1; n * stepParts <= vcoParts; ++n) {
            below = n;
        }
        const bool whole = below * stepParts == vcoParts;
        EXPECT_EQ(plan.status, whole ? PlanStatus::Whole : PlanStatus::BetweenN);
        EXPECT_EQ(plan.lower.n, below);
        EXPECT_EQ(plan.upper.n, whole ? below : below + 1);
        if (whole) {
            EXPECT_EQ(plan.lower.achieved, hz(c.channel));
            EXPECT_EQ(plan.lower.error.microhertz, 0);
        }
    }
}

// A neighbour that is no whole number of microhertz is written to the nearest one.
TEST(PlanChannel, FractionalNeighboursToTheNearestMicrohertz) {
    Loop loop{hz("25k"), 1, {}, 2};
    loop.referenceDenominator = 3;
    const ChannelPlan plan = planChannel(hz("118.01M"), loop);
    ASSERT_EQ(plan.status, PlanStatus::BetweenN);
    EXPECT_EQ(formatHz(plan.lower.achieved), "118008333.333333");
    EXPECT_EQ(formatHz(plan.upper.achieved), "118016666.666667");
}

// Random loops whose errors stay small enough for error * 10^9 to fit in 64 bits, so that the
// ppm can be checked by multiplying back.
TEST(PlanChannel, RandomChannelsLieBetweenTheirNeighbours) {
    std::mt19937_64 random(2214);
    std::uniform_int_distribution<std::int64_t> reference(1, 1'000'000'000);
    std::uniform_int_distribution<std::int64_t> prescaler(1, 9);
    std::uniform_int_distribution<std::int64_t> channel(1, 500'000'000'000'000);
    std::uniform_int_distribution<std::int64_t> offset(-20'000'000'000'000, 20'000'000'000'000);
    for (int i = 0; i < 20000; ++i) {
        const Loop loop{{reference(random)}, prescaler(random), {offset(random)}, 2};
        const Frequency wanted{channel(random)};
        const ChannelPlan plan = planChannel(wanted, loop);
        const std::int64_t step = loop.prescaler * loop.reference.microhertz;
        const std::int64_t vco = wanted.microhertz + loop.offset.microhertz;
        ASSERT_EQ(plan.vco.microhertz, vco);
        if (vco <= 0) {
            ASSERT_EQ(plan.status, PlanStatus::NoVco);
            continue;
        }
        ASSERT_EQ(plan.status, vco % step == 0 ? PlanStatus::Whole : PlanStatus::BetweenN);
        ASSERT_LE(plan.lower.n * step, vco);
        ASSERT_GT((plan.lower.n + 1) * step, vco);
        ASSERT_EQ(plan.upper.n, plan.lower.n + (plan.status == PlanStatus::Whole ? 0 : 1));
        for (const Tuning* t : {&plan.lower, &plan.upper}) {
            ASSERT_EQ(t->vco.microhertz, t->n * step);
            ASSERT_EQ(t->achieved.microhertz, t->n * step - loop.offset.microhertz);
            ASSERT_EQ(t->error.microhertz, t->achieved.microhertz - wanted.microhertz);
            // |ppm * wanted - error * 10^9| <= wanted / 2, the half going away from zero.
            const std::int64_t scaled = t->error.microhertz * 1'000'000'000;
            const std::int64_t off = t->errorPpm.thousandths * wanted.microhertz - scaled;
            ASSERT_LE(2 * (off < 0 ? -off : off), wanted.microhertz);
            if (2 * (off < 0 ? -off : off) == wanted.microhertz) {
                ASSERT_EQ(off < 0, scaled < 0);
            }
        }
    }
}

} // namespace
} // namespace corvell
