#include "image_placement.h"

#include "rows.h"

#include <string>
#include <string_view>

namespace corvell::cli {
namespace {

std::string hexAddress(std::uint64_t address) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[address % 16]);
        address /= 16;
    } while (address > 0);
    return "0x" + digits;
}

} // namespace

std::optional<std::uint64_t> imageAddress(std::int64_t channel, const Image& image) {
    auto number = static_cast<std::uint64_t>(channel);
    if (image.addressing == Addressing::Bcd) {
        std::uint64_t bcd = 0;
        for (unsigned shift = 0; number > 0 && shift < 64; shift += 4, number /= 10) {
            bcd |= (number % 10) << shift;
        }
        number = number > 0 ? kLargestImage : bcd;
    }
    if (number >= kLargestImage) {
        return std::nullopt;
    }
    const std::uint64_t bytes = bytesPerRow(image.lane);
    const std::uint64_t address = number * bytes;
    return address + bytes <= kLargestImage ? std::optional(address) : std::nullopt;
}

std::optional<Failure> placeRows(Request& request) {
    Image& image = request.image;
    const std::uint64_t bytes = bytesPerRow(image.lane);
    std::optional<Failure> refusal;
    std::uint64_t end = 0;
    std::optional<Failure> failure = forEachRow(request, [&](const Row& row) {
        const std::optional<std::uint64_t> address = imageAddress(row.channel, image);
        const auto refuse = [&](const std::string& why) {
            refusal = Failure{kExitRefused, "channel " + std::to_string(row.channel) +
                                                " refused: its address " + why};
        };
        if (!address) {
            refuse("is past the 4 GiB an image holds");
        } else if (image.sizeGiven && *address + bytes > image.size) {
            refuse(hexAddress(*address) + " is past the memory's last one, " +
                   hexAddress(image.size - 1));
        } else {
            end = *address + bytes;
        }
        return !refusal;
    });
    if (!image.sizeGiven) {
        image.size = end;
    }
    return failure ? failure : refusal;
}

} // namespace corvell::cli
