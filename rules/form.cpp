#include "rules/form.h"

namespace corvell::layout {

// The nearest whole pixel, half a pixel away from zero, in whole numbers.
int pixels(int twips) {
    const int half = twips < 0 ? -kTwipsPerPixel : kTwipsPerPixel;
    return (2 * twips + half) / (2 * kTwipsPerPixel);
}

PixelRect pixelGeometry(const Control& c) {
    const int thickness = c.kind == Kind::Line ? 1 : 0;
    return {pixels(c.left), pixels(c.top), pixels(c.width) + thickness,
            pixels(c.height) + thickness};
}

int pixelSize(const Font& f) {
    return pixels(f.twips);
}

std::string elementName(std::string_view array, int index) {
    return std::string(array) + '_' + std::to_string(index);
}

} // namespace corvell::layout
