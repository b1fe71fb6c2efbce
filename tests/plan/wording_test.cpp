// Every sentence the plan library composes for the window and the page is said whole in the user's
// language: under a translation that marks what it translates, each message (each line of a
// report) is one marked sentence, with no English word left outside it, as a fragment glued
// around a translated sentence would stay English in German.
#include "core/wording.h"
#include "plan/check.h"
#include "plan/image_bytes.h"
#include "plan/image_reading.h"
#include "plan/jam_word.h"
#include "plan/read_bounds.h"
#include "plan/refusal.h"
#include "plan/values.h"
#include "tests/support/marked_translation.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace corvell::plan {
namespace {

// What the user's world gives, shown as it is: the files named, and the console's own options and
// the words they take, listed in a sentence each language joins.
const std::initializer_list<std::string_view> kFileWords{
    "a.bin", "low.bin", "high.bin", "text", "csv",  "json",   "hex", "ihex",
    "srec",  "bin",     "svg",      "low",  "high", "binary", "bcd"};

// The console's names for the settings the advice offers.
std::optional<std::string> optionNamed(Setting setting, std::string_view value) {
    std::string name(settingRow(setting).option);
    // A setting advised without a value is named by its option alone; with one, the two are
    // joined, as in "--prescaler 2".
    return value.empty() ? name : name + " " + std::string(value);
}

using Settings = std::vector<std::pair<Setting, const char*>>;

// Builds a request the way typed settings do, one after the other. The channels come last, because
// their reading takes the first channel and the shift the settings have left. An empty list is
// allowed: the read-back cases need none.
Request requestOf(const Settings& settings, std::string_view channels) {
    Request request;
    for (const auto& [setting, text] : settings) {
        // A setting that does not read would leave the request short of what the case needs, and
        // the case would reach some other sentence.
        EXPECT_EQ(readSetting(setting, text, request), std::nullopt) << text;
    }
    request.channels = readChannelList("", channels, {request.firstChannel, request.shift});
    return request;
}

// The first thing that keeps the plan from a save, as the result line words it.
std::string firstRefusal(const Settings& settings, std::string_view channels) {
    Request request = requestOf(settings, channels);
    // Without channels the plan gets a span from 1 to 1 instead, so that the check still has
    // figures to work out.
    if (channels.empty()) {
        request.spans = {{1, 1}};
    }
    const CheckedPlan checked = check(request);
    // Refused channels come before a refusal of the plan as a whole. A case after the plan's own
    // refusal must therefore use channels that fit.
    if (!checked.refusals.empty()) {
        return refusalLine(checked.refusals.front(), request, optionNamed);
    }
    // The bracketed words stand for a case that was refused nothing; they hold none of the words
    // looked for, so such a case fails.
    return checked.planRefusal ? refusalLine(*checked.planRefusal, request, optionNamed)
                               : std::string("(nothing refused)");
}

// Words the problem as the console does, after the option's name. A text that reads gives
// "(read)", which fails the case expecting a problem.
std::string valueProblem(Setting setting, const char* text) {
    Request request;
    const std::optional<ValueProblem> problem = readSetting(setting, text, request);
    return problem ? problemNamed(settingRow(setting).option, *problem) : "(read)";
}

// The outcome is handed in, not worked out from the text, so a case picks the reason it wants; the
// request carries only the levels.
std::string nReason(const char* text, CalcOutcome outcome, const char* k) {
    Request request;
    readSetting(Setting::K, k, request);
    return nRefusalReason(text, outcome, request);
}

// Gives only the first problem, so a case's faulty record has to come before any other trouble.
// The contents close with a valid end record, except where its absence is the case. A record
// should be wrong in one way: ":01000000FF" announces one data byte and has none, yet its bytes
// add up to 0x100, so its checksum holds and the length is what gets reported.
std::string firstRecordProblem(std::string_view content) {
    const ImageBytes image = readImageBytes(content);
    return image.problems.empty() ? "(read)" : image.problems.front().reason;
}

// A word image's bytes: each cell's jam word, low byte first, from address 0.
std::string wordImage(const std::vector<std::uint16_t>& words) {
    std::string bytes;
    for (const std::uint16_t word : words) {
        // 0x0FAA becomes the bytes AA 0F. Cell n thus starts at address 2n, which the cases below
        // count on when they place a word.
        bytes += static_cast<char>(word & 0xffU);
        bytes += static_cast<char>(word >> 8U);
    }
    return bytes;
}

// Two bytes of 0xFF, a cell with nothing written. The cases that use it set no fill, so they rely
// on the one a fresh Request holds.
constexpr std::uint16_t kFill = 0xffff;
constexpr std::uint16_t kBadWord = 0x0FAA; // a second section's digit of 10 in mode 2

// The cases that use this word set neither mode nor levels, so they hold only while a fresh
// Request reads it as mode 2 does.
std::uint16_t wordOfN(int n) {
    return jamWord(jamSettingsOfN(n, kCodeOf({1, 1, 1}), 2).settings);
}

// What reading images back reports: the bad cells, and that no channel is left.
std::string readBackReport(const Settings& settings, std::vector<ImageFile> files) {
    // No channel list goes in: the channels are what reading the image back is to find.
    const Request request = requestOf(settings, "");
    return readBack(files, request).report;
}

std::string sourceOfTwoHalves() {
    // One byte in each file, the low and the high half of a single word; the source line has to
    // name both files in one sentence.
    const std::vector<ImageFile> files{{"low.bin", "\x01"}, {"high.bin", "\x02"}};
    return readBack(files, Request{}).source;
}

TEST(PlanWording, EverySentenceIsSaidWhole) {
    // Stays in place to the end of the test. The cases hold functions, not finished texts, so each
    // sentence is composed in the loop below, while this translation stands.
    const MarkedTranslation translation;
    using S = Setting;
    // On 1 kHz, N is the frequency in kHz: 14096.1k falls between 14096 and 14097, and 16M asks
    // for 16000, which a prescaler of 2 halves to 8000. 1000.003M asks for 1000003, a prime above
    // the largest prescaler of 1000000, so no prescaler leaves a whole N that helps.
    const Settings ref{{S::Reference, "1k"}};
    // Cases copy these before adding to them, so one case's shift or line does not reach the next.
    const Settings image{{S::Reference, "50k"}, {S::Format, "ihex"}};
    // The words in the last field prove that a case got to its own sentence and not to another
    // refusal that happens to be well translated too. Some include the marks, where the sentence
    // lists words that are marked themselves.
    const struct {
        const char* what;
        std::function<std::string()> message;
        const char* reaches; // a few words of the sentence the case is meant to reach
    } cases[] = {
        // A value that does not read, after the setting's name.
        {"mode", [] { return valueProblem(S::Mode, "3"); }, " or ⟨10⟩"},
        {"levels", [] { return valueProblem(S::K, "12"); }, "three digits 0 or 1"},
        {"format", [] { return valueProblem(S::Format, "pdf"); }, "⟨bin⟩⟧⟩ or ⟨svg⟩"},
        {"byte", [] { return valueProblem(S::Byte, "mid"); }, "⟨low⟩ or ⟨high⟩"},
        {"address", [] { return valueProblem(S::Address, "gray"); }, "⟨binary⟩ or ⟨bcd⟩"},
        {"fill", [] { return valueProblem(S::Fill, "0x100"); }, "takes a byte"},
        {"size", [] { return valueProblem(S::Size, "0"); }, "the memory's bytes"},
        {"line", [] { return valueProblem(S::TxLine, "32"); }, "such as 13 for A13"},
        {"first", [] { return valueProblem(S::FirstChannel, "-1"); }, "from 0 up"},
        {"frequency", [] { return valueProblem(S::Reference, "0"); }, "0"},
        {"prescaler", [] { return valueProblem(S::Prescaler, "0"); }, "0"},
        // Why the chip cannot take an N.
        {"levels", [] { return nReason("5", CalcOutcome::ModeError, "000"); }, "select no mode"},
        {"empty", [] { return nReason("", CalcOutcome::NoDivisor, "111"); }, "empty; give"},
        {"zero", [] { return nReason("0", CalcOutcome::NoDivisor, "111"); }, "divides by nothing"},
        {"text", [] { return nReason("x", CalcOutcome::NoDivisor, "111"); }, "not a whole number"},
        // A channel refused, and the advice that would take it.
        {"no N",
         [] {
             // 5 MHz less 10.7 MHz puts the VCO at -5.7 MHz, and no N gives a frequency below
             // zero.
             return firstRefusal({{S::Reference, "50k"}, {S::Offset, "-10.7M"}}, "5M");
         },
         "refused"},
        {"between", [&] { return firstRefusal(ref, "14096.1k"); }, "takes the nearer"},
        {"nearer no use", [&] { return firstRefusal(ref, "15999.6k"); }, "is no use either"},
        {"prescaler takes it", [&] { return firstRefusal(ref, "16M"); },
         "⟨--prescaler 2⟩ takes it"},
        {"no prescaler", [&] { return firstRefusal(ref, "1000.003M"); }, "no prescaler up to"},
        {"transmit",
         [&] {
             // The receive side asks for N 15500 and is taken; 600 kHz higher, the transmit side
             // asks for 16100, past what the mode reaches.
             return firstRefusal({{S::Reference, "1k"}, {S::Shift, "600k"}}, "15.5M");
         },
         "(transmit"},
        {"past the image",
         [] {
             // At two bytes a word, channel 5,000,000,000 sits at address 10,000,000,000, past the
             // 4,294,967,296 bytes of 4 GiB.
             return firstRefusal(
                 {{S::Reference, "50k"}, {S::Format, "bin"}, {S::FirstChannel, "5000000000"}},
                 "100k");
         },
         "past the 4 GiB"},
        {"past the memory",
         [] {
             // The range is three channels, 100, 150 and 200 kHz, which take 6 bytes; a memory of
             // 4 holds two of them.
             return firstRefusal({{S::Reference, "50k"}, {S::Format, "ihex"}, {S::Size, "4"}},
                                 "100k:200k:50k");
         },
         "holds the plan"},
        {"past the frequency",
         [] {
             // This reference is the largest signed 64-bit number of millionths of a hertz, so the
             // prescaler's doubling alone passes what a frequency can hold. The empty list brings
             // in the span from 1 to 1.
             return firstRefusal({{S::Reference, "9223372036854.775807Hz"}, {S::Prescaler, "2"}},
                                 "");
         },
         "its figures pass"},
        // What keeps the plan as a whole from an image.
        {"needs a line",
         [&] {
             // A shift without a transmit line. Receive at 100 kHz and transmit at 700 kHz are N 2
             // and 14, which both fit, so the refusal left is the plan's own.
             Settings shifted = image;
             shifted.emplace_back(S::Shift, "600k");
             return firstRefusal(shifted, "100k");
         },
         "is the lowest that fits"},
        {"no line fits",
         [] {
             return firstRefusal({{S::Reference, "50k"},
                                  {S::Format, "bin"},
                                  {S::Shift, "600k"},
                                  {S::FirstChannel, "2000000000"}},
                                 "100k");
         },
         "no address line"},
        {"line too low",
         [&] {
             Settings low = image;
             low.emplace_back(S::Shift, "600k");
             low.emplace_back(S::TxLine, "0");
             return firstRefusal(low, "100k:200k:50k");
         },
         "is not above every receive address"},
        // A record of an image that does not read.
        {"long", [] { return firstRecordProblem(":" + std::string(1100, '0') + "\n:00000001FF"); },
         "longer than"},
        {"digit", [] { return firstRecordProblem(":0G\n:00000001FF"); }, "is no hexadecimal digit"},
        {"odd", [] { return firstRecordProblem(":000\n:00000001FF"); }, "an odd number"},
        {"after the end", [] { return firstRecordProblem(":00000001FF\n:00000001FF"); },
         "after the end-of-file"},
        {"colon", [] { return firstRecordProblem(":0000000000\nX\n:00000001FF"); }, "starts with"},
        {"short", [] { return firstRecordProblem(":0000\n:00000001FF"); },
         "too short for a record"},
        {"length", [] { return firstRecordProblem(":01000000FF\n:00000001FF"); }, "data bytes"},
        {"checksum", [] { return firstRecordProblem(":0000000001\n:00000001FF"); }, "not 0x00"},
        {"extended", [] { return firstRecordProblem(":0100000400FB\n:00000001FF"); },
         "extended address"},
        {"type", [] { return firstRecordProblem(":00000006FA\n:00000001FF"); }, "is unknown"},
        {"no end", [] { return firstRecordProblem(":0000000000"); }, "no end-of-file"},
        {"given again",
         [] { return firstRecordProblem(":0100000000FF\n:0100000000FF\n:00000001FF"); },
         "is given again"},
        {"S after the end", [] { return firstRecordProblem("S9030000FC\nS9030000FC"); },
         "after the end record"},
        {"S type", [] { return firstRecordProblem("S5030000FC\nS4\nS9030000FC"); },
         "an S-record starts"},
        {"S short", [] { return firstRecordProblem("S101\nS9030000FC"); }, "too short for an S"},
        {"S length", [] { return firstRecordProblem("S1050000FA\nS9030000FC"); },
         "follow its count"},
        {"S checksum", [] { return firstRecordProblem("S1030000FF\nS9030000FC"); }, "not 0xFF"},
        {"S no end", [] { return firstRecordProblem("S5030000FC"); }, "no end record"},
        {"S count", [] { return firstRecordProblem("S5030001FB\nS9030000FC"); },
         "the count record"},
        // A cell of an image that holds no channel, and the report of them.
        {"word", [] { return nOfJamWord(kBadWord, 2).problem; }, "section's digit"},
        {"first section", [] { return nOfJamWord(0x0005, 5).problem; }, "first section's count"},
        {"nothing", [] { return nOfJamWord(0x0000, 8).problem; }, "divides by nothing"},
        {"bad cell",
         [] {
             return readBackReport({}, {{"a.bin", wordImage({kBadWord})}});
         },
         "jam word"},
        {"past the memory's end",
         [] {
             // The memory ends after one word, so the word 1 at address 2 lies beyond it. The
             // first cell is fill and adds no message of its own.
             return readBackReport({{S::Size, "2"}}, {{"a.bin", wordImage({kFill, 1})}});
         },
         "past the end of the memory"},
        {"past the bank",
         [] {
             return readBackReport({{S::TxLine, "1"}}, {{"a.bin", wordImage({1, 1, kFill, 1})}});
         },
         "past the transmit bank"},
        {"BCD",
         [] {
             // The eleventh word is cell 10, binary 1010, which is no BCD digit, so no channel
             // number leads to it. The ten cells before it are fill, to keep them out of the
             // report.
             std::vector<std::uint16_t> words(11, kFill);
             words.back() = wordOfN(1);
             return readBackReport({{S::Address, "bcd"}}, {{"a.bin", wordImage(words)}});
         },
         "BCD addressing"},
        {"transmit alone",
         [] {
             return readBackReport({{S::TxLine, "2"}},
                                   {{"a.bin", wordImage({kFill, kFill, wordOfN(1)})}});
         },
         "without its receive cell"},
        {"below zero",
         [] {
             // N 5 on 1 kHz is a VCO of 5 kHz; taking off the 10 MHz offset leaves a channel at
             // -9.995 MHz.
             return readBackReport({{S::Reference, "1k"}, {S::Offset, "10M"}},
                                   {{"a.bin", wordImage({wordOfN(5)})}});
         },
         "no channel above zero"},
        {"past the largest",
         [] {
             // N 5 multiplies a reference that is already the largest a frequency holds, so the
             // channel cannot be worked out.
             return readBackReport({{S::Reference, "9223372036854.775807Hz"}, {S::Prescaler, "2"}},
                                   {{"a.bin", wordImage({wordOfN(5)})}});
         },
         "a frequency past"},
        {"one more",
         [] {
             // The report lists 20 bad cells and only counts those after them, so 21 leaves
             // exactly one: the singular, a sentence of its own to translate.
             return readBackReport({}, {{"a.bin", wordImage(std::vector(21, kBadWord))}});
         },
         "1 more cell refused"},
        {"more",
         [] {
             // With 22 bad cells two are left over, which reaches the plural sentence.
             return readBackReport({}, {{"a.bin", wordImage(std::vector(22, kBadWord))}});
         },
         "more cells refused"},
        {"only fill",
         [] {
             return readBackReport({}, {{"a.bin", wordImage({kFill})}});
         },
         "every byte is the fill"},
        {"none taken",
         [] {
             // The helper above takes settings read from text; here skipUnfit is set on the
             // request directly.
             Request request;
             request.skipUnfit = true; // the cell is left out, and with it every channel
             const std::vector<ImageFile> files{{"a.bin", wordImage({kBadWord})}};
             return readBack(files, request).report;
         },
         "the mode can take"},
        {"two halves", [] { return sourceOfTwoHalves(); }, " with "},
        // A file that is no image before a cell is read.
        {"empty",
         [] {
             return readBackReport({}, {{"a.bin", ""}});
         },
         "is empty"},
        {"large raw bytes",
         [] {
             // One byte over the limit for raw bytes. An asterisk starts neither an Intel HEX
             // record nor an S-record, so the content counts as raw.
             return readBackReport({}, {{"a.bin", std::string(kLargestImageRead + 1, '*')}});
         },
         "the largest image is"},
        {"a large file",
         [] {
             // The colons make this a HEX file, which is held to a different limit from raw bytes,
             // that of the file's own length.
             return readBackReport({}, {{"a.bin", std::string(kLargestImageFile + 1, ':')}});
         },
         "as Intel HEX"},
        {"endless", [] { return imageTooLarge("a.bin", std::nullopt); }, "more than"},
        {"a large list", [] { return listTooLarge("a.bin", std::nullopt); }, "channel list"},
        {"no record",
         [] {
             return readBackReport({}, {{"a.bin", "text\ntext\n"}});
         },
         "no line starts"},
        {"a line skipped",
         [] {
             // The end record makes the file readable, so the skipped first line is told in the
             // notes and not in the report.
             const std::vector<ImageFile> files{{"a.bin", "text\n:00000001FF\n"}};
             return readBack(files, Request{}).notes;
         },
         "line 1 skipped"},
        {"lines skipped",
         [] {
             // The text line and the empty line after it are skipped together, which gives the
             // sentence for a range of lines.
             const std::vector<ImageFile> files{{"a.bin", "text\n\nS9030000FC\n"}};
             return readBack(files, Request{}).notes;
         },
         "lines 1 to"},
    };
    for (const auto& c : cases) {
        const std::string message = c.message();
        // Also catches an empty message, for which the loop below would check nothing. It does not
        // end the test, so the later cases still run.
        EXPECT_NE(message.find(c.reaches), std::string::npos) << c.what << ": " << message;
        std::string_view rest = message;
        while (!rest.empty()) {
            // On the last line no newline is found, and substr then takes the rest whole.
            const std::string_view line = rest.substr(0, rest.find('\n'));
            // The one more is for the newline, which the last line lacks: with "cd" left, 3 is cut
            // to 2, as removing more than the view holds is undefined.
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
            // Each line has to be a whole sentence by itself, so a report with one good line
            // cannot cover for an untranslated one.
            EXPECT_TRUE(saidWhole(line, kFileWords)) << c.what;
        }
    }
}

} // namespace
} // namespace corvell::plan
