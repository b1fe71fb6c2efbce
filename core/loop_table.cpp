/*
 * Turns one chooser row into text cells and picks, by index, the columns a table shows. The cells
 * are filled in the order of kLoopColumnTable, so a column moved there must move here too.
 */
#include "core/loop_table.h"

namespace corvell {
namespace {

constexpr std::size_t kCrystalColumn = 7;

std::string modesOf(const LoopChoice& row) {
    std::string text;
    for (const Mode mode : row.modes) {
        text += (text.empty() ? "" : " ") + std::to_string(mode);
    }
    return text;
}

} // namespace

LoopCells loopCells(const LoopChoice& row, bool withUnits) {
    const auto hz = [withUnits](ExactFrequency f) {
        return withUnits ? formatExactHz(f) + "Hz" : formatExactHz(f);
    };
    // A row without a crystal still fills its cell, from a default Frequency.
    const Frequency crystal = row.crystal.value_or(Frequency{});
    return {hz(row.reference),
            std::to_string(row.prescaler),
            modesOf(row),
            std::to_string(row.nMin),
            std::to_string(row.nMax),
            hz({row.topInput}),
            hz({row.offset.microhertz, 1}),
            hz({crystal.microhertz, 1}),
            std::to_string(row.r)};
}

std::vector<std::size_t> loopColumnsShown(const LoopChoiceLimits& limits) {
    std::vector<std::size_t> columns;
    for (std::size_t i = 0; i < kLoopColumns; ++i) {
        // With one offset and no crystals, columns 6, 7 and 8 drop out and 0 to 5 remain.
        if ((i == kLoopOffsetColumn && limits.offsets.size() < 2) ||
            (i >= kCrystalColumn && limits.crystals.empty())) {
            continue;
        }
        columns.push_back(i);
    }
    return columns;
}

} // namespace corvell
