/*
 * Picks the colour a text is drawn in by measuring its contrast with what lies behind it. A
 * colour's channels go through a light table into a whole-number luminance, two luminances make an
 * exact Contrast fraction, and thresholds are tested on that fraction, not on a rounded value.
 * textColour joins the steps: it finds the background, darkens the control's colour if the look
 * asks for it, then weighs the result against the marked grey.
 */
#include "rules/text_colours.h"

#include <algorithm>
#include <array>

namespace corvell::layout {
namespace {

// 19.5 as an exact fraction. Yellow on black only just passes, at about 19.56.
constexpr Contrast kHighContrastDesktop{39, 2};

// Each byte value's light, in ten-millionths, as the sRGB curve gives it: b/255/12.92 up to 10,
// ((b/255 + 0.055)/1.055)^2.4 above, rounded to the nearest.
constexpr std::array<std::int64_t, 256> kChannelLight = {
    0,       3035,    6071,    9106,    12141,   15176,    18212,   21247,   24282,   27317,
    30353,   33465,   36765,   40247,   43914,   47770,    51815,   56054,   60488,   65121,
    69954,   74990,   80232,   85681,   91341,   97212,    103298,  109601,  116122,  122865,
    129830,  137021,  144438,  152085,  159963,  168074,   176420,  185002,  193824,  202886,
    212190,  221739,  231534,  241576,  251869,  262412,   273209,  284260,  295568,  307134,
    318960,  331048,  343398,  356013,  368895,  382044,   395462,  409152,  423114,  437350,
    451862,  466651,  481718,  497066,  512695,  528606,   544803,  561285,  578054,  595112,
    612461,  630100,  648033,  666259,  684782,  703601,   722719,  742136,  761854,  781874,
    802198,  822827,  843762,  865005,  886556,  908417,   930590,  953075,  975873,  998987,
    1022417, 1046165, 1070231, 1094617, 1119324, 1144354,  1169707, 1195384, 1221388, 1247718,
    1274377, 1301365, 1328683, 1356333, 1384316, 1412633,  1441285, 1470273, 1499598, 1529262,
    1559265, 1589608, 1620294, 1651322, 1682694, 1714411,  1746474, 1778884, 1811642, 1844750,
    1878208, 1912017, 1946178, 1980693, 2015563, 2050787,  2086369, 2122308, 2158605, 2195262,
    2232280, 2269659, 2307400, 2345506, 2383976, 2422811,  2462013, 2501583, 2541521, 2581829,
    2622507, 2663556, 2704978, 2746773, 2788943, 2831487,  2874408, 2917706, 2961383, 3005438,
    3049873, 3094689, 3139887, 3185468, 3231432, 3277781,  3324515, 3371636, 3419144, 3467041,
    3515326, 3564001, 3613068, 3662526, 3712377, 3762621,  3813260, 3864294, 3915725, 3967552,
    4019778, 4072402, 4125426, 4178851, 4232677, 4286905,  4341536, 4396572, 4452012, 4507858,
    4564110, 4620770, 4677838, 4735315, 4793202, 4851499,  4910208, 4969330, 5028865, 5088813,
    5149177, 5209956, 5271151, 5332764, 5394795, 5457245,  5520114, 5583404, 5647115, 5711248,
    5775804, 5840784, 5906188, 5972018, 6038273, 6104956,  6172066, 6239604, 6307571, 6375969,
    6444797, 6514056, 6583748, 6653873, 6724432, 6795425,  6866853, 6938718, 7011019, 7083758,
    7156935, 7230551, 7304607, 7379104, 7454042, 7529422,  7605245, 7681511, 7758222, 7835378,
    7912979, 7991027, 8069523, 8148466, 8227858, 8307699,  8387990, 8468732, 8549926, 8631572,
    8713671, 8796224, 8879231, 8962694, 9046612, 9130987,  9215819, 9301109, 9386857, 9473065,
    9559734, 9646862, 9734453, 9822506, 9911021, 10000000,
};

// The channels' weights in a colour's relative luminance, in ten-thousandths: 0.2126 red, 0.7152
// green, 0.0722 blue. A luminance is therefore in units of 10^-11, and 0.05 of it is 5 * 10^9.
constexpr std::int64_t kRedWeight = 2126;
constexpr std::int64_t kGreenWeight = 7152;
constexpr std::int64_t kBlueWeight = 722;
constexpr std::int64_t kFlare = 5'000'000'000;

std::int64_t channelLight(std::uint32_t rgb, int shift) {
    return kChannelLight.at((rgb >> shift) & 0xFFU);
}

std::int64_t luminance(std::uint32_t rgb) {
    // The weights add up to 10000 and the table ends at 10^7, so white comes to 10^11, which needs
    // 64 bits.
    return kRedWeight * channelLight(rgb, 16) + kGreenWeight * channelLight(rgb, 8) +
           kBlueWeight * channelLight(rgb, 0);
}

// Each channel scaled by step/255.
std::uint32_t scaled(std::uint32_t rgb, std::uint32_t step) {
    std::uint32_t out = 0;
    for (const int shift : {16, 8, 0}) {
        // The division rounds down, and a step of at most 255 never raises a channel, so none
        // spills into its neighbour: 0xFF8000 at step 128 gives 0x804000.
        out |= (((rgb >> shift) & 0xFFU) * step / 255U) << shift;
    }
    return out;
}

} // namespace

// Two positive fractions compared by their whole parts, then by the fractions their remainders
// leave, turned over; their cross products would pass 64 bits.
std::strong_ordering operator<=>(Contrast a, Contrast b) {
    std::int64_t n1 = a.numerator();
    std::int64_t d1 = a.denominator();
    std::int64_t n2 = b.numerator();
    std::int64_t d2 = b.denominator();
    // For 9/2 against 13/3 both whole parts are 4 and both remainders 1, so the next round
    // compares 3/1 with 2/1 and finds 9/2 the greater. The remainders shrink each round, so the
    // loop ends.
    for (;;) {
        if (n1 / d1 != n2 / d2) {
            return n1 / d1 <=> n2 / d2;
        }
        const std::int64_t r1 = n1 % d1;
        const std::int64_t r2 = n2 % d2;
        // A fraction with no remainder left is the smaller, or equal if both have none. Stopping
        // here also keeps zero out of the next round's divisors.
        if (r1 == 0 || r2 == 0) {
            return r1 <=> r2;
        }
        // r1/d1 against r2/d2 is d2/r2 against d1/r1.
        n1 = d2;
        n2 = d1;
        d1 = r2;
        d2 = r1;
    }
}

// Rounded to the nearest hundredth, half up.
std::string contrastText(Contrast c) {
    // 9/2 gives 901/2 = 450, shown as 4.50. A ratio just under a threshold can print as the
    // threshold, so compare Contrast values, not their texts.
    const std::int64_t hundredths = (c.numerator() * 100 + c.denominator() / 2) / c.denominator();
    const std::int64_t fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

Contrast contrastRatio(std::uint32_t a, std::uint32_t b) {
    const std::int64_t la = luminance(a);
    const std::int64_t lb = luminance(b);
    // The larger on top makes the order of the arguments irrelevant and the ratio at least 1;
    // kFlare keeps the divisor above zero even for black.
    return {std::max(la, lb) + kFlare, std::min(la, lb) + kFlare};
}

// Black reads on every light background, so the walk always ends.
std::uint32_t readableOn(std::uint32_t colour, std::uint32_t background) {
    // Step 255 is the colour itself, so one that already reads comes back unchanged. White on
    // white stops at step 118, 0x767676, with about 4.54; step 119 reaches only 4.48.
    for (std::uint32_t step = 255; step > 0; --step) {
        const std::uint32_t darker = scaled(colour, step);
        if (contrastRatio(darker, background) >= kReadableContrast) {
            return darker;
        }
    }
    // Black is returned unmeasured; it reaches 4.5 only on a background whose relative luminance
    // is 0.175 or more.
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
    // The lower contrast wins. kMarkedText stands at about 4.70 on kFace and 4.58 on kFrameFace,
    // so on those two a marked text still meets kReadableContrast under Look::Readable.
    return contrastRatio(shown, background) < contrastRatio(kMarkedText, background) ? shown
                                                                                     : kMarkedText;
}

bool highContrastAsked(std::uint32_t windowText, std::uint32_t window) {
    return contrastRatio(windowText, window) >= kHighContrastDesktop;
}

} // namespace corvell::layout
