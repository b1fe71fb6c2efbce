// The window and its dialog placed for a narrow screen, a phone upright or on its side: the same
// controls, named and behaving as the layout table makes them, in one column, each at a place of
// its own in CSS pixels (the page's unit: a finger and a reader's eye are measured in it).
#pragma once

#include "rules/layout.h"

#include <cstdint>
#include <span>

namespace corvell::layout {

// No text on the narrow form is drawn smaller: a font the table gives fewer pixels is drawn at
// this size there.
inline constexpr int kPhoneTextPixels = 12;

// The least width and height of a control a finger takes; a row of a table a finger chooses from is
// this tall.
inline constexpr int kPhoneTouchPixels = 24;

// A place and size in CSS pixels, two bytes a number: the table goes to every phone that opens the
// page.
struct PhoneRect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    friend bool operator==(const PhoneRect&, const PhoneRect&) = default;
};

// A control's place in its container on the narrow form; the form's own controls and its frames'
// contents alike, as in the table.
struct PhonePlace {
    const char* control;
    PhoneRect rect;
};

// A cell of the jam grid: where a jam box standing there stands in the window (its left and top in
// twips, as the window rules place J1 to J4) and on the narrow form.
struct PhoneCell {
    int windowLeft;
    int windowTop;
    PhoneRect rect;
};

struct PhoneForm {
    int width;
    int height;
    std::span<const PhonePlace> places; // one per control of the form
    std::span<const PhoneCell> cells; // the jam grid's cells, for the boxes that move with the mode
};

// The settings window: the title; the entry with the preset and the remainder; the modes and the K
// boxes; the five sections' digits; the jam boxes as a grid, each with its caption; the legend.
const PhoneForm& phoneWindow();

// "N from frequency": the fields, the results, the neighbours and the choices, one under another.
const PhoneForm& phoneDialog();

// The channel plan: the loop, the image, the list and its table, the result line and the saves.
const PhoneForm& phonePlan();

} // namespace corvell::layout
