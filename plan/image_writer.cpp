#include "plan/formats.h"
#include "plan/image_placement.h"
#include "plan/intel_hex.h"
#include "plan/jam_word.h"
#include "plan/row_fields.h"
#include "plan/srecord.h"

#include <cstdint>

namespace corvell::plan {
namespace {

// Raw bytes, as a programmer's binary file holds them.
class BinaryWriter {
public:
    explicit BinaryWriter(OutputBuffer& out) : out_(out) {}
    void add(std::uint8_t byte) { out_.add(static_cast<char>(byte)); }
    void finish() {}

private:
    OutputBuffer& out_;
};

// Each channel's data at its address, the fill byte everywhere else from 0 to the image's end.
// The fill byte stands for an erased cell, so --invert leaves it as given.
template <class Writer>
void writeImageWith(Writer writer, const CheckedPlan& plan, OutputBuffer& out) {
    const Image& image = plan.request.image;
    const std::uint8_t flip = image.invert ? 0xff : 0x00;
    std::uint64_t next = 0;
    const auto fillTo = [&](std::uint64_t address) {
        for (; next < address && !out.failed(); ++next) {
            writer.add(image.fill);
            out.flushIfFull();
        }
    };
    // The receive bank from 0, then with --tx-line the transmit bank at 2^K; a channel that only
    // receives leaves its transmit cells at the fill.
    const auto writeBank = [&](Direction direction, std::uint64_t start) {
        writeRows(plan, out, [&](const Row& row, const JamSettings& settings) {
            if (row.direction != direction) {
                return;
            }
            fillTo(start + *imageAddress(row.channel, image));
            const std::uint16_t word = jamWord(settings);
            const auto low = static_cast<std::uint8_t>(word & 0xffU);
            const auto high = static_cast<std::uint8_t>(word >> 8U);
            if (image.lane != ByteLane::High) {
                writer.add(static_cast<std::uint8_t>(low ^ flip));
                ++next;
            }
            if (image.lane != ByteLane::Low) {
                writer.add(static_cast<std::uint8_t>(high ^ flip));
                ++next;
            }
        });
    };
    writeBank(Direction::Receive, 0);
    if (image.txLine) {
        writeBank(Direction::Transmit, transmitBank(image));
    }
    fillTo(plan.imageSize);
    writer.finish();
}

} // namespace

void writeImage(const CheckedPlan& plan, OutputBuffer& out) {
    switch (plan.request.format) {
    case Format::Ihex:
        writeImageWith(IntelHexWriter(out), plan, out);
        break;
    case Format::Srec:
        writeImageWith(SrecordWriter(out, plan.imageSize), plan, out);
        break;
    case Format::Bin:
        writeImageWith(BinaryWriter(out), plan, out);
        break;
    case Format::Text:
    case Format::Csv:
    case Format::Json:
    case Format::Hex:
    case Format::Svg:
        break; // no image
    }
}

} // namespace corvell::plan
