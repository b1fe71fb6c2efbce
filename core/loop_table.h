// The loops the chooser found as a table, one row a loop: the columns and the cells the console
// tool writes (text, CSV, JSON) and the windows show, so that every face gives the same table.
#pragma once

#include "core/loop_choice.h"
#include "core/translatable.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvell {

struct LoopColumn {
    std::string_view text; // the text table's heading
    std::string_view csv;  // the CSV's and JSON's name
    bool number = false;   // a JSON number, not a string
    const char*
        caption{}; // the windows' heading, marked for translation under the layout's context
};

inline constexpr std::size_t kLoopColumns = 9;

// clang-format off
inline constexpr std::array<LoopColumn, kLoopColumns> kLoopColumnTable{{
    {"reference", "reference_hz", false, QT_TRANSLATE_NOOP("Layout", "Reference")},
    {"prescaler", "prescaler",    true,  QT_TRANSLATE_NOOP("Layout", "Prescaler")},
    {"modes",     "modes",        false, QT_TRANSLATE_NOOP("Layout", "Modes")},
    {"N from",    "n_min",        true,  QT_TRANSLATE_NOOP("Layout", "N from")},
    {"N to",      "n_max",        true,  QT_TRANSLATE_NOOP("Layout", "N to")},
    {"top input", "top_input_hz", false, QT_TRANSLATE_NOOP("Layout", "Top input")},
    {"offset",    "offset_hz",    false, QT_TRANSLATE_NOOP("Layout", "Offset")},
    {"crystal",   "crystal_hz",   false, QT_TRANSLATE_NOOP("Layout", "Crystal")},
    {"R",         "r",            true,  QT_TRANSLATE_NOOP("Layout", "R")},
}};
// clang-format on

// The columns a row's loop is put back into a plan with.
inline constexpr std::size_t kLoopReferenceColumn = 0;
inline constexpr std::size_t kLoopPrescalerColumn = 1;
inline constexpr std::size_t kLoopOffsetColumn = 6;

using LoopCells = std::array<std::string, kLoopColumns>;

// A row's cells, every column's. With units, the frequencies as --ref and --offset read them back
// ("12500Hz", "25000/3Hz", "-21400000Hz"); without, in hertz as the CSV writes them.
LoopCells loopCells(const LoopChoice& row, bool withUnits);

// The columns a table of these limits has, in order: the offset's with several offsets, the
// crystal's and R's with crystals.
std::vector<std::size_t> loopColumnsShown(const LoopChoiceLimits& limits);

} // namespace corvell
