// The "N from frequency" dialog's rules on their own: action sequences and what the dialog shows
// after them, and the N its buttons give.
#include "rules/frequency_dialog.h"
#include "tests/support/marked_translation.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace corvell;
using namespace corvell::rules;

namespace {

// One action: "open 10 8479" (the window in mode 10 with 8479 on screen; "-" for no N),
// "channel 100M", "reference 50k", "prescaler 2", "offset -10.7M" (a field typed; nothing after
// the name empties it), "use n", "use n in mode", "use lower", "use upper", "cancel". Gives the N
// a "use" chose, with its mode.
std::optional<NInMode> act(FrequencyDialog& dialog, const std::string& action) {
    // Words that run out leave their strings empty, so "offset" alone types an empty text. The
    // "use" actions share one verb and differ only later in the line, so they are matched below on
    // the whole action, not on the verb.
    std::istringstream words(action);
    std::string verb;
    std::string arg;
    std::string n;
    words >> verb >> arg >> n;
    // The order here must be that of FrequencyField: the position of a name is cast straight to
    // the enumerator, so a swapped pair would type into the wrong field without any complaint.
    const std::vector<std::string> fields{"channel", "reference", "prescaler", "offset"};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (verb == fields[i]) {
            dialog.edited(static_cast<FrequencyField>(i), arg);
            return std::nullopt;
        }
    }
    if (verb == "open") {
        // The "-" is tested before std::stoi sees it, since text with no digits makes std::stoi
        // throw. An "open" without its third word throws for the same reason, so each opening
        // states its N or "-".
        dialog.open(static_cast<Mode>(std::stoi(arg)),
                    n == "-" ? std::nullopt : std::optional<int>(std::stoi(n)));
    } else if (verb == "cancel") {
        dialog.cancel();
    } else if (action == "use n") {
        // The dialog's answer goes back untouched, empty when it refuses, so a sequence can press
        // a button that should give nothing.
        return dialog.useN();
    } else if (action == "use n in mode") {
        return dialog.useNInMode();
    } else if (action == "use lower") {
        return dialog.useLower();
    } else if (action == "use upper") {
        return dialog.useUpper();
    } else {
        // A mistyped action fails the test but does not stop it: the sequence goes on, and the
        // action counts as one that chose nothing.
        ADD_FAILURE() << "unknown action " << action;
    }
    return std::nullopt;
}

// Rows fill this in by position, so a new field belongs at the end with a default, as the last two
// have; put in the middle, it would shift the values of the rows that follow the old order.
struct Sequence {
    const char* name;
    std::vector<std::string> actions;
    // What the dialog shows afterwards: "VCO|N|achieved|error" ("|marked" after an N the window's
    // mode cannot take), the neighbours as
    // "lower text (usable: +)|upper text", the result line, and the channel of the N on screen.
    const char* results;
    // A neighbour that is offered in another mode also carries that button's caption in brackets
    // after its "+".
    const char* neighbours;
    // This line also decides whether Use N is expected to be enabled, so its wording counts twice.
    const char* result;
    const char* channelOfN;
    // 0 is free to mean nothing because the counter divides by 1 at least, so no button gives N 0.
    int chosen; // what the last action gave; 0 for nothing
    // The caption of Use N in mode, empty while it is hidden, and the mode of the N chosen where it
    // is not the window's.
    const char* useNInMode = "";
    // 0 here means the mode of the latest "open" in the sequence.
    Mode chosenMode = 0;
};

const char* const kOpen = "open 2 1000";
// Gives a VCO of 100 + 10.7 = 110.7 MHz and so N = 110.7 MHz / 50 kHz = 2214. It must stay above
// kSequences, whose rows copy it while they are initialised: objects of one source file are built
// in the order they are defined.
const std::vector<std::string> kRadio{kOpen, "channel 100M", "reference 50k", "offset 10.7M"};

// Takes its lists by value, so kRadio itself stays as it is. An added "channel" types over the one
// kRadio typed, since the actions run in order.
std::vector<std::string> with(std::vector<std::string> actions, std::vector<std::string> more) {
    actions.insert(actions.end(), more.begin(), more.end());
    return actions;
}

const Sequence kSequences[] = {
    {"a first opening asks for the channel",
     {kOpen},
     "|||",
     "|",
     "Type the channel frequency",
     "N 1000 on screen",
     0},
    {"then for the reference",
     {kOpen, "channel 100M"},
     "|||",
     "|",
     "Type the reference, the frequency the loop compares at",
     "N 1000 on screen",
     0},
    {"a receiver's high-side channel gives a whole N", with(kRadio, {"use n"}),
     "110.7 MHz|2214|100 MHz|0 Hz (0 ppm)", "|", "N 2214 gives 100 MHz exactly",
     "N 1000 on screen gives 39.3 MHz (VCO 50 MHz)", 2214},
    {"a low-side offset",
     {kOpen, "channel 100M", "reference 50k", "offset -10.7M", "use n"},
     "89.3 MHz|1786|100 MHz|0 Hz (0 ppm)",
     "|",
     "N 1786 gives 100 MHz exactly",
     "N 1000 on screen gives 60.7 MHz (VCO 50 MHz)",
     1786},
    {"a fractional reference, exactly where floating point drifts",
     {kOpen, "channel 146.2M", "reference 12.5kHz", "use n"},
     "146.2 MHz|11696|146.2 MHz|0 Hz (0 ppm)",
     "|",
     "N 11696 gives 146.2 MHz exactly",
     "N 1000 on screen gives 12.5 MHz (VCO 12.5 MHz)",
     11696},
    {"a prescaler",
     {kOpen, "channel 146.2M", "reference 12.5k", "prescaler 2", "use n"},
     "146.2 MHz|5848|146.2 MHz|0 Hz (0 ppm)",
     "|",
     "N 5848 gives 146.2 MHz exactly",
     "N 1000 on screen gives 25 MHz (VCO 25 MHz)",
     5848},
    {"between two N both neighbours are offered, and Use N is not",
     with(kRadio, {"channel 100.01M", "use n"}), "110.71 MHz|between 2214 and 2215||",
     "N 2214: 100 MHz, error -10 kHz (-99.99 ppm) +|N 2215: 100.05 MHz, error 40 kHz (399.96 ppm) "
     "+",
     "No whole N gives 100.01 MHz: use the N below or above",
     "N 1000 on screen gives 39.3 MHz (VCO 50 MHz)", 0},
    {"the lower neighbour is used", with(kRadio, {"channel 100.01M", "use lower"}),
     "110.71 MHz|between 2214 and 2215||",
     "N 2214: 100 MHz, error -10 kHz (-99.99 ppm) +|N 2215: 100.05 MHz, error 40 kHz (399.96 ppm) "
     "+",
     "No whole N gives 100.01 MHz: use the N below or above",
     "N 1000 on screen gives 39.3 MHz (VCO 50 MHz)", 2214},
    {"a neighbour the mode cannot take is not offered",
     {"open 5 -", "channel 99.995M", "reference 10k", "use upper"},
     "99.995 MHz|between 9999 and 10000||",
     "N 9999: 99.99 MHz, error -5 kHz (-50.003 ppm) +|N 10000: 100 MHz, error 5 kHz (50.003 ppm)",
     "No whole N gives 99.995 MHz: use the N below (N 10000: mode 5 takes N up to 9999)",
     "No N on screen",
     0},
    {"an N out of the mode's range is shown and refused",
     {"open 10 8479", "channel 600M", "reference 50k", "use n"},
     "600 MHz|12000|600 MHz|0 Hz (0 ppm)|marked",
     "|",
     "N 12000: mode 10 takes N up to 9999; modes 2, 4 and 8 take N 12000",
     "N 8479 on screen gives 423.95 MHz (VCO 423.95 MHz)",
     0,
     "Use N in mode 8"},
    {"an N the mode cannot take is taken in the largest mode that can",
     {"open 5 8479", "channel 539.2M", "reference 50k", "use n in mode"},
     "539.2 MHz|10784|539.2 MHz|0 Hz (0 ppm)|marked",
     "|",
     "N 10784: mode 5 takes N up to 9999; modes 2, 4 and 8 take N 10784",
     "N 8479 on screen gives 423.95 MHz (VCO 423.95 MHz)",
     10784,
     "Use N in mode 8",
     8},
    {"an N no mode takes offers no other mode",
     {"open 8 -", "channel 800M", "reference 50k", "use n in mode"},
     "800 MHz|16000|800 MHz|0 Hz (0 ppm)|marked",
     "|",
     "N 16000: mode 8 takes N up to 15999; no mode takes N 16000",
     "No N on screen",
     0},
    {"an N the mode takes offers no other mode",
     {kOpen, "channel 100M", "reference 50k", "use n in mode"},
     "100 MHz|2000|100 MHz|0 Hz (0 ppm)",
     "|",
     "N 2000 gives 100 MHz exactly",
     "N 1000 on screen gives 50 MHz (VCO 50 MHz)",
     0},
    {"neither neighbour in the mode's range says why and offers each in a mode that takes it",
     {"open 10 -", "channel 145.51M", "reference 12.5k", "use lower"},
     "145.51 MHz|between 11640 and 11641||",
     "N 11640: 145.5 MHz, error -10 kHz (-68.724 ppm) + [Use lower N in mode 8]|N 11641: 145.5125 "
     "MHz, error 2.5 kHz (17.181 ppm) + [Use upper N in mode 8]",
     "No whole N gives 145.51 MHz, and mode 10 takes N up to 9999: modes 2, 4 and 8 take N 11640 "
     "and 11641",
     "No N on screen",
     11640,
     "",
     8},
    {"neighbours no mode takes",
     {"open 2 -", "channel 800.01M", "reference 50k"},
     "800.01 MHz|between 16000 and 16001||",
     "N 16000: 800 MHz, error -10 kHz (-12.5 ppm)|N 16001: 800.05 MHz, error 40 kHz (49.999 ppm)",
     "No whole N gives 800.01 MHz, and mode 2 takes N up to 15999: no mode takes N 16000 and "
     "16001",
     "No N on screen",
     0},
    {"only the N above is in range",
     {"open 2 -", "channel 30k", "reference 50k", "use upper"},
     "30 kHz|between 0 and 1||",
     "N 0: 0 Hz, error -30 kHz (-1000000 ppm)|N 1: 50 kHz, error 20 kHz (666666.667 ppm) +",
     "No whole N gives 30 kHz: use the N above (N 0: the counter divides by 1 at least)",
     "No N on screen",
     1},
    {"text that is no frequency says why",
     {kOpen, "channel 145.5m", "reference 50k"},
     "|||",
     "|",
     "Channel: \"145.5m\" is no frequency: m is milli to some tools and mega to others; write M "
     "for mega",
     "N 1000 on screen gives 50 MHz (VCO 50 MHz)",
     0},
    {"a prescaler that is no whole number",
     {kOpen, "channel 100M", "reference 50k", "prescaler 0"},
     "|||",
     "|",
     "Prescaler: \"0\" is no prescaler: write a whole number from 1 to 1000000",
     "N 1000 on screen",
     0},
    {"an offset that takes the VCO below zero",
     {kOpen, "channel 5M", "reference 50k", "offset -10.7M"},
     "|||",
     "|",
     "The VCO frequency, the channel plus the offset, must be above zero",
     "N 1000 on screen gives 60.7 MHz (VCO 50 MHz)",
     0},
    {"an N on screen whose VCO lies below the offset gives no channel",
     {"open 2 100", "reference 50k", "offset 10.7M"},
     "|||",
     "|",
     "Type the channel frequency",
     "N 100 on screen gives the VCO 5 MHz, no channel with this offset",
     0},
    {"Cancel puts the channel back as it was at the opening",
     with(kRadio, {"use n", kOpen, "channel 145M", "cancel", kOpen}),
     "110.7 MHz|2214|100 MHz|0 Hz (0 ppm)", "|", "N 2214 gives 100 MHz exactly",
     "N 1000 on screen gives 39.3 MHz (VCO 50 MHz)", 0},
    {"the next channel needs only its frequency",
     with(kRadio, {"use n", "open 2 2214", "channel 100.05M", "use n"}),
     "110.75 MHz|2215|100.05 MHz|0 Hz (0 ppm)", "|", "N 2215 gives 100.05 MHz exactly",
     "N 2214 on screen gives 100 MHz (VCO 110.7 MHz)", 2215},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Sequence's own
// namespace; without it a failure would show the row as raw bytes instead of its name.
void PrintTo(const Sequence& s, std::ostream* out) {
    *out << s.name;
}

// An N the window's mode cannot take is drawn marked: "|marked" after its figures.
std::string shown(const FrequencyDialogView& v) {
    // The parentheses are needed: + binds tighter than ?:, so without them the whole joined text
    // would become the condition.
    return v.vco + '|' + v.n + '|' + v.achieved + '|' + v.error + (v.nRefused ? "|marked" : "");
}

// With a whole N both neighbours are empty and this gives a bare "|".
std::string offered(const FrequencyDialogView& v) {
    const auto one = [](const NeighbourView& n) {
        // The two marks are independent: "+" says the neighbour can be taken, the bracketed
        // caption that it is taken in another mode, as N 11640 is in mode 8 when the window is in
        // mode 10.
        return n.text + (n.usable ? " +" : "") +
               (n.useInMode.empty() ? "" : " [" + n.useInMode + "]");
    };
    return one(v.lower) + '|' + one(v.upper);
}

class FrequencySequences : public testing::TestWithParam<Sequence> {};

// Plays a row on a fresh dialog and compares everything shown at the end. Only the last action's
// choice is kept, so the Cancel row, which ends on an opening, expects 0 although it used an N
// earlier.
TEST_P(FrequencySequences, ShowWhatTheyGive) {
    const Sequence& s = GetParam();
    FrequencyDialog dialog;
    std::optional<NInMode> last;
    Mode opened = 0;
    for (const std::string& action : s.actions) {
        last = act(dialog, action);
        // Remembers the mode of the latest opening. substr(5) drops "open " and std::stoi stops at
        // the next space, so "open 10 8479" gives 10.
        if (action.starts_with("open ")) {
            opened = static_cast<Mode>(std::stoi(action.substr(5)));
        }
    }
    const FrequencyDialogView& v = dialog.view();
    EXPECT_EQ(shown(v), s.results);
    EXPECT_EQ(offered(v), s.neighbours);
    EXPECT_EQ(v.result, s.result);
    EXPECT_EQ(v.channelOfN, s.channelOfN);
    EXPECT_EQ(last ? last->n : 0, s.chosen);
    // The mode can be compared only when something was chosen; a refusal is already covered by the
    // 0 above.
    if (last) {
        EXPECT_EQ(last->mode, s.chosenMode != 0 ? s.chosenMode : opened);
    }
    EXPECT_EQ(v.useNInMode, s.useNInMode);
    // Use N is on just for the "N 2214 gives 100 MHz exactly" kind of result. The first letter
    // alone would not do, as "No whole N gives" and "N 12000: mode 10 takes" begin with it too.
    EXPECT_EQ(v.useN,
              s.result[0] == 'N' && std::string(s.result).find("exactly") != std::string::npos);
}

// In another language every sentence the dialog composes is said whole: its figures go where the
// translation puts them, and no English fragment is glued on outside it. A bare N or frequency is
// shown as it is.
TEST_P(FrequencySequences, SayEverySentenceInTheUsersLanguage) {
    // Declared before the dialog so that it is alive for every sentence composed and is destroyed
    // after the dialog.
    const MarkedTranslation marked;
    FrequencyDialog dialog;
    for (const std::string& action : GetParam().actions) {
        act(dialog, action);
    }
    const FrequencyDialogView& v = dialog.view();
    // True for digits alone and for an empty N; "between 2214 and 2215" has letters, so it is
    // checked as a sentence.
    const bool figure = v.n.find_first_not_of("0123456789") == std::string::npos;
    // The VCO and the achieved channel are left out as bare frequencies, and a bare N is replaced
    // by an empty text. Hidden captions and unused neighbours are empty as well, so an empty text
    // has to pass.
    for (const std::string& sentence :
         {v.result, v.channelOfN, v.error, figure ? std::string() : v.n, v.lower.text,
          v.lower.useInMode, v.upper.text, v.upper.useInMode, v.useNInMode}) {
        EXPECT_TRUE(saidWhole(sentence));
    }
    // Keeps the loop from passing on empty texts alone: whatever was typed, the result line says
    // something.
    EXPECT_FALSE(v.result.empty());
}

INSTANTIATE_TEST_SUITE_P(FrequencyDialog, FrequencySequences, testing::ValuesIn(kSequences),
                         [](const testing::TestParamInfo<Sequence>& info) {
                             std::string name;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "a prescaler" becomes "a_prescaler". The names must also
                             // differ, so two rows may not be told apart by punctuation alone.
                             for (const char c : std::string(info.param.name)) {
                                 // The cast matters because std::isalnum is undefined for a
                                 // negative value, which a plain char can hold.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(FrequencyDialog, StartsWithNoPrescalerAndNoOffset) {
    FrequencyDialog dialog;
    // The fields come in FrequencyField's order. Channel and reference start empty, which is why
    // the dialog asks for them, while "1" and "0" let a sequence that types neither prescaler nor
    // offset still reach an N.
    const FrequencyDialogView& v = dialog.open(2, std::nullopt);
    EXPECT_EQ(v.fields[0], "");
    EXPECT_EQ(v.fields[1], "");
    EXPECT_EQ(v.fields[2], "1");
    EXPECT_EQ(v.fields[3], "0");
}

} // namespace
