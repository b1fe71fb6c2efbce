// The prescaler a refused channel is advised, against a brute force that tries every prescaler in
// turn with nothing but whole-number division: the smallest that gives every side a whole N the
// mode takes, or with the nearer N allowed the smallest whose nearer N (whole or not) it takes.
#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "core/prescaler_search.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

namespace corvell {
namespace {

// Past the largest prescaler any case below needs; a search answer beyond it is only checked to
// be beyond it.
constexpr std::int64_t kTriedUpTo = 20'000;

// The N a side takes with prescaler p: whole, or with nearest the nearer of the two (the lower of
// two equally near); nothing when it is no whole N and the nearer is not asked for.
std::optional<std::int64_t> nOf(std::int64_t vco, std::int64_t step, bool nearest) {
    const std::int64_t below = vco / step;
    const std::int64_t rest = vco % step;
    if (rest == 0) {
        return below;
    }
    if (!nearest) {
        return std::nullopt;
    }
    return rest <= step - rest ? below : below + 1;
}

bool takes(const std::vector<std::int64_t>& vcos, std::int64_t step, Mode mode, bool nearest) {
    for (const std::int64_t vco : vcos) {
        const std::optional<std::int64_t> n = nOf(vco, step, nearest);
        if (!n || checkN(*n, mode) != CalcOutcome::Settings) {
            return false;
        }
    }
    return true;
}

std::optional<std::int64_t> firstTaking(const std::vector<std::int64_t>& vcos,
                                        std::int64_t reference, std::int64_t from, Mode mode,
                                        bool nearest) {
    for (std::int64_t p = from; p <= kTriedUpTo; ++p) {
        if (takes(vcos, p * reference, mode, nearest)) {
            return p;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> bruteForce(const Channel& channel, const Loop& loop,
                                       Frequency transmitOffset, bool nearest) {
    std::vector<std::int64_t> vcos{channel.receive.microhertz + loop.offset.microhertz};
    if (channel.transmit) {
        vcos.push_back(channel.transmit->microhertz + transmitOffset.microhertz);
    }
    return firstTaking(vcos, loop.reference.microhertz, loop.prescaler + 1, loop.mode, nearest);
}

TEST(PrescalerSearch, FindsWhatEveryPrescalerTriedInTurnFinds) {
    constexpr std::int64_t kMHz = 1'000'000'000'000;
    constexpr std::int64_t kKHz = 1'000'000'000;
    constexpr std::array<std::int64_t, 6> kReferences{1 * kKHz,       5 * kKHz,  6'250'000'000,
                                                      12'500'000'000, 25 * kKHz, 100 * kKHz};
    constexpr std::array<Mode, 5> kModes{2, 4, 5, 8, 10};
    const std::uint32_t seed = std::random_device{}();
    std::mt19937 random(seed);
    const auto pick = [&](std::int64_t from, std::int64_t to) {
        return std::uniform_int_distribution<std::int64_t>(from, to)(random);
    };
    int advised = 0;
    for (int i = 0; i < 400; ++i) {
        Loop loop;
        loop.reference = {kReferences[static_cast<std::size_t>(pick(0, kReferences.size() - 1))]};
        loop.prescaler = pick(1, 4);
        loop.mode = kModes[static_cast<std::size_t>(pick(0, kModes.size() - 1))];
        loop.offset = {pick(-12, 12) * kMHz};
        // Channels on a 1 kHz grid or anywhere, some past every mode without a prescaler.
        const std::int64_t receive =
            pick(0, 1) == 0 ? pick(30'000, 950'000) * kKHz : pick(30 * kMHz, 950 * kMHz);
        Channel channel;
        channel.receive = {receive};
        if (pick(0, 2) == 0) {
            channel.transmit = Frequency{receive + pick(-10, 10) * 100 * kKHz};
        }
        const Frequency transmitOffset{pick(0, 1) * loop.offset.microhertz};
        const bool nearest = pick(0, 1) == 1;
        const std::optional<std::int64_t> found =
            prescalerTaking(channel, loop, transmitOffset, nearest);
        const std::optional<std::int64_t> expected =
            bruteForce(channel, loop, transmitOffset, nearest);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": channel " << receive
                                        << " uHz, ref " << loop.reference.microhertz << " uHz, P "
                                        << loop.prescaler << ", mode " << loop.mode << ", offset "
                                        << loop.offset.microhertz << (nearest ? ", nearest" : ""));
        if (expected) {
            EXPECT_EQ(found, expected);
            EXPECT_TRUE(channelFits(channel,
                                    Loop{loop.reference, *expected, loop.offset, loop.mode},
                                    transmitOffset, nearest));
            ++advised;
        } else {
            EXPECT_TRUE(!found || *found > kTriedUpTo) << *found;
        }
    }
    // The cases reach both answers: a prescaler advised and none.
    EXPECT_GT(advised, 40);
    EXPECT_LT(advised, 360);
}

TEST(PrescalerSearch, NoPrescalerMendsAnOscillatorBelowZero) {
    const Loop loop{{12'500'000'000}, 1, {-200'000'000'000'000}, 2};
    const Channel channel{0, 1, "", {145'500'000'000'000}, std::nullopt};
    EXPECT_EQ(prescalerTaking(channel, loop, {}, true), std::nullopt);
}

} // namespace
} // namespace corvell
