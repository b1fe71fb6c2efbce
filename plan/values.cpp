/*
 * Reads the typed text of one setting into a Request, or says in a ValueProblem what that setting
 * takes instead. readSetting picks a reader by setting, and an empty result means the value went
 * in. Where a value can be refused, its reader parses the whole text before it writes, so a
 * refused value leaves the request as it was. Readers share the small parsers for words, whole
 * numbers, sizes and bytes, and a problem's parts are put together only later, by problemNamed.
 * Settings may come in any order, but the later one wins where two write the same fields, as Mode
 * and K do.
 */
#include "plan/values.h"

#include "core/frequency.h"
#include "core/loop_plan.h"
#include "core/wording.h"
#include "plan/image_placement.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

namespace corvell::plan {
namespace {

// The modes' words name kModeRows' modes and their levels, in its order.
constexpr bool modeWordsNameTheModes() {
    // Equal lengths are settled first, so the loop below can index all three tables with one
    // counter.
    if (std::size(kModeWords) != kModeRows.size() || std::size(kKWords) != kModeRows.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kModeRows.size(); ++i) {
        int mode = 0;
        // Builds the number digit by digit: "10" gives 1, then 1 * 10 + 0 = 10.
        for (const char c : std::string_view(kModeWords[i])) {
            mode = mode * 10 + (c - '0');
        }
        const std::string_view k = kKWords[i];
        if (mode != kModeRows[i].mode ||
            KLevels{k[0] - '0', k[1] - '0', k[2] - '0'} != kModeRows[i].k) {
            return false;
        }
    }
    return true;
}
// readMode uses a word's place as an index into kModeRows, so a table that drifts out of step has
// to stop the build.
static_assert(modeWordsNameTheModes());
// A format word's place is cast straight to Format, so the number of words must reach exactly to
// Svg. A format added after Svg needs this line changed as well as a word.
static_assert(std::size(kFormatWords) == static_cast<std::size_t>(Format::Svg) + 1);
// There is no + 1 here because ByteLane's value 0 has no word: readImageSetting adds one to the
// place, which takes the last word to High.
static_assert(std::size(kByteWords) == static_cast<std::size_t>(ByteLane::High));
static_assert(std::size(kAddressWords) == static_cast<std::size_t>(Addressing::Bcd) + 1);

// The place of text among the setting's words, or nothing.
std::optional<std::size_t> wordAt(Setting setting, std::string_view text) {
    const std::span<const char* const> words = settingRow(setting).words;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The match is exact, letter case included.
        if (text == words[i]) {
            return i;
        }
    }
    return std::nullopt;
}

// A value the setting does not take: sentence names the setting as %1 and the value as %2.
ValueProblem takes(const char* sentence, std::string_view text) {
    return {sentence, quoted(text), {}};
}

// A value that is none of the setting's words.
ValueProblem notAWord(Setting setting, std::string_view text) {
    return {QT_TRANSLATE_NOOP("Wording", "%1 takes %2, not %3"), wordsOf(settingRow(setting)),
            quoted(text)};
}

// A sentence about the value already said, after the setting's name.
ValueProblem about(std::string sentence) {
    return {QT_TRANSLATE_NOOP("Wording", "%1: %2"), std::move(sentence), {}};
}

std::optional<KLevels> kLevelsWritten(std::string_view text) {
    const auto isLevel = [](char c) { return c == '0' || c == '1'; };
    // The length is tested first, so the three reads below stay inside the text. "110" gives 1, 1,
    // 0, while "11" and "1 1 0" are refused.
    if (text.size() != 3 || !std::all_of(text.begin(), text.end(), isLevel)) {
        return std::nullopt;
    }
    return KLevels{text[0] - '0', text[1] - '0', text[2] - '0'};
}

// "8192", "2K" (2048) or "1M": a memory's size in bytes.
std::optional<std::uint64_t> memorySize(std::string_view text) {
    std::uint64_t unit = 1;
    // A lower-case m is no unit: it stays in the text, and wholeNumber then refuses it. A unit
    // alone, such as "K", leaves an empty text, which is refused too.
    if (!text.empty() && (text.back() == 'K' || text.back() == 'k' || text.back() == 'M')) {
        unit = text.back() == 'M' ? 1024 * 1024 : 1024;
        text.remove_suffix(1);
    }
    // The count is bounded before it is multiplied, so the product cannot wrap: with the limit of
    // 4096M that the refusal names, it is at most 2^32 * 2^20 = 2^52.
    const std::optional<std::int64_t> count =
        wholeNumber(text, static_cast<std::int64_t>(kLargestImage));
    // The limit is tested again with the unit applied: 4097M passes as a count of 4097 but not as
    // 4097 * 1048576 bytes.
    if (!count || *count == 0 || static_cast<std::uint64_t>(*count) * unit > kLargestImage) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(*count) * unit;
}

// "0xFF", "0x0" or "255".
std::optional<std::uint8_t> fillByte(std::string_view text) {
    int base = 10;
    // std::from_chars does not take the prefix itself, so it is cut off here. Without it the text
    // is decimal: "010" is ten and "FF" is refused.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    // Wider than a byte, so that "256" or "0x100" arrives whole and fails the range test. Being
    // unsigned, it also makes std::from_chars refuse a minus sign.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xff) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

// Mode and Ka Kb Kc. From the levels the mode follows; levels that select no mode leave mode 0,
// which the calculation refuses for every N as it refuses a bad KCode.
std::optional<ValueProblem> readMode(Setting setting, std::string_view text, Request& request) {
    if (setting == Setting::K) {
        const std::optional<KLevels> k = kLevelsWritten(text);
        if (!k) {
            return takes(QT_TRANSLATE_NOOP(
                             "Wording", "%1 takes the levels of Ka Kb Kc as three digits 0 or 1, "
                                        "such as 110, not %2"),
                         text);
        }
        // Levels and mode are written together in both branches, so that neither is left over from
        // an earlier setting.
        request.k = *k;
        request.mode = modeOfKCode(kCodeOf(*k)).value_or(0);
        return std::nullopt;
    }
    if (const std::optional<std::size_t> at = wordAt(Setting::Mode, text)) {
        request.mode = kModeRows[*at].mode;
        request.k = kModeRows[*at].k;
        return std::nullopt;
    }
    return notAWord(Setting::Mode, text);
}

std::optional<ValueProblem> readReference(std::string_view text, Request& request) {
    const ReferenceReading reading = readTypedReference(text);
    if (reading.status != FrequencyStatus::Ok) {
        return about(typedFrequencyMessage(reading.status, text));
    }
    // The loop is made only after the text has read well; a loop that is already there keeps its
    // other figures.
    LoopFigures& loop = request.loop ? *request.loop : request.loop.emplace();
    loop.reference = reading.value;
    loop.referenceDenominator = reading.denominator;
    return std::nullopt;
}

std::optional<ValueProblem> readFrequencySetting(Setting setting, std::string_view text,
                                                 Request& request) {
    const FrequencyReading reading = readTypedFrequency(text, FrequencyKind::Signed);
    if (reading.status != FrequencyStatus::Ok) {
        return about(typedFrequencyMessage(reading.status, text));
    }
    // This comes before the switch, so a transmit offset or a shift also makes the loop, although
    // its own value is kept in the request.
    LoopFigures& loop = request.loop ? *request.loop : request.loop.emplace();
    switch (setting) {
    case Setting::Offset:
        loop.offset = reading.value;
        break;
    case Setting::TxOffset:
        request.transmitOffset = reading.value;
        break;
    // Shift is what remains, as readSetting sends just three settings here.
    default:
        request.shift = reading.value;
        break;
    }
    return std::nullopt;
}

std::optional<ValueProblem> readImageSetting(Setting setting, std::string_view text, Image& image) {
    switch (setting) {
    case Setting::Byte:
        if (const std::optional<std::size_t> at = wordAt(setting, text)) {
            // Place 0 is the lane with value 1; the lane with value 0 cannot be typed as a word.
            image.lane = static_cast<ByteLane>(*at + 1);
            return std::nullopt;
        }
        return notAWord(setting, text);
    case Setting::Address:
        if (const std::optional<std::size_t> at = wordAt(setting, text)) {
            image.addressing = static_cast<Addressing>(*at);
            return std::nullopt;
        }
        return notAWord(setting, text);
    case Setting::Fill:
        if (const std::optional<std::uint8_t> byte = fillByte(text)) {
            image.fill = *byte;
            return std::nullopt;
        }
        return takes(
            QT_TRANSLATE_NOOP("Wording", "%1 takes a byte, 0x00 to 0xFF or 0 to 255, not %2"),
            text);
    case Setting::Size:
        if (const std::optional<std::uint64_t> bytes = memorySize(text)) {
            image.size = *bytes;
            return std::nullopt;
        }
        return takes(QT_TRANSLATE_NOOP(
                         "Wording",
                         "%1 takes the memory's bytes from 1 to 4096M, such as 2K or 8192, not %2"),
                     text);
    // TxLine leaves the switch here and is read below.
    default:
        break;
    }
    if (const std::optional<std::int64_t> k = wholeNumber(text, kHighestAddressLine)) {
        // wholeNumber has already held the value between 0 and kHighestAddressLine, so the cast
        // loses nothing.
        image.txLine = static_cast<unsigned>(*k);
        return std::nullopt;
    }
    return ValueProblem{
        QT_TRANSLATE_NOOP("Wording",
                          "%1 takes an address line from 0 to %2, such as 13 for A13, not %3"),
        std::to_string(kHighestAddressLine), quoted(text)};
}

} // namespace

namespace {

// Items as a sentence lists them, the last joined by `last` ("%1 or %2").
std::string listedWith(std::span<const std::string> items, const char* last) {
    // An empty list gives an empty text, and front() below needs at least one item.
    if (items.empty()) {
        return {};
    }
    std::string leading = items.front();
    // Stops short of the last item, which takes the other joining word. From "text", "csv", "bin",
    // leading becomes "text, csv", and the return makes "text, csv or bin". A single item comes
    // back as it is.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        leading = said(QT_TRANSLATE_NOOP("Wording", "%1, %2"), {leading, items[i]});
    }
    return items.size() == 1 ? leading : said(last, {leading, items.back()});
}

} // namespace

std::string listed(std::span<const std::string> items) {
    return listedWith(items, QT_TRANSLATE_NOOP("Wording", "%1 or %2"));
}

std::string listedAll(std::span<const std::string> items) {
    return listedWith(items, QT_TRANSLATE_NOOP("Wording", "%1 and %2"));
}

std::string wordsOf(const SettingRow& row) {
    const std::vector<std::string> items(row.words.begin(), row.words.end());
    return listed(items);
}

std::string problemNamed(std::string_view name, const ValueProblem& problem) {
    // The name takes %1, which moves the problem's own parts to %2 and %3. A sentence without %3
    // leaves second empty.
    return said(problem.sentence, {name, problem.first, problem.second});
}

std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t largest) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Emptiness is tested before text[0] is read. The minus is looked for in the text because "-0"
    // would read as 0 and pass. A value too long for 64 bits shows in error, and trailing
    // characters, as in "12x", show in end.
    if (text.empty() || text[0] == '-' || error != std::errc() ||
        end != text.data() + text.size() || value > largest) {
        return std::nullopt;
    }
    return value;
}

std::optional<ValueProblem> readSetting(Setting setting, std::string_view text, Request& request) {
    switch (setting) {
    case Setting::Mode:
    case Setting::K:
        return readMode(setting, text, request);
    case Setting::Format:
        if (const std::optional<std::size_t> at = wordAt(setting, text)) {
            request.format = static_cast<Format>(*at);
            return std::nullopt;
        }
        return notAWord(setting, text);
    case Setting::Reference:
        return readReference(text, request);
    case Setting::Offset:
    case Setting::Shift:
    case Setting::TxOffset:
        return readFrequencySetting(setting, text, request);
    case Setting::Prescaler:
        if (const std::optional<std::int64_t> p = readPrescaler(text)) {
            (request.loop ? *request.loop : request.loop.emplace()).prescaler = *p;
            return std::nullopt;
        }
        return about(prescalerMessage(text));
    case Setting::FirstChannel:
        // The largest 64-bit value as the limit leaves std::from_chars' own overflow check as the
        // only upper bound.
        if (const std::optional<std::int64_t> first =
                wholeNumber(text, std::numeric_limits<std::int64_t>::max())) {
            request.firstChannel = *first;
            return std::nullopt;
        }
        return takes(QT_TRANSLATE_NOOP("Wording", "%1 takes a whole number from 0 up, not %2"),
                     text);
    case Setting::Nearest:
        request.nearest = true;
        return std::nullopt;
    case Setting::MaxError:
        if (const std::optional<ErrorLimit> limit = readErrorLimit(text)) {
            request.maxError = *limit;
            return std::nullopt;
        }
        return takes(QT_TRANSLATE_NOOP("Wording",
                                       "%1 takes an error above zero as a frequency, such as 2.5k "
                                       "or 100Hz, or in ppm, such as 5ppm, not %2"),
                     text);
    case Setting::SkipUnfit:
        request.skipUnfit = true;
        return std::nullopt;
    case Setting::Invert:
        request.image.invert = true;
        return std::nullopt;
    case Setting::Byte:
    case Setting::Address:
    case Setting::Fill:
    case Setting::Size:
    case Setting::TxLine:
        return readImageSetting(setting, text, request.image);
    // These are named one by one instead of under a default, so that a compiler which checks
    // switches over enumerations can point out a new setting that has no case.
    case Setting::ChooseLoop:
    case Setting::MaxInput:
    case Setting::Crystal:
    case Setting::RefDivider:
    case Setting::All:
    case Setting::Channels:
    case Setting::FromImage:
    case Setting::Compare:
    case Setting::FindSettings:
    case Setting::FromN:
    case Setting::Output:
    case Setting::Help:
    case Setting::Version:
        break;
    }
    // For the settings just listed the text is not looked at and the request is not touched. The
    // result equals that of a value read well, so a caller cannot tell the two apart by it.
    return std::nullopt;
}

} // namespace corvell::plan
