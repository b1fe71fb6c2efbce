// Two sides compared as the radio sees them, channel by channel: each side an EPROM image read
// back, or a channel list planned into the image it writes and read back the same way, so that a
// list and the image burnt from it compare the same. With a loop the channels compare in
// frequency, what the radio tunes to, so that two images written for different loops that tune
// the same channels are the same; without one, in N. Then, byte by byte, what differs outside the
// channels' cells, and whether B can be burnt over A without erasing.
#pragma once

#include "plan/check.h"
#include "plan/image_reading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvell::plan {

// A side: its file (a list's plan written as its image) and the request it is read back with:
// the mode and the image's options, which both sides share, and its own loop.
struct ComparedSide {
    ImageFile file;
    Request request;
};

// A list's checked plan as the image it writes, raw bytes from address 0, under its name. Only
// for a writable plan of an image format.
ImageFile imageOfPlan(const CheckedPlan& plan, std::string name);

enum class ChannelChange {
    OnlyInA,
    OnlyInB,
    Receive,          // both receive on it, on different frequencies (or N)
    Transmit,         // both transmit on it, on different frequencies (or N)
    TransmitsOnlyInA, // B only receives on it
    TransmitsOnlyInB,
};

struct ChannelDifference {
    std::int64_t channel = 0;
    ChannelChange change = ChannelChange::OnlyInA;
    ImageChannel a; // as A holds it, where it does
    ImageChannel b;
    // A channel only one side holds, which the other holds with the same settings at this number.
    std::optional<std::int64_t> movedTo;
};

// Addresses from first to last, both included.
struct AddressRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
};

struct Comparison {
    // Channels when both sides read; else the first side's fault that keeps it from being read.
    ReadResult result = ReadResult::Channels;
    std::string report; // the faults, each line ended, as readBack words them
    bool inFrequency = false;
    std::vector<ChannelDifference> differences; // in the order of their channels
    std::int64_t same = 0;                      // the channels both hold alike
    // The bytes that differ where no channel of either side has its cell, a byte an image does not
    // give counting as the fill.
    std::vector<AddressRange> otherBytes;
    // The bytes where B has a bit at 1 that A has at 0: for an EPROM, whose erased bits are ones,
    // they need erasing before B can be burnt over A.
    std::vector<AddressRange> toErase;
};

// The sides read back and compared; a side that holds no channel (an erased memory) is compared
// as one without channels, and data where no channel's cell stands only as bytes.
Comparison compare(const ComparedSide& a, const ComparedSide& b);

} // namespace corvell::plan
