// What a channel plan asks for, typed: the mode, the loop, the channels (or N), how they are
// written and where they stand in an EPROM image. The console tool fills it from its command
// line and the channel plan window from its fields; neither face's words reach below it.
#pragma once

#include "core/channel_list.h"
#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "core/loop_plan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvell::plan {

enum class Format { Text, Csv, Json, Hex, Ihex, Srec, Bin, Svg };

constexpr bool isImage(Format format) {
    return format == Format::Ihex || format == Format::Srec || format == Format::Bin;
}

// Which part of each jam word an EPROM image holds: the whole 16-bit word, or one byte of it for
// memories eight bits wide.
enum class ByteLane { Word, Low, High };

// How a channel number becomes an address: as it is, or its decimal digits read as hexadecimal
// ones (channel 23 at 0x23), as a BCD channel switch wires the address lines.
enum class Addressing { Binary, Bcd };

struct Image {
    ByteLane lane = ByteLane::Word;
    Addressing addressing = Addressing::Binary;
    bool invert = false;
    std::uint8_t fill = 0xff; // an erased EPROM's bytes
    // The memory's size in bytes, when given; without it the image ends with the last channel's
    // data, as the checked plan works out.
    std::optional<std::uint64_t> size;
    // The transmit words stand at their receive words' addresses with address line A<K> high, so
    // the transmit bank starts at 2^K.
    std::optional<unsigned> txLine;
};

// Every N from first to last, both included.
struct Span {
    int first = 0;
    int last = 0;
};

// Names, or a channel that transmits, make a plan's tables a radio's channel chart.
inline bool isChart(const ChannelList& list) {
    for (const ChannelRun& run : list.runs) {
        if (!run.name.empty() || run.shift.has_value()) {
            return true;
        }
    }
    return false;
}

// The loop as the user gives it: the reference, the prescaler and the receive offset. The mode
// the counter divides in is the request's own, for a loop and for N alike.
struct LoopFigures {
    Frequency reference;
    std::int64_t prescaler = 1;
    Frequency offset;                      // VCO minus the receive frequency
    std::int64_t referenceDenominator = 1; // the reference is reference / this (loop_plan.h)
};

// What a printed wiring sheet says of where it came from: the program with its version, and the
// day it was made. The face that prints gives both, so that the same request prints the same sheet.
struct SheetOrigin {
    std::string program;
    std::string date;
};

struct Request {
    Mode mode = 2;
    KLevels k;
    Format format = Format::Text;
    Image image;
    std::int64_t firstChannel = 0;
    std::optional<LoopFigures> loop;    // channel frequencies go through it
    bool nearest = false;               // a channel between two N takes the nearer
    std::optional<ErrorLimit> maxError; // and only within this error of its frequency
    bool skipUnfit = false;         // the channels the chip cannot take are left out, not the plan
    std::optional<Frequency> shift; // every channel transmits this far away
    Frequency transmitOffset;       // VCO minus the transmit frequency
    // N and ranges, without a loop or with each N's channel worked out from it.
    std::vector<Span> spans;
    // Else the channels: given one by one, or a whole list. In an image they stand in the order of
    // their numbers, elsewhere in the order given.
    ChannelList channels;
    SheetOrigin origin; // for --format svg
};

// The loop the request's channels go through, in its mode; only for a request with a loop.
inline Loop loopOf(const Request& request) {
    return {request.loop->reference, request.loop->prescaler, request.loop->offset, request.mode,
            request.loop->referenceDenominator};
}

} // namespace corvell::plan
