// Where a dialog of the window opens: beside the window rather than over it, so that the wiring
// stays in sight while the dialog is in use. Free of any toolkit; everything is in the screen's
// pixels and counts the frames a window manager draws (title bar and borders), since those are
// what the user sees overlap.
#pragma once

namespace corvell::rules {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // The first column and the first row past the rectangle.
    [[nodiscard]] int right() const { return left + width; }
    [[nodiscard]] int bottom() const { return top + height; }
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The top-left corner for a dialog whose frame is `dialog` big, beside the window's frame
// `window`, within `screen` (the part of the screen windows may take, panels left out). The sides
// are tried in turn: the window's right (tops aligned), its left, below it, above it (left edges
// aligned), each moved along the window's edge as far as it must to stay on the screen; the first
// that leaves the window uncovered wins. With room on no side the dialog overlaps the window, on
// the screen where it covers the least of it. A dialog larger than the screen keeps its top-left
// corner, and so its title bar, on the screen.
Point besideWindow(const Rect& screen, const Rect& window, Size dialog);

} // namespace corvell::rules
