// How much of a file the faces read: no more than the largest image or channel list there can be,
// so that an endless file (a device, a pipe) or a huge one is refused before it fills the memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvell::plan {

// The largest image read back: a full 1 MiB memory, the largest byte-wide EPROM a rig's channel
// board takes, so that every image of the usual --size (2K to 1M) reads back.
inline constexpr std::uint64_t kLargestImageRead = std::uint64_t{1024} * 1024;

// The largest image file: as Intel HEX an image takes 44 characters for each record of 16 bytes
// (45 with CR LF line ends), so three times its bytes leave room for the lines a programmer
// writes before the records.
inline constexpr std::uint64_t kLargestImageFile = 3 * kLargestImageRead;

// The largest channel list: 200,000 memories as a programming tool exports them, over 300
// characters a line.
inline constexpr std::uint64_t kLargestChannelList = std::uint64_t{64} * 1024 * 1024;

// "IMAGE: 104857600 bytes; the largest image is 1 MiB (about 3145728 bytes as Intel HEX)". size
// is the file's, or nothing for one without a size (a pipe, a device) read past the bound.
std::string imageTooLarge(std::string_view name, std::optional<std::uint64_t> size);

// "LIST: 104857600 bytes; the largest channel list is 64 MiB", size as imageTooLarge has it.
std::string listTooLarge(std::string_view name, std::optional<std::uint64_t> size);

} // namespace corvell::plan
