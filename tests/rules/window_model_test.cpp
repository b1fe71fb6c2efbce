// The window's rules against a model of what the user should see, worked out from the arithmetic
// alone: random runs of typing, backspaces, mode clicks and clicks on the K boxes, checked step
// by step.
#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "rules/window_rules.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace corvell;
using namespace corvell::rules;

namespace {

// Messages as "title|text", the way the user reads a box.
std::string boxText(std::string_view title, std::string_view text) {
    return std::string(title) + '|' + std::string(text);
}

// Preset, remainder, section digits D1..D5 and jam levels J1..J16: "500 0 00500 0000...".
std::string outputsText(const std::string& preset, const std::string& remainder,
                        const std::string& digits, const std::string& jams) {
    return preset + ' ' + remainder + ' ' + digits + ' ' + jams;
}

// What the user should see: an entry text, the mode and the K levels go in; messages and
// results come out. The entry holds five characters; a key calculates whether or not it changed
// the text.
struct WindowModel {
    std::string entry = "1000";
    Mode mode = 2;
    std::array<bool, 3> k{true, true, true};
    std::string outputs;
    std::vector<std::string> messages;

    void show(CalcOutcome outcome) {
        const RefusalMessage m = refusalMessage(outcome);
        messages.push_back(boxText(m.title, m.text));
    }
    [[nodiscard]] KCode kCode() const { return kCodeOf({k[0], k[1], k[2]}); }

    // NOLINTNEXTLINE(misc-no-recursion): an overflow is cut back once or twice
    void calculate() {
        const CalcResult r = ComputeJamSettings(entry, kCode(), mode);
        if (r.outcome == CalcOutcome::Settings) {
            outputs = settingsText(r.settings);
            return;
        }
        show(r.outcome);
        if (cutBackValue(r.outcome) != 0) {
            entry = std::to_string(cutBackValue(r.outcome));
            calculate();
        }
    }
    void selectMode(Mode m) {
        mode = m;
        const KLevels levels = findMode(m)->k;
        k = {levels.ka != 0, levels.kb != 0, levels.kc != 0};
        calculate();
    }
    // A click that toggles box i or, a right click, leaves it as it was.
    void changeK(std::size_t i, bool toggles) {
        k.at(i) = k.at(i) != toggles;
        if (!isValidKCode(kCode())) {
            show(CalcOutcome::ModeError);
            k.at(i) = true;
            return;
        }
        const Mode newMode = *modeOfKCode(kCode());
        if (newMode != mode) {
            selectMode(newMode);
        }
        calculate();
    }
    void type(char c) {
        if (entry.size() < 5) {
            entry += c;
        }
        calculate();
    }
    void backspace() {
        if (!entry.empty()) {
            entry.pop_back();
        }
        calculate();
    }

    static std::string settingsText(const JamSettings& s) {
        std::string digits;
        std::string jams;
        for (const int d : s.digits) {
            digits += std::to_string(d);
        }
        for (const int j : s.jams) {
            jams += std::to_string(j);
        }
        return outputsText(std::to_string(s.preset), std::to_string(s.remainder), digits, jams);
    }
};

// The window's rules driven as the window drives them, with the boxes their messages raise.
struct Window {
    WindowRules rules;
    std::vector<std::string> messages;

    void take(const Effects& effects) {
        for (const Effect& e : effects) {
            if (e.kind == EffectKind::Message) {
                messages.push_back(boxText(e.message.title, e.message.text));
            }
        }
    }
    // A key pressed and released in the entry, with the edit it made in between, if any (the
    // entry takes no sixth character, and a Backspace in an empty entry changes nothing).
    void key(int code, const std::string& edited) {
        take(rules.keyPressed(code));
        if (edited != rules.entry()) {
            take(rules.entryEdited(edited));
        }
        take(rules.keyReleased(code, false));
    }
    void type(char c) {
        const std::string& text = rules.entry();
        key(static_cast<unsigned char>(c), text.size() < 5 ? text + c : text);
    }
    void backspace() {
        constexpr int kBackspace = 8; // a key code of its own: no typed character has it
        const std::string& text = rules.entry();
        key(kBackspace, text.empty() ? text : text.substr(0, text.size() - 1));
    }
    // A mouse release on K box i, which a left click or a Space has toggled by then.
    void releaseK(std::size_t i, bool toggled) {
        const bool high = rules.view().k.at(i);
        take(rules.kBoxReleased(static_cast<int>(i), toggled ? !high : high));
    }

    [[nodiscard]] std::string outputs() const {
        const View& v = rules.view();
        std::string digits;
        std::string jams;
        for (const std::string& d : v.digits) {
            digits += d;
        }
        for (const bool j : v.jams) {
            jams += j ? '1' : '0';
        }
        return outputsText(v.preset, v.remainder, digits, jams);
    }
    [[nodiscard]] std::string kLevels() const {
        std::string out;
        for (std::size_t i = 0; i < 3; ++i) {
            out += (rules.view().k.at(i) ? "1" : "0") + rules.view().kLabels.at(i) + ' ';
        }
        return out;
    }
};

std::string kLevelsOf(const WindowModel& model) {
    std::string out;
    for (const bool high : model.k) {
        out += high ? "11 " : "00 ";
    }
    return out;
}

// Random runs, each step checked: the messages so far, the entry, the mode, the K levels and
// their labels, and the outputs.
TEST(WindowModel, RandomActionsFollowTheModel) {
    constexpr std::uint32_t kSeed = 1215;
    std::mt19937 random(kSeed);
    const std::string keys = "0123456789012345678901234567890123456789.x";
    Window window;
    window.take(window.rules.startUp());
    WindowModel model;
    model.calculate();
    for (int step = 0; step < 4000; ++step) {
        const auto action = random() % 10;
        const std::size_t box = random() % 3;
        std::string did;
        if (action < 5) {
            const char c = keys[random() % keys.size()];
            window.type(c);
            model.type(c);
            did = std::string("type ") + c;
        } else if (action == 5) {
            window.backspace();
            model.backspace();
            did = "backspace";
        } else if (action == 6) {
            const Mode mode = kModeRows[random() % kModeRows.size()].mode;
            window.take(window.rules.optionClicked(mode));
            model.selectMode(mode);
            did = "click mode " + std::to_string(mode);
        } else {
            // A left click or a Space toggles the box, a right click leaves it as it was.
            const bool toggles = action != 8;
            window.releaseK(box, toggles);
            model.changeK(box, toggles);
            did = (toggles ? "click K" : "right-click K") + std::to_string(box + 1);
        }
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", step " + std::to_string(step) + ": " +
                     did);
        ASSERT_EQ(window.messages, model.messages);
        ASSERT_EQ(window.rules.entry(), model.entry);
        ASSERT_EQ(window.rules.view().modo, model.mode);
        ASSERT_EQ(window.rules.view().mode1, std::to_string(model.mode));
        ASSERT_EQ(window.kLevels(), kLevelsOf(model));
        ASSERT_EQ(window.outputs(), model.outputs);
    }
    EXPECT_GT(window.messages.size(), 100U); // the run went through refusals too
}

} // namespace
