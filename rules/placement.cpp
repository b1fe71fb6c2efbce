#include "rules/placement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace corvell::rules {
namespace {

// Where a span of `length` starting at `start` goes to lie within the area's span; one longer
// than the area starts where the area does.
int within(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

Rect onScreen(Rect r, const Rect& screen) {
    r.left = within(r.left, r.width, screen.left, screen.width);
    r.top = within(r.top, r.height, screen.top, screen.height);
    return r;
}

// The area two rectangles share, in square pixels.
long long covered(const Rect& a, const Rect& b) {
    const long long width = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const long long height = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return std::max(0LL, width) * std::max(0LL, height);
}

} // namespace

Point besideWindow(const Rect& screen, const Rect& window, Size dialog) {
    const auto [width, height] = dialog;
    // In the order they are preferred.
    const std::array<Rect, 4> sides{{
        {window.right(), window.top, width, height},
        {window.left - width, window.top, width, height},
        {window.left, window.bottom(), width, height},
        {window.left, window.top - height, width, height},
    }};
    Rect best{};
    long long least = std::numeric_limits<long long>::max();
    for (const Rect& side : sides) {
        const Rect placed = onScreen(side, screen);
        const long long overlap = covered(placed, window);
        if (overlap < least) {
            best = placed;
            least = overlap;
        }
    }
    return {best.left, best.top};
}

} // namespace corvell::rules
