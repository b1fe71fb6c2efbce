#include "jam_settings.h"

#include "counter_modes.h"

#include <algorithm>
#include <optional>

namespace corvell {
namespace {

// Any value above the largest N is refused the same way, so longer digit runs saturate here
// instead of overflowing.
constexpr long kSaturatedN = kLargestN + 1;

std::optional<long> readDivisor(std::string_view entry) {
    if (entry.empty()) {
        return std::nullopt;
    }
    long n = 0;
    for (const char c : entry) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = std::min(n * 10 + (c - '0'), kSaturatedN);
    }
    return n;
}

JamSettings split(long n, const ModeRow& row) {
    JamSettings s;
    s.preset = static_cast<std::int16_t>(n / row.mode);
    s.remainder = static_cast<std::int16_t>(n % row.mode);
    s.digits = {s.remainder, s.preset % 10, s.preset / 10 % 10, s.preset / 100 % 10,
                s.preset / 1000};

    std::array<std::string, 5> bitTexts;
    std::transform(s.digits.begin(), s.digits.end(), bitTexts.begin(), GetBCD);
    for (int j = 1; j <= kJamInputs; ++j) {
        const JamPlace place = *jamPlace(row.mode, j);
        const std::string& bits = bitTexts[static_cast<std::size_t>(place.section - 1)];
        s.jams[static_cast<std::size_t>(j - 1)] = bits[static_cast<std::size_t>(place.bit)] - '0';
    }
    return s;
}

} // namespace

CalcResult ComputeJamSettings(std::string_view entry, int kCode, int mode) {
    const ModeRow* row = findMode(mode);
    if (!isValidKCode(kCode) || row == nullptr) {
        return {CalcOutcome::ModeError, {}};
    }
    const std::optional<long> n = readDivisor(entry);
    if (!n || *n == 0) {
        return {CalcOutcome::NoDivisor, {}};
    }
    if (*n > kLargestN) {
        return {CalcOutcome::Over15999, {}};
    }
    if (*n > row->largestN) {
        return {CalcOutcome::Over9999, {}};
    }
    return {CalcOutcome::Settings, split(*n, *row)};
}

std::string GetBCD(std::int32_t Num) {
    std::string bits;
    for (int n = 3; n >= 0; --n) {
        bits.insert(bits.begin(), (Num & (1 << n)) != 0 ? '1' : '0');
    }
    return bits;
}

} // namespace corvell
