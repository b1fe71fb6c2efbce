// Random channel tables written with random settings, and the settings found from the image alone:
// the true ones come first, or tie with the first.
#include "plan/image_placement.h"
#include "plan/plan.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace corvell::plan {
namespace {

// Takes the value out of the reading without looking for a problem, so only texts known to read
// belong here. The Signed kind is what lets "-10.7M" and "-600k" through.
Frequency typed(const char* text) {
    return readFrequency(text, FrequencyKind::Signed).value;
}

// Channels 25 kHz apart from 145 MHz up, the VCO 10.7 MHz below them on a 25 kHz reference: N
// about 5,400, which every mode takes.
std::string band(std::int64_t channels, std::int64_t start) {
    // Frequencies count in millionths of a hertz: 25'000'000'000 is 25 kHz, so step 3 is 145.075
    // MHz.
    const auto mhz = [](std::int64_t step) {
        return formatHz(Frequency{145'000'000'000'000 + step * 25'000'000'000});
    };
    // Both ends of the range are channels, hence the less one: 4 channels from step 3 run to step
    // 6, 145.075 to 145.15 MHz.
    return mhz(start) + ':' + mhz(start + channels - 1) + ":25k\n";
}

struct Written {
    Request request;
    ImageBytes image;
};

Written writtenAtRandom(std::mt19937_64& random) {
    // The distribution includes both its ends, so pick(3) gives 0, 1 or 2.
    const auto pick = [&](int count) {
        return static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(random));
    };
    Written written;
    Request& request = written.request;
    const ModeRow& row = kModeRows[static_cast<std::size_t>(pick(kModeRows.size()))];
    request.mode = row.mode;
    request.k = row.k;
    request.image.invert = pick(2) == 1;
    request.image.addressing = pick(2) == 1 ? Addressing::Bcd : Addressing::Binary;
    request.format = Format::Bin;
    request.loop = LoopFigures{typed("25k"), 1, typed("-10.7M")};
    // From 2 to 61 channels, the first numbered 0 to 4.
    const std::int64_t channels = 2 + pick(60);
    const std::int64_t first = pick(5);
    request.firstChannel = first;
    if (pick(2) == 1) {
        // 600 kHz is 24 steps of the 25 kHz reference, so a shifted channel still lands on a whole
        // N.
        request.shift = typed("-600k");
        // The transmit bank above the receive one, at the lowest line or one or two above it.
        const std::uint64_t end = *imageAddress(first + channels - 1, request.image) + 2;
        // The address depends on the addressing, which therefore has to be picked before this.
        request.image.txLine = lowestTransmitLine(end) + static_cast<unsigned>(pick(3));
    }
    // The list is read with the first channel and the shift, so both are settled by now.
    request.channels = readChannelList("random", band(channels, pick(40)), {first, request.shift});
    const CheckedPlan plan = check(request);
    EXPECT_TRUE(plan.writable());
    written.image = readImageBytes(imageOfPlan(plan, "random").content);
    return written;
}

std::string shown(const FoundSettings& found) {
    return "mode " + std::to_string(found.mode) + (found.invert ? " inverted" : "") +
           (found.addressing == Addressing::Bcd ? " bcd" : " binary") +
           (found.txLine ? " tx line " + std::to_string(*found.txLine) : "") + ", " +
           std::to_string(found.channels) + " channels, " + std::to_string(found.steppedPairs) +
           " pairs on a step";
}

TEST(FindSettings, RandomTablesComeBackFirstOrTiedWithTheFirst) {
    // Printed with each failure. The runs draw from one generator, so repeating run 57 takes this
    // seed and the 57 runs before it.
    const std::uint64_t seed = std::random_device{}();
    std::mt19937_64 random(seed);
    for (int run = 0; run < 200; ++run) {
        const Written written = writtenAtRandom(random);
        const Request& truth = written.request;
        const std::vector<FoundSettings> found = findSettings(written.image, truth.image);
        ASSERT_FALSE(found.empty()) << "seed " << seed << ", run " << run;
        const auto isTruth = [&](const FoundSettings& f) {
            return f.mode == truth.mode && f.invert == truth.image.invert &&
                   f.addressing == truth.image.addressing && f.txLine == truth.image.txLine;
        };
        const auto trueRow = std::find_if(found.begin(), found.end(), isTruth);
        ASSERT_NE(trueRow, found.end()) << "seed " << seed << ", run " << run;
        // Equal rank passes: only another reading that ranks strictly ahead of the true one fails.
        EXPECT_FALSE(likelier(found.front(), *trueRow))
            << "seed " << seed << ", run " << run << ": " << shown(found.front())
            << " comes before the true " << shown(*trueRow);
        EXPECT_EQ(trueRow->transmits, truth.shift.has_value());
        // The list is one line, so its first run holds the whole count of receive channels.
        EXPECT_EQ(trueRow->channels,
                  static_cast<std::int64_t>(truth.channels.runs.front().receive.count));
    }
}

} // namespace
} // namespace corvell::plan
