// The narrow form of the window and of its dialog: every control has one place on it, within its
// container and the screen, none on another, large enough for a finger where a finger takes it,
// in the order of the column; and the jam boxes that move with the mode always land in the grid.
#include "rules/phone_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace corvell::layout;

namespace {

// The narrowest phone screen the page is drawn for, and the page's margin on either side of it.
constexpr int kNarrowestScreen = 360;
constexpr int kPageMargin = 8;

struct Case {
    const char* name;
    const Form& form;
    const PhoneForm& phone;
};

std::vector<Case> forms() {
    return {{"window", settingsWindow(), phoneWindow()},
            {"dialog", frequencyDialog(), phoneDialog()},
            {"plan", planDialog(), phonePlan()}};
}

PixelRect pixels(const PhoneRect& r) {
    return {r.left, r.top, r.width, r.height};
}

std::map<std::string, PixelRect> placesOf(const PhoneForm& phone) {
    std::map<std::string, PixelRect> places;
    for (const PhonePlace& p : phone.places) {
        EXPECT_TRUE(places.emplace(p.control, pixels(p.rect)).second)
            << p.control << " placed twice";
    }
    return places;
}

bool within(const PixelRect& inner, const PixelRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

std::string text(const PixelRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.width) + " x " + std::to_string(r.height) + ")";
}

// The room a control's container gives it: the form, or a frame's own size.
PixelRect room(const Control& c, const Case& f, const std::map<std::string, PixelRect>& places) {
    if (c.container == nullptr) {
        return {0, 0, f.phone.width, f.phone.height};
    }
    const PixelRect& frame = places.at(c.container);
    return {0, 0, frame.width, frame.height};
}

// A control a finger takes: what the user types in, presses or sets.
bool touched(const Control& c) {
    const bool changeable = (c.flags & (kReadOnly | kDisabled)) == 0;
    switch (c.kind) {
    case Kind::Entry:
    case Kind::Button:
    case Kind::TextArea:
    case Kind::Choice:
    case Kind::Grid:
        return true;
    case Kind::CheckBox:
    case Kind::Option:
        return changeable;
    default:
        return false;
    }
}

TEST(PhoneLayout, EveryControlHasOnePlaceWithinItsContainerAndTheScreen) {
    for (const Case& f : forms()) {
        const auto places = placesOf(f.phone);
        EXPECT_EQ(places.size(), f.form.controls.size()) << f.name;
        EXPECT_LE(f.phone.width + 2 * kPageMargin, kNarrowestScreen) << f.name;
        for (const Control& c : f.form.controls) {
            ASSERT_TRUE(places.contains(c.name)) << f.name << ": " << c.name << " has no place";
            const PixelRect& at = places.at(c.name);
            EXPECT_TRUE(within(at, room(c, f, places)))
                << f.name << ": " << c.name << " at " << text(at) << " out of its container";
        }
    }
}

// A band may carry the controls that lie on it, as the legend carries its two boxes.
TEST(PhoneLayout, NoControlLiesOnAnotherButOnItsBand) {
    for (const Case& f : forms()) {
        const auto places = placesOf(f.phone);
        for (const Control& a : f.form.controls) {
            for (const Control& b : f.form.controls) {
                const PixelRect& pa = places.at(a.name);
                const PixelRect& pb = places.at(b.name);
                const bool siblings = (a.container == nullptr) == (b.container == nullptr) &&
                                      (a.container == nullptr ||
                                       std::string(a.container) == std::string(b.container));
                const auto band = [](const Control& c) {
                    return c.kind == Kind::Label && c.background;
                };
                const bool onBand = (band(a) && within(pb, pa)) || (band(b) && within(pa, pb));
                if (&a != &b && siblings && !onBand) {
                    EXPECT_FALSE(overlap(pa, pb)) << f.name << ": " << a.name << " " << text(pa)
                                                  << " and " << b.name << " " << text(pb);
                }
            }
        }
    }
}

TEST(PhoneLayout, EveryControlAFingerTakesIsLargeEnough) {
    int checked = 0;
    for (const Case& f : forms()) {
        const auto places = placesOf(f.phone);
        for (const Control& c : f.form.controls) {
            if (touched(c)) {
                ++checked;
                const PixelRect& at = places.at(c.name);
                EXPECT_GE(at.width, kPhoneTouchPixels) << c.name << " " << text(at);
                EXPECT_GE(at.height, kPhoneTouchPixels) << c.name << " " << text(at);
            }
        }
    }
    // The entry, the modes, the K boxes; the dialog's fields and buttons; the plan's fields,
    // choices, boxes, list, table and buttons.
    EXPECT_EQ(checked, 1 + 5 + 3 + 4 + 5 + 10 + 3 + 3 + 1 + 1 + 5);
}

// Top to bottom: the title; the entry with the preset and the remainder; the modes and the K
// boxes; the sections' digits; the jam grid; the legend.
TEST(PhoneLayout, TheWindowIsOneColumnInTheDesignedOrder) {
    const auto places = placesOf(phoneWindow());
    const auto top = [&places](const char* name) { return places.at(name).top; };
    const auto bottom = [&places](const char* name) {
        return places.at(name).top + places.at(name).height;
    };
    EXPECT_LE(bottom("lblTitle"), top("txtDivideByN"));
    EXPECT_LE(bottom("txtDivideByN"), top("txtPreset"));
    EXPECT_LE(bottom("txtPreset"), top("txtReminder"));
    EXPECT_LE(bottom("txtReminder"), top("fraMODE"));
    EXPECT_LE(bottom("Opt_2"), top("ckK_1"));
    EXPECT_LE(bottom("fraMODE"), top("fraJAM"));
    for (int section = 1; section <= 5; ++section) {
        EXPECT_LE(bottom(sectionDigitName(section).c_str()), top("ckJ_1")) << section;
    }
    for (std::size_t j = 0; j < static_cast<std::size_t>(kJamBoxes.count); ++j) {
        EXPECT_LE(bottom(kJamBoxes.element(j).c_str()), top("lblcolor")) << j;
    }
}

// A phone reads the plan from the top down, as Tab visits it: the loop, the image, the list, the
// table and the saves, each stop below the one before it or to its right.
TEST(PhoneLayout, ThePlanIsOneColumnInItsTabOrder) {
    const auto places = placesOf(phonePlan());
    const Form& plan = planDialog();
    for (std::size_t i = 1; i < plan.tabOrder.size(); ++i) {
        const PixelRect& before = places.at(plan.tabOrder[i - 1]);
        const PixelRect& at = places.at(plan.tabOrder[i]);
        const bool below = at.top >= before.top + before.height;
        const bool right = at.top == before.top && at.left >= before.left + before.width;
        EXPECT_TRUE(below || right) << plan.tabOrder[i] << " " << text(at) << " after "
                                    << plan.tabOrder[i - 1] << " " << text(before);
    }
}

// Every cell of the window's grid has one on the narrow form, in the JAM frame and clear of every
// control but the jam boxes, so J1 to J4 land in the grid in every mode.
TEST(PhoneLayout, EveryCellOfTheJamGridHasItsPlace) {
    const PhoneForm& phone = phoneWindow();
    const auto places = placesOf(phone);
    EXPECT_EQ(phone.cells.size(), kSectionLeft.size() * kBitTop.size());
    const PixelRect& frame = places.at("fraJAM");
    for (const PhoneCell& cell : phone.cells) {
        EXPECT_TRUE(within(pixels(cell.rect), {0, 0, frame.width, frame.height}))
            << text(pixels(cell.rect));
        for (const Control& c : settingsWindow().controls) {
            const bool jamBox = std::string(c.name).starts_with(kJamBoxes.name);
            const bool inJam = c.container != nullptr && std::string(c.container) == "fraJAM";
            if (inJam && !jamBox) {
                EXPECT_FALSE(overlap(pixels(cell.rect), places.at(c.name))) << c.name;
            }
        }
        for (const PhoneCell& other : phone.cells) {
            EXPECT_TRUE(&cell == &other || !overlap(pixels(cell.rect), pixels(other.rect)))
                << text(pixels(cell.rect));
        }
    }
    for (std::size_t j = 0; j < static_cast<std::size_t>(kJamBoxes.count); ++j) {
        const Control& box = control(kJamBoxes.element(j));
        const auto inCell = [&](const PhoneCell& cell) {
            return cell.windowLeft == box.left && cell.windowTop == box.top &&
                   pixels(cell.rect) == places.at(box.name);
        };
        EXPECT_EQ(std::count_if(phone.cells.begin(), phone.cells.end(), inCell), 1) << box.name;
    }
}

} // namespace
