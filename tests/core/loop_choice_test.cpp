// The loops chosen for a channel list, against a brute force that tries every N the largest
// oscillator frequency could take (1 to the chip's largest) and keeps the steps Vmax / N that
// divide every other oscillator frequency, with nothing but whole-number arithmetic on fractions;
// and a table of the lists designers bring.
#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "core/loop_choice.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace corvell {
namespace {

// Products of a frequency in microhertz, an N and a prescaler are formed in 128 bits, so no
// comparison or remainder below can overflow. The __extension__ keyword keeps pedantic builds
// quiet about the non-standard type.
__extension__ using Wide = __int128;

// All three count microhertz, and their prefixes are easy to misread: kHz is one hertz, kkHz one
// kilohertz and kMHz one megahertz. So 12'500 * kHz is 12.5 kHz, and so is 12'500'000 * kHz /
// 1'000.
constexpr std::int64_t kMHz = 1'000'000'000'000;
constexpr std::int64_t kkHz = 1'000'000'000;
constexpr std::int64_t kHz = 1'000'000;

// A list of channels that only receive, or transmit a shift away, each on its own line of a file.
ChannelList listOf(const std::vector<std::int64_t>& receive,
                   std::optional<std::int64_t> shift = std::nullopt) {
    ChannelList list;
    list.source = "list.txt";
    for (std::size_t i = 0; i < receive.size(); ++i) {
        const auto at = static_cast<std::int64_t>(i);
        list.runs.push_back({at + 1,
                             at,
                             {},
                             {{receive[i]}, {1}, 1},
                             shift ? std::optional(Frequency{*shift}) : std::nullopt});
    }
    return list;
}

// Divides both parts by their greatest common divisor, found by Euclid's algorithm, so that 50/6
// becomes 25/3. Rows are compared for equality, so equal references need one spelling. Both
// arguments must be positive here, and the narrowing to 64 bits comes only after the reduction.
ExactFrequency fraction(Wide numerator, Wide denominator) {
    Wide a = numerator;
    Wide b = denominator;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return {static_cast<std::int64_t>(numerator / a), static_cast<std::int64_t>(denominator / a)};
}

// Every loop, by trying every N of the largest VCO.
std::vector<LoopChoice> bruteForce(const std::vector<std::int64_t>& vcos, Frequency offset,
                                   const LoopChoiceLimits& limits) {
    // The list must not be empty, since both iterators are dereferenced at once. The largest VCO
    // sets the largest N and the highest counter input, the smallest VCO the smallest N.
    const std::int64_t top = *std::max_element(vcos.begin(), vcos.end());
    const std::int64_t bottom = *std::min_element(vcos.begin(), vcos.end());
    std::vector<LoopChoice> rows;
    for (std::int64_t n = 1; n <= kLargestN; ++n) {
        // The step is top / n: each VCO must be a whole number of it.
        const bool whole = std::all_of(vcos.begin(), vcos.end(),
                                       [&](std::int64_t vco) { return Wide{vco} * n % top == 0; });
        if (!whole) {
            continue;
        }
        std::vector<Mode> modes;
        // Only the largest N decides which modes fit, because every other N of the list is smaller
        // or equal. The modes come out in the table's order, which the comparison of rows relies
        // on.
        for (const ModeRow& row : kModeRows) {
            if (n <= row.largestN) {
                modes.push_back(row.mode);
            }
        }
        for (const std::int64_t p : limits.prescalers) {
            // Asks whether top / p exceeds the counter's limit, multiplied out to stay exact. At
            // 145.6 MHz and a limit of 30 MHz, p = 4 reaches only 120 MHz and is skipped, while p
            // = 5 reaches 150 MHz and passes. An input exactly at the limit is allowed.
            if (limits.maxInput && top > Wide{limits.maxInput->microhertz} * p) {
                continue;
            }
            // The reference is the step divided by the prescaler, top / (n * p). The smallest N,
            // bottom * n / top, leaves no remainder because the check above has already passed for
            // that VCO. Crystal and R stay unset when no crystals are given.
            LoopChoice row{fraction(top, Wide{n} * p),
                           p,
                           modes,
                           static_cast<std::int64_t>(Wide{bottom} * n / top),
                           n,
                           fraction(top, p),
                           std::nullopt,
                           0,
                           offset};
            if (limits.crystals.empty()) {
                rows.push_back(row);
            }
            for (const Frequency crystal : limits.crystals) {
                // The reference is crystal / R, so R = crystal * n * p / top and must come out
                // whole. For 10 MHz, top 145.6125 MHz, n = 11649 and p = 1 the reference is 12.5
                // kHz and R is 800. R is at least 1, since a positive multiple of top is divided
                // by top.
                const Wide scaled = Wide{crystal.microhertz} * n * p;
                if (scaled % top == 0 && scaled / top <= limits.referenceDivider) {
                    row.crystal = crystal;
                    row.r = static_cast<std::int64_t>(scaled / top);
                    rows.push_back(row);
                }
            }
        }
    }
    // This order is part of what the tests check, since the rows are compared as a sequence:
    // largest reference first, then the smaller prescaler, then the lower crystal and R.
    // References are fractions, so they are compared by cross-multiplying, which needs positive
    // denominators.
    std::stable_sort(rows.begin(), rows.end(), [](const LoopChoice& a, const LoopChoice& b) {
        const Wide left = Wide{a.reference.microhertz} * b.reference.denominator;
        const Wide right = Wide{b.reference.microhertz} * a.reference.denominator;
        if (left != right) {
            return left > right;
        }
        if (a.prescaler != b.prescaler) {
            return a.prescaler < b.prescaler;
        }
        return a.crystal < b.crystal || (a.crystal == b.crystal && a.r < b.r);
    });
    return rows;
}

// The seed is fixed, so a failing round comes back on every run with the same standard library.
// The remainders of the round number switch the conditions on independently: a zero offset, a
// counter limit, crystals, and channels moved off their raster.
TEST(LoopChoice, RandomListsGiveTheLoopsABruteForceFinds) {
    std::mt19937_64 random(39);
    for (int round = 0; round < 40; ++round) {
        // Channels on a raster of a few kHz, some on a second raster, so that steps vary.
        std::uniform_int_distribution<std::int64_t> rasterOf(1, 40);
        const std::int64_t raster = rasterOf(random) * 125 * kHz;
        std::uniform_int_distribution<std::int64_t> slot(1, 4000);
        std::uniform_int_distribution<int> count(1, 4);
        std::vector<std::int64_t> receive;
        for (int i = count(random); i > 0; --i) {
            // One hertz added to every channel takes them all off the raster, so the common step
            // can shrink far enough that N passes its largest and no loop is left. This brings the
            // refusal into the random rounds too.
            receive.push_back(slot(random) * raster + (round % 5 == 0 ? 1 * kHz : 0));
        }
        LoopChoiceLimits limits;
        limits.prescalers = {1, 2, 3, 10};
        const std::int64_t offset = round % 3 == 0 ? 0 : 455 * kkHz;
        limits.offsets = {{offset}};
        if (round % 4 == 1) {
            limits.maxInput = Frequency{slot(random) * raster / 3};
        }
        if (round % 4 == 2) {
            limits.crystals = {{10 * kMHz}, {12'800 * kkHz}};
            limits.referenceDivider = 4096;
        }
        std::vector<std::int64_t> vcos;
        for (const std::int64_t f : receive) {
            vcos.push_back(f + offset);
        }
        const LoopChoices chosen = chooseLoops(listOf(receive), limits);
        const std::vector<LoopChoice> expected = bruteForce(vcos, {offset}, limits);
        ASSERT_EQ(chosen.rows, expected) << "round " << round;
        // Rows and a reason exclude each other: a result has loops and an empty reason, or no
        // loops and a reason that says why.
        EXPECT_EQ(chosen.rows.empty(), !chosen.reason.empty()) << "round " << round;
    }
}

TEST(LoopChoice, TransmitOscillatorsCountWithTheirOwnOffset) {
    LoopChoiceLimits limits;
    limits.prescalers = {1};
    limits.offsets = {{-21'400 * kkHz}};
    limits.transmitOffset = {0};
    // 2 m with a 600 kHz shift: the receive VCOs 21.4 MHz below, the transmit ones on the
    // transmit frequencies.
    const std::vector<std::int64_t> receive{145'600 * kkHz, 145'612'500 * kHz};
    // The four VCOs are 124.2 and 124.2125 MHz for receiving, 145 and 145.0125 MHz for
    // transmitting. They share 12.5 kHz, and the largest N is 11601, set by a transmit channel.
    const LoopChoices chosen = chooseLoops(listOf(receive, -600 * kkHz), limits);
    std::vector<std::int64_t> vcos;
    for (const std::int64_t f : receive) {
        vcos.push_back(f - 21'400 * kkHz);
        vcos.push_back(f - 600 * kkHz);
    }
    // The brute force uses the offset only to fill in its rows, so the receive offset is passed
    // although half of the VCOs were formed without it.
    EXPECT_EQ(chosen.rows, bruteForce(vcos, limits.offsets[0], limits));
    ASSERT_FALSE(chosen.rows.empty());
    EXPECT_EQ(formatExactHz(chosen.rows[0].reference), "12500");
}

// Frequencies are in microhertz. An empty reason means that a loop is expected; otherwise the
// reference, prescaler and modes are not looked at.
struct Case {
    const char* name;
    std::vector<std::int64_t> receive;
    std::vector<std::int64_t> offsets;
    std::vector<std::int64_t> prescalers;
    std::optional<std::int64_t> maxInput;
    std::vector<std::int64_t> crystals;
    // The first row's reference, prescaler and modes, or the reason.
    std::string reference;
    std::int64_t prescaler = 0;
    std::vector<Mode> modes;
    std::string reason;
};

TEST(LoopChoice, ListsDesignersBring) {
    // The expected steps can be checked by hand. The 455 kHz IF puts the VCOs at 27.4675 and 27.48
    // MHz, which share only 2.5 kHz; N then reaches 10992, too large for modes 5 and 10. With 5
    // and 6.25 kHz channels the step is 1.25 kHz and N 8005, which all five modes take.
    const std::vector<Case> cases{
        {"12.5 kHz raster with a 21.4 MHz IF",
         {145'600 * kkHz, 145'612'500 * kHz, 145'625 * kkHz},
         {21'400 * kkHz},
         {1, 10},
         {},
         {},
         "12500",
         1,
         {2, 4, 8},
         ""},
        {"a 455 kHz IF forcing 2.5 kHz",
         {27'012'500 * kHz, 27'025 * kkHz},
         {455 * kkHz},
         {1, 10},
         {},
         {},
         "2500",
         1,
         {2, 4, 8},
         ""},
        {"5 and 6.25 kHz channels forcing 1.25 kHz",
         {10'005 * kkHz, 10'006'250 * kHz},
         {0},
         {1},
         {},
         {},
         "1250",
         1,
         {2, 4, 5, 8, 10},
         ""},
        {"N exactly at the largest",
         {15'999 * kkHz, 1 * kkHz},
         {0},
         {1},
         {},
         {},
         "1000",
         1,
         {2, 4, 8},
         ""},
        {"N exactly at the largest in every mode",
         {9'999 * kkHz, 1 * kkHz},
         {0},
         {1},
         {},
         {},
         "1000",
         1,
         {2, 4, 5, 8, 10},
         ""},
        {"N one past the largest",
         {16'001 * kkHz, 1 * kkHz},
         {0},
         {1},
         {},
         {},
         "",
         0,
         {},
         "no loop takes every channel: the oscillator frequencies share no step above 1 kHz, so "
         "N is at least 16001 (list.txt:1: channel 0, VCO 16.001 MHz); no mode takes N over "
         "15999"},
        {"a counter limit that rules every prescaler out",
         {145'600 * kkHz},
         {0},
         {1, 2, 4},
         {30 * kMHz},
         {},
         "",
         0,
         {},
         "no loop takes every channel: with the prescalers 1, 2, 4 the counter's input stays "
         "above its top frequency 30 MHz (list.txt:1: channel 0, VCO 145.6 MHz needs a prescaler "
         "of at least 5)"},
        {"crystals where no whole R works",
         {145'600 * kkHz, 145'612'500 * kHz},
         {0},
         {1},
         {},
         {10'000'001 * kHz},
         "",
         0,
         {},
         "no loop takes every channel: the reference must be 12.5 kHz divided by a whole number "
         "and by the prescaler, and no crystal of 10.000001 MHz divided by an R from 1 to 16383 "
         "gives one (list.txt:2: channel 1, VCO 145.6125 MHz)"},
    };
    for (const Case& c : cases) {
        LoopChoiceLimits limits;
        // Cleared first so that only the offsets of the case are tried, whatever a fresh set of
        // limits holds.
        limits.offsets.clear();
        for (const std::int64_t offset : c.offsets) {
            limits.offsets.push_back({offset});
        }
        limits.prescalers = c.prescalers;
        if (c.maxInput) {
            limits.maxInput = Frequency{*c.maxInput};
        }
        for (const std::int64_t crystal : c.crystals) {
            limits.crystals.push_back({crystal});
        }
        const LoopChoices chosen = chooseLoops(listOf(c.receive), limits);
        if (c.reason.empty()) {
            // Stops the whole test, because rows[0] is read next; the refusal is printed to show
            // why no loop was found.
            ASSERT_FALSE(chosen.rows.empty()) << c.name << ": " << chosen.reason;
            EXPECT_EQ(formatExactHz(chosen.rows[0].reference), c.reference) << c.name;
            EXPECT_EQ(chosen.rows[0].prescaler, c.prescaler) << c.name;
            EXPECT_EQ(chosen.rows[0].modes, c.modes) << c.name;
        } else {
            EXPECT_TRUE(chosen.rows.empty()) << c.name;
            EXPECT_EQ(chosen.reason, c.reason) << c.name;
        }
    }
}

TEST(LoopChoice, ReferencesAreWrittenExactly) {
    // The argument is microhertz over a denominator, the text hertz. A value whose decimals end is
    // written as a decimal, so 25/4 microhertz gives 0.00000625; otherwise it is a fraction in
    // lowest terms, 25000/6 becoming 12500/3, with the sign in front.
    EXPECT_EQ(formatExactHz({12'500 * kHz, 1}), "12500");
    EXPECT_EQ(formatExactHz({25'000 * kHz, 4}), "6250");
    EXPECT_EQ(formatExactHz({25, 4}), "0.00000625");
    EXPECT_EQ(formatExactHz({25'000 * kHz, 3}), "25000/3");
    EXPECT_EQ(formatExactHz({25'000 * kHz, 6}), "12500/3");
    EXPECT_EQ(formatExactHz({-21'400 * kkHz, 1}), "-21400000");
    EXPECT_EQ(formatExactHz({-25'000 * kHz, 3}), "-25000/3");
}

TEST(LoopChoice, TheAirBandRasterTakesAFractionOfAHertz) {
    // Channels on 25/3 kHz from 118 MHz: 118 MHz, 118.008333... MHz is no whole microhertz, so
    // the list gives the 25 kHz channels and the raster's step shows as the reference.
    LoopChoiceLimits limits;
    limits.prescalers = {1, 3};
    const LoopChoices chosen = chooseLoops(listOf({118'000 * kkHz, 118'025 * kkHz}), limits);
    ASSERT_FALSE(chosen.rows.empty());
    // 25 kHz with P 3 is the loop 25/3 kHz.
    const auto third = std::find_if(chosen.rows.begin(), chosen.rows.end(),
                                    [](const LoopChoice& row) { return row.prescaler == 3; });
    ASSERT_NE(third, chosen.rows.end());
    EXPECT_EQ(formatExactHz(third->reference), "25000/3");
}

} // namespace
} // namespace corvell
