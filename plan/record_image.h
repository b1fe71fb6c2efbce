// What the two text image formats share: the bytes from address 0 on, gathered into records of
// up to 16 bytes starting at multiples of 16, each handed to the format's writeData(address,
// bytes); and the record's bytes in upper-case hexadecimal, summed for its checksum.
#pragma once

#include "plan/output_buffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace corvell::plan {

// The sum of bytes, written as two hexadecimal digits each.
inline unsigned addHexBytes(OutputBuffer& out, std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (const std::uint8_t byte : bytes) {
        out.addHex(byte, 2);
        sum += byte;
    }
    return sum;
}

template <class Format> class RecordImage {
public:
    void add(std::uint8_t byte) {
        pending_[pendingSize_++] = byte;
        if (pendingSize_ == kRecordBytes) {
            writePending();
        }
    }

protected:
    static constexpr std::size_t kRecordBytes = 16;

    void writePending() {
        if (pendingSize_ == 0) {
            return;
        }
        static_cast<Format*>(this)->writeData(pendingAddress_,
                                              std::span(pending_).first(pendingSize_));
        pendingAddress_ += static_cast<std::uint32_t>(pendingSize_);
        pendingSize_ = 0;
    }

private:
    std::uint32_t pendingAddress_ = 0; // of pending_[0]
    std::array<std::uint8_t, kRecordBytes> pending_{};
    std::size_t pendingSize_ = 0;
};

} // namespace corvell::plan
