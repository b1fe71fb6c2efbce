// The settings window's controls as data, in twips (15 twips make one logical pixel). Frames come
// before the controls they hold; a line runs from (left, top) across its width or down its height.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace corvell::layout {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidth = 12255;
inline constexpr int kClientHeight = 6480;

enum class Kind { Label, Entry, OutputBox, Frame, CheckBox, Option, Line, Button };
enum class Align { Left, Centre, Right };

// kReadOnly: shows a result the user cannot change. kWrap: a label's text runs on over lines.
enum Flag : unsigned {
    kBorder = 1,
    kDisabled = 2,
    kHidden = 4,
    kChecked = 8,
    kReadOnly = 16,
    kWrap = 32
};

struct Font {
    const char* family;
    double points;
    bool bold;
};

inline constexpr Font kWindowFont{"MS Sans Serif", 8.25, false};
inline constexpr Font kBoldFont{"MS Sans Serif", 8.25, true};

struct Control {
    const char* name = "";
    Kind kind = Kind::Label;
    const char* container = nullptr; // nullptr: the window itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char* caption = "";
    std::optional<std::uint32_t> background = std::nullopt; // #RRGGBB
    std::optional<std::uint32_t> textColour = std::nullopt;
    std::optional<Font> font = std::nullopt;
    Align align = Align::Left;
    unsigned flags = 0;
    int maxLength = 0; // characters an entry takes; 0 for no limit
};

// Jam-input grid: the column of each counting section (first to fifth) and the row of each bit.
inline constexpr std::array<int, 5> kSectionLeft{7360, 5640, 3920, 2200, 500};
inline constexpr std::array<int, 4> kBitTop{960, 1320, 1680, 2040};

std::span<const Control> controls();

// What a screen reader calls the controls whose caption does not say it.
struct AccessibleName {
    const char* control;
    const char* name;
};

std::span<const AccessibleName> accessibleNames();

// A dialog of the window: its object name, title, client size in twips, controls and the names a
// screen reader gives the controls whose caption does not say it.
struct Dialog {
    const char* name;
    const char* title;
    int width;
    int height;
    std::span<const Control> controls;
    std::span<const AccessibleName> accessibleNames;
};

// "N from frequency": a channel frequency and its loop typed in, N and what it gives shown.
const Dialog& frequencyDialog();

} // namespace corvell::layout
