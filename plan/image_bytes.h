// An EPROM image as a programmer saves it, read back into the bytes at each address: Intel HEX,
// S-records or raw binary, told apart by their content. A record that does not read (a bad
// checksum, a length it does not hold, a character that is no hexadecimal digit) is named by its
// line, every one of them, and none of a bad image's bytes is used.
#pragma once

#include "core/channel_list.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvell::plan {

enum class ImageKind { IntelHex, Srecord, Binary };

// Bytes given one after another from address on.
struct ImageBlock {
    std::uint64_t address = 0;
    std::vector<std::uint8_t> bytes;
    std::int64_t line = 0; // where the block's first record stands; 0 in a binary image

    [[nodiscard]] std::uint64_t end() const { return address + bytes.size(); }
};

struct ImageBytes {
    ImageKind kind = ImageKind::Binary;
    // The lines of a text image before its first record, passed over: a programmer's header or
    // comment. 0 when the records start the text.
    std::int64_t skipped = 0;
    std::vector<ImageBlock> blocks; // in address order, none overlapping another
    // By line; line 0 for the image as a whole. With any, no block is meant to be used.
    std::vector<ListProblem> problems;
};

// A byte as the messages write it: "0xFF".
std::string hexByte(unsigned value);

// The byte at an address, or nothing where the image gives none.
std::optional<std::uint8_t> byteAt(const ImageBytes& image, std::uint64_t address);

// Whether a file holds a channel list's text rather than an image: no Intel HEX or S-records, but
// UTF-8 text with no control character but line ends and tabs, of several lines or a line that
// reads as a list; raw jam words would hardly be that.
bool holdsChannelList(std::string_view content);

// A text of ":" records is Intel HEX, of "S" records S-records, each after any lines that start no
// record; lines of text without any record are refused whole; anything else is raw bytes from
// address 0.
ImageBytes readImageBytes(std::string_view content);

} // namespace corvell::plan
