/*
 * Checks the tables and lookups that describe the counter's modes: which KCode picks which mode,
 * how far the fifth section can count and where each of the sixteen jam inputs sits. Most expected
 * values are written out by hand, so a changed table row shows up as a mismatch here. A failed
 * lookup has two forms, a null row from findMode and an empty optional from modeOfKCode and
 * jamPlace, and both are tested.
 */
#include "core/counter_modes.h"

#include <gtest/gtest.h>

namespace corvell {
namespace {

TEST(CounterModes, EveryValidKCodeSelectsTheModeWhoseLevelsGiveItBack) {
    const struct {
        int kCode;
        Mode mode;
        KLevels levels;
    } cases[] = {
        {3, 10, {1, 1, 0}}, {4, 8, {0, 0, 1}}, {5, 5, {1, 0, 1}},
        {6, 4, {0, 1, 1}},  {7, 2, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kCode);
        ASSERT_EQ(modeOfKCode(c.kCode), c.mode);
        const ModeRow* row = findMode(c.mode);
        // The row is dereferenced next, so a missing mode has to end the test here.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->k, c.levels);
        // The levels are bits with the lowest first: {0, 1, 1} is 0 + 2 + 4, which is KCode 6 and
        // mode 4.
        EXPECT_EQ(kCodeOf(row->k), c.kCode);
    }
}

TEST(CounterModes, KCodesOutsideThreeToSevenSelectNoMode) {
    for (const int code : {-1, 0, 1, 2, 8, 32767}) {
        EXPECT_FALSE(isValidKCode(code)) << code;
        EXPECT_EQ(modeOfKCode(code), std::nullopt) << code;
    }
    EXPECT_TRUE(isValidKCode(3));
    EXPECT_TRUE(isValidKCode(7));
}

TEST(CounterModes, FifthSectionDividerAndLargestN) {
    const struct {
        Mode mode;
        int divider;
        int largestN;
    } cases[] = {{2, 8, 15999}, {4, 4, 15999}, {5, 2, 9999}, {8, 2, 15999}, {10, 1, 9999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Mode5Table[static_cast<std::size_t>(c.mode)], c.divider);
        EXPECT_EQ(findMode(c.mode)->largestN, c.largestN);
        // The fifth section must hold every thousands digit the largest N can need.
        EXPECT_LE(c.largestN / c.mode / 1000, c.divider - 1);
    }
    for (const int notAMode : {0, 1, 3, 6, 7, 9, 11, -2}) {
        EXPECT_EQ(findMode(notAMode), nullptr) << notAMode;
    }
}

TEST(CounterModes, SharedJamInputsFillFirstThenFifthSectionFromBitZero) {
    const JamPlace first0{1, 0}, first1{1, 1}, first2{1, 2}, first3{1, 3};
    const JamPlace fifth0{5, 0}, fifth1{5, 1}, fifth2{5, 2};
    const struct {
        Mode mode;
        JamPlace j1, j2, j3, j4;
    } cases[] = {
        {2, first0, fifth0, fifth1, fifth2},  {4, first0, first1, fifth0, fifth1},
        {5, first0, first1, first2, fifth0},  {8, first0, first1, first2, fifth0},
        {10, first0, first1, first2, first3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(jamPlace(c.mode, 1), c.j1);
        EXPECT_EQ(jamPlace(c.mode, 2), c.j2);
        EXPECT_EQ(jamPlace(c.mode, 3), c.j3);
        EXPECT_EQ(jamPlace(c.mode, 4), c.j4);
    }
}

TEST(CounterModes, DecadeJamInputsNeverMove) {
    for (const ModeRow& row : kModeRows) {
        for (int j = 5; j <= 16; ++j) {
            // Four inputs to a section, lowest bit first: J11 gives 2 + 6 / 4 = 3 and 6 % 4 = 2,
            // so section 3, bit 2.
            const JamPlace expected{2 + (j - 5) / 4, (j - 5) % 4};
            EXPECT_EQ(jamPlace(row.mode, j), expected) << "mode " << row.mode << " J" << j;
        }
    }
}

TEST(CounterModes, NoPlaceForUnknownInputsOrModes) {
    EXPECT_EQ(jamPlace(2, 0), std::nullopt);
    EXPECT_EQ(jamPlace(2, 17), std::nullopt);
    EXPECT_EQ(jamPlace(3, 1), std::nullopt);
    EXPECT_EQ(jamPlace(0, 4), std::nullopt);
}

} // namespace
} // namespace corvell
