// Intel HEX, the text image EPROM programmers read: data records of up to 16 bytes, each with its
// 16-bit load address and checksum, an extended linear address record wherever the image passes a
// 64 KiB boundary, and the end-of-file record.
#pragma once

#include "plan/output_buffer.h"
#include "plan/record_image.h"

#include <cstdint>
#include <span>

namespace corvell::plan {

// The image starts at address 0.
class IntelHexWriter : public RecordImage<IntelHexWriter> {
public:
    explicit IntelHexWriter(OutputBuffer& out) : out_(out) {}

    // Writes what is left of the data and the end-of-file record.
    void finish();

private:
    friend class RecordImage<IntelHexWriter>;
    enum RecordType : std::uint8_t { Data = 0x00, EndOfFile = 0x01, ExtendedLinearAddress = 0x04 };

    void writeData(std::uint32_t address, std::span<const std::uint8_t> data);
    void writeRecord(RecordType type, std::uint16_t address, std::span<const std::uint8_t> data);

    OutputBuffer& out_;
    std::uint16_t upperAddress_ = 0; // the last extended linear address written; 0 at the start
};

} // namespace corvell::plan
