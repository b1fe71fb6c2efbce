// The texts' colours: the contrast they are measured by, every text of every form readable in the
// readable look, the results the window shows among them, and a marked output never more prominent
// than a current one; which desktop palettes ask for high contrast.
#include "rules/accessible_names.h"
#include "rules/form_look.h"
#include "rules/layout.h"
#include "rules/text_colours.h"
#include "rules/window_rules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace corvell;
using namespace corvell::layout;

namespace corvell::layout {
void PrintTo(Contrast c, std::ostream* out) {
    *out << contrastText(c) << ":1";
}
} // namespace corvell::layout

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

std::set<std::string> wiringOutputNames() {
    const std::span<const std::string> names = wiringOutputs();
    return {names.begin(), names.end()};
}

// The figures accessibility guidelines give, and the design's light grey digits the readable look
// is for.
TEST(TextColours, ContrastIsMeasuredAsTheGuidelinesDo) {
    EXPECT_EQ(contrastRatio(kBlack, kWhite), Contrast(21, 1));
    EXPECT_EQ(contrastRatio(kWhite, kBlack), Contrast(21, 1));
    EXPECT_EQ(contrastRatio(kFace, kFace), Contrast(1, 1));
    EXPECT_EQ(contrastText(contrastRatio(0x777777, kWhite)), "4.48");
    EXPECT_EQ(contrastText(contrastRatio(*control("lblSec1").textColour, kFace)), "1.58");
    EXPECT_EQ(contrastText(contrastRatio(kMarkedText, kFace)), "4.70");
}

// Ratios are compared exactly, also where their cross products would pass 64 bits.
TEST(TextColours, RatiosCompareExactly) {
    struct Case {
        Contrast a;
        Contrast b;
        std::strong_ordering order;
    };
    const Case cases[] = {
        {{9, 2}, {45, 10}, std::strong_ordering::equal},
        {{9, 2}, {4, 1}, std::strong_ordering::greater},
        {{4, 1}, {9, 2}, std::strong_ordering::less},
        {{10'000'000'001, 10'000'000'000},
         {10'000'000'000, 9'999'999'999},
         std::strong_ordering::less},
        {{105'000'000'000, 23'333'333'333},
         {105'000'000'000, 23'333'333'334},
         std::strong_ordering::greater},
        {{210'000'000'000, 46'666'666'667},
         {105'000'000'000, 23'333'333'333},
         std::strong_ordering::less},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE((c.a <=> c.b) == c.order)
            << c.a.numerator() << "/" << c.a.denominator() << " against " << c.b.numerator() << "/"
            << c.b.denominator();
    }
}

// A ratio is shown to two decimals, rounded half up.
TEST(TextColours, RatioShownToTwoDecimals) {
    EXPECT_EQ(contrastText({21, 1}), "21.00");
    EXPECT_EQ(contrastText({9, 2}), "4.50");
    EXPECT_EQ(contrastText({1'009, 200}), "5.05");
    EXPECT_EQ(contrastText({100'499, 100'000}), "1.00");
    EXPECT_EQ(contrastText({100'500, 100'000}), "1.01");
}

// A colour that reads is kept; one that does not is darkened just far enough, its hue kept.
TEST(TextColours, ReadableDarkensOnlyWhatDoesNotRead) {
    EXPECT_EQ(readableOn(0x0000FF, kFace), 0x0000FFU);
    const std::uint32_t grey = readableOn(0xC0C0C0, kFace);
    EXPECT_GE(contrastRatio(grey, kFace), kReadableContrast);
    EXPECT_LT(contrastRatio(grey + 0x010101, kFace), kReadableContrast);
    EXPECT_EQ(grey >> 16, grey & 0xFFU) << std::hex << grey;
    const std::uint32_t red = readableOn(0xFF0000, kWhite);
    EXPECT_GE(contrastRatio(red, kWhite), kReadableContrast);
    EXPECT_EQ(red & 0xFFFFU, 0U) << std::hex << red;
}

// In the readable look every text of the window and its dialogs reads on what it lies on, the
// marked outputs too; as designed, a text that already reads keeps its colour.
TEST(TextColours, EveryTextReadsInTheReadableLook) {
    const std::set<std::string> outputs = wiringOutputNames();
    for (const Form* form : {&settingsWindow(), &frequencyDialog(), &planDialog()}) {
        for (const Control& c : form->controls) {
            if (!c.textColour || c.kind == Kind::Line) {
                continue;
            }
            const std::uint32_t background = backgroundOf(c);
            EXPECT_GE(contrastRatio(textColour(c, Look::Readable), background), kReadableContrast)
                << form->name << ' ' << c.name;
            if (contrastRatio(*c.textColour, background) >= kReadableContrast) {
                EXPECT_EQ(textColour(c, Look::Readable), *c.textColour) << c.name;
            }
            if (outputs.contains(c.name)) {
                EXPECT_GE(contrastRatio(textColour(c, Look::Readable, true), background),
                          kReadableContrast)
                    << c.name << " marked";
            }
        }
    }
}

// Marked, an output is muted or left as it is, never darker: the design's light digits stay light.
TEST(TextColours, AMarkedOutputIsNeverMoreProminentThanACurrentOne) {
    for (const std::string& name : wiringOutputs()) {
        const Control& c = control(name);
        for (const Look look : {Look::Designed, Look::Readable}) {
            const std::uint32_t background = backgroundOf(c);
            const std::uint32_t current = textColour(c, look);
            const std::uint32_t marked = textColour(c, look, true);
            EXPECT_LE(contrastRatio(marked, background), contrastRatio(current, background))
                << name;
            EXPECT_TRUE(marked == kMarkedText || marked == current) << name;
        }
    }
    EXPECT_EQ(textColour(control("lblSec1"), Look::Designed, true), *control("lblSec1").textColour);
    EXPECT_EQ(textColour(control("txtPreset"), Look::Designed, true), kMarkedText);
}

// A row of the plan that cannot be planned reads on its table, white in both faces: the page's grid
// and the window's light palette's base (the window's test measures it as the table draws it).
TEST(TextColours, AnUnplannedRowReadsOnItsTable) {
    EXPECT_GE(contrastRatio(look::kUnplannedRow, kWhite), kReadableContrast);
}

TEST(TextColours, LinesKeepTheirColour) {
    for (const Control& c : controls()) {
        if (c.kind == Kind::Line) {
            EXPECT_EQ(textColour(c, Look::Readable), *c.textColour) << c.name;
        }
    }
}

// The outputs the layout marks read-only are exactly those a screen reader is given a name for.
TEST(TextColours, ReadOnlyOutputsAreTheOnesTheRulesName) {
    rules::WindowRules windowRules;
    std::set<std::string> named;
    for (const rules::ReadOutName& n : rules::readOutNames(windowRules.view())) {
        named.insert(n.control);
    }
    std::set<std::string> readOnly;
    for (const Control& c : controls()) {
        if ((c.flags & kReadOnly) != 0) {
            readOnly.insert(c.name);
        }
    }
    EXPECT_EQ(readOnly, named);
}

TEST(TextColours, HighContrastIsAskedByAPaletteOfBlackAndWhiteOrYellowOnBlack) {
    struct Case {
        std::uint32_t text;
        std::uint32_t window;
        bool asked;
    };
    for (const auto& [text, window, asked] : {
             Case{kBlack, kWhite, true}, Case{kWhite, kBlack, true}, Case{0xFFFF00, kBlack, true},
             Case{kBlack, kFace, false},      // the style's own light palette
             Case{kWhite, 0x353535, false},   // a dark desktop
             Case{0x232629, 0xEFF0F1, false}, // a desktop's soft dark grey on light grey
         }) {
        EXPECT_EQ(highContrastAsked(text, window), asked) << std::hex << text << " on " << window;
    }
}

} // namespace
