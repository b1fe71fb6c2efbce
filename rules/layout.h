// The settings window's controls as data, in twips (15 twips make one logical pixel). Frames come
// before the controls they hold; a line runs from (left, top) across its width or down its height.
#pragma once

#include "counter_modes.h"

#include <array>
#include <cstddef>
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

// A font's size in pixels: its points taken at 96 dots per inch, as the twips are, so that text
// keeps its size relative to the controls.
int pixelSize(const Font& f);

// Jam-input grid: the column of each counting section (first to fifth) and the row of each bit.
inline constexpr std::array<int, 5> kSectionLeft{7360, 5640, 3920, 2200, 500};
inline constexpr std::array<int, 4> kBitTop{960, 1320, 1680, 2040};

// Rows of like controls, their elements named after the array and an index: ckJ_5 is J5's box,
// Opt_10 the option of mode 10.
std::string elementName(std::string_view array, int index);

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

// What a screen reader calls the controls whose caption does not say it.
struct AccessibleName {
    const char* control;
    const char* name;
};

// A key with the modifiers held for it.
struct Shortcut {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    char key = 0; // an upper-case letter
};

// As a menu writes it, and Qt reads it: "Ctrl+Shift+C".
std::string shortcutText(const Shortcut& shortcut);

// An action of the entry's menu; the page offers each as a button below the window.
struct MenuAction {
    const char* name;    // what the views know it by
    const char* caption; // a menu underlines the letter after &
    Shortcut shortcut;
    bool opensDialog = false;
};

// In the order the menu lists them, after Paste.
std::span<const MenuAction> entryMenu();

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

const Form& settingsWindow();

// The window's controls.
std::span<const Control> controls();

// The window's control of that name. A name the table lacks is a fault in the program that asks
// for it: the program stops at once, saying which name.
const Control& control(std::string_view name);

// "N from frequency": a channel frequency and its loop typed in, N and what it gives shown.
const Form& frequencyDialog();

// "Channel plan": a channel list and its loop, each channel's N in a table, the image saved.
const Form& planDialog();

// How the channel plan's controls follow its window grown past its designed size: each moves by
// its share of the extra width and height (0 or 1) and grows by its share. The table takes the
// extra room, the list the extra width; the result line and the saves stay below the table.
struct Growth {
    const char* control;
    int moveRight;
    int moveDown;
    int wider;
    int taller;
};
std::span<const Growth> planGrowth();

// Debian's fonts that keep the proportions of a family the table names, in order of preference:
// the window draws in the first one installed where the named family is missing, and the page
// serves the first one.
struct StandIn {
    const char* family;
    std::span<const char* const> standIns;
};

std::span<const StandIn> standIns();

} // namespace corvell::layout
