// The settings window's form: its controls, the rows of like controls and the jam grid they stand
// in, the outputs that show a wiring, and the window's control looked up by name.
#pragma once

#include "core/counter_modes.h"
#include "rules/form.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvell::layout {

// Jam-input grid: the column of each counting section (first to fifth) and the row of each bit.
inline constexpr std::array<int, 5> kSectionLeft{7360, 5640, 3920, 2200, 500};
inline constexpr std::array<int, 4> kBitTop{960, 1320, 1680, 2040};

// A row of like controls, its elements named as elementName names them.
struct ControlArray {
    const char* name;
    int count; // elements 1 to count

    // Element i counted from 0, as the views' own arrays count: element(4) of the jam boxes is
    // ckJ_5.
    [[nodiscard]] std::string element(std::size_t i) const {
        return elementName(name, static_cast<int>(i) + 1);
    }
};

inline constexpr ControlArray kKBoxes{"ckK", 3};   // Ka, Kb, Kc
inline constexpr ControlArray kKLevels{"lblK", 3}; // the level written beside each
inline constexpr ControlArray kJamBoxes{"ckJ", kJamInputs};
// The options are numbered by the mode each selects.
inline constexpr const char* kModeOptions = "Opt";

// The label that shows a section's digit, lblSec1 (the first section) to lblSec5.
std::string sectionDigitName(int section);

// The outputs that show the wiring of an N, in the order of the View's fields: the preset, the
// remainder, the section digits and the jam boxes. While they are not the wiring of the entry's
// text (View::marked) the views draw their texts slanted, in their marked colour (text_colours.h).
std::span<const std::string> wiringOutputs();

// The window's face, as the style's light palette draws it, and the page's surface; within a
// frame, the shade darker the style draws a frame's body in.
inline constexpr std::uint32_t kFace = 0xEFEFEF;
inline constexpr std::uint32_t kFrameFace = 0xECECEC;

// A grey that still reads on the window's face (about 4.7:1), so marked outputs look muted, not
// gone (text_colours.h says which outputs keep a lighter colour of their own).
inline constexpr std::uint32_t kMarkedText = 0x6A6A6A;

const Form& settingsWindow();

// The window's controls.
std::span<const Control> controls();

// The window's control of that name. A name the table lacks is a fault in the program that asks
// for it: the program stops at once, saying which name.
const Control& control(std::string_view name);

} // namespace corvell::layout
