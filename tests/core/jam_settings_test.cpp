/*
 * Checks the calculation that turns a divisor N, given as typed text or as a number, into the
 * levels of the sixteen jam inputs. N is split into mode * preset + remainder, the remainder and
 * the preset's decimal digits go to the five sections, and the jam levels spell those digits in
 * binary. Refusals have an order: a bad KCode, then no divisor, then the 15999 limit, then the
 * mode's own limit. The tests move from rows worked by hand to rebuilding each accepted N from its
 * levels, and on to random bytes, the number entry point, the user's messages and the cut-back
 * values.
 */
#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "tests/support/rebuild_n.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace corvell {
namespace {

// "0000 0000 0000 1010" -> J1..J16
std::array<int, 16> levels(std::string_view text) {
    std::array<int, 16> out{};
    std::size_t j = 0;
    for (const char c : text) {
        if (c != ' ') {
            // A seventeenth level makes at() throw instead of writing past the array.
            out.at(j++) = c - '0';
        }
    }
    // Catches a pattern that is too short, whose remaining levels would otherwise pass as zeros.
    EXPECT_EQ(j, out.size());
    return out;
}

TEST(ComputeJamSettings, WorkedResults) {
    const struct {
        const char* entry;
        int mode;
        int preset;
        int remainder;
        // The remainder comes first, then the preset from units to thousands: 1234 in mode 10 is
        // preset 123 and remainder 4, so {4, 3, 2, 1, 0}.
        std::array<int, 5> digits;
        // Each group has its lowest bit first, and J1 to J4 are shared between the remainder and
        // the thousands. For 10000 in mode 8 the preset is 1250: J1 to J3 hold remainder 0 and J4
        // the thousands digit 1, giving 0001, then units 0 is 0000, tens 5 is 1010 and hundreds 2
        // is 0100.
        const char* jams;
    } cases[] = {
        {"1000", 2, 500, 0, {0, 0, 0, 5, 0}, "0000 0000 0000 1010"},
        {"100", 2, 50, 0, {0, 0, 5, 0, 0}, "0000 0000 1010 0000"},
        {"1", 2, 0, 1, {1, 0, 0, 0, 0}, "1000 0000 0000 0000"},
        {"15999", 2, 7999, 1, {1, 9, 9, 9, 7}, "1111 1001 1001 1001"},
        {"15999", 4, 3999, 3, {3, 9, 9, 9, 3}, "1111 1001 1001 1001"},
        {"9999", 5, 1999, 4, {4, 9, 9, 9, 1}, "0011 1001 1001 1001"},
        {"10000", 8, 1250, 0, {0, 0, 5, 2, 1}, "0001 0000 1010 0100"},
        {"1234", 10, 123, 4, {4, 3, 2, 1, 0}, "0010 1100 0100 1000"},
        {"9999", 10, 999, 9, {9, 9, 9, 9, 0}, "1001 1001 1001 1001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " in mode " + std::to_string(c.mode));
        // The KCode is derived from the mode's own levels, so the two agree in each row.
        const CalcResult r = ComputeJamSettings(c.entry, kCodeOf(findMode(c.mode)->k), c.mode);
        ASSERT_EQ(r.outcome, CalcOutcome::Settings);
        EXPECT_EQ(r.settings.preset, c.preset);
        EXPECT_EQ(r.settings.remainder, c.remainder);
        EXPECT_EQ(r.settings.digits, c.digits);
        EXPECT_EQ(r.settings.jams, levels(c.jams));
    }
}

TEST(ComputeJamSettings, RefusalsComeInOrderAtTheirLimits) {
    using enum CalcOutcome;
    const struct {
        const char* entry;
        int kCode;
        int mode;
        CalcOutcome expected;
    } cases[] = {
        // A bad KCode is refused before the entry is looked at.
        {"", 2, 2, ModeError},
        {"99999", 0, 10, ModeError},
        {"abc", 8, 2, ModeError},
        {"1000", -1, 2, ModeError},
        // The mode is what counts for the limits, not the KCode.
        {"10000", 7, 10, Over9999},
        {"10000", 3, 2, Settings},
        // No divisor.
        {"", 7, 2, NoDivisor},
        {"0", 7, 2, NoDivisor},
        {"00000", 3, 10, NoDivisor},
        {"1", 7, 2, Settings},
        {"00100", 7, 2, Settings},
        // The 15999 limit comes first, whatever the mode.
        {"15999", 7, 2, Settings},
        {"15999", 6, 4, Settings},
        {"15999", 4, 8, Settings},
        {"15999", 5, 5, Over9999},
        {"16000", 7, 2, Over15999},
        {"16000", 5, 5, Over15999},
        {"16000", 3, 10, Over15999},
        {"99999", 4, 8, Over15999},
        // 9999 everywhere; 10000 only where the fifth section can hold it.
        {"9999", 5, 5, Settings},
        {"9999", 3, 10, Settings},
        {"10000", 5, 5, Over9999},
        {"10000", 3, 10, Over9999},
        {"10000", 7, 2, Settings},
        {"10000", 6, 4, Settings},
        {"10000", 4, 8, Settings},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeJamSettings(c.entry, c.kCode, c.mode).outcome, c.expected)
            << '"' << c.entry << "\" KCode " << c.kCode << " mode " << c.mode;
    }
}

TEST(ComputeJamSettings, AModeTheChipDoesNotHaveIsRefusedAsAModeError) {
    // KCode 7 is valid, so the refusal can only come from the mode.
    for (const int mode : {0, 1, 3, -2, 16, 32767}) {
        EXPECT_EQ(ComputeJamSettings("100", 7, mode).outcome, CalcOutcome::ModeError) << mode;
    }
}

TEST(ComputeJamSettings, AnythingButAsciiDigitsAsksForTheDivisor) {
    // Views and not C strings, because one entry holds a zero byte: its length of 3 is given, or
    // it would end after the 1 and count as a valid divisor. Its literal is split so that the 2 is
    // not taken into the octal escape.
    const std::string_view entries[] = {
        " 12",
        "12 ",
        "+5",
        "-5",
        "1.5",
        "1,5",
        "1e3",
        "abc",
        "0x10",
        "\t7",
        "\u0661",
        "1\u0662",
        "１２",
        {"1\0"
         "2",
         3},
        "\xff",
    };
    for (const std::string_view entry : entries) {
        EXPECT_EQ(ComputeJamSettings(entry, 7, 2).outcome, CalcOutcome::NoDivisor) << entry;
        // KCode 1 is invalid, and that must win over the unusable entry.
        EXPECT_EQ(ComputeJamSettings(entry, 1, 2).outcome, CalcOutcome::ModeError) << entry;
    }
}

TEST(ComputeJamSettings, LongDigitRunsAreReadWithoutOverflow) {
    EXPECT_EQ(ComputeJamSettings("0000000000000000001", 7, 2).settings.remainder, 1);
    EXPECT_EQ(ComputeJamSettings(std::string(300, '9'), 7, 2).outcome, CalcOutcome::Over15999);
    // This is 2^32, which would wrap to 0 in 32 bits and be reported as a missing divisor.
    EXPECT_EQ(ComputeJamSettings("4294967296", 3, 10).outcome, CalcOutcome::Over15999);
    EXPECT_EQ(ComputeJamSettings(std::string(300, '0'), 7, 2).outcome, CalcOutcome::NoDivisor);
}

// Every N each mode accepts must come back out of the jam levels alone, section by section, with
// the first section's count in D1 and the thousands digit in the fifth.
TEST(ComputeJamSettings, JamLevelsRebuildEveryAcceptedN) {
    for (const ModeRow& row : kModeRows) {
        for (int n = 1; n <= row.largestN; ++n) {
            // Each N is entered plain and padded to five digits, such as 42 and 00042. No mode
            // goes beyond 15999, so the number has at most five digits and the unsigned
            // subtraction cannot wrap.
            for (const std::string& entry :
                 {std::to_string(n),
                  std::string(5 - std::to_string(n).size(), '0') + std::to_string(n)}) {
                const CalcResult r = ComputeJamSettings(entry, kCodeOf(row.k), row.mode);
                ASSERT_EQ(r.outcome, CalcOutcome::Settings) << entry << " mode " << row.mode;
                const JamSettings& s = r.settings;
                ASSERT_EQ(row.mode * s.preset + s.remainder, n);
                ASSERT_EQ(s.digits[0], s.remainder);
                ASSERT_EQ(1000 * s.digits[4] + 100 * s.digits[3] + 10 * s.digits[2] + s.digits[1],
                          s.preset);

                // The mode has to be passed in because it decides how J1 to J4 are divided between
                // the first and the fifth section.
                ASSERT_EQ(digitsFromJams(s, row.mode), s.digits) << entry << " mode " << row.mode;
                ASSERT_EQ(nFromJams(s, row.mode), n);
            }
        }
        // One past the limit must be refused, and under the right name: 16000 for modes 2, 4 and
        // 8, and 10000 for modes 5 and 10.
        EXPECT_EQ(
            ComputeJamSettings(std::to_string(row.largestN + 1), kCodeOf(row.k), row.mode).outcome,
            row.largestN == kLargestN ? CalcOutcome::Over15999 : CalcOutcome::Over9999);
    }
}

TEST(ComputeJamSettings, ModeTwoPutsTheRemainderOnJ1AndModeTenHasNoThousands) {
    // An odd step makes n alternate between odd and even, so J1 is checked at both levels.
    for (int n = 1; n <= 15999; n += 7) {
        const CalcResult two = ComputeJamSettings(std::to_string(n), 7, 2);
        EXPECT_EQ(two.settings.jams[0], n % 2) << n;
    }
    for (int n = 1; n <= 9999; n += 7) {
        // The largest preset here is 9999 / 10 = 999, which has no thousands digit.
        EXPECT_EQ(ComputeJamSettings(std::to_string(n), 3, 10).settings.digits[4], 0) << n;
    }
}

// Arbitrary bytes, KCodes and modes: always an answer, and an accepted one is always consistent.
TEST(ComputeJamSettings, AnyInputGetsAConsistentAnswer) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> length(0, 12), byte(0, 255), digitOrNot(0, 3);
    for (int i = 0; i < 200000; ++i) {
        std::string entry(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : entry) {
            // Three characters in four are digits, so that a useful share of the entries are real
            // numbers; bytes drawn evenly would rarely form one.
            c = digitOrNot(random) != 0 ? static_cast<char>('0' + byte(random) % 10)
                                        : static_cast<char>(byte(random));
        }
        // KCodes run from -2 to 9 and modes from -2 to 11, which takes in the valid ones and some
        // on either side.
        const int kCode = byte(random) % 12 - 2;
        const int mode = byte(random) % 14 - 2;
        const CalcResult r = ComputeJamSettings(entry, kCode, mode);
        if (r.outcome == CalcOutcome::Settings) {
            ASSERT_TRUE(isValidKCode(kCode));
            ASSERT_NE(findMode(mode), nullptr);
            // An accepted entry is all digits and worth at most 15999, so stol neither throws nor
            // stops early, and it reads leading zeros as decimal.
            const long n = std::stol(entry);
            ASSERT_EQ(mode * r.settings.preset + r.settings.remainder, n) << entry;
        }
    }
}

// The number entry point is the calculation itself: the entry text of every N, every KCode and
// every mode give the same answer as its number, and numbers no entry can spell are refused too.
TEST(JamSettingsOfN, AgreesWithTheEntryTextOfEveryN) {
    for (int kCode = -1; kCode <= 8; ++kCode) {
        for (const int mode : {0, 2, 3, 4, 5, 8, 10}) {
            // Starts at 0, which is no divisor, and ends at 16001, two past the largest N.
            for (int n = 0; n <= kLargestN + 2; ++n) {
                ASSERT_EQ(jamSettingsOfN(n, kCode, mode).outcome,
                          ComputeJamSettings(std::to_string(n), kCode, mode).outcome)
                    << n << " mode " << mode << " KCode " << kCode;
                // Compared for refused answers too, so both ways in must leave the same settings
                // behind when they refuse.
                ASSERT_EQ(jamSettingsOfN(n, kCode, mode).settings,
                          ComputeJamSettings(std::to_string(n), kCode, mode).settings)
                    << n << " mode " << mode << " KCode " << kCode;
            }
        }
    }
    // These need 64 bits. Cut down to 32, the value 2^32 would turn into 0 and be taken for a
    // missing divisor instead of one that is too large.
    const struct {
        std::int64_t n;
        int kCode;
        CalcOutcome outcome;
    } cases[] = {
        {-1, 7, CalcOutcome::NoDivisor},
        {std::numeric_limits<std::int64_t>::min(), 7, CalcOutcome::NoDivisor},
        {std::numeric_limits<std::int64_t>::max(), 7, CalcOutcome::Over15999},
        {std::int64_t{1} << 32, 7, CalcOutcome::Over15999},
        {-1, 1, CalcOutcome::ModeError},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jamSettingsOfN(c.n, c.kCode, 2).outcome, c.outcome) << c.n;
    }
}

// The result stays between 0 and 16000 however long the entry is. Both ends are values that
// jamSettingsOfN refuses with a valid KCode and mode, 0 as no divisor and 16000 as over the limit,
// so the reason is not lost.
TEST(DivisorOf, TheNAnEntryAsksFor) {
    const struct {
        std::string entry;
        std::int64_t n;
    } cases[] = {
        {"1", 1},
        {"00012", 12},
        {"15999", 15999},
        {"16000", 16000},
        // Any longer number is read as the first one over the largest N.
        {"16001", 16000},
        {"99999999999999999999999", 16000},
        {std::string(300, '9'), 16000},
        // No divisor at all.
        {"", 0},
        {"0", 0},
        {"000", 0},
        {"-5", 0},
        {"+5", 0},
        {" 12", 0},
        {"12a", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(divisorOf(c.entry), c.n) << c.entry;
    }
}

TEST(OverLimitReason, NamesTheModeAndItsLargestN) {
    for (const ModeRow& row : kModeRows) {
        EXPECT_EQ(overLimitReason(row.mode), "mode " + std::to_string(row.mode) +
                                                 " takes N up to " + std::to_string(row.largestN));
    }
    // The loop takes its limits from the table itself and would follow a wrong one, so one
    // sentence is spelled out in full.
    EXPECT_EQ(overLimitReason(10), "mode 10 takes N up to 9999");
}

// The texts are compared whole, down to the \r\n that breaks the longer one into two lines.
TEST(RefusalMessage, TextsAndTitlesTheUserSees) {
    using enum CalcOutcome;
    EXPECT_EQ(refusalMessage(ModeError).text, "Errore dati MODE");
    EXPECT_EQ(refusalMessage(ModeError).title, "Errore MODE");
    EXPECT_EQ(refusalMessage(NoDivisor).text, "Inserire il valore del divisore");
    EXPECT_EQ(refusalMessage(NoDivisor).title, "Errore Divide-By-N");
    EXPECT_EQ(refusalMessage(Over15999).text, "Max. divisione = 15999");
    EXPECT_EQ(refusalMessage(Over15999).title, "Overflow");
    EXPECT_EQ(refusalMessage(Over9999).text, "Max. divisione = 9999\r\ncon MODE = 5 oppure 10");
    EXPECT_EQ(refusalMessage(Over9999).title, "Overflow");
    EXPECT_TRUE(refusalMessage(Settings).text.empty());
}

TEST(CutBackValue, AnOverflowIsCutToTheLargestNItsMessageNames) {
    using enum CalcOutcome;
    EXPECT_EQ(cutBackValue(Over15999), 15999);
    EXPECT_EQ(cutBackValue(Over9999), 9999);
    // Zero means there is nothing to cut back to: these outcomes do not come from a divisor that
    // was too large.
    for (const CalcOutcome other : {ModeError, NoDivisor, Settings}) {
        EXPECT_EQ(cutBackValue(other), 0);
    }
}

} // namespace
} // namespace corvell
