/*
 * Works out where a channel's cell starts in an image, giving nothing when its bytes would pass
 * the 4 GiB limit, and writes addresses as hexadecimal text.
 */
#include "plan/image_placement.h"

namespace corvell::plan {

std::string hexAddress(std::uint64_t address) {
    std::string digits;
    for (; address > 0 || digits.size() < 4; address >>= 4U) {
        digits.insert(digits.begin(), "0123456789ABCDEF"[address & 0xfU]);
    }
    return "0x" + digits;
}

std::optional<std::uint64_t> imageAddress(std::int64_t channel, const Image& image) {
    auto number = static_cast<std::uint64_t>(channel);
    if (image.addressing == Addressing::Bcd) {
        std::uint64_t bcd = 0;
        for (unsigned shift = 0; number > 0 && shift < 64; shift += 4, number /= 10) {
            bcd |= (number % 10) << shift;
        }
        // Something is left of number only when sixteen digits could not hold it; the limit then
        // stands in, so the check below refuses it.
        number = number > 0 ? kLargestImage : bcd;
    }
    if (number >= kLargestImage) {
        return std::nullopt;
    }
    const std::uint64_t bytes = bytesPerRow(image.lane);
    const std::uint64_t address = number * bytes;
    return address + bytes <= kLargestImage ? std::optional(address) : std::nullopt;
}

} // namespace corvell::plan
