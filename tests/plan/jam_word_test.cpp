// The jam word read back from an EPROM: for every mode, every word either gives the one N whose
// word it is, or says why the mode holds no setting with it. Checked over all 65,536 words, so a
// misplaced input or a digit the reader lets through cannot hide.
#include "plan/jam_word.h"

#include <gtest/gtest.h>
#include <map>

namespace corvell::plan {
namespace {

TEST(JamWord, EveryWordReadsBackToTheOneNWhoseWordItIsOrIsRefused) {
    for (const ModeRow& row : kModeRows) {
        SCOPED_TRACE("mode " + std::to_string(row.mode));
        std::map<std::uint16_t, int> nOfWord;
        for (int n = 1; n <= row.largestN; ++n) {
            nOfWord[jamWord(jamSettingsOfN(n, kCodeOf(row.k), row.mode).settings)] = n;
        }
        ASSERT_EQ(nOfWord.size(), static_cast<std::size_t>(row.largestN)) << "two N, one word";
        for (unsigned word = 0; word <= 0xffffU; ++word) {
            const WordReading reading = nOfJamWord(static_cast<std::uint16_t>(word), row.mode);
            const auto found = nOfWord.find(static_cast<std::uint16_t>(word));
            if (found == nOfWord.end()) {
                ASSERT_FALSE(reading.problem.empty())
                    << "word " << word << " read as N " << reading.n;
            } else {
                ASSERT_EQ(reading.n, found->second) << "word " << word << ": " << reading.problem;
            }
        }
    }
}

TEST(JamWord, ARefusedWordSaysWhichSectionHoldsWhat) {
    const struct {
        unsigned word;
        Mode mode;
        const char* says;
    } cases[] = {
        {0x0FAA, 2, "the second section's digit is 10, over 9"},
        {0xF000, 10, "the fourth section's digit is 15, over 9"},
        {0x0005, 5, "the first section's count is 5; mode 5 counts 0 to 4"},
        {0x000C, 10, "the first section's count is 12; mode 10 counts 0 to 9"},
        {0x0000, 8, "every section holds 0, which divides by nothing"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nOfJamWord(static_cast<std::uint16_t>(c.word), c.mode).problem, c.says)
            << "word " << c.word << " in mode " << c.mode;
    }
}

} // namespace
} // namespace corvell::plan
