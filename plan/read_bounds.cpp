#include "plan/read_bounds.h"

#include "core/wording.h"

namespace corvell::plan {
namespace {

// "104857600", or "more than 3145728" where only the bound is known to be passed.
std::string sizeSaid(std::optional<std::uint64_t> size, std::uint64_t bound) {
    return size ? std::to_string(*size)
                : said(QT_TRANSLATE_NOOP("Wording", "more than %1"), {std::to_string(bound)});
}

// A bound of whole KiB or MiB, as the messages write it: "64 KiB".
std::string binarySize(std::uint64_t bytes) {
    constexpr std::uint64_t kMiB = std::uint64_t{1024} * 1024;
    return bytes % kMiB == 0
               ? said(QT_TRANSLATE_NOOP("Wording", "%1 MiB"), {std::to_string(bytes / kMiB)})
               : said(QT_TRANSLATE_NOOP("Wording", "%1 KiB"), {std::to_string(bytes / 1024)});
}

} // namespace

std::string imageTooLarge(std::string_view name, std::optional<std::uint64_t> size) {
    return said(
        QT_TRANSLATE_NOOP("Wording",
                          "%1: %2 bytes; the largest image is %3 (about %4 bytes as Intel HEX)"),
        {name, sizeSaid(size, kLargestImageFile), binarySize(kLargestImageRead),
         std::to_string(kLargestImageFile)});
}

std::string listTooLarge(std::string_view name, std::optional<std::uint64_t> size) {
    return said(QT_TRANSLATE_NOOP("Wording", "%1: %2 bytes; the largest channel list is %3"),
                {name, sizeSaid(size, kLargestChannelList), binarySize(kLargestChannelList)});
}

} // namespace corvell::plan
