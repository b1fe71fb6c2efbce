// The window's rules on their own: action sequences and the effects they must give, as a view
// would carry them out.
#include "core/jam_settings.h"
#include "rules/accessible_names.h"
#include "rules/layout.h"
#include "rules/window_rules.h"
#include "tests/support/marked_translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

using namespace corvell;
using namespace corvell::rules;

namespace {

// One action, written as a user would describe it: "option 10", "k 0 off", "press 48",
// "release 48", "repeat 48" (an auto-repeated release), "edit 123", "edit" (emptied), "set 0"
// (text set from code), "blur", "choose 8479" (an N from the frequency dialog, in the window's
// mode), "choose 10784 8" (the same in mode 8).
Effects act(WindowRules& rules, const std::string& action) {
    std::istringstream words(action);
    std::string verb;
    std::string arg;
    std::string level;
    words >> verb >> arg >> level;
    if (verb == "option") {
        return rules.optionClicked(static_cast<Mode>(std::stoi(arg)));
    }
    if (verb == "k") {
        return rules.kBoxReleased(std::stoi(arg), level == "on");
    }
    if (verb == "press") {
        return rules.keyPressed(std::stoi(arg));
    }
    if (verb == "release" || verb == "repeat") {
        return rules.keyReleased(std::stoi(arg), verb == "repeat");
    }
    if (verb == "edit") {
        return rules.entryEdited(arg);
    }
    if (verb == "set") {
        rules.entrySet(arg);
        return {};
    }
    if (verb == "blur") {
        return rules.entryLostFocus();
    }
    if (verb == "choose") {
        return rules.nChosen(std::stoi(arg), level.empty() ? rules.view().modo
                                                           : static_cast<Mode>(std::stoi(level)));
    }
    ADD_FAILURE() << "unknown action " << action;
    return {};
}

// The refusal whose words a message carries, by name ("?" for words no refusal has).
std::string refusalOf(const Message& message) {
    static constexpr std::pair<CalcOutcome, const char*> kOutcomes[] = {
        {CalcOutcome::ModeError, "ModeError"},
        {CalcOutcome::NoDivisor, "NoDivisor"},
        {CalcOutcome::Over15999, "Over15999"},
        {CalcOutcome::Over9999, "Over9999"},
    };
    for (const auto& [outcome, name] : kOutcomes) {
        const RefusalMessage words = refusalMessage(outcome);
        if (message == Message{std::string(words.title), std::string(words.text), true}) {
            return name;
        }
    }
    return "?";
}

// The effects a user notices, in order: messages by the refusal they word, "=TEXT" for a new
// entry text, "focus"; redraws are left out.
std::string noticed(const Effects& effects) {
    std::string out;
    for (const Effect& e : effects) {
        std::string word;
        switch (e.kind) {
        case EffectKind::Redraw:
            continue;
        case EffectKind::Message:
            word = refusalOf(e.message);
            break;
        case EffectKind::SetEntry:
            word = "=" + e.text;
            break;
        case EffectKind::FocusEntry:
            word = "focus";
            break;
        }
        out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

// Starts the window and takes the actions in order; the effects of the last one.
Effects actAfterStartUp(WindowRules& rules, const std::vector<std::string>& actions) {
    rules.startUp();
    Effects last;
    for (const std::string& action : actions) {
        last = act(rules, action);
    }
    return last;
}

// A case's name as GoogleTest takes it: letters and digits, the rest underscores.
template <class Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

struct Sequence {
    const char* name;
    std::vector<std::string> actions;
    const char* lastEffects; // what the last action gives
    const char* entry;       // the entry afterwards
    const char* preset;      // the preset shown afterwards
    const char* kLevels;     // Ka Kb Kc boxes afterwards
};

const Sequence kSequences[] = {
    {"a key calculates on its release", {"press 49", "edit 1", "release 49"}, "", "1", "0", "111"},
    {"a change waits for its key", {"press 48", "edit 0"}, "", "0", "500", "111"},
    {"a refused key asks on its release",
     {"press 48", "edit 0", "release 48"},
     "NoDivisor",
     "0",
     "500",
     "111"},
    {"an auto-repeat release counts not",
     {"press 48", "edit 0", "repeat 48"},
     "",
     "0",
     "500",
     "111"},
    {"a key that changes nothing still calculates",
     {"set 0", "press 13", "release 13"},
     "NoDivisor",
     "0",
     "500",
     "111"},
    {"a release of a key pressed elsewhere counts not",
     {"set 0", "release 13"},
     "",
     "0",
     "500",
     "111"},
    {"losing the focus calculates a waiting change",
     {"press 48", "edit 0", "blur"},
     "NoDivisor",
     "0",
     "500",
     "111"},
    {"a message forgets the keys held",
     {"press 17", "press 86", "edit 0", "release 86", "release 17"},
     "",
     "0",
     "500",
     "111"},
    {"losing the focus forgets the keys held",
     {"set 0", "press 13", "blur", "release 13"},
     "",
     "0",
     "500",
     "111"},
    {"a change with no key calculates at once", {"edit 8479"}, "", "8479", "4239", "111"},
    {"an N chosen outside the entry is typed and calculated once",
     {"option 10", "press 48", "choose 8479"},
     "=8479 focus",
     "8479",
     "847",
     "110"},
    {"an emptied entry asks for the divisor", {"edit"}, "NoDivisor", "", "500", "111"},
    {"mode 2 cuts back once", {"edit 20000"}, "Over15999 =15999 focus", "15999", "7999", "111"},
    {"mode 10 cuts back twice",
     {"option 10", "edit 20000"},
     "Over15999 =15999 Over9999 =9999 focus focus",
     "9999",
     "999",
     "110"},
    {"a mode click cuts back",
     {"set 12000", "option 5"},
     "Over9999 =9999 focus",
     "9999",
     "1999",
     "101"},
    {"a long paste is calculated whole",
     {"edit 123456"},
     "Over15999 =15999 focus",
     "15999",
     "7999",
     "111"},
    {"a long paste that is no number", {"edit 12ab56x"}, "NoDivisor", "1000", "500", "111"},
    {"a long paste of leading zeros", {"edit 000000001234"}, "=1234", "1234", "617", "111"},
    {"unchecking Ka in mode 10 is refused",
     {"option 10", "k 0 off"},
     "ModeError focus",
     "1000",
     "100",
     "110"},
    {"checking Kc in mode 10 gives mode 2", {"option 10", "k 2 on"}, "focus", "1000", "500", "111"},
    {"checking Ka in mode 8 gives mode 5", {"option 8", "k 0 on"}, "focus", "1000", "200", "101"},
    {"a release that changes no box recalculates",
     {"set 0", "k 1 on"},
     "NoDivisor focus",
     "0",
     "500",
     "111"},
    {"a K change that moves the option calculates twice",
     {"set 0", "k 0 off"},
     "NoDivisor NoDivisor focus",
     "0",
     "500",
     "011"},
};

void PrintTo(const Sequence& s, std::ostream* out) {
    *out << s.name;
}

class ActionSequences : public testing::TestWithParam<Sequence> {};

TEST_P(ActionSequences, GiveTheirEffects) {
    const Sequence& s = GetParam();
    WindowRules rules;
    const Effects last = actAfterStartUp(rules, s.actions);
    EXPECT_EQ(noticed(last), s.lastEffects);
    EXPECT_EQ(rules.entry(), s.entry);
    EXPECT_EQ(rules.view().preset, s.preset);
    std::string k;
    for (const bool high : rules.view().k) {
        k += high ? '1' : '0';
    }
    EXPECT_EQ(k, s.kLevels);
    // A mouse action on a K box always ends with the boxes, the labels and the mode in step.
    EXPECT_EQ(modeOfKCode(kCodeOf({rules.view().k[0], rules.view().k[1], rules.view().k[2]})),
              rules.view().modo);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rules.view().kLabels[i], rules.view().k[i] ? "1" : "0");
    }
}

INSTANTIATE_TEST_SUITE_P(WindowRules, ActionSequences, testing::ValuesIn(kSequences),
                         caseName<Sequence>);

TEST(WindowRules, StartUpShowsATenfoldOfMode2) {
    WindowRules rules;
    EXPECT_EQ(rules.entry(), "100"); // as the layout draws the entry
    const Effects effects = rules.startUp();
    EXPECT_EQ(noticed(effects), "=1000");
    ASSERT_EQ(effects.back().kind, EffectKind::Redraw);
    const View& v = effects.back().view;
    EXPECT_EQ(v, rules.view());
    EXPECT_EQ(v.modo, 2);
    EXPECT_EQ(v.mode1, "2");
    EXPECT_EQ(v.mode5, "8");
    EXPECT_EQ(v.preset, "500");
    EXPECT_EQ(v.remainder, "0");
    EXPECT_EQ(v.digits, (std::array<std::string, 5>{"0", "0", "0", "5", "0"}));
    std::array<bool, kJamInputs> high{};
    high[12] = high[14] = true; // J13 and J15
    EXPECT_EQ(v.jams, high);
}

// J1 to J4 go down the first-section column from the LSB row, then down the fifth's.
TEST(WindowRules, SharedJamsStandInTheirSectionsColumns) {
    const Place first{layout::kSectionLeft[0], 0};
    const Place fifth{layout::kSectionLeft[4], 0};
    const std::array<std::pair<Mode, std::array<Place, 4>>, 5> expected{{
        {2, {{{first.left, 960}, {fifth.left, 960}, {fifth.left, 1320}, {fifth.left, 1680}}}},
        {4, {{{first.left, 960}, {first.left, 1320}, {fifth.left, 960}, {fifth.left, 1320}}}},
        {5, {{{first.left, 960}, {first.left, 1320}, {first.left, 1680}, {fifth.left, 960}}}},
        {8, {{{first.left, 960}, {first.left, 1320}, {first.left, 1680}, {fifth.left, 960}}}},
        {10, {{{first.left, 960}, {first.left, 1320}, {first.left, 1680}, {first.left, 2040}}}},
    }};
    WindowRules rules;
    rules.startUp();
    for (const auto& [mode, places] : expected) {
        rules.optionClicked(mode);
        EXPECT_EQ(rules.view().sharedJams, places) << "mode " << mode;
    }
}

// Before the refusal's box the K label shows the click; after it, the undone level.
TEST(WindowRules, ARefusedKClickIsShownThenUndone) {
    WindowRules rules;
    rules.startUp();
    rules.optionClicked(10);
    const Effects effects = rules.kBoxReleased(0, false);
    ASSERT_EQ(effects.size(), 4U);
    EXPECT_EQ(effects[0].kind, EffectKind::Redraw);
    EXPECT_EQ(effects[0].view.kLabels[0], "0");
    EXPECT_FALSE(effects[0].view.k[0]);
    EXPECT_EQ(effects[1].kind, EffectKind::Message);
    EXPECT_EQ(effects[2].view.kLabels[0], "1");
    EXPECT_TRUE(effects[2].view.k[0]);
    EXPECT_EQ(effects[3].kind, EffectKind::FocusEntry);
}

// The wiring to copy is there only while the outputs are those of the entry's N.
TEST(WindowRules, TheWiringOnScreenFollowsTheEntry) {
    WindowRules rules;
    EXPECT_FALSE(rules.wiringOnScreen());
    rules.startUp();
    ASSERT_TRUE(rules.wiringOnScreen());
    EXPECT_EQ(rules.wiringOnScreen()->n, 1000);
    rules.keyPressed(50);
    rules.entryEdited("12");
    EXPECT_FALSE(rules.wiringOnScreen());
    rules.keyReleased(50, false);
    ASSERT_TRUE(rules.wiringOnScreen());
    EXPECT_EQ(rules.wiringOnScreen()->n, 12);
    rules.entryEdited("0");
    EXPECT_FALSE(rules.wiringOnScreen());
    rules.optionClicked(10);
    rules.entryEdited("00077");
    ASSERT_TRUE(rules.wiringOnScreen());
    EXPECT_EQ(rules.wiringOnScreen()->n, 77);
    EXPECT_EQ(rules.wiringOnScreen()->mode, 10);
    EXPECT_EQ(rules.wiringOnScreen()->settings.remainder, 7);
}

// The outputs after a sequence, as "-" while they are the entry's wiring, else "N in MODE", the
// wiring they still show.
std::string marking(const View& v) {
    return v.marked ? std::to_string(v.marked->n) + " in " + std::to_string(v.marked->mode) : "-";
}

struct Marking {
    const char* name;
    std::vector<std::string> actions;
    const char* marked;
};

const Marking kMarkings[] = {
    {"the start-up's wiring is the entry's", {}, "-"},
    {"no divisor marks them", {"edit x"}, "1000 in 2"},
    {"an emptied entry marks them", {"edit"}, "1000 in 2"},
    {"a refused key marks them on its release", {"press 48", "edit 0", "release 48"}, "1000 in 2"},
    {"a change waiting for its key leaves them as they were", {"press 48", "edit 0"}, "-"},
    {"a waiting change refused on losing the focus", {"press 48", "edit 0", "blur"}, "1000 in 2"},
    {"a long paste that is no number never reaches the entry", {"edit 12ab56x"}, "-"},
    {"a mode click with no divisor keeps the old mode's wiring",
     {"edit x", "option 10"},
     "1000 in 2"},
    {"a K click that selects a mode with no divisor", {"edit x", "k 2 off"}, "1000 in 2"},
    {"a refused K click leaves the entry's wiring unmarked", {"option 10", "k 0 off"}, "-"},
    {"a refused K click after a refusal keeps them marked",
     {"option 10", "edit x", "k 0 off"},
     "1000 in 10"},
    {"an overflow cut back is the entry's", {"option 10", "edit 20000"}, "-"},
    {"the next accepted N brings them back", {"edit x", "option 10", "edit 8479"}, "-"},
    {"a key that brings back a divisor", {"edit x", "press 49", "edit 1", "release 49"}, "-"},
    {"an N chosen in the dialog", {"edit x", "choose 8479"}, "-"},
    {"an N chosen for another mode", {"edit x", "choose 10784 8"}, "-"},
    {"a refusal after an N chosen for another mode", {"choose 10784 8", "edit"}, "10784 in 8"},
};

void PrintTo(const Marking& m, std::ostream* out) {
    *out << m.name;
}

class MarkedOutputs : public testing::TestWithParam<Marking> {};

// Marked exactly while Copy wiring has nothing to copy, but for a change that waits for its key.
TEST_P(MarkedOutputs, FollowWhetherTheyAreTheEntrysWiring) {
    const Marking& m = GetParam();
    WindowRules rules;
    const Effects last = actAfterStartUp(rules, m.actions);
    EXPECT_EQ(marking(rules.view()), m.marked) << "entry " << rules.entry();
    const bool waits = !m.actions.empty() && m.actions.back() == "edit 0";
    EXPECT_EQ(rules.view().marked.has_value(), !waits && !rules.wiringOnScreen());
    // The view the last redraw carries is the one the rules keep.
    const auto redraw = std::find_if(last.rbegin(), last.rend(),
                                     [](const Effect& e) { return e.kind == EffectKind::Redraw; });
    if (redraw != last.rend()) {
        EXPECT_EQ(marking(redraw->view), m.marked);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowRules, MarkedOutputs, testing::ValuesIn(kMarkings),
                         caseName<Marking>);

// While an overflow's box is up the entry holds the N it refused, so the outputs are marked; the
// N it is cut back to brings the normal look back.
TEST(WindowRules, AnOverflowsBoxShowsTheOutputsMarked) {
    WindowRules rules;
    rules.startUp();
    const Effects effects = rules.entryEdited("20000");
    ASSERT_GE(effects.size(), 2U);
    ASSERT_EQ(effects[0].kind, EffectKind::Redraw);
    EXPECT_EQ(marking(effects[0].view), "1000 in 2");
    EXPECT_EQ(effects[1].kind, EffectKind::Message);
    EXPECT_EQ(marking(rules.view()), "-");
    EXPECT_EQ(rules.view().preset, "7999");
}

// Choosing an N for another mode leaves the window as clicking that mode's option and then typing
// N there would.
TEST(WindowRules, AnNChosenForAnotherModeIsAsClickingItThenTypingN) {
    for (const char* before : {"1000", "x", "12000"}) {
        WindowRules chosen;
        chosen.startUp();
        chosen.entryEdited(before);
        const Effects effects = chosen.nChosen(10784, 8);
        WindowRules typed;
        typed.startUp();
        typed.entryEdited(before);
        typed.optionClicked(8);
        typed.entryEdited("10784");
        EXPECT_EQ(chosen.view(), typed.view()) << "after " << before;
        EXPECT_EQ(chosen.entry(), "10784");
        EXPECT_EQ(noticed(effects), "=10784 focus") << "after " << before;
        ASSERT_TRUE(chosen.wiringOnScreen());
        EXPECT_EQ(chosen.wiringOnScreen()->mode, 8);
    }
}

// The names the last redraw of `effects` gives a screen reader, the names a view shows.
std::vector<ReadOutName> readOutOf(const Effects& effects) {
    const auto redraw = std::find_if(effects.rbegin(), effects.rend(),
                                     [](const Effect& e) { return e.kind == EffectKind::Redraw; });
    if (redraw == effects.rend()) {
        ADD_FAILURE() << "no redraw among " << effects.size() << " effects";
        return {};
    }
    return redraw->readOut;
}

// A screen reader hears whose wiring marked outputs show; the mode and the K levels, which are
// the window's own, are read as ever. The redraw carries the names to the view.
TEST(WindowRules, MarkedOutputsAreReadWithWhoseWiringTheyAre) {
    WindowRules rules;
    EXPECT_EQ(readOutOf(rules.startUp()).front().name, "Preset value: 500");
    rules.entryEdited("x");
    const std::vector<ReadOutName> names = readOutOf(rules.optionClicked(10));
    const std::string note =
        ", the wiring of N 1000 in mode 2, the last N calculated, not of the entry";
    const std::span<const std::string> outputs = layout::wiringOutputs();
    std::size_t marked = 0;
    for (const ReadOutName& name : names) {
        const bool output =
            std::find(outputs.begin(), outputs.end(), name.control) != outputs.end();
        const bool noted = name.name.ends_with(note);
        EXPECT_EQ(noted, output) << name.control << ": " << name.name;
        marked += noted ? 1 : 0;
    }
    EXPECT_EQ(marked, outputs.size());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front().name, "Preset value: 500" + note);
    EXPECT_EQ(names, readOutNames(rules.view()));
    for (const ReadOutName& name : readOutOf(rules.entryEdited("8479"))) {
        EXPECT_EQ(name.name.find("not of the entry"), std::string::npos) << name.name;
    }
}

// In another language a screen reader hears each name whole: what the output is, its value, and
// whose wiring marked outputs show, with the sections' places in that language too.
TEST(WindowRules, ReadOutNamesAreSaidInTheUsersLanguage) {
    const MarkedTranslation translation;
    WindowRules rules;
    rules.startUp();
    const Effects current = rules.entryEdited("8479");
    rules.entryEdited("x");
    const Effects marked = rules.optionClicked(10);
    for (const Effects& effects : {current, marked}) {
        const std::vector<ReadOutName> names = readOutOf(effects);
        ASSERT_FALSE(names.empty());
        for (const ReadOutName& name : names) {
            EXPECT_TRUE(saidWhole(name.name)) << name.control;
        }
    }
    EXPECT_NE(readOutOf(marked).front().name.find("the last N calculated"), std::string::npos);
}

struct Wording {
    const char* name;
    std::vector<std::string> actions;
    const char* title;
    const char* text;
};

const Wording kWordings[] = {
    {"no divisor", {"edit x"}, "Errore Divide-By-N", "Inserire il valore del divisore"},
    {"a K code no mode has", {"option 10", "k 0 off"}, "Errore MODE", "Errore dati MODE"},
    {"over 15999", {"edit 16000"}, "Overflow", "Max. divisione = 15999"},
    {"over 9999 in mode 10",
     {"option 10", "edit 12000"},
     "Overflow",
     "Max. divisione = 9999\r\ncon MODE = 5 oppure 10"},
};

void PrintTo(const Wording& w, std::ostream* out) {
    *out << w.name;
}

class MessageWords : public testing::TestWithParam<Wording> {};

// The message effect of `w`'s actions after the start-up.
std::optional<Message> messageOf(const Wording& w) {
    WindowRules rules;
    const Effects effects = actAfterStartUp(rules, w.actions);
    const auto message = std::find_if(effects.begin(), effects.end(), [](const Effect& e) {
        return e.kind == EffectKind::Message;
    });
    if (message == effects.end()) {
        ADD_FAILURE() << noticed(effects);
        return std::nullopt;
    }
    return message->message;
}

// A message effect carries the words its box shows, as designed where no translation has them,
// and says so: a view looks nothing up.
TEST_P(MessageWords, AreCarriedByTheEffect) {
    const Wording& w = GetParam();
    const std::optional<Message> message = messageOf(w);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->title, w.title);
    EXPECT_EQ(message->text, w.text);
    EXPECT_TRUE(message->designed);
}

// In another language the box's title and text are said whole, and no longer as designed.
TEST_P(MessageWords, AreSaidInTheUsersLanguage) {
    const MarkedTranslation translation;
    const std::optional<Message> message = messageOf(GetParam());
    ASSERT_TRUE(message);
    EXPECT_TRUE(saidWhole(message->title));
    EXPECT_TRUE(saidWhole(message->text));
    EXPECT_FALSE(message->designed);
}

INSTANTIATE_TEST_SUITE_P(WindowRules, MessageWords, testing::ValuesIn(kWordings),
                         caseName<Wording>);

TEST(WindowRules, PastedTextLosesTheSpaceAroundIt) {
    EXPECT_EQ(pastedText(" 1234\n"), "1234");
    EXPECT_EQ(pastedText("\t12 34\r\n"), "12 34");
    EXPECT_EQ(pastedText(" \n"), "");
    EXPECT_EQ(pastedText(""), "");
}

// The entry holds five characters, whatever their bytes in UTF-8 or their units in UTF-16.
TEST(WindowRules, TheEntryCountsCharactersNotBytes) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"12345", true},
        {"123456", false},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", true},   // five accented letters
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9z", false}, // and one more
        {"1\xf0\x9f\x98\x80\xf0\x9f\x98\x80"
         "23",
         true}, // two emoji: seven UTF-16 units
        {"1\xf0\x9f\x98\x80\xf0\x9f\x98\x80"
         "234",
         false},
    };
    for (const auto& [text, fits] : cases) {
        EXPECT_EQ(fitsEntry(text), fits) << text;
    }
}

// Text that fits goes into the entry as typed; a longer one is calculated whole and kept out.
TEST(WindowRules, TextThatFitsGoesInAndALongerOneNot) {
    WindowRules rules;
    rules.startUp();
    const std::string fits = "1\xf0\x9f\x98\x80\xf0\x9f\x98\x80"
                             "23";
    EXPECT_EQ(noticed(rules.entryEdited(fits)), "NoDivisor");
    EXPECT_EQ(rules.entry(), fits);
    rules.entryEdited("1000");
    EXPECT_EQ(noticed(rules.entryEdited(fits + "4")), "NoDivisor");
    EXPECT_EQ(rules.entry(), "1000");
}

} // namespace
