/*
 * Writes a stream of bytes as Intel HEX text. add collects bytes until a record is full,
 * writePending gives them an address and writeRecord prints them with a checksum. finish must come
 * once, after the last byte, or the tail and the end record are lost.
 */
#include "intel_hex.h"

namespace corvell::cli {

void IntelHexWriter::add(std::uint8_t byte) {
    pending_[pendingSize_++] = byte;
    if (pendingSize_ == kRecordBytes) {
        writePending();
    }
}

void IntelHexWriter::finish() {
    writePending();
    writeRecord(EndOfFile, 0, {});
}

// Records start at multiples of 16, so none straddles a 64 KiB boundary.
void IntelHexWriter::writePending() {
    if (pendingSize_ == 0) {
        return;
    }
    // upperAddress_ starts at 0, so the first 64 KiB need no extended record. At 0x10000 the upper
    // half turns 1 and a record with bytes 00 01 goes first.
    const auto upper = static_cast<std::uint16_t>(pendingAddress_ >> 16U);
    if (upper != upperAddress_) {
        const std::array<std::uint8_t, 2> bigEndian{static_cast<std::uint8_t>(upper >> 8U),
                                                    static_cast<std::uint8_t>(upper & 0xffU)};
        writeRecord(ExtendedLinearAddress, 0, bigEndian);
        upperAddress_ = upper;
    }
    writeRecord(Data, static_cast<std::uint16_t>(pendingAddress_ & 0xffffU),
                std::span(pending_).first(pendingSize_));
    pendingAddress_ += static_cast<std::uint32_t>(pendingSize_);
    pendingSize_ = 0;
}

// ":" length, address, type, data, then the two's complement of the sum of all those bytes.
void IntelHexWriter::writeRecord(RecordType type, std::uint16_t address,
                                 std::span<const std::uint8_t> data) {
    const std::array<std::uint8_t, 4> head{static_cast<std::uint8_t>(data.size()),
                                           static_cast<std::uint8_t>(address >> 8U),
                                           static_cast<std::uint8_t>(address & 0xffU), type};
    unsigned sum = 0;
    out_.add(':');
    for (const std::span<const std::uint8_t> part : {std::span<const std::uint8_t>(head), data}) {
        for (const std::uint8_t byte : part) {
            out_.addHex(byte, 2);
            sum += byte;
        }
    }
    // The end record's bytes 00 00 00 01 sum to 1, so its checksum is FF.
    out_.addHex(-sum & 0xffU, 2);
    out_.add('\n');
}

} // namespace corvell::cli
