#include "plan/srecord.h"

#include <array>

namespace corvell::plan {
namespace {

constexpr int addressBytesFor(std::uint64_t size) {
    const std::uint64_t last = size == 0 ? 0 : size - 1;
    return last <= 0xffffU ? 2 : last <= 0xffffffU ? 3 : 4;
}

// The count record holds 16 or 24 bits; a larger count is left out, as the format allows.
constexpr std::uint32_t kLargestCount = 0xffffffU;

} // namespace

SrecordWriter::SrecordWriter(OutputBuffer& out, std::uint64_t size)
    : out_(out), addressBytes_(addressBytesFor(size)) {
    writeRecord(0, 0, 2, {});
}

void SrecordWriter::finish() {
    writePending();
    if (dataRecords_ <= kLargestCount) {
        writeRecord(dataRecords_ <= 0xffffU ? 5 : 6, dataRecords_, dataRecords_ <= 0xffffU ? 2 : 3,
                    {});
    }
    // S1 pairs with S9, S2 with S8, S3 with S7.
    writeRecord(11 - addressBytes_, 0, addressBytes_, {});
}

void SrecordWriter::writeData(std::uint32_t address, std::span<const std::uint8_t> data) {
    writeRecord(addressBytes_ - 1, address, addressBytes_, data);
    ++dataRecords_;
}

// "S", the type, the count of the bytes that follow, the address (most significant byte first),
// the data, then the ones' complement of the sum of the count, address and data bytes.
void SrecordWriter::writeRecord(int type, std::uint32_t address, int addressBytes,
                                std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, 5> head{static_cast<std::uint8_t>(addressBytes + data.size() + 1)};
    for (int i = 0; i < addressBytes; ++i) {
        head[static_cast<std::size_t>(addressBytes - i)] =
            static_cast<std::uint8_t>(address >> (8U * static_cast<unsigned>(i)));
    }
    out_.add('S');
    out_.add(static_cast<char>('0' + type));
    const unsigned sum =
        addHexBytes(out_, std::span(head).first(static_cast<std::size_t>(addressBytes) + 1)) +
        addHexBytes(out_, data);
    out_.addHex(~sum & 0xffU, 2);
    out_.add('\n');
}

} // namespace corvell::plan
