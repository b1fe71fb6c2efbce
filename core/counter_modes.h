// What the chip's mode-select inputs decide: the first section's mode, the fifth section's
// divider, the largest N, and how the four shared jam inputs J1 to J4 are split between the
// first and the fifth section. Everything else in the tool reads these rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace corvell {

using Mode = std::int16_t;
using KCode = std::int16_t;

// Levels of Ka, Kb and Kc: 0 low, 1 high.
struct KLevels {
    int ka = 0;
    int kb = 0;
    int kc = 0;
    friend constexpr bool operator==(const KLevels&, const KLevels&) = default;
};

constexpr KCode kCodeOf(KLevels k) {
    return static_cast<KCode>(k.ka + 2 * k.kb + 4 * k.kc);
}

// Kb and Kc both low (or only Kb high) select no mode of the chip.
constexpr bool isValidKCode(int code) {
    return code >= 3 && code <= 7;
}

struct ModeRow {
    Mode mode = 0;
    KLevels k;
    std::int16_t fifthSectionDivider = 0;
    int largestN = 0;
    // J1 .. J(firstSectionJams) belong to the first section, the rest of J1 to J4 to the fifth.
    int firstSectionJams = 0;
};

inline constexpr std::array<ModeRow, 5> kModeRows{{
    {2, {1, 1, 1}, 8, 15999, 1},
    {4, {0, 1, 1}, 4, 15999, 2},
    {5, {1, 0, 1}, 2, 9999, 3},
    {8, {0, 0, 1}, 2, 15999, 3},
    {10, {1, 1, 0}, 1, 9999, 4},
}};

// The largest N the chip can divide by in any mode, and the largest it takes in every mode.
inline constexpr int kLargestN = 15999;
inline constexpr int kLargestNInEveryMode = [] {
    int smallest = kLargestN;
    for (const ModeRow& row : kModeRows) {
        smallest = row.largestN < smallest ? row.largestN : smallest;
    }
    return smallest;
}();

// Position of a mode in kModeRows; -1 for a mode the chip does not have.
constexpr int indexOfMode(int mode) {
    for (std::size_t i = 0; i < kModeRows.size(); ++i) {
        if (kModeRows[i].mode == mode) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

constexpr const ModeRow* findMode(int mode) {
    const int i = indexOfMode(mode);
    return i < 0 ? nullptr : &kModeRows[static_cast<std::size_t>(i)];
}

// Mode by KCode; 0 where the code selects no mode.
inline constexpr std::array<Mode, 8> ModeTable = [] {
    std::array<Mode, 8> table{};
    for (const ModeRow& row : kModeRows) {
        table[static_cast<std::size_t>(kCodeOf(row.k))] = row.mode;
    }
    return table;
}();

// Fifth-section divider by mode; 0 where the index is not a mode.
inline constexpr std::array<std::int16_t, 11> Mode5Table = [] {
    std::array<std::int16_t, 11> table{};
    for (const ModeRow& row : kModeRows) {
        table[static_cast<std::size_t>(row.mode)] = row.fifthSectionDivider;
    }
    return table;
}();

constexpr std::optional<Mode> modeOfKCode(int code) {
    if (!isValidKCode(code)) {
        return std::nullopt;
    }
    return ModeTable[static_cast<std::size_t>(code)];
}

// Where a jam input sits: its counting section (1 to 5) and the bit of that section's digit it
// carries (0 to 3).
struct JamPlace {
    int section = 0;
    int bit = 0;
    friend constexpr bool operator==(const JamPlace&, const JamPlace&) = default;
};

inline constexpr int kJamInputs = 16;
inline constexpr int kSharedJamInputs = 4;

// The chip's pin for each jam input J1 .. J16.
inline constexpr std::array<int, kJamInputs> kJamPins{3,  4,  5,  6,  22, 21, 20, 19,
                                                      18, 17, 16, 15, 10, 9,  8,  7};

// Jam input j (1 to 16) in the given mode; nothing for a j or a mode the chip does not have.
constexpr std::optional<JamPlace> jamPlace(int mode, int j) {
    if (j > kSharedJamInputs && j <= kJamInputs) {
        const int index = j - kSharedJamInputs - 1;
        return JamPlace{2 + index / 4, index % 4};
    }
    const int i = indexOfMode(mode);
    if (i < 0 || j < 1 || j > kSharedJamInputs) {
        return std::nullopt;
    }
    const int firstSectionJams = kModeRows[static_cast<std::size_t>(i)].firstSectionJams;
    if (j <= firstSectionJams) {
        return JamPlace{1, j - 1};
    }
    return JamPlace{5, j - firstSectionJams - 1};
}

} // namespace corvell
