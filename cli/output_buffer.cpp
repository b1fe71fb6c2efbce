/*
 * Gathers output in a fixed block and passes it to write() in large pieces. Each add asks makeRoom
 * for space first, which flushes the block when the new bytes would not fit. The first lasting
 * error stays in error_, and from then on flush only empties the block.
 */
#include "output_buffer.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <unistd.h>

namespace corvell::cli {

void OutputBuffer::add(std::string_view text) {
    makeRoom(text.size());
    // Text larger than the block goes straight out. Its size alone has made makeRoom flush, so the
    // earlier bytes are already ahead of it.
    if (text.size() > kCapacity) {
        writeAll(text);
        return;
    }
    std::memcpy(&data_[used_], text.data(), text.size());
    used_ += text.size();
}

void OutputBuffer::add(char c) {
    makeRoom(1);
    data_[used_++] = c;
}

void OutputBuffer::addNumber(int value) {
    // The longest 32-bit int, -2147483648, takes 11 characters.
    constexpr std::size_t kLongestInt = 11;
    makeRoom(kLongestInt);
    const std::span<char> room = std::span(data_).subspan(used_, kLongestInt);
    used_ += static_cast<std::size_t>(
        std::to_chars(room.data(), room.data() + room.size(), value).ptr - room.data());
}

void OutputBuffer::addHex(unsigned value, int digits) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // Highest digit first: for four digits shift runs 12, 8, 4, 0.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        add(kDigits[(value >> static_cast<unsigned>(shift)) & 0x0fU]);
    }
}

void OutputBuffer::flushIfFull() {
    if (used_ > kCapacity / 2) {
        flush();
    }
}

bool OutputBuffer::flush() {
    writeAll(std::span(data_).first(used_));
    used_ = 0;
    return !failed();
}

void OutputBuffer::makeRoom(std::size_t bytes) {
    if (used_ + bytes > kCapacity) {
        flush();
    }
}

// After a failed write nothing more is written: the caller stops at its next check, and output
// that would follow a gap is worth nothing.
void OutputBuffer::writeAll(std::span<const char> data) {
    while (!data.empty() && !failed()) {
        const ssize_t written = ::write(fd_, data.data(), data.size());
        if (written < 0) {
            // An interrupted write leaves error_ at 0, so the loop tries the same bytes again.
            error_ = errno == EINTR ? 0 : errno;
            continue;
        }
        // write() may take fewer bytes than it was given; the rest goes round again.
        data = data.subspan(static_cast<std::size_t>(written));
    }
}

} // namespace corvell::cli
