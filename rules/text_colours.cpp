#include "text_colours.h"

#include <algorithm>
#include <cmath>

namespace corvell::layout {
namespace {

constexpr double kHighContrastDesktop = 19.5;

double channelLight(std::uint32_t rgb, int shift) {
    const double v = static_cast<double>((rgb >> shift) & 0xFFU) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * channelLight(rgb, 16) + 0.7152 * channelLight(rgb, 8) +
           0.0722 * channelLight(rgb, 0);
}

// Each channel scaled by step/255.
std::uint32_t scaled(std::uint32_t rgb, std::uint32_t step) {
    std::uint32_t out = 0;
    for (const int shift : {16, 8, 0}) {
        out |= (((rgb >> shift) & 0xFFU) * step / 255U) << shift;
    }
    return out;
}

} // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black reads on every light background, so the walk always ends.
std::uint32_t readableOn(std::uint32_t colour, std::uint32_t background) {
    for (std::uint32_t step = 255; step > 0; --step) {
        const std::uint32_t darker = scaled(colour, step);
        if (contrastRatio(darker, background) >= kReadableContrast) {
            return darker;
        }
    }
    return 0;
}

std::uint32_t backgroundOf(const Control& c) {
    return c.background.value_or(c.container != nullptr ? kFrameFace : kFace);
}

// A line keeps its own colour: it is no text.
std::uint32_t textColour(const Control& c, Look look, bool marked) {
    const std::uint32_t own = c.textColour.value_or(0);
    if (c.kind == Kind::Line) {
        return own;
    }
    const std::uint32_t background = backgroundOf(c);
    const std::uint32_t shown = look == Look::Readable ? readableOn(own, background) : own;
    if (!marked) {
        return shown;
    }
    return contrastRatio(shown, background) < contrastRatio(kMarkedText, background) ? shown
                                                                                     : kMarkedText;
}

bool highContrastAsked(std::uint32_t windowText, std::uint32_t window) {
    return contrastRatio(windowText, window) >= kHighContrastDesktop;
}

} // namespace corvell::layout
