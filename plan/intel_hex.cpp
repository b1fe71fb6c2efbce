#include "plan/intel_hex.h"

#include <array>

namespace corvell::plan {

void IntelHexWriter::finish() {
    writePending();
    writeRecord(EndOfFile, 0, {});
}

// Records start at multiples of 16, so none straddles a 64 KiB boundary.
void IntelHexWriter::writeData(std::uint32_t address, std::span<const std::uint8_t> data) {
    const auto upper = static_cast<std::uint16_t>(address >> 16U);
    if (upper != upperAddress_) {
        const std::array<std::uint8_t, 2> bigEndian{static_cast<std::uint8_t>(upper >> 8U),
                                                    static_cast<std::uint8_t>(upper & 0xffU)};
        writeRecord(ExtendedLinearAddress, 0, bigEndian);
        upperAddress_ = upper;
    }
    writeRecord(Data, static_cast<std::uint16_t>(address & 0xffffU), data);
}

// ":" length, address, type, data, then the two's complement of the sum of all those bytes.
void IntelHexWriter::writeRecord(RecordType type, std::uint16_t address,
                                 std::span<const std::uint8_t> data) {
    const std::array<std::uint8_t, 4> head{static_cast<std::uint8_t>(data.size()),
                                           static_cast<std::uint8_t>(address >> 8U),
                                           static_cast<std::uint8_t>(address & 0xffU), type};
    out_.add(':');
    const unsigned sum = addHexBytes(out_, head) + addHexBytes(out_, data);
    out_.addHex(-sum & 0xffU, 2);
    out_.add('\n');
}

} // namespace corvell::plan
