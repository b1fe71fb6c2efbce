/*
 * Works out which jam inputs go high for a wanted N. Typed text passes through divisorOf into
 * jamSettingsOfN, which a numeric caller enters directly; checkN then decides the outcome, and
 * split runs only on Settings. split relies on that check and reads the bit positions from a table
 * built at compile time. No mutable state is shared, so calls may come in any order.
 */
#include "core/jam_settings.h"

#include "core/counter_modes.h"
#include "core/wording.h"

#include <algorithm>
#include <cstddef>

namespace corvell {
namespace {

// Any value above the largest N is refused the same way, so longer digit runs saturate here
// instead of overflowing.
constexpr std::int64_t kSaturatedN = kLargestN + 1;

// Where each of J1 to J16 sits in each mode, worked out once.
using JamPlaces = std::array<JamPlace, kJamInputs>;
constexpr std::array<JamPlaces, kModeRows.size()> kJamPlaces = [] {
    std::array<JamPlaces, kModeRows.size()> places{};
    for (std::size_t m = 0; m < kModeRows.size(); ++m) {
        for (int j = 1; j <= kJamInputs; ++j) {
            places[m][static_cast<std::size_t>(j - 1)] = *jamPlace(kModeRows[m].mode, j);
        }
    }
    return places;
}();

// Bit n (0 to 3) of a section's digit, which its jam input takes.
constexpr int bitOf(std::int32_t Num, int n) {
    return (Num & (1 << n)) != 0 ? 1 : 0;
}

// N must already have passed checkN for this row. With N = 1234 in mode 10, preset is 123 and
// remainder 4, so D1 to D5 are 4, 3, 2, 1, 0.
JamSettings split(std::int64_t n, const ModeRow& row) {
    JamSettings s;
    s.preset = static_cast<std::int16_t>(n / row.mode);
    s.remainder = static_cast<std::int16_t>(n % row.mode);
    s.digits = {s.remainder, s.preset % 10, s.preset / 10 % 10, s.preset / 100 % 10,
                s.preset / 1000};
    // The index comes from the row's address, so row must refer to an element of kModeRows itself,
    // not a copy.
    const JamPlaces& places = kJamPlaces[static_cast<std::size_t>(&row - kModeRows.data())];
    for (std::size_t j = 0; j < places.size(); ++j) {
        s.jams[j] = bitOf(s.digits[static_cast<std::size_t>(places[j].section - 1)], places[j].bit);
    }
    return s;
}

} // namespace

CalcResult ComputeJamSettings(std::string_view entry, int kCode, int mode) {
    return jamSettingsOfN(divisorOf(entry), kCode, mode);
}

CalcResult jamSettingsOfN(std::int64_t n, int kCode, int mode) {
    if (!isValidKCode(kCode)) {
        return {CalcOutcome::ModeError, {}};
    }
    const CalcOutcome outcome = checkN(n, mode);
    if (outcome != CalcOutcome::Settings) {
        return {outcome, {}};
    }
    return {outcome, split(n, *findMode(mode))};
}

std::int64_t divisorOf(std::string_view entry) {
    std::int64_t n = 0;
    for (const char c : entry) {
        if (c < '0' || c > '9') {
            return 0;
        }
        // n never exceeds kSaturatedN, so the multiplication cannot overflow however long the
        // entry is.
        n = std::min(n * 10 + (c - '0'), kSaturatedN);
    }
    return n;
}

CalcOutcome checkN(std::int64_t n, int mode) {
    const ModeRow* row = findMode(mode);
    if (row == nullptr) {
        return CalcOutcome::ModeError;
    }
    if (n < 1) {
        return CalcOutcome::NoDivisor;
    }
    // Tested before the mode's own limit, because cutBackValue gives a different value for each
    // outcome.
    if (n > kLargestN) {
        return CalcOutcome::Over15999;
    }
    if (n > row->largestN) {
        return CalcOutcome::Over9999;
    }
    return CalcOutcome::Settings;
}

std::string overLimitReason(Mode mode) {
    const ModeRow* row = findMode(mode);
    return said(QT_TRANSLATE_NOOP("Wording", "mode %1 takes N up to %2"),
                {std::to_string(mode), std::to_string(row != nullptr ? row->largestN : kLargestN)});
}

} // namespace corvell
