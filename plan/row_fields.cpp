/*
 * Gives the line formats a row's direction and levels, and tells whether a plan has one row.
 */
#include "plan/row_fields.h"

#include <cstddef>
#include <tuple>

namespace corvell::plan {

std::string_view directionName(const Row& row) {
    return row.direction == Direction::Transmit ? "tx" : "rx";
}

bool writesOneRow(const CheckedPlan& plan) {
    int rows = 0;
    // Stopping at the second row leaves rows at 0, 1 or 2.
    forEachRow(plan, [&](const Row&) { return ++rows < 2; });
    return rows == 1;
}

void addLevels(OutputBuffer& out, const JamSettings& settings, char separator) {
    // Sixteen digits and fifteen separators, with no separator trailing.
    std::array<char, 2 * std::tuple_size_v<decltype(settings.jams)> - 1> levels{};
    levels.fill(separator);
    for (std::size_t j = 0; j < settings.jams.size(); ++j) {
        levels[2 * j] = static_cast<char>('0' + settings.jams[j]);
    }
    out.add({levels.data(), levels.size()});
}

} // namespace corvell::plan
