/*
 * Works out the transmit side of a channel with the receive side's arithmetic. A shift is added
 * under an overflow check and gives a status beside the value, which becomes a sentence only when
 * transmitMessage is asked for it. Planning runs planChannel once for each side, the transmit run
 * on a copy of the loop that differs in its offset alone.
 */
#include "core/transmit.h"

#include "core/wording.h"

#include <cstdint>

namespace corvell {

TransmitReading shiftedTransmit(Frequency receive, Frequency shift) {
    std::int64_t transmit = 0;
    if (__builtin_add_overflow(receive.microhertz, shift.microhertz, &transmit)) {
        return {TransmitStatus::TooLarge, {}};
    }
    // The sum is kept when it is refused too, because transmitMessage prints it: 5 Hz shifted by
    // -7 Hz gives NotAboveZero with -2 Hz.
    return {transmit > 0 ? TransmitStatus::Ok : TransmitStatus::NotAboveZero, {transmit}};
}

std::string transmitMessage(const TransmitReading& reading) {
    switch (reading.status) {
    case TransmitStatus::Ok:
        break;
    case TransmitStatus::NotAboveZero:
        return said(
            QT_TRANSLATE_NOOP("Wording", "the transmit frequency would be %1, not above zero"),
            {formatWithUnit(reading.value)});
    case TransmitStatus::TooLarge:
        return said(QT_TRANSLATE_NOOP("Wording", "the transmit frequency would pass %1"),
                    {largestFrequencyText()});
    }
    return {};
}

std::string bandTransmitProblem(const Band& band, Frequency shift) {
    // The lowest and the highest channel are the ones a shift can take out of range.
    for (const std::int64_t i : {std::int64_t{0}, band.count - 1}) {
        // In a band of one channel both indexes are 0, so the same check just runs twice.
        const TransmitReading transmit = shiftedTransmit(channelOfBand(band, i), shift);
        if (transmit.status != TransmitStatus::Ok) {
            return transmitMessage(transmit);
        }
    }
    return {};
}

Loop transmitLoop(const Loop& receiveLoop, Frequency transmitOffset) {
    Loop loop = receiveLoop;
    loop.offset = transmitOffset;
    return loop;
}

ChannelPlans planBothWays(const Channel& channel, const Loop& receiveLoop,
                          Frequency transmitOffset) {
    ChannelPlans plans{planChannel(channel.receive, receiveLoop), std::nullopt};
    if (channel.transmit) {
        plans.transmit = planChannel(*channel.transmit, transmitLoop(receiveLoop, transmitOffset));
    }
    return plans;
}

} // namespace corvell
