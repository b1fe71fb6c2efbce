#include "plan/output_buffer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace corvell::plan {

// Text too long for the space left: what is buffered goes first, then text is buffered or, when
// it is larger than the whole buffer, written straight away.
void OutputBuffer::addLong(std::string_view text) {
    flush();
    if (text.size() > kCapacity) {
        writeAll(text);
        return;
    }
    std::memcpy(data_.data(), text.data(), text.size());
    used_ = text.size();
}

void OutputBuffer::addHex(unsigned value, int digits) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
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

// After a failed write nothing more is written: the caller stops at its next check, and output
// that would follow a gap is worth nothing.
void OutputBuffer::writeAll(std::span<const char> data) {
    if (memory_ != nullptr) {
        memory_->append(data.data(), data.size());
        return;
    }
    while (!data.empty() && !failed()) {
        const ssize_t written = ::write(fd_, data.data(), data.size());
        if (written < 0) {
            error_ = errno == EINTR ? 0 : errno;
            continue;
        }
        data = data.subspan(static_cast<std::size_t>(written));
    }
}

} // namespace corvell::plan
