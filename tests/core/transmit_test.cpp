/*
 * Works through two steps on the way from a channel to its transmit figures: adding a shift to a
 * receive frequency, then planning the channel for both directions. The first gives a status and a
 * value, from which a message is made; the second gives a receive plan and, for a channel that
 * transmits, a second plan. Both plans share reference, prescaler and mode and differ only in the
 * offset between channel and oscillator. Frequencies are whole microhertz in 64-bit integers, so
 * results are compared exactly.
 */
#include "core/transmit.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace corvell {
namespace {

// As microhertz this is 9223372036854.775807 Hz. A receive frequency of 1 with a shift of kLargest
// - 1 lands on it exactly; one more microhertz no longer fits.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMHz = 1'000'000'000'000;
constexpr std::int64_t kkHz = 1'000'000'000;

TEST(ShiftedTransmit, TheShiftOrWhyThereIsNoTransmitFrequency) {
    const struct {
        std::int64_t receive;
        std::int64_t shift;
        TransmitStatus status;
        std::int64_t transmit;
        const char* message;
    } cases[] = {
        {146'940 * kkHz, -600 * kkHz, TransmitStatus::Ok, 146'340 * kkHz, ""},
        {430 * kMHz, 7'600 * kkHz, TransmitStatus::Ok, 437'600 * kkHz, ""},
        {145 * kMHz, 0, TransmitStatus::Ok, 145 * kMHz, ""},
        {1, kLargest - 1, TransmitStatus::Ok, kLargest, ""},
        {kMHz, -kMHz, TransmitStatus::NotAboveZero, 0,
         "the transmit frequency would be 0 Hz, not above zero"},
        {kMHz, -2 * kMHz, TransmitStatus::NotAboveZero, -kMHz,
         "the transmit frequency would be -1 MHz, not above zero"},
        {1, -kLargest, TransmitStatus::NotAboveZero, 1 - kLargest,
         "the transmit frequency would be -9223.372036854775806 GHz, not above zero"},
        {kLargest, 1, TransmitStatus::TooLarge, 0,
         "the transmit frequency would pass the largest frequency worked out exactly, "
         "9223372036854.775807 Hz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receive);
        SCOPED_TRACE(c.shift);
        const TransmitReading reading = shiftedTransmit({c.receive}, {c.shift});
        EXPECT_EQ(reading.status, c.status);
        // A sum past the integer range has no value to compare. A sum at or below zero still has
        // one: 1 MHz shifted by -2 MHz must read -1 MHz.
        if (c.status != TransmitStatus::TooLarge) {
            EXPECT_EQ(reading.value.microhertz, c.transmit);
        }
        // Only as much of the message as the row spells out is compared, so wording may follow it.
        // The empty text of the Ok rows therefore matches whatever the message is.
        EXPECT_EQ(transmitMessage(reading).substr(0, std::string_view(c.message).size()),
                  c.message);
    }
}

// A 2 m set: 5 kHz comparison frequency behind a divide-by-2 prescaler, the receiver's oscillator
// 10.7 MHz below the channel, the transmitter's on the channel.
const Loop kTwoMetres{{5 * kkHz}, 2, {-10'700 * kkHz}, 2};

// One N step is 2 x 5 kHz = 10 kHz. Receiving 146.52 MHz puts the oscillator at 135.82 MHz, so N
// is 13582; transmitting there with no offset gives 14652.
TEST(PlanBothWays, ReceiveNWithTheLoopsOffsetTransmitNWithTheTransmitOffset) {
    const struct {
        const char* name;
        std::int64_t receive;
        std::optional<std::int64_t> transmit;
        std::int64_t transmitOffset;
        std::int64_t receiveN;
        PlanStatus transmitStatus;
        std::int64_t transmitN; // the nearer
        // Achieved minus wanted: 146.345 MHz lies midway between N 14634 and 14635, the lower is
        // taken, and 146.34 MHz is 5 kHz short.
        std::int64_t transmitError;
    } cases[] = {
        {"simplex", 146'520 * kkHz, 146'520 * kkHz, 0, 13582, PlanStatus::Whole, 14652, 0},
        {"repeater, shift -600 kHz", 146'940 * kkHz, 146'340 * kkHz, 0, 13624, PlanStatus::Whole,
         14634, 0},
        {"transmit between two N", 146'940 * kkHz, 146'345 * kkHz, 0, 13624, PlanStatus::BetweenN,
         14634, -5 * kkHz},
        {"transmit offset", 146'940 * kkHz, 146'340 * kkHz, 10'700 * kkHz, 13624, PlanStatus::Whole,
         15704, 0},
        {"transmit oscillator below zero", 146'940 * kkHz, 146'340 * kkHz, -200 * kMHz, 13624,
         PlanStatus::NoVco, 0, 0},
        {"receive only", 162'550 * kkHz, std::nullopt, 0, 15185, PlanStatus::Whole, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Frequency> transmit =
            c.transmit ? std::optional(Frequency{*c.transmit}) : std::nullopt;
        const Channel channel{3, 7, "name", {c.receive}, transmit};
        const ChannelPlans plans = planBothWays(channel, kTwoMetres, {c.transmitOffset});
        EXPECT_EQ(plans.receive.status, PlanStatus::Whole);
        EXPECT_EQ(nearestTuning(plans.receive).n, c.receiveN);
        // This has to stop the test on a mismatch, because the checks below dereference both
        // optionals.
        ASSERT_EQ(plans.transmit.has_value(), c.transmit.has_value());
        if (!plans.transmit) {
            continue;
        }
        EXPECT_EQ(plans.transmit->channel.microhertz, *c.transmit);
        // The oscillator frequency is reported even when it is unusable: 146.34 MHz with an offset
        // of -200 MHz gives -53.66 MHz and the status NoVco.
        EXPECT_EQ(plans.transmit->vco.microhertz, *c.transmit + c.transmitOffset);
        ASSERT_EQ(plans.transmit->status, c.transmitStatus);
        if (c.transmitStatus != PlanStatus::NoVco) {
            const Tuning& nearest = nearestTuning(*plans.transmit);
            EXPECT_EQ(nearest.n, c.transmitN);
            EXPECT_EQ(nearest.error.microhertz, c.transmitError);
            EXPECT_EQ(nearest.check, CalcOutcome::Settings);
        }
    }
}

TEST(PlanBothWays, TheTransmitLoopKeepsReferencePrescalerAndMode) {
    const Loop loop{{12'500'000'000}, 10, {-10'700 * kkHz}, 8};
    const Loop transmit = transmitLoop(loop, {455 * kkHz});
    EXPECT_EQ(transmit.reference, loop.reference);
    EXPECT_EQ(transmit.prescaler, loop.prescaler);
    EXPECT_EQ(transmit.mode, loop.mode);
    // The transmit offset replaces the loop's own and is not added to it; a sum would give -10.245
    // MHz here.
    EXPECT_EQ(transmit.offset.microhertz, 455 * kkHz);
}

} // namespace
} // namespace corvell
