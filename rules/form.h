// What every form of the layout is made of: its controls as data, in twips (15 twips make one
// logical pixel), the names a screen reader gives, the Tab order, and twips and points to pixels.
// Frames come before the controls they hold; a line runs from (left, top) across its width or down
// its height.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvell::layout {

inline constexpr int kTwipsPerPixel = 15;

// The captions, titles, menu captions and names a screen reader gives are marked for translation
// under this context; the views show each as the user's language has it.
inline constexpr const char* kLayoutContext = "Layout";

// A TextArea takes text over many lines; a Choice offers a drop-down list of items; a Grid shows
// a table of rows. The items and rows are the rules' to give.
enum class Kind {
    Label,
    Entry,
    OutputBox,
    Frame,
    CheckBox,
    Option,
    Line,
    Button,
    TextArea,
    Choice,
    Grid
};
enum class Align { Left, Centre, Right };

// kReadOnly: shows a result the user cannot change; the views offer it to a screen reader as a
// read-only output with its name, never as a control to change or a disabled one, and never give it
// the focus. kWrap: a label's text runs on over lines.
enum Flag : unsigned {
    kBorder = 1,
    kDisabled = 2,
    kHidden = 4,
    kChecked = 8,
    kReadOnly = 16,
    kWrap = 32
};

// A font's size in twips, as every other measure of the layout: 20 to a point, so the design's
// 8.25 pt is 165.
struct Font {
    const char* family;
    int twips;
    bool bold;
};

inline constexpr Font kWindowFont{"MS Sans Serif", 165, false};
inline constexpr Font kBoldFont{"MS Sans Serif", 165, true};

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

// Layout units to logical pixels.
int pixels(int twips);

// A control's place in its container and its size, in logical pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A line is one pixel thick and includes both of its end points.
PixelRect pixelGeometry(const Control& c);

// A font's size in pixels, taken as the controls' twips are, so that text keeps its size relative
// to the controls.
int pixelSize(const Font& f);

// What a screen reader calls the controls whose caption does not say it.
struct AccessibleName {
    const char* control;
    const char* name;
};

// The window or one of its dialogs: its object name, title, client size in twips, controls, the
// names a screen reader gives the controls whose caption does not say it, and the controls the Tab
// key visits, in order.
struct Form {
    const char* name;
    const char* title;
    int width;
    int height;
    std::span<const Control> controls;
    std::span<const AccessibleName> accessibleNames;
    std::span<const char* const> tabOrder;
};

// Rows of like controls, their elements named after the array and an index: ckJ_5 is J5's box,
// Opt_10 the option of mode 10.
std::string elementName(std::string_view array, int index);

} // namespace corvell::layout
