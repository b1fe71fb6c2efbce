// The plan's settings table: what an empty field or a missing option stands for and every item of
// a drop-down list are values the plan reads, each setting is known by one option, and a value
// that does not read is worded for whichever name a face gives the setting.
#include "plan/settings.h"
#include "plan/values.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace corvell::plan {
namespace {

TEST(Settings, EachIsOneOptionAndTheWindowsFieldsHaveCaptions) {
    std::set<std::string_view> options;
    std::set<std::string_view> controls;
    for (const SettingRow& row : kSettings) {
        EXPECT_TRUE(row.option.starts_with("--")) << row.option;
        EXPECT_TRUE(options.insert(row.option).second) << row.option << " twice";
        EXPECT_EQ(row.kind == SettingKind::Value, !row.value.empty()) << row.option;
        if (row.control != nullptr) {
            EXPECT_TRUE(controls.insert(row.control).second) << row.control << " twice";
            EXPECT_NE(row.caption, nullptr) << row.option << ": a field's messages name it";
        }
    }
}

// What stands for an empty field reads as the option's default, and every item of a list reads:
// the window can never offer what the plan refuses.
TEST(Settings, DefaultsAndChoicesAreValuesThePlanReads) {
    for (const SettingRow& row : kSettings) {
        Request request;
        if (row.kind == SettingKind::Value && *row.empty != '\0') {
            EXPECT_EQ(readSetting(row.setting, row.empty, request), std::nullopt) << row.option;
        }
        for (const Choice& choice : row.choices) {
            if (*choice.value != '\0') {
                EXPECT_EQ(readSetting(row.setting, choice.value, request), std::nullopt)
                    << row.option << " " << choice.value;
            }
        }
    }
    // An image format's items are the image formats, each with its file suffix.
    for (const Choice& choice : settingRow(Setting::Format).choices) {
        Request request;
        readSetting(Setting::Format, choice.value, request);
        EXPECT_TRUE(isImage(request.format)) << choice.value;
        EXPECT_NE(*choice.suffix, '\0') << choice.value;
    }
}

// The reader never names the setting: the console tool puts its option before the words, the
// window its field's caption.
TEST(Settings, AValueThatDoesNotReadIsWordedForEitherName) {
    const struct {
        Setting setting;
        const char* text;
        std::string option;
        std::string caption;
    } cases[] = {
        {Setting::Fill, "0x100", "--fill takes a byte, 0x00 to 0xFF or 0 to 255, not \"0x100\"",
         "Fill takes a byte, 0x00 to 0xFF or 0 to 255, not \"0x100\""},
        {Setting::TxLine, "32",
         "--tx-line takes an address line from 0 to 31, such as 13 for A13, not \"32\"",
         "Transmit address line takes an address line from 0 to 31, such as 13 for A13, not \"32\""},
        {Setting::Reference, "0", "--ref: \"0\" is no frequency here: it must be above zero",
         "Reference: \"0\" is no frequency here: it must be above zero"},
        {Setting::Prescaler, "0",
         "--prescaler: \"0\" is no prescaler: write a whole number from 1 to 1000000",
         "Prescaler: \"0\" is no prescaler: write a whole number from 1 to 1000000"},
    };
    for (const auto& c : cases) {
        Request request;
        const std::optional<ValueProblem> problem = readSetting(c.setting, c.text, request);
        ASSERT_TRUE(problem) << c.option;
        EXPECT_EQ(problemNamed(settingRow(c.setting).option, *problem), c.option);
        EXPECT_EQ(problemNamed(settingRow(c.setting).caption, *problem), c.caption);
    }
}

} // namespace
} // namespace corvell::plan
