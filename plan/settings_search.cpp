/*
 * Reads the image under each candidate transmit line, mode, addressing and inversion, keeps the
 * readings in which no cell is refused, and sorts them by likelihood. The nested loops change one
 * Request in place and hand it to reading, which condenses the decoded cells into a FoundSettings.
 * The score counts neighbouring channels with a regular step in N, since wrong settings tend to
 * scatter the values.
 */
#include "plan/settings_search.h"

#include "plan/image_placement.h"
#include "plan/image_reading.h"

#include <algorithm>
#include <map>

namespace corvell::plan {
namespace {

// The pairs of consecutive channels (numbers one apart) whose N of one way differ by the step
// most such pairs share.
template <class NOf>
std::int64_t pairsOnCommonStep(const std::vector<ImageChannel>& channels, NOf nOf) {
    // Counts pairs by their signed difference in N: consecutive channels with N 100, 101, 102,
    // 103, 111 give step 1 three times and step 8 once, so the result is 3.
    std::map<std::int64_t, std::int64_t> steps;
    for (std::size_t i = 1; i < channels.size(); ++i) {
        const std::optional<int> before = nOf(channels[i - 1]);
        const std::optional<int> after = nOf(channels[i]);
        if (channels[i].channel == channels[i - 1].channel + 1 && before && after) {
            ++steps[std::int64_t{*after} - *before];
        }
    }
    std::int64_t most = 0;
    for (const auto& [step, count] : steps) {
        most = std::max(most, count);
    }
    return most;
}

std::optional<FoundSettings> reading(const ImageBytes& image, const Request& request) {
    const ImageCells cells = readImageCells(std::span(&image, 1), request);
    // One refused cell rules the settings out; the empty test also makes front() below valid.
    if (cells.refused > 0 || cells.channels.empty()) {
        return std::nullopt;
    }
    FoundSettings found{request.mode, request.image.invert, request.image.addressing,
                        request.image.txLine};
    found.channels = static_cast<std::int64_t>(cells.channels.size());
    found.lowestN = cells.channels.front().receiveN;
    found.highestN = found.lowestN;
    for (const ImageChannel& channel : cells.channels) {
        for (const std::optional<int> n : {std::optional(channel.receiveN), channel.transmitN}) {
            if (n) {
                found.lowestN = std::min(found.lowestN, *n);
                found.highestN = std::max(found.highestN, *n);
            }
        }
        found.transmits = found.transmits || channel.transmitN.has_value();
    }
    // Each bank is scored by itself, as its common step may differ from the other's. A channel
    // without a transmit N breaks the transmit pairs on both sides of it.
    found.steppedPairs =
        pairsOnCommonStep(cells.channels,
                          [](const ImageChannel& c) { return std::optional(c.receiveN); }) +
        pairsOnCommonStep(cells.channels, [](const ImageChannel& c) { return c.transmitN; });
    return found;
}

// The transmit lines worth trying: none, and every line whose bank starts within the data.
std::vector<std::optional<unsigned>> transmitLines(const ImageBytes& image) {
    std::vector<std::optional<unsigned>> lines{std::nullopt};
    const std::uint64_t end = image.blocks.empty() ? 0 : image.blocks.back().end();
    // Starts at 1 because A0 selects the byte within a 16-bit word. With end at 256, k runs from 1
    // to 7, as 1 << 8 is no longer below it.
    for (unsigned k = 1; k <= kHighestAddressLine && (std::uint64_t{1} << k) < end; ++k) {
        lines.emplace_back(k);
    }
    return lines;
}

} // namespace

bool likelier(const FoundSettings& a, const FoundSettings& b) {
    if (a.steppedPairs != b.steppedPairs) {
        return a.steppedPairs > b.steppedPairs;
    }
    // Twenty channels with a transmit bank on A6 also read as forty receive channels, 0-19 and
    // 32-51. With one constant step throughout, both score 38 pairs, and the reading with twenty
    // channels wins.
    return a.channels < b.channels;
}

std::vector<FoundSettings> findSettings(const ImageBytes& image, const Image& given) {
    std::vector<FoundSettings> found;
    Request request;
    // Only the fill is taken from given; its other image options are what the search varies.
    request.image.fill = given.fill;
    for (const std::optional<unsigned> txLine : transmitLines(image)) {
        request.image.txLine = txLine;
        for (const ModeRow& row : kModeRows) {
            request.mode = row.mode;
            request.k = row.k;
            for (const Addressing addressing : {Addressing::Binary, Addressing::Bcd}) {
                request.image.addressing = addressing;
                for (const bool invert : {false, true}) {
                    request.image.invert = invert;
                    if (std::optional<FoundSettings> read = reading(image, request)) {
                        found.push_back(*read);
                    }
                }
            }
        }
    }
    // Equal readings keep the search order: no transmit line first, binary before BCD, plain
    // before inverted.
    std::stable_sort(found.begin(), found.end(), likelier);
    return found;
}

} // namespace corvell::plan
