// The colours the views draw the layout's texts in: as designed, or readable where a user asks for
// more contrast (a high-contrast desktop, `prefers-contrast: more`, and the outputs of the narrow
// form, whose digits are an answer to read); and the marked look of an output, never more prominent
// than its look when current.
#pragma once

#include "rules/layout.h"

#include <compare>
#include <cstdint>
#include <string>

namespace corvell::layout {

// A contrast ratio, from 1 (the same colour) to 21 (black on white), kept as an exact fraction of
// whole numbers, so that a text just at a threshold is judged alike by every face and compiler.
class Contrast {
public:
    constexpr Contrast(std::int64_t numerator, std::int64_t denominator)
        : numerator_(numerator), denominator_(denominator) {}
    [[nodiscard]] constexpr std::int64_t numerator() const { return numerator_; }
    [[nodiscard]] constexpr std::int64_t denominator() const { return denominator_; }
    friend std::strong_ordering operator<=>(Contrast a, Contrast b);
    friend bool operator==(Contrast a, Contrast b) { return !(a < b) && !(b < a); }

private:
    std::int64_t numerator_;
    std::int64_t denominator_;
};

// The contrast every text reaches on its background where a user asks for more: the ratio
// accessibility guidelines ask of ordinary text.
inline constexpr Contrast kReadableContrast{9, 2};

// The ratio as a person reads it, to two decimals: "4.51".
std::string contrastText(Contrast c);

// Contrast ratio between two #RRGGBB colours, as accessibility guidelines measure it: the lighter
// colour's relative luminance and the darker's, each plus 0.05, one over the other.
Contrast contrastRatio(std::uint32_t a, std::uint32_t b);

// `colour` kept as it is where it reads on `background` at kReadableContrast, else darkened, its
// hue kept, just as far as it takes to read there. Every background of the layout is light.
std::uint32_t readableOn(std::uint32_t colour, std::uint32_t background);

// What a control's text lies on: its own background, else the face of its frame or window.
std::uint32_t backgroundOf(const Control& c);

enum class Look {
    Designed, // the design's colours
    Readable  // every text at kReadableContrast or more
};

// The colour the text of a control with its own text colour is drawn in, under `look`. A marked
// output (a refusal left it as it was) is drawn in kMarkedText, or in its own colour where that is
// lighter still: marking never makes an output stand out more than when it is current.
std::uint32_t textColour(const Control& c, Look look, bool marked = false);

// A desktop palette asks for high contrast when its window text stands at 19.5:1 or more on its
// window: black on white, white on black or yellow on black, as high-contrast themes draw, where
// ordinary palettes soften one or the other (the style's own light palette, black on the face,
// stands at 18.3:1).
bool highContrastAsked(std::uint32_t windowText, std::uint32_t window);

} // namespace corvell::layout
