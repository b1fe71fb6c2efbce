/*
 * Works out the byte address of each channel in an EPROM image and refuses plans that do not fit,
 * before the image is laid out. placeRows puts the runs in channel order, walks the rows through
 * imageAddress, and keeps where the receive data ends and the highest row of each direction.
 * placeTransmitBank needs those totals, so it runs only after a complete walk. When no size was
 * given, the image's size is set from the same totals.
 */
#include "image_placement.h"

#include "rows.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>
#include <vector>

namespace corvell::cli {
namespace {

// Digits are put in from the lowest up, each in front of the last: 26 gives A, then 1, so "0x1A".
// The loop runs at least once, so 0 comes out as "0x0".
std::string hexAddress(std::uint64_t address) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[address % 16]);
        address /= 16;
    } while (address > 0);
    return "0x" + digits;
}

// A channel's data and its address.
struct Placed {
    std::int64_t channel = 0;
    // For a transmit row this is the address inside its bank; the bank's start is added only where
    // it is tested or shown.
    std::uint64_t address = 0;
};

Failure addressRefused(std::int64_t channel, const std::string& why) {
    return {kExitRefused, "channel " + std::to_string(channel) + " refused: " + why};
}

// Needs a size above 0, since the last address is size - 1.
std::string pastMemory(std::uint64_t address, const Image& image) {
    return hexAddress(address) + " is past the memory's last one, " + hexAddress(image.size - 1);
}

// The lowest address line above every receive address when the receive data ends at end, so
// that 2^K >= end.
unsigned lowestTransmitLine(std::uint64_t end) {
    return static_cast<unsigned>(std::bit_width(end > 0 ? end - 1 : 0));
}

std::string lowestTransmitLineText(std::uint64_t end) {
    const unsigned k = lowestTransmitLine(end);
    return k <= kHighestAddressLine ? "--tx-line " + std::to_string(k) + " is the lowest that fits"
                                    : "no address line of the 4 GiB an image holds fits";
}

// The transmit bank checked, once every receive address is known: the receive data ends at end.
std::optional<Failure> placeTransmitBank(const Image& image, std::uint64_t end,
                                         const Placed& highestReceive,
                                         const std::optional<Placed>& highestTransmit) {
    // A plan that only receives needs no address line; one that transmits is refused with the
    // lowest line that would do.
    if (!image.txLine) {
        if (!highestTransmit) {
            return std::nullopt;
        }
        return usage("the plan transmits, and an image holds the transmit words only with "
                     "--tx-line K, the address line that puts them above the receive words; " +
                     lowestTransmitLineText(end));
    }
    const std::uint64_t bank = transmitBank(image);
    // end may equal bank, as the last receive byte is then just below the first transmit one.
    if (end > bank) {
        return usage("--tx-line " + std::to_string(*image.txLine) +
                     " is not above every receive "
                     "address: channel " +
                     std::to_string(highestReceive.channel) + "'s is " +
                     hexAddress(highestReceive.address) + "; " + lowestTransmitLineText(end));
    }
    // The size is tested only when it was given; otherwise placeRows makes it large enough
    // afterwards.
    const std::uint64_t bytes = bytesPerRow(image.lane);
    if (highestTransmit && image.sizeGiven &&
        bank + highestTransmit->address + bytes > image.size) {
        return addressRefused(highestTransmit->channel,
                              "its transmit address " +
                                  pastMemory(bank + highestTransmit->address, image));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::uint64_t> imageAddress(std::int64_t channel, const Image& image) {
    // A negative channel becomes a huge unsigned number and is refused by the range checks below,
    // in either addressing.
    auto number = static_cast<std::uint64_t>(channel);
    if (image.addressing == Addressing::Bcd) {
        std::uint64_t bcd = 0;
        // Each decimal digit takes four bits: channel 123 becomes 0x123, which is 291. Digits left
        // over after 16 do not fit, and the number is then set to a value that is refused.
        for (unsigned shift = 0; number > 0 && shift < 64; shift += 4, number /= 10) {
            bcd |= (number % 10) << shift;
        }
        number = number > 0 ? kLargestImage : bcd;
    }
    // Tested before the multiplication, so that the product cannot wrap round.
    if (number >= kLargestImage) {
        return std::nullopt;
    }
    const std::uint64_t bytes = bytesPerRow(image.lane);
    const std::uint64_t address = number * bytes;
    // The whole row has to fit, not only its first byte.
    return address + bytes <= kLargestImage ? std::optional(address) : std::nullopt;
}

std::optional<Failure> placeRows(Request& request) {
    std::vector<ChannelRun>& runs = request.channels.runs;
    // The walk overwrites end and the highest rows as it goes, so the last row must be the
    // highest. Sorting the runs by first number serves that, and changes the request for whoever
    // uses it next.
    std::stable_sort(runs.begin(), runs.end(), [](const ChannelRun& a, const ChannelRun& b) {
        return a.firstNumber < b.firstNumber;
    });
    Image& image = request.image;
    const std::uint64_t bytes = bytesPerRow(image.lane);
    std::optional<Failure> refusal;
    std::uint64_t end = 0;
    Placed highestReceive;
    std::optional<Placed> highestTransmit;
    std::optional<Failure> failure = forEachRow(request, [&](const Row& row) {
        const std::optional<std::uint64_t> address = imageAddress(row.channel, image);
        if (!address) {
            refusal = addressRefused(row.channel, "its address is past the 4 GiB an image holds");
        } else if (row.direction == Direction::Transmit) {
            // Transmit rows skip the size test here, because their final address depends on the
            // bank.
            highestTransmit = Placed{row.channel, *address};
        } else if (image.sizeGiven && *address + bytes > image.size) {
            refusal = addressRefused(row.channel, "its address " + pastMemory(*address, image));
        } else {
            end = *address + bytes;
            highestReceive = {row.channel, *address};
        }
        return !refusal;
    });
    if (!failure && !refusal) {
        refusal = placeTransmitBank(image, end, highestReceive, highestTransmit);
    }
    // The transmit bank is taken to be as long as the receive data: a bank at 1024 and an end of
    // 1000 give 2024 bytes.
    if (!image.sizeGiven) {
        image.size = image.txLine ? transmitBank(image) + end : end;
    }
    return failure ? failure : refusal;
}

} // namespace corvell::cli
