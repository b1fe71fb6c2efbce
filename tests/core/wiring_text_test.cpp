/*
 * Holds the printed wiring block to the calculation behind it by parsing the text again and
 * rebuilding N from the levels it shows. For each mode and N, the settings are computed, written
 * as text, split into labelled values and jam lines, and compared field by field. The levels read
 * from the text then go through nFromJams, so an error in the text shows even where the settings
 * are right. Separate cases cover the names of single inputs and the block that describes a
 * frequency chain.
 */
#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "core/wiring_text.h"
#include "tests/support/rebuild_n.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace corvell {
namespace {

// The block read back as a reader would: "Label:  value" lines up to the blank line, then the jam
// table with its header.
struct ReadBack {
    // Keyed by the label without its colon. The order of the lines is lost here, but a missing,
    // extra or renamed label still fails the comparison of whole maps.
    std::map<std::string, std::string> values;
    std::vector<std::string> jamLines;
};

ReadBack readBack(const std::string& text) {
    ReadBack read;
    std::istringstream in(text);
    std::string line;
    // The blank line is consumed as the loop ends, so the next line read is the table's header.
    while (std::getline(in, line) && !line.empty()) {
        const std::size_t colon = line.find(':');
        // The padding after the colon is skipped, so column widths do not matter here. Each line
        // needs a value: with nothing but spaces after the colon, substr would throw.
        read.values[line.substr(0, colon)] = line.substr(line.find_first_not_of(' ', colon + 1));
    }
    std::getline(in, line);
    EXPECT_EQ(line, "Input  Pin  Section  Bit  Level");
    while (std::getline(in, line)) {
        read.jamLines.push_back(line);
    }
    return read;
}

std::string levelsOf(KLevels k) {
    return std::to_string(k.ka) + ' ' + std::to_string(k.kb) + ' ' + std::to_string(k.kc);
}

std::string digitsOf(const JamSettings& s) {
    return "1st " + std::to_string(s.digits[0]) + ", 2nd " + std::to_string(s.digits[1]) +
           ", 3rd " + std::to_string(s.digits[2]) + ", 4th " + std::to_string(s.digits[3]) +
           ", 5th " + std::to_string(s.digits[4]);
}

// Every N of every mode: the block holds what the calculation gives, each jam input with its pin,
// section and bit, and the levels it shows wire the chip to divide by N again.
TEST(WiringText, ReadsBackAsTheCalculationForEveryNOfEveryMode) {
    static const char* const kSections[] = {"1st", "2nd", "3rd", "4th", "5th"};
    for (const ModeRow& row : kModeRows) {
        for (int n = 1; n <= row.largestN; ++n) {
            // The calculation takes N as decimal text and the K levels as a code, so both are
            // converted from the row first.
            const JamSettings s =
                ComputeJamSettings(std::to_string(n), kCodeOf(row.k), row.mode).settings;
            const std::string text = wiringText(n, s, row.mode);
            ASSERT_EQ(text.back(), '\n');
            const ReadBack read = readBack(text);
            const std::map<std::string, std::string> expected{
                {"N", std::to_string(n)},
                {"Mode (1st section)", std::to_string(row.mode)},
                {"Divider (5th section)", std::to_string(row.fifthSectionDivider)},
                {"Ka Kb Kc", levelsOf(row.k)},
                {"Preset", std::to_string(s.preset)},
                {"Remainder (1st section)", std::to_string(s.remainder)},
                {"Section digits", digitsOf(s)},
            };
            ASSERT_EQ(read.values, expected) << text;
            // The count is checked before the loop below indexes the lines by input number.
            ASSERT_EQ(read.jamLines.size(), static_cast<std::size_t>(kJamInputs)) << text;
            JamSettings shown;
            for (int j = 1; j <= kJamInputs; ++j) {
                const auto index = static_cast<std::size_t>(j - 1);
                std::istringstream line(read.jamLines[index]);
                std::string input, section, level;
                int pin = 0, bit = 0;
                line >> input >> pin >> section >> bit >> level;
                // Dereferenced without a check, so each mode in kModeRows must give a place to
                // every input from 1 to kJamInputs.
                const JamPlace place = *jamPlace(row.mode, j);
                ASSERT_EQ(input, "J" + std::to_string(j)) << text;
                ASSERT_EQ(pin, kJamPins[index]) << text;
                ASSERT_EQ(section, kSections[place.section - 1]) << text;
                ASSERT_EQ(bit, place.bit) << text;
                // With other letters ruled out here, whatever is not H on the next line can only
                // be L.
                ASSERT_TRUE(level == "H" || level == "L") << text;
                shown.jams[index] = level == "H" ? 1 : 0;
            }
            ASSERT_EQ(shown.jams, s.jams) << text;
            // Only the jams of shown were filled in, and from the text alone, so this closes the
            // circle from N through the printed levels back to N.
            ASSERT_EQ(nFromJams(shown, row.mode), n) << text;
        }
    }
}

// The names the block and a screen reader share, including those of inputs that feed no
// section in a mode the chip does not have.
TEST(JamInputText, EachInputsPinSectionAndBit) {
    // An input's place depends on the mode: J4 is bit 2 of the 5th section in mode 2 but bit 3 of
    // the 1st in mode 10. Its pin stays 6. Input 17 is past the last one and has an empty pin and
    // no section.
    const struct {
        Mode mode;
        int j;
        const char* input;
        const char* pin;
        const char* section;
        const char* bit;
    } cases[] = {
        {2, 1, "J1", "3", "1st", "0"},   {2, 2, "J2", "4", "5th", "0"},
        {2, 4, "J4", "6", "5th", "2"},   {10, 4, "J4", "6", "1st", "3"},
        {8, 5, "J5", "22", "2nd", "0"},  {5, 13, "J13", "10", "4th", "0"},
        {4, 16, "J16", "7", "4th", "3"}, {0, 1, "J1", "3", "no", "0"},
        {0, 9, "J9", "18", "3rd", "0"},  {2, 17, "J17", "", "no", "0"},
    };
    for (const auto& c : cases) {
        const JamInputText jam = jamInputText(c.mode, c.j);
        EXPECT_EQ(jam.input, c.input);
        EXPECT_EQ(jam.pin, c.pin) << c.input;
        EXPECT_EQ(jam.section, c.section) << c.input << " mode " << c.mode;
        EXPECT_EQ(jam.bit, c.bit) << c.input << " mode " << c.mode;
    }
    // Just below the first section, just above the fifth, and negative.
    for (const int section : {0, 6, -1}) {
        EXPECT_EQ(sectionName(section), "no") << section;
    }
}

// The oscillator should run at 145.01 - 10.7 = 134.31 MHz, and one N step is 2 x 12.5 kHz = 25
// kHz, which makes N 5372.4. The nearer N, 5372, gives 134.3 MHz and so a channel of 145 MHz: 10
// kHz low, or -68.961 ppm of 145.01 MHz.
TEST(FrequencyChainText, ANearestNWithItsErrorInTheBlocksLayout) {
    // The status is not looked at, so the texts passed in must be valid frequencies.
    const auto hz = [](std::string_view text) {
        return readFrequency(text, FrequencyKind::Signed).value;
    };
    const Loop loop{hz("12.5k"), 2, hz("-10.7M"), 5};
    const ChannelPlan plan = planChannel(hz("145.01M"), loop);
    ASSERT_EQ(plan.status, PlanStatus::BetweenN);
    // Compared as one text, so the padding counts too: values start one space after the longest
    // label, the one for the VCO.
    EXPECT_EQ(frequencyChainText(7, plan.channel, loop, nearestTuning(plan)),
              "Channel:                 7\n"
              "Channel frequency:       145.01 MHz\n"
              "Offset (VCO - channel):  -10.7 MHz\n"
              "VCO (P x N x reference): 134.3 MHz\n"
              "Prescaler (P):           2\n"
              "Reference:               12.5 kHz\n"
              "N:                       5372\n"
              "Achieved:                145 MHz\n"
              "Error:                   -10 kHz, -68.961 ppm\n");
}

} // namespace
} // namespace corvell
