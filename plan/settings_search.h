// The options an EPROM image was written with, found from the image alone: every mode, inversion,
// addressing and transmit line under which every cell with data reads, ranked by how much what it
// reads looks like a radio's channel table. A rig's EPROM seldom comes with its options written
// on it.
#pragma once

#include "plan/image_bytes.h"
#include "plan/request.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace corvell::plan {

struct FoundSettings {
    Mode mode = 2;
    bool invert = false;
    Addressing addressing = Addressing::Binary;
    std::optional<unsigned> txLine;
    // What the image reads as under them.
    std::int64_t channels = 0;
    int lowestN = 0;
    int highestN = 0;
    bool transmits = false; // a channel has a transmit cell
    // How much it looks like a channel table: in each bank, the pairs of consecutive channels
    // whose N differ by the step most of them share.
    std::int64_t steppedPairs = 0;
};

// The more a reading looks like a channel table, the earlier it comes: the more channel pairs on a
// common step, then the fewer channels the same cells make (a transmit bank pairing with the
// receive one).
bool likelier(const FoundSettings& a, const FoundSettings& b);

// Every reading of the image (with the fill given in image) under which every cell with data
// reads, the likeliest first. Whole jam words only: a byte half alone holds no N.
std::vector<FoundSettings> findSettings(const ImageBytes& image, const Image& given);

} // namespace corvell::plan
