#include "output_buffer.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <unistd.h>

namespace corvell::cli {

void OutputBuffer::add(std::string_view text) {
    makeRoom(text.size());
    if (text.size() > kCapacity) {
        writeAll(text.data(), text.size());
        return;
    }
    std::memcpy(data_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void OutputBuffer::add(char c) {
    makeRoom(1);
    data_[used_++] = c;
}

void OutputBuffer::addNumber(int value) {
    constexpr std::size_t kLongestInt = 11;
    makeRoom(kLongestInt);
    char* const start = data_.data() + used_;
    used_ += static_cast<std::size_t>(std::to_chars(start, start + kLongestInt, value).ptr - start);
}

void OutputBuffer::flushIfFull() {
    if (used_ > kCapacity / 2) {
        flush();
    }
}

bool OutputBuffer::flush() {
    writeAll(data_.data(), used_);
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
void OutputBuffer::writeAll(const char* data, std::size_t size) {
    while (size > 0 && !failed()) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            error_ = errno == EINTR ? 0 : errno;
            continue;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace corvell::cli
