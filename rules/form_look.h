// The colours and fonts the design gives the forms, shared by the window and its dialogs.
#pragma once

#include "rules/form.h"

#include <cstdint>

namespace corvell::layout::look {

inline constexpr Font kTitleFont{"Calibri", 480, true};  // 24 pt
inline constexpr Font kEntryFont{"Verdana", 240, true};  // 12 pt
inline constexpr Font kOutputFont{"Verdana", 165, true}; // 8.25 pt
inline constexpr std::uint32_t kLegendBand = 0xFFFFC0;
inline constexpr std::uint32_t kModeValue = 0xFFFF80;
inline constexpr std::uint32_t kBitMark = 0xE0E0E0;
inline constexpr std::uint32_t kGrey = 0x808080;
inline constexpr std::uint32_t kGreen = 0x00C000;
inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kBlue = 0x0000FF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kSectionDigit = 0xC0C0C0;
// A row of the channel plan's table that cannot be planned is drawn in dark red, besides the mark
// its problem cell starts with; it reads at 4.5:1 and more on the table's white, in either look.
inline constexpr std::uint32_t kUnplannedRow = 0x9C0000;

} // namespace corvell::layout::look
