/*
 * Writes the channels read from an image as comma-separated text, one line a channel under a
 * heading, in one of two layouts. The frequency layout works out duplex and offset from the
 * difference between transmit and receive; the other gives the N values and leaves the last field
 * empty for a channel that only receives. Both loops offer the buffer a flush after each line and
 * stop once it has failed, so a failure shows in the buffer alone.
 */
#include "plan/plan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace corvell::plan {
namespace {

// A frequency in MHz, as programming tools write one: at least six decimals, more where the
// frequency has them, down to the microhertz.
void addMegahertz(OutputBuffer& out, Frequency f) {
    constexpr std::size_t kDecimals = 12; // microhertz in a megahertz
    constexpr std::size_t kLeast = 6;
    constexpr std::int64_t kMicrohertzPerMegahertz = 1'000'000'000'000;
    out.addNumber(f.microhertz / kMicrohertzPerMegahertz);
    std::array<char, kDecimals + 1> text{};
    text.fill('0');
    text[0] = '.';
    std::array<char, kDecimals> digits{};
    const auto written = static_cast<std::size_t>(
        std::to_chars(digits.begin(), digits.end(), f.microhertz % kMicrohertzPerMegahertz).ptr -
        digits.begin());
    // The digits go to the right end, over the zeros. For 146.0125 MHz the remainder 12500000000
    // has eleven digits, so one zero stays in front: ".012500000000", cut to ".012500" below.
    std::copy_n(digits.begin(), written, text.end() - static_cast<std::ptrdiff_t>(written));
    std::size_t length = text.size();
    while (length > 1 + kLeast && text[length - 1] == '0') {
        --length;
    }
    out.add({text.data(), length});
}

// Duplex and Offset: empty and 0 for simplex, + or - and the distance, off for receive only.
void addDuplex(OutputBuffer& out, const ImageChannel& channel) {
    if (!channel.transmit) {
        out.add("off,0.000000");
        return;
    }
    const std::int64_t shift = channel.transmit->microhertz - channel.receive.microhertz;
    out.add(shift > 0 ? "+," : shift < 0 ? "-," : ",");
    // The sign already stands in the duplex field, so only the distance is passed: receive 146.6
    // and transmit 146.0 give "-,0.600000". addMegahertz counts on a value not below zero.
    addMegahertz(out, {std::llabs(shift)});
}

void writeMemoryCsv(const ImageCells& cells, OutputBuffer& out) {
    out.add("Location,Name,Frequency,Duplex,Offset\n");
    for (const ImageChannel& channel : cells.channels) {
        out.addNumber(channel.channel);
        out.add(",,");
        addMegahertz(out, channel.receive);
        out.add(',');
        addDuplex(out, channel);
        out.add('\n');
        out.flushIfFull();
        if (out.failed()) {
            return;
        }
    }
}

void writeNList(const ImageCells& cells, OutputBuffer& out) {
    out.add("Location,Receive N,Transmit N\n");
    for (const ImageChannel& channel : cells.channels) {
        out.addNumber(channel.channel);
        out.add(',');
        out.addNumber(channel.receiveN);
        out.add(',');
        if (channel.transmitN) {
            out.addNumber(*channel.transmitN);
        }
        out.add('\n');
        out.flushIfFull();
        if (out.failed()) {
            return;
        }
    }
}

} // namespace

void writeImageList(const ImageCells& cells, bool tuned, OutputBuffer& out) {
    if (tuned) {
        writeMemoryCsv(cells, out);
    } else {
        writeNList(cells, out);
    }
}

} // namespace corvell::plan
