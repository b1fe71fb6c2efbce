// Intel HEX, the text image EPROM programmers read: data records of up to 16 bytes, each with its
// 16-bit load address and checksum, an extended linear address record wherever the image passes a
// 64 KiB boundary, and the end-of-file record.
#pragma once

#include "output_buffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace corvell::cli {

class IntelHexWriter {
public:
    // The image starts at address 0.
    explicit IntelHexWriter(OutputBuffer& out) : out_(out) {}

    void add(std::uint8_t byte);
    // Writes what is left of the data and the end-of-file record.
    void finish();

private:
    enum RecordType : std::uint8_t { Data = 0x00, EndOfFile = 0x01, ExtendedLinearAddress = 0x04 };
    static constexpr std::size_t kRecordBytes = 16;

    void writePending();
    void writeRecord(RecordType type, std::uint16_t address, std::span<const std::uint8_t> data);

    OutputBuffer& out_;
    std::uint32_t pendingAddress_ = 0; // of pending_[0]
    std::uint16_t upperAddress_ = 0;   // the last extended linear address written; 0 at the start
    std::array<std::uint8_t, kRecordBytes> pending_{};
    std::size_t pendingSize_ = 0;
};

} // namespace corvell::cli
