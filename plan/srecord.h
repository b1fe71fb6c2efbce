// Motorola S-records, the other text image EPROM programmers read: a header record, data records
// of up to 16 bytes with the smallest address field that holds the image's last address (S1 with
// 16 bits, S2 with 24, S3 with 32), the count of data records (S5, or S6 past 65,535 records), and
// the start record that matches the data records (S9, S8 or S7).
#pragma once

#include "plan/output_buffer.h"
#include "plan/record_image.h"

#include <cstdint>
#include <span>

namespace corvell::plan {

// The image starts at address 0 and holds size bytes.
class SrecordWriter : public RecordImage<SrecordWriter> {
public:
    SrecordWriter(OutputBuffer& out, std::uint64_t size);

    // Writes what is left of the data, the count record and the start record.
    void finish();

private:
    friend class RecordImage<SrecordWriter>;

    void writeData(std::uint32_t address, std::span<const std::uint8_t> data);
    void writeRecord(int type, std::uint32_t address, int addressBytes,
                     std::span<const std::uint8_t> data);

    OutputBuffer& out_;
    int addressBytes_; // 2, 3 or 4
    std::uint32_t dataRecords_ = 0;
};

} // namespace corvell::plan
