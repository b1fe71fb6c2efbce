/*
 * Writes the wiring and the frequency chain as lines of a label and a value, followed for the
 * wiring by a table of jam inputs. The helpers append to one growing string, and each line notes
 * where it began so that its padding counts from there. Both blocks go through addLine, which is
 * why their values share a column when one stands above the other.
 */
#include "core/wiring_text.h"

#include "core/loop_choice.h"
#include "core/translatable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace corvell {
namespace {

// Marked for translation: a screen reader names the sections in the user's language.
//: A section of the counter by its place, as in "1st section"
constexpr std::array<const char*, 5> kSectionNames{
    QT_TRANSLATE_NOOP("ReadOut", "1st"), QT_TRANSLATE_NOOP("ReadOut", "2nd"),
    QT_TRANSLATE_NOOP("ReadOut", "3rd"), QT_TRANSLATE_NOOP("ReadOut", "4th"),
    QT_TRANSLATE_NOOP("ReadOut", "5th")};

// Every label is padded to this width so that the values line up in one column.
constexpr std::size_t kLabelWidth = 25;

// Text that already reaches the column gets no space at all, so a cell must be shorter than its
// column's distance to stay apart from the next.
void padTo(std::string& text, std::size_t lineStart, std::size_t column) {
    const std::size_t used = text.size() - lineStart;
    if (used < column) {
        text.append(column - used, ' ');
    }
}

// A label may have at most 23 characters to leave a space before the value: with its colon it then
// takes 24 of the 25 columns.
void addLine(std::string& text, std::string_view label, const std::string& value) {
    const std::size_t start = text.size();
    text += label;
    text += ':';
    padTo(text, start, kLabelWidth);
    text += value;
    text += '\n';
}

// A mode without a row shows the levels of a default KLevels, so the line is still written.
std::string kLevelsText(Mode mode) {
    const ModeRow* row = findMode(mode);
    const KLevels k = row != nullptr ? row->k : KLevels{};
    return std::to_string(k.ka) + ' ' + std::to_string(k.kb) + ' ' + std::to_string(k.kc);
}

std::string digitsText(const JamSettings& settings) {
    std::string text;
    for (std::size_t s = 0; s < settings.digits.size(); ++s) {
        text += s == 0 ? "" : ", ";
        text += sectionName(static_cast<int>(s) + 1);
        text += ' ';
        text += std::to_string(settings.digits[s]);
    }
    return text;
}

// Columns of the jam table: input, pin, section, bit, level.
constexpr std::array<std::size_t, 4> kJamColumns{7, 12, 21, 26};

// The input stands at the start of the line, so kJamColumns holds only the four cells after it:
// pin at 7, section at 12, bit at 21, level at 26. The heading is written through here as well,
// which keeps it over its columns.
void addJamLine(std::string& text, std::string_view input, std::string_view pin,
                std::string_view section, std::string_view bit, std::string_view level) {
    const std::size_t start = text.size();
    text += input;
    const std::array<std::string_view, 4> rest{pin, section, bit, level};
    for (std::size_t c = 0; c < rest.size(); ++c) {
        padTo(text, start, kJamColumns[c]);
        text += rest[c];
    }
    text += '\n';
}

void addJamTable(std::string& text, const JamSettings& settings, Mode mode) {
    addJamLine(text, "Input", "Pin", "Section", "Bit", "Level");
    for (int j = 1; j <= kJamInputs; ++j) {
        const JamInputText jam = jamInputText(mode, j);
        addJamLine(text, jam.input, jam.pin, jam.section, jam.bit,
                   settings.jams[static_cast<std::size_t>(j - 1)] != 0 ? "H" : "L");
    }
}

} // namespace

// The view is of a string literal, so it stays valid after the call; the text is the untranslated
// one.
std::string_view sectionName(int section) {
    return section >= 1 && section <= static_cast<int>(kSectionNames.size())
               ? kSectionNames[static_cast<std::size_t>(section - 1)]
               //: No section: an input the mode leaves unused, as in "no section"
               : QT_TRANSLATE_NOOP("ReadOut", "no");
}

JamInputText jamInputText(Mode mode, int j) {
    // An input without a place is given section 0, which sectionName turns into "no", and bit 0.
    const std::optional<JamPlace> place = jamPlace(mode, j);
    const bool onChip = j >= 1 && j <= kJamInputs;
    return {"J" + std::to_string(j),
            onChip ? std::to_string(kJamPins[static_cast<std::size_t>(j - 1)]) : std::string(),
            sectionName(place ? place->section : 0), std::to_string(place ? place->bit : 0)};
}

std::string wiringText(int n, const JamSettings& settings, Mode mode) {
    // The unsigned cast makes a negative mode huge, so one comparison catches both ends, and entry
    // 0 is read instead of one outside the table.
    const std::size_t modeIndex =
        static_cast<std::size_t>(mode) < Mode5Table.size() ? static_cast<std::size_t>(mode) : 0;
    std::string text;
    addLine(text, "N", std::to_string(n));
    addLine(text, "Mode (1st section)", std::to_string(mode));
    addLine(text, "Divider (5th section)", std::to_string(Mode5Table[modeIndex]));
    addLine(text, "Ka Kb Kc", kLevelsText(mode));
    addLine(text, "Preset", std::to_string(settings.preset));
    addLine(text, "Remainder (1st section)", std::to_string(settings.remainder));
    addLine(text, "Section digits", digitsText(settings));
    text += '\n';
    addJamTable(text, settings, mode);
    return text;
}

// Nothing is worked out again here: tuning must be the one found for this wanted frequency and
// loop, or the lines would contradict each other.
std::string frequencyChainText(std::int64_t channel, Frequency wanted, const Loop& loop,
                               const Tuning& tuning) {
    std::string text;
    addLine(text, "Channel", std::to_string(channel));
    addLine(text, "Channel frequency", formatWithUnit(wanted));
    addLine(text, "Offset (VCO - channel)", formatWithUnit(loop.offset));
    addLine(text, "VCO (P x N x reference)", formatWithUnit(tuning.vco));
    addLine(text, "Prescaler (P)", std::to_string(loop.prescaler));
    // With a denominator other than 1 the reference is a quotient, which formatWithUnit would show
    // without its divisor.
    addLine(text, "Reference",
            loop.referenceDenominator == 1
                ? formatWithUnit(loop.reference)
                : formatExactHz({loop.reference.microhertz, loop.referenceDenominator}) + " Hz");
    addLine(text, "N", std::to_string(tuning.n));
    addLine(text, "Achieved", formatWithUnit(tuning.achieved));
    addLine(text, "Error",
            formatWithUnit(tuning.error) + ", " + formatPpm(tuning.errorPpm) + " ppm");
    return text;
}

} // namespace corvell
