// Every sentence the arithmetic and the list readers compose reaches the user through marked texts:
// under a translation that marks each text it looks up and each part it puts in, nothing English is
// left outside them, glued on beside a template or carried in as a part.
#include "core/band.h"
#include "core/channel_list.h"
#include "core/jam_settings.h"
#include "core/loop_plan.h"
#include "core/modes_taking.h"
#include "core/transmit.h"
#include "core/wording.h"
#include "tests/support/marked_translation.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace corvell {
namespace {

// What a list's file gives, shown as it is: the columns its header names, and its own name.
const std::initializer_list<std::string_view> kFileWords{"Location", "Name",      "Frequency",
                                                         "Duplex",   "Offset",    "Receive",
                                                         "Transmit", "Direction", "radio.csv"};
// Used to push sums and channel numbers out of the 64-bit range, which is what the sentences about
// figures too large need.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMHz = 1'000'000'000'000;

// The first problem a list's reader finds, as the window shows it.
std::string firstProblem(std::string_view text, ListOptions options = {}) {
    // The list is given no name, as for text typed in. Only the first problem is returned, so each
    // text passed in must meet the intended problem before any other.
    const ChannelList list = readChannelList("", text, options);
    // This fallback carries no marks, so a list that unexpectedly reads without a problem fails
    // the test instead of passing as a translated sentence.
    return list.problems.empty() ? std::string("(no problem)") : list.problems.front().reason;
}

// The same text with a shift for its channels. A line of 1M with -2 MHz comes out at -1 MHz, and
// with kLargest the sum overflows. On a CSV the shift itself is the problem.
std::string withShift(std::string_view text, std::int64_t shift) {
    return firstProblem(text, {0, Frequency{shift}});
}

std::string problemOfPlan(Frequency channel, Loop loop) {
    return channelProblem(planChannel(channel, loop));
}

// The last line of the report of a list of bad lines, without its line end.
std::string reportEnd(std::size_t badLines) {
    // The report names a limited number of problems and sums up the rest in its last line. Callers
    // pass one and two more than kProblemsNamed, which reaches the wording for a single further
    // line and the wording for several.
    std::string text;
    for (std::size_t i = 0; i < badLines; ++i) {
        // A lone x is no frequency, so each of these lines adds one problem.
        text += "x\n";
    }
    std::string report = problemReport(readChannelList("", text, {}));
    // The final line end has to go first; otherwise rfind would find that one and the result would
    // be empty. The report must not be empty here, so at least one bad line is needed.
    report.pop_back();
    // In a report of a single line rfind finds nothing and returns npos, and adding 1 wraps that
    // to 0, which gives the whole line.
    return report.substr(report.rfind('\n') + 1);
}

TEST(Wording, EverySentenceIsSaidWholeInTheUsersLanguage) {
    // Nothing below uses this object by name, but it has to stay in scope until the last sentence
    // is composed, since the marks being checked come from the translation.
    const MarkedTranslation translation;
    // The offset is zero and the prescaler 1, so the oscillator runs on the channel and one N step
    // equals the 12.5 kHz reference.
    const Loop loop{{12'500'000'000}, 1, {}, 2};
    // A reference of zero leaves no step to divide by, which gives the sentence for a missing
    // loop.
    const Loop noLoop{{}, 1, {}, 2};
    // With this offset a channel of 145 MHz would need an oscillator at -55 MHz.
    const Loop below{{12'500'000'000}, 1, {-200 * kMHz}, 2};
    const struct {
        const char* what;
        // A function and not a finished text, so that each sentence is composed only when the loop
        // below calls it. The lambdas that capture a loop do so by reference, which is fine while
        // they run inside this test.
        std::function<std::string()> say;
    } cases[] = {
        {"empty frequency", [] { return frequencyMessage(FrequencyStatus::Empty, ""); }},
        {"no frequency", [] { return frequencyMessage(FrequencyStatus::NotAFrequency, "x"); }},
        {"lowercase m", [] { return frequencyMessage(FrequencyStatus::LowercaseM, "1m"); }},
        {"sign", [] { return frequencyMessage(FrequencyStatus::SignNotAllowed, "+1"); }},
        {"no whole digits", [] { return frequencyMessage(FrequencyStatus::NoWholeDigits, ".5"); }},
        {"empty fraction", [] { return frequencyMessage(FrequencyStatus::EmptyFraction, "1."); }},
        {"no unit", [] { return frequencyMessage(FrequencyStatus::FractionWithoutUnit, "1.5"); }},
        {"too fine", [] { return frequencyMessage(FrequencyStatus::TooFine, "1.0000001"); }},
        {"too large", [] { return frequencyMessage(FrequencyStatus::TooLarge, "1G"); }},
        {"zero", [] { return frequencyMessage(FrequencyStatus::Zero, "0"); }},
        {"read as", [] { return typedFrequencyMessage(FrequencyStatus::NotAFrequency, "1,5 x"); }},
        {"largest frequency", [] { return largestFrequencyText(); }},
        {"over the limit", [] { return overLimitReason(10); }},
        {"prescaler", [] { return prescalerMessage("0"); }},
        {"tuning", [&loop] { return tuningText(planChannel({145 * kMHz}, loop).lower); }},
        {"between N", [&loop] { return problemOfPlan({145 * kMHz + 1}, loop); }},
        {"no channel", [&loop] { return problemOfPlan({}, loop); }},
        {"no loop", [&noLoop] { return problemOfPlan({145 * kMHz}, noLoop); }},
        {"no VCO", [&below] { return problemOfPlan({145 * kMHz}, below); }},
        {"figures too large", [&loop] { return problemOfPlan({kLargest}, loop); }},
        {"form: no loop", [] { return planProblemSentence(PlanStatus::NoLoop); }},
        {"form: no VCO", [] { return planProblemSentence(PlanStatus::NoVco); }},
        {"form: too large", [] { return planProblemSentence(PlanStatus::TooLarge); }},
        {"no mode", [] { return modesTakingN(16'000); }},
        {"one mode", [] { return modeList(ModeSet().set(0)); }},
        {"two modes", [] { return modeList(ModeSet().set(0).set(1)); }},
        {"three modes", [] { return modesTakingEveryChannel(ModeSet().set(0).set(1).set(2)); }},
        {"mode takes", [] { return modesTakingN(10'784); }},
        {"band shape", [] { return readBand("144M:146M").problem; }},
        {"band backwards", [] { return readBand("146M:144M:12.5k").problem; }},
        {"transmit below zero", [] { return withShift("1M", -2 * kMHz); }},
        {"transmit too large", [] { return withShift("1M", kLargest); }},
        {"numbered past",
         [] {
             // From 1 MHz to 2 MHz in steps of 1 MHz makes two channels. Numbering that begins at
             // the largest integer has room for the first but not for the second.
             return firstProblem("1M:2M:1M", {kLargest, {}});
         }},
        {"no channel listed", [] { return firstProblem(""); }},
        {"quote never ends", [] { return firstProblem("Frequency\n\"146.52\n"); }},
        {"quote ends early", [] { return firstProblem("Frequency\n\"146\".52\n"); }},
        {"quote ends early, semicolons",
         [] { return firstProblem("Frequency;Name\n\"146\",52;x\n"); }},
        {"priority row", [] { return firstProblem(",Receive Frequency\nP1,146.52\n"); }},
        {"no frequency column", [] { return firstProblem("Name,A,B,C,D,E,F,G,H\n"); }},
        {"columns and more", [] { return firstProblem("Name,A,B,C,D,E,F,G,H,I\n"); }},
        {"column twice", [] { return firstProblem("Frequency,Frequency\n"); }},
        {"cell no frequency", [] { return firstProblem("Frequency\nabc\n"); }},
        {"cell zero", [] { return firstProblem("Frequency\n0\n"); }},
        {"offset no unit",
         [] {
             // The direction is filled in so that its absence, which has a row of its own, cannot
             // be the problem found; what remains is the 5 without a unit.
             return firstProblem("Receive Frequency,Offset Frequency,Offset Direction\n1,5,Plus\n");
         }},
        {"number not whole", [] { return firstProblem("Location,Frequency\nx,146.52\n"); }},
        {"number negative", [] { return firstProblem("Location,Frequency\n-1,146.52\n"); }},
        {"number too large",
         [] { return firstProblem("Location,Frequency\n99999999999999999999,146.52\n"); }},
        {"number twice", [] { return firstProblem("Location,Frequency\n1,146.52\n1,146.5\n"); }},
        {"duplex unknown", [] { return firstProblem("Frequency,Duplex\n146.52,x\n"); }},
        {"duplex no offset", [] { return firstProblem("Frequency,Duplex,Offset\n146.52,+,\n"); }},
        {"offset no direction",
         [] { return firstProblem("Receive Frequency,Offset Frequency\n146.52,600 kHz\n"); }},
        {"direction unknown",
         [] { return firstProblem("Receive Frequency,Offset Direction\n146.52,Up\n"); }},
        {"direction no offset",
         [] { return firstProblem("Receive Frequency,Offset Direction\n146.52,Plus\n"); }},
        {"name not UTF-8", [] { return firstProblem("Frequency,Name\n146.52,\xff\n"); }},
        {"no header", [] { return firstProblem("0,Calling,146.520000,,0.000000\n"); }},
        {"shift on a CSV", [] { return withShift("Frequency\n146.52\n", kMHz); }},
        {"shift on a receive/transmit CSV",
         [] { return withShift("Receive Frequency\n146.52\n", kMHz); }},
        {"typed list line",
         [] {
             // The reason is passed in already marked, so this row and the next two test only what
             // problemLine puts around it. With no file name the line is one of a typed list.
             return problemLine("", {3, "⟦x⟧"});
         }},
        {"file line",
         [] {
             return problemLine("radio.csv", {3, "⟦x⟧"});
         }},
        {"file",
         [] {
             // Line number 0 stands for a problem with the file as a whole, so the wording has a
             // file name but no line to point to.
             return problemLine("radio.csv", {0, "⟦x⟧"});
         }},
        {"one more bad line", [] { return reportEnd(kProblemsNamed + 1); }},
        {"more bad lines", [] { return reportEnd(kProblemsNamed + 2); }},
    };
    for (const auto& c : cases) {
        // Composed here, while the marking translation is still alive.
        const std::string message = c.say();
        // The file's own column names and its file name may stand unmarked, because they are data
        // and are shown as they are. An expectation and not an assertion, so one run lists every
        // sentence that fails, each by its short name.
        EXPECT_TRUE(saidWhole(message, kFileWords)) << c.what;
    }
}

} // namespace
} // namespace corvell
