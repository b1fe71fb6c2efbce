/*
 * Runs text through readBand and checks both outcomes. Accepted text must give an empty problem
 * and the expected band, and channelOfBand must then find that band's last channel; refused text
 * must give the exact message. Each test walks a table of cases, and since the checks are
 * EXPECT_EQ, one bad row doesn't stop the rows after it.
 */
#include "core/band.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace corvell {
namespace {

// In microhertz this is 9223372036854.775807 Hz, the top of the range. Two cases below end there,
// where one step too many would overflow.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

TEST(ReadBand, FrequenciesAndPlansGiveTheirChannels) {
    const struct {
        const char* text;
        // First frequency, step and count, in microhertz. The count is (TO - FROM) / STEP rounded
        // down, plus one: 144M:146M:12.5k gives 2,000,000 / 12,500 = 160, so 161 channels. A lone
        // frequency is its own step, with a count of one.
        Band band;
        Frequency last;
    } cases[] = {
        {"145.5M", {{145'500'000'000'000}, {145'500'000'000'000}, 1}, {145'500'000'000'000}},
        {"144M:146M:12.5k", {{144'000'000'000'000}, {12'500'000'000}, 161}, {146'000'000'000'000}},
        // TO off the grid: the last channel is the one below it.
        {"145M:145.03M:10k", {{145'000'000'000'000}, {10'000'000'000}, 4}, {145'030'000'000'000}},
        {"145M:145.035M:10k", {{145'000'000'000'000}, {10'000'000'000}, 4}, {145'030'000'000'000}},
        {"1M:1M:5k", {{1'000'000'000'000}, {5'000'000'000}, 1}, {1'000'000'000'000}},
        {"1M:2M:5M", {{1'000'000'000'000}, {5'000'000'000'000}, 1}, {1'000'000'000'000}},
        {"0.000001Hz:9223372036854.775807Hz:0.000001Hz", {{1}, {1}, kLargest}, {kLargest}},
        {"0.000001Hz:9223372036854.775807Hz:9223372036854.775807Hz", {{1}, {kLargest}, 1}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BandReading reading = readBand(c.text);
        EXPECT_EQ(reading.problem, "");
        EXPECT_EQ(reading.band, c.band);
        EXPECT_EQ(channelOfBand(reading.band, reading.band.count - 1), c.last);
    }
}

TEST(ReadBand, RefusalsSayWhyAndQuoteTheText) {
    const struct {
        const char* text;
        // Compared whole, so rewording a message means changing it here. Where one part of a plan
        // is at fault, just that part is quoted.
        const char* problem;
    } cases[] = {
        {"", "\"\" is no frequency: it is empty"},
        {"145.5m", "\"145.5m\" is no frequency: m is milli to some tools and mega to others; "
                   "write M for mega"},
        {"0", "\"0\" is no frequency here: it must be above zero"},
        {"-5M", "\"-5M\" is no frequency here: this one takes no sign"},
        {"144M:146M", "a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not "
                      "\"144M:146M\""},
        {"1:2:3:4", "a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not \"1:2:3:4\""},
        {"144M:146M:0", "\"0\" is no frequency here: it must be above zero"},
        {"144M::12.5k", "\"\" is no frequency: it is empty"},
        {"146M:144M:12.5k", "the plan \"146M:144M:12.5k\" runs backwards; write it as "
                            "144M:146M:12.5k"},
        {"1:9223372036854.775808Hz:1", "\"9223372036854.775808Hz\" is no frequency here: the "
                                       "largest is 9223372036854.775807 Hz"},
        {"144:146:12.5", "\"12.5\" has a fraction but no unit: write 12.5M, 12.5k or 12.5Hz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readBand(c.text).problem, c.problem);
    }
}

} // namespace
} // namespace corvell
