/*
 * Reads a channel plan, either one frequency or FROM:TO:STEP, into a first frequency, a step and a
 * channel count. The text is split at its colons and each part read as a positive frequency; the
 * first problem found comes back as a message beside an empty band.
 */
#include "core/band.h"

#include "core/wording.h"

#include <array>
#include <cstddef>
#include <vector>

namespace corvell {
namespace {

// Empty parts are kept: "144M::12.5k" gives three with an empty middle, and empty text gives one.
// The parts are views into text.
std::vector<std::string_view> colonParts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(
            text.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) {
            return parts;
        }
        start = colon + 1;
    }
}

} // namespace

BandReading readBand(std::string_view text, BandText how) {
    const std::vector<std::string_view> parts = colonParts(text);
    if (parts.size() != 1 && parts.size() != 3) {
        return {
            {},
            said(QT_TRANSLATE_NOOP(
                     "Wording", "a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not %1"),
                 {quoted(text)})};
    }
    std::array<Frequency, 3> values{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool typed = how == BandText::AsTyped;
        const FrequencyReading reading = typed
                                             ? readTypedFrequency(parts[i], FrequencyKind::Positive)
                                             : readFrequency(parts[i], FrequencyKind::Positive);
        // The message comes from the same family as the reader that was used.
        if (reading.status != FrequencyStatus::Ok) {
            return {{},
                    typed ? typedFrequencyMessage(reading.status, parts[i])
                          : frequencyMessage(reading.status, parts[i])};
        }
        values[i] = reading.value;
    }
    const auto [from, to, step] = values;
    // Must come before the comparison below, since with one part TO and STEP were never read.
    if (parts.size() == 1) {
        return {{from, from, 1}, {}};
    }
    // Equal ends are allowed and give one channel. Otherwise 144M:146M:12.5k gives 2000 / 12.5 + 1
    // = 161; a TO between steps is rounded down to the last whole step.
    if (to < from) {
        return {
            {},
            said(QT_TRANSLATE_NOOP("Wording", "the plan %1 runs backwards; write it as %2:%3:%4"),
                 {quoted(text), parts[1], parts[0], parts[2]})};
    }
    // TO - FROM stays below the largest Frequency, as FROM is above zero, so the count fits.
    return {{from, step, (to.microhertz - from.microhertz) / step.microhertz + 1}, {}};
}

} // namespace corvell
