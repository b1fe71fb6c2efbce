/*
 * Checks which modes take a given N, which modes take every N of a list, and how both answers are
 * worded. The sets are compared with limits written out by hand, the sentences with literal text.
 * Sets are indexed by a mode's place in kModeRows, so the tests go through that table or
 * indexOfMode and not through the mode's number.
 */
#include "core/modes_taking.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace corvell {
namespace {

// The modes of the chip by the largest N each takes, written out here rather than read from the
// mode table the code reads.
bool takes(Mode mode, std::int64_t n) {
    const std::int64_t largest = mode == 5 || mode == 10 ? 9999 : 15999;
    return n >= 1 && n <= largest;
}

TEST(ModesTaking, EachModeTakesNFromOneToItsLargest) {
    // The values sit on both sides of each limit: 0 and 1, 9999 and 10000, 15999 and 16000.
    for (const std::int64_t n :
         {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, std::int64_t{9999},
          std::int64_t{10000}, std::int64_t{15999}, std::int64_t{16000}, std::int64_t{1} << 40}) {
        SCOPED_TRACE(n);
        const ModeSet modes = modesTaking(n);
        for (std::size_t i = 0; i < kModeRows.size(); ++i) {
            EXPECT_EQ(modes[i], takes(kModeRows[i].mode, n)) << kModeRows[i].mode;
        }
    }
}

TEST(ModesTaking, TheModesOfASetAreThoseOfEveryN) {
    // A list keeps only the modes that take each of its N, so one N of 16000 empties the set
    // although every mode takes 5. An empty list rules nothing out and leaves all modes.
    const struct {
        std::vector<std::int64_t> ns;
        const char* text;
    } cases[] = {
        {{}, "modes 2, 4, 5, 8 and 10 take every channel"},
        {{1, 9999}, "modes 2, 4, 5, 8 and 10 take every channel"},
        {{13582, 14652, 9000}, "modes 2, 4 and 8 take every channel"},
        {{5, 15999}, "modes 2, 4 and 8 take every channel"},
        {{5, 16000}, "no mode takes every channel"},
        {{0}, "no mode takes every channel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(modesTakingEveryChannel(modesTakingEvery(c.ns)), c.text);
    }
}

TEST(ModesTaking, ListsNameOneModeOrSeveralInTheTablesOrder) {
    const auto set = [](std::initializer_list<Mode> modes) {
        ModeSet set;
        for (const Mode mode : modes) {
            set.set(static_cast<std::size_t>(indexOfMode(mode)));
        }
        return set;
    };
    // The N is plain text handed in and not checked against the set, which is why mode 10 can
    // appear with 10784. The set {10, 2} shows that the table's order wins over the order of
    // insertion.
    const struct {
        ModeSet modes;
        const char* list;
        const char* taking;
    } cases[] = {
        {set({8}), "mode 8", "mode 8 takes N 10784"},
        {set({10, 2}), "modes 2 and 10", "modes 2 and 10 take N 10784"},
        {set({2, 4, 8}), "modes 2, 4 and 8", "modes 2, 4 and 8 take N 10784"},
        {allModes(), "modes 2, 4, 5, 8 and 10", "modes 2, 4, 5, 8 and 10 take N 10784"},
        {{}, "no mode", "no mode takes N 10784"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(modeList(c.modes), c.list);
        EXPECT_EQ(modesThatTake(c.modes, "N 10784"), c.taking);
    }
}

TEST(ModesTaking, TheModesTakingOneN) {
    // 10784 lies between the two limits, so modes 5 and 10 drop out; 9999 is the last N they take.
    EXPECT_EQ(modesTakingN(10784), "modes 2, 4 and 8 take N 10784");
    EXPECT_EQ(modesTakingN(9999), "modes 2, 4, 5, 8 and 10 take N 9999");
    EXPECT_EQ(modesTakingN(16000), "no mode takes N 16000");
    EXPECT_EQ(modesTakingN(0), "no mode takes N 0");
}

} // namespace
} // namespace corvell
