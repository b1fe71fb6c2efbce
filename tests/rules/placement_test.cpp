// Where a dialog opens beside the window: worked screens, then random screens, windows and
// dialogs checked against what the placement promises.
#include "rules/placement.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <vector>

// Found by argument-dependent lookup, so in the rules' namespace.
namespace corvell::rules {

// Checks besideWindow in two ways: against a table of worked screens with exact expected corners,
// and against general rules over 20000 generated arrangements. In the second, roomAround works out
// separately which sides could take the dialog, and inside and overlap judge the returned corner.
// The two stream operators only serve the failure messages, where a rectangle reads as size then
// position, such as 819x455+100+100.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.width << 'x' << r.height << '+' << r.left << '+' << r.top;
}

std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << '(' << p.x << ", " << p.y << ')';
}

} // namespace corvell::rules

using namespace corvell::rules;

namespace {

// The settings window's and the frequency dialog's frames as openbox draws them.
constexpr int kWindowWidth = 819;
constexpr int kWindowHeight = 455;
constexpr Size kDialog{482, 415};

// Rect is filled left, top, width, height, though it prints with the size first.
Rect windowAt(int left, int top) {
    return {left, top, kWindowWidth, kWindowHeight};
}

struct Case {
    const char* name;
    Rect screen;
    Rect window;
    Size dialog;
    // The dialog's top left corner. A window at (100, 100) ends at 100 + 819 = 919 across and 100
    // + 455 = 555 down, hence the 919 and 555 in the table; the 665 is 1080 - 415, the lowest top
    // that keeps the dialog on that screen.
    Point expected;
};

// clang-format off
const std::vector<Case> kCases{
    {"on the right, tops aligned",                   {0, 0, 1920, 1080},    windowAt(100, 100),  kDialog, {919, 100}},
    {"on the right, moved up to stay on the screen", {0, 0, 1920, 1080},    windowAt(100, 700),  kDialog, {919, 665}},
    {"on the right, moved down below a top panel",   {0, 40, 1920, 1040},   windowAt(100, 10),   kDialog, {919, 40}},
    {"on the right when it just fits",               {0, 0, 1920, 1080},    windowAt(619, 100),  kDialog, {1438, 100}},
    {"on the left when the right is a pixel short",  {0, 0, 1920, 1080},    windowAt(620, 100),  kDialog, {138, 100}},
    {"on the left when the right has no room",       {0, 0, 1920, 1080},    windowAt(1051, 100), kDialog, {569, 100}},
    {"on the left of a window past the right edge",  {0, 0, 1920, 1080},    windowAt(1500, 300), kDialog, {1018, 300}},
    {"below, left edges aligned, with no side room", {0, 0, 1024, 1400},    windowAt(100, 100),  kDialog, {100, 555}},
    {"below, moved right onto the screen",           {0, 0, 1024, 1400},    windowAt(-100, 100), kDialog, {0, 555}},
    {"above when only above has room",               {0, 0, 1024, 1000},    windowAt(100, 540),  kDialog, {100, 125}},
    {"a side panel's strip is no room",              {300, 0, 1620, 1080},  windowAt(700, 100),  kDialog, {700, 555}},
    {"beside the panel when the room is there",      {300, 0, 1620, 1080},  windowAt(800, 100),  kDialog, {318, 100}},
    {"on a second screen, right of the first",       {1920, 0, 1280, 1024}, windowAt(2000, 50),  kDialog, {2000, 505}},
    {"no room anywhere: where it covers the least",  {0, 0, 1024, 768},     windowAt(0, 0),      kDialog, {0, 353}},
    {"larger than the screen: title bar on it",      {0, 0, 800, 600},      windowAt(0, 0),      {1000, 700}, {0, 0}},
};
// clang-format on

TEST(Placement, WorkedScreens) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT, so one wrong case does not hide the ones after it.
        EXPECT_EQ(besideWindow(c.screen, c.window, c.dialog), c.expected)
            << "screen " << c.screen << ", window " << c.window;
    }
}

// Strict comparisons: rectangles that only share an edge do not overlap, so a dialog at left 919
// is clear of a window ending at 919.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// Edges may coincide, so a dialog exactly as large as the screen is inside it.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Whether the strip of the screen on each side of the window holds the dialog.
struct Room {
    // The order matters: roomAround fills these by position, and swapping two of them would still
    // compile.
    bool right;
    bool left;
    bool below;
    bool above;
};

Room roomAround(const Rect& screen, const Rect& window, Size dialog) {
    // A strip beside the window is as tall as the screen, so a side needs the height to fit too;
    // likewise the width for below and above.
    const bool tallEnough = dialog.height <= screen.height;
    const bool wideEnough = dialog.width <= screen.width;
    // The max and min stop a window wholly off the screen from making a strip larger than the
    // screen itself. With a 1920 wide screen and a window ending at 1438, the right strip is 482,
    // just enough for a dialog 482 wide; ending at 1439 it is too narrow.
    return {
        tallEnough && screen.right() - std::max(window.right(), screen.left) >= dialog.width,
        tallEnough && std::min(window.left, screen.right()) - screen.left >= dialog.width,
        wideEnough && screen.bottom() - std::max(window.bottom(), screen.top) >= dialog.height,
        wideEnough && std::min(window.top, screen.bottom()) - screen.top >= dialog.height,
    };
}

// The promises, for screens anywhere on the desktop and windows anywhere on them, partly off
// included: on the screen whenever it fits there, never over the window while a side has room,
// and on the first side with room.
TEST(Placement, KeepsItsPromisesOnRandomScreens) {
    // A fixed seed repeats the same arrangements from run to run, so a failure can be reproduced.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> origin(-2000, 2000);
    std::uniform_int_distribution<int> extent(200, 2600);
    // Frames reach 1200 while screens start at 200, so dialogs larger than the screen come up as
    // well.
    std::uniform_int_distribution<int> frame(50, 1200);
    for (int i = 0; i < 20000; ++i) {
        // Braces evaluate the draws left to right; as ordinary function arguments their order
        // would be unspecified and the sequence could change.
        const Rect screen{origin(random), origin(random), extent(random), extent(random)};
        const int width = frame(random);
        const int height = frame(random);
        // Keeps at least one pixel of the window on the screen: for a screen at 0 and a width of
        // 819, left runs from -818 to the screen's last column.
        std::uniform_int_distribution<int> across(screen.left - width + 1, screen.right() - 1);
        std::uniform_int_distribution<int> down(screen.top - height + 1, screen.bottom() - 1);
        const Rect window{across(random), down(random), width, height};
        const Size dialog{frame(random), frame(random)};
        const Point at = besideWindow(screen, window, dialog);
        const Rect placed{at.x, at.y, dialog.width, dialog.height};
        const Room room = roomAround(screen, window, dialog);
        SCOPED_TRACE(testing::Message() << "screen " << screen << ", window " << window
                                        << ", dialog placed at " << placed);
        // Holds even when no side has room: the dialog may then cover the window but must not
        // leave the screen.
        if (dialog.width <= screen.width && dialog.height <= screen.height) {
            ASSERT_TRUE(inside(placed, screen));
        } else {
            ASSERT_TRUE(at.x == screen.left || at.y == screen.top);
        }
        // The order of the branches is the order of preference, so a dialog placed below fails if
        // the left had room.
        if (room.right) {
            ASSERT_GE(placed.left, window.right());
        } else if (room.left) {
            ASSERT_LE(placed.right(), window.left);
        } else if (room.below) {
            ASSERT_GE(placed.top, window.bottom());
        } else if (room.above) {
            ASSERT_LE(placed.bottom(), window.top);
        }
        if (room.right || room.left || room.below || room.above) {
            ASSERT_FALSE(overlap(placed, window));
        }
    }
}

} // namespace
