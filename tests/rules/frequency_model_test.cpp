// Hundreds of random loops and channels, each typed as a designer would write it, against an exact
// model of the loop in whole hertz: what "N from frequency" shows, which of its N it lets the user
// take, and what the N taken leaves on the window.
#include "core/jam_settings.h"
#include "rules/frequency_dialog.h"
#include "rules/window_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace corvell;
using namespace corvell::rules;

namespace {

std::int64_t magnitude(std::int64_t v) {
    return v < 0 ? -v : v;
}

// A whole number of hertz in units of `scale` hertz, as exact decimal text: 145500000 in MHz is
// "145.5".
std::string decimalIn(std::int64_t hz, std::int64_t scale) {
    const std::size_t places = std::to_string(scale).size() - 1;
    std::string fraction = std::to_string(magnitude(hz) % scale);
    fraction = std::string(places - std::min(places, fraction.size()), '0') + fraction;
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return (hz < 0 ? "-" : "") + std::to_string(magnitude(hz) / scale) +
           (fraction.empty() ? "" : "." + fraction);
}

// In the largest unit that leaves a whole part: "110.7 MHz", "5 kHz", "0 Hz".
std::string withUnit(std::int64_t hz) {
    const std::pair<std::int64_t, const char*> units[] = {
        {1'000'000'000, "GHz"}, {1'000'000, "MHz"}, {1000, "kHz"}, {1, "Hz"}};
    for (const auto& [scale, unit] : units) {
        if (magnitude(hz) >= scale || scale == 1) {
            return decimalIn(hz, scale) + ' ' + unit;
        }
    }
    return {};
}

// Parts per million of `channel` to three decimals, the last rounded half away from zero.
std::string ppm(std::int64_t error, std::int64_t channel) {
    const std::int64_t thousandths = (magnitude(error) * 2'000'000'000 + channel) / (2 * channel);
    return decimalIn(error < 0 ? -thousandths : thousandths, 1000);
}

// Whether `mode` takes every one of ns.
bool takesAll(const ModeRow& mode, std::initializer_list<std::int64_t> ns) {
    return std::all_of(ns.begin(), ns.end(),
                       [&mode](std::int64_t n) { return n >= 1 && n <= mode.largestN; });
}

// "modes 2, 4 and 8 take WHAT", "mode 8 takes WHAT", "no mode takes WHAT".
std::string modesTaking(std::initializer_list<std::int64_t> ns, const std::string& what) {
    std::vector<std::string> modes;
    for (const ModeRow& row : kModeRows) {
        if (takesAll(row, ns)) {
            modes.push_back(std::to_string(row.mode));
        }
    }
    if (modes.empty()) {
        return "no mode takes " + what;
    }
    std::string list = modes.back();
    for (std::size_t i = modes.size() - 1; i-- > 0;) {
        list = modes[i] + (i + 2 == modes.size() ? " and " : ", ") + list;
    }
    return (modes.size() > 1 ? "modes " : "mode ") + list +
           (modes.size() > 1 ? " take " : " takes ") + what;
}

// The largest mode that takes n, which Use N in mode offers; 0 for none.
Mode largestTaking(std::int64_t n) {
    Mode largest = 0;
    for (const ModeRow& row : kModeRows) {
        largest = takesAll(row, {n}) ? std::max(largest, row.mode) : largest;
    }
    return largest;
}

struct Case {
    Mode mode = 2;
    std::int64_t ref = 0;
    std::int64_t p = 1;
    std::int64_t offset = 0;
    std::int64_t channel = 0;
    std::int64_t pick = 0; // the neighbour the user takes when no whole N fits
    std::array<std::string, kFrequencyFields> fields;
};

// Loops and channels as a designer would type them, in a random unit; a channel at or below zero
// is drawn again.
Case randomCase(std::mt19937_64& random) {
    const std::int64_t references[] = {5000, 6250, 10000, 12500, 25000, 50000, 100000, 1000, 8333};
    const std::int64_t prescalers[] = {1, 1, 1, 2, 4, 10, 64};
    const std::int64_t offsets[] = {0, 0, 10'700'000, -10'700'000, 455'000, -455'000, 21'400'000};
    const std::pair<const char*, std::int64_t> units[] = {
        {"", 1}, {"k", 1000}, {"M", 1'000'000}, {"kHz", 1000}, {"MHz", 1'000'000}, {"Hz", 1}};
    const auto choose = [&random](const auto& list) { return list[random() % std::size(list)]; };
    Case c;
    do {
        c.mode = choose(kModeRows).mode;
        c.ref = choose(references);
        c.p = choose(prescalers);
        c.offset = choose(offsets);
        const std::int64_t step = c.p * c.ref;
        const auto n0 = 1 + static_cast<std::int64_t>(random() % 17000);
        const auto delta = random() % 3 == 0 ? static_cast<std::int64_t>(random() % step) : 0;
        c.channel = step * n0 - c.offset + delta;
        c.pick = (c.channel + c.offset) / step + static_cast<std::int64_t>(random() % 2);
    } while (c.channel <= 0);
    const auto [unit, scale] = choose(units);
    c.fields = {decimalIn(c.channel, scale) + unit, decimalIn(c.ref, 1000) + "k",
                std::to_string(c.p), decimalIn(c.offset, 1'000'000) + "M"};
    return c;
}

// What the dialog should show for the case with `onScreen` the N on the window, as
// "VCO|N|achieved|error|lower|upper|result|channel of N|Use N in mode's caption", the button that
// takes the N the user wants, that N and its mode, and whether the dialog lets them take it. When
// the window's mode cannot take a whole N, the user takes it in the mode Use N in mode offers.
enum class Button { UseN, UseNInMode, UseLower, UseUpper };

struct Expected {
    std::string shown;
    Button button = Button::UseN;
    std::int64_t n = 0;
    Mode mode = 0;
    bool usable = false;
};

Expected model(const Case& c, std::optional<int> onScreen) {
    const std::int64_t step = c.p * c.ref;
    const std::int64_t vco = c.channel + c.offset;
    const std::int64_t below = vco / step;
    const bool whole = vco % step == 0;
    const int largest = findMode(c.mode)->largestN;
    const auto takes = [largest](std::int64_t n) { return n >= 1 && n <= largest; };
    const auto neighbour = [&](std::int64_t n) {
        const std::int64_t achieved = step * n - c.offset;
        return "N " + std::to_string(n) + ": " + withUnit(achieved) + ", error " +
               withUnit(achieved - c.channel) + " (" + ppm(achieved - c.channel, c.channel) +
               " ppm)";
    };
    const std::string limit =
        "mode " + std::to_string(c.mode) + " takes N up to " + std::to_string(largest);
    const auto whyNot = [&limit](std::int64_t n) {
        return "N " + std::to_string(n) + ": " +
               (n < 1 ? std::string("the counter divides by 1 at least") : limit);
    };
    const std::string noWholeN = "No whole N gives " + withUnit(c.channel);
    std::string result;
    Mode otherMode = 0;
    if (!whole && takes(below) && takes(below + 1)) {
        result = noWholeN + ": use the N below or above";
    } else if (!whole && takes(below)) {
        result = noWholeN + ": use the N below (" + whyNot(below + 1) + ")";
    } else if (!whole && takes(below + 1)) {
        result = noWholeN + ": use the N above (" + whyNot(below) + ")";
    } else if (!whole) {
        result = noWholeN + ", and " + limit + ": " +
                 modesTaking({below, below + 1},
                             "N " + std::to_string(below) + " and " + std::to_string(below + 1));
    } else if (takes(below)) {
        result = "N " + std::to_string(below) + " gives " + withUnit(c.channel) + " exactly";
    } else {
        result = whyNot(below) + "; " + modesTaking({below}, "N " + std::to_string(below));
        otherMode = largestTaking(below);
    }
    std::string channelOfN = "No N on screen";
    if (onScreen) {
        const std::int64_t onScreenVco = *onScreen * step;
        const std::int64_t onScreenChannel = onScreenVco - c.offset;
        channelOfN = "N " + std::to_string(*onScreen) + " on screen gives " +
                     (onScreenChannel > 0
                          ? withUnit(onScreenChannel) + " (VCO " + withUnit(onScreenVco) + ")"
                          : "the VCO " + withUnit(onScreenVco) + ", no channel with this offset");
    }
    const std::string shown =
        withUnit(vco) + '|' +
        (whole ? std::to_string(below)
               : "between " + std::to_string(below) + " and " + std::to_string(below + 1)) +
        '|' + (whole ? withUnit(c.channel) : "") + '|' + (whole ? "0 Hz (0 ppm)" : "") + '|' +
        (whole ? "" : neighbour(below)) + '|' + (whole ? "" : neighbour(below + 1)) + '|' + result +
        '|' + channelOfN + '|' +
        (otherMode != 0 ? "Use N in mode " + std::to_string(otherMode) : "");
    const std::int64_t n = whole ? below : c.pick;
    if (otherMode != 0) {
        return {shown, Button::UseNInMode, n, otherMode, true};
    }
    const Button button = whole ? Button::UseN : n == below ? Button::UseLower : Button::UseUpper;
    // A neighbour the window's mode cannot take is offered in the largest mode that can when the
    // window's mode takes neither.
    if (!whole && !takes(below) && !takes(below + 1)) {
        const Mode mode = largestTaking(n);
        return {shown, button, n, mode, mode != 0};
    }
    return {shown, button, n, c.mode, takes(n)};
}

std::string shown(const FrequencyDialogView& v) {
    return v.vco + '|' + v.n + '|' + v.achieved + '|' + v.error + '|' + v.lower.text + '|' +
           v.upper.text + '|' + v.result + '|' + v.channelOfN + '|' + v.useNInMode;
}

std::optional<int> nOnScreen(const WindowRules& window) {
    const auto wiring = window.wiringOnScreen();
    return wiring ? std::optional<int>(wiring->n) : std::nullopt;
}

std::optional<NInMode> press(FrequencyDialog& dialog, Button button) {
    switch (button) {
    case Button::UseN:
        return dialog.useN();
    case Button::UseNInMode:
        return dialog.useNInMode();
    case Button::UseLower:
        return dialog.useLower();
    case Button::UseUpper:
        break;
    }
    return dialog.useUpper();
}

// The user picks the mode on the window, opens the dialog, types the four fields and takes the N
// the case asks for (Use N, Use N in mode, Use lower N or Use upper N) where the dialog lets them,
// else cancels. An N taken in another mode leaves the window as clicking that mode's option and
// then typing N would, which a second window does beside it.
TEST(FrequencyModel, RandomLoopsAndChannelsFollowAnExactModel) {
    std::mt19937_64 random(20261216);
    WindowRules window;
    window.startUp();
    WindowRules typed;
    typed.startUp();
    FrequencyDialog dialog;
    std::array<int, 4> pressed{}; // how often each button was tried
    for (int round = 0; round < 300; ++round) {
        const Case c = randomCase(random);
        std::string at = "round " + std::to_string(round) + ": mode " + std::to_string(c.mode);
        for (const std::string& field : c.fields) {
            at += ' ' + field;
        }
        window.optionClicked(c.mode); // may cut the last N back, with its message
        typed.optionClicked(c.mode);
        const std::optional<int> before = nOnScreen(window);
        const std::string entryBefore = window.entry();
        dialog.open(c.mode, before);
        for (std::size_t i = 0; i < kFrequencyFields; ++i) {
            dialog.edited(static_cast<FrequencyField>(i), c.fields[i]);
        }
        const Expected expected = model(c, before);
        ASSERT_EQ(shown(dialog.view()), expected.shown) << at;
        const std::optional<NInMode> taken = press(dialog, expected.button);
        ++pressed.at(static_cast<std::size_t>(expected.button));
        ASSERT_EQ(taken.has_value(), expected.usable) << at;
        if (!taken) {
            dialog.cancel();
            EXPECT_EQ(window.entry(), entryBefore) << at;
            EXPECT_EQ(nOnScreen(window), before) << at;
            continue;
        }
        ASSERT_EQ(*taken, (NInMode{static_cast<int>(expected.n), expected.mode})) << at;
        typed.optionClicked(expected.mode);
        typed.entryEdited(std::to_string(expected.n));
        const Effects effects = window.nChosen(taken->n, taken->mode);
        EXPECT_EQ(window.view(), typed.view()) << at;
        for (const Effect& e : effects) {
            EXPECT_NE(e.kind, EffectKind::Message) << at;
        }
        ASSERT_FALSE(effects.empty());
        EXPECT_EQ(effects.back().kind, EffectKind::FocusEntry) << at;
        EXPECT_EQ(window.entry(), std::to_string(expected.n)) << at;
        const auto wiring = window.wiringOnScreen();
        ASSERT_TRUE(wiring) << at;
        EXPECT_EQ(wiring->n, expected.n) << at;
        EXPECT_EQ(wiring->mode, expected.mode) << at;
        EXPECT_EQ(wiring->settings,
                  ComputeJamSettings(std::to_string(expected.n),
                                     kCodeOf(findMode(expected.mode)->k), expected.mode)
                      .settings)
            << at;
        EXPECT_FALSE(window.view().marked) << at;
    }
    // The random cases reach every button.
    for (std::size_t b = 0; b < pressed.size(); ++b) {
        EXPECT_GT(pressed.at(b), 0) << "button " << b;
    }
}

} // namespace
