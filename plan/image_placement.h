// Where each row's data stands in an EPROM image: at its channel's address, as the channel number
// is or as its decimal digits for a BCD switch, one byte or the whole jam word a channel; a
// transmit row at the same address in the transmit bank.
#pragma once

#include "plan/request.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace corvell::plan {

// The 4 GiB that Intel HEX and S-records address: the largest image, and the largest memory.
inline constexpr std::uint64_t kLargestImage = std::uint64_t{1} << 32U;

// The highest address line of the largest image: A31.
inline constexpr unsigned kHighestAddressLine = 31;

// How many bytes of an image a row takes: the whole jam word, or one byte of it.
constexpr std::uint64_t bytesPerRow(ByteLane lane) {
    return lane == ByteLane::Word ? 2 : 1;
}

// An address as every message writes it: "0x0012", at least four hexadecimal digits, as an
// EPROM programmer shows its addresses.
std::string hexAddress(std::uint64_t address);

// The byte address of a channel's data in an image; nothing when it lies past the largest image.
std::optional<std::uint64_t> imageAddress(std::int64_t channel, const Image& image);

// Where the transmit bank starts, with address line A<K> high: 2^K. Only with a transmit line.
constexpr std::uint64_t transmitBank(const Image& image) {
    return std::uint64_t{1} << *image.txLine;
}

// The lowest address line above every receive address when the receive data ends at end, so
// that 2^K >= end; past kHighestAddressLine when none is.
constexpr unsigned lowestTransmitLine(std::uint64_t end) {
    return static_cast<unsigned>(std::bit_width(end > 0 ? end - 1 : 0));
}

} // namespace corvell::plan
