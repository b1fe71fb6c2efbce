// The channel plan's rules: sequences of edits and what the plan shows after them, the loop's
// fields shared with "N from frequency", the bytes it saves against the real corvell-jam's for the
// same fields, and random lists against an exact model of the loop in whole hertz.
#include "core/channel_list.h"
#include "rules/form.h"
#include "rules/frequency_dialog.h"
#include "rules/plan_dialog.h"
#include "tests/cli/cli_support.h"
#include "tests/support/marked_translation.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace corvell;
using namespace corvell::rules;

namespace {

struct Edit {
    PlanField field;
    std::string text;
};

// The 2 m rig's memories (as tests/cli/two_metre.csv holds them), a plain list, and a list with a
// bad line among good ones.
const std::string kRigCsv = "Location,Name,Frequency,Duplex,Offset\n"
                            "0,GB3WE,145.725000,-,0.600000\n"
                            "1,\"Calling, S20\",145.500000,,0.000000\n"
                            "2,RV58 rev,145.125000,+,0.600000\n"
                            "3,ISS voice,145.800000,split,145.200000\n"
                            "4,Beacon,144.425000,off,0.000000\n";
const std::string kPlain = "145.5M Calling\n145.525M S21\n# the end\n";
const std::string kBadLine = "145.5M\n145.5\n145.55M\n";
// Names a terminal or a table would obey: a colour, a tab, C1's next line and a backslash, a
// right-to-left override.
const std::string kControlNames = "Location,Name,Frequency\n"
                                  "0,\x1b[31mRED,145.5\n"
                                  "1,\"a\tb\",145.5\n"
                                  "2,\xC2\x85\\,145.5\n"
                                  "3,R\xE2\x80\xAEL,145.5\n";

// corvell-jam's arguments for the plan's fields, each field's option as the settings table names
// it, the list on standard input.
std::vector<std::string> jamArguments(const PlanDialog& plan, PlanOutput output, Mode mode = 2) {
    const PlanDialogView& view = plan.view();
    std::vector<std::string> args{"--mode=" + std::to_string(mode), "--channels=-"};
    const auto option = [&](plan::Setting setting, std::string_view value) {
        args.push_back(std::string(plan::settingRow(setting).option) + "=" + std::string(value));
    };
    for (std::size_t f = 0; f < kPlanFields; ++f) {
        const plan::SettingRow& row = plan::settingRow(kPlanFieldSettings[f]);
        const bool imageOnly = row.needs == plan::SettingNeeds::Image;
        if (!view.fields[f].empty() && row.setting != plan::Setting::Channels &&
            !(imageOnly && output == PlanOutput::Table)) {
            option(row.setting, view.fields[f]);
        }
    }
    for (std::size_t f = 0; f < kPlanFlags; ++f) {
        const plan::SettingRow& row = plan::settingRow(kPlanFlagSettings[f]);
        if (view.flags[f] &&
            !(row.needs == plan::SettingNeeds::Image && output == PlanOutput::Table)) {
            args.emplace_back(row.option);
        }
    }
    if (output == PlanOutput::Table) {
        option(plan::Setting::Format, "csv");
        return args;
    }
    for (std::size_t c = 0; c < kPlanChoices; ++c) {
        const std::string_view value =
            planChoiceItems(static_cast<PlanChoice>(c))[view.choices[c]].value;
        if (!value.empty()) {
            option(kPlanChoiceSettings[c], value);
        }
    }
    return args;
}

const std::vector<Edit> kRigLoop{{PlanField::Reference, "12.5k"}, {PlanField::Offset, "-10.7M"}};

std::vector<Edit> with(std::vector<Edit> edits, const std::vector<Edit>& more) {
    edits.insert(edits.end(), more.begin(), more.end());
    return edits;
}

PlanDialog planAfter(const std::vector<Edit>& edits, Mode mode = 2) {
    PlanDialog plan;
    plan.open(mode);
    for (const Edit& e : edits) {
        plan.edited(e.field, e.text);
    }
    return plan;
}

// A row as a person reads it: its channel and name, and why it cannot be planned after its mark.
std::string rowRead(const PlanRow& row) {
    std::string text = row.cells[0] + " " + row.cells[1];
    if (row.fate != PlanFate::Planned) {
        text += " | " + std::string(planFateMark(row.fate)) + " " + row.cells[kProblemColumn];
    }
    return text;
}

// What a failing case shows: the result line, whether each saves, and every row.
std::string shown(const PlanDialogView& view) {
    std::string text = "result: " + view.result + (view.saveImage ? " [image]" : " [no image]") +
                       (view.saveTable ? " [table]\n" : " [no table]\n");
    for (const PlanRow& row : view.rows) {
        for (const std::string& cell : row.cells) {
            text += cell + " | ";
        }
        text += '\n';
    }
    return text;
}

struct SequenceCase {
    const char* what;
    Mode mode;
    std::vector<Edit> edits;
    std::string result; // the result line, exactly
    bool saveImage;
    bool saveTable;
    std::vector<std::string> rows; // each row as read, "0 GB3WE" (rowRead)
};

const std::vector<SequenceCase> kSequenceCases{
    {"nothing typed yet",
     2,
     {},
     "Type the reference, the frequency the loop compares at",
     false,
     false,
     {}},
    {"a loop without a list",
     2,
     kRigLoop,
     "Type, paste or import the channel list",
     false,
     false,
     {}},
    {"a plain list",
     2,
     with(kRigLoop, {{PlanField::Channels, kPlain}}),
     "2 channels; the image covers 4 bytes",
     true,
     true,
     {"0 Calling", "1 S21"}},
    {"a plain list, one byte a channel",
     2,
     with(kRigLoop, {{PlanField::Channels, kPlain}, {PlanField::Size, "2K"}}),
     "2 channels; the image covers 2048 bytes",
     true,
     true,
     {"0 Calling", "1 S21"}},
    {"a rig that transmits, without its transmit line",
     2,
     with(kRigLoop, {{PlanField::Channels, kRigCsv}}),
     "5 channels. Save image… is off: the plan transmits, and an image holds the transmit "
     "words only with Transmit address line, the address line that puts them above the receive "
     "words; Transmit address line 4 is the lowest that fits",
     false,
     true,
     {"0 GB3WE", "1 Calling, S20", "2 RV58 rev", "3 ISS voice", "4 Beacon"}},
    {"the rig with its transmit line",
     2,
     with(kRigLoop, {{PlanField::Channels, kRigCsv}, {PlanField::TxLine, "5"}}),
     "5 channels; the image covers 42 bytes",
     true,
     true,
     {"0 GB3WE", "1 Calling, S20", "2 RV58 rev", "3 ISS voice", "4 Beacon"}},
    {"a transmit line inside the receive words",
     2,
     with(kRigLoop, {{PlanField::Channels, kRigCsv}, {PlanField::TxLine, "2"}}),
     "5 channels. Save image… is off: Transmit address line 2 is not above every receive address: "
     "channel 4's is 0x0008; Transmit address line 4 is the lowest that fits",
     false,
     true,
     {"0 GB3WE", "1 Calling, S20", "2 RV58 rev", "3 ISS voice", "4 Beacon"}},
    {"an N beyond the window's mode",
     10,
     with(kRigLoop, {{PlanField::Channels, kPlain}}),
     "2 channels, 2 cannot be planned. Nothing can be saved: Line 1: channel 0 (145.5 MHz) "
     "refused: N 10784: mode 10 takes N up to 9999; modes 2, 4 and 8 take every channel; "
     "Prescaler 2 takes it",
     false,
     false,
     {"0 Calling | ⚠ Cannot be planned: N 10784: mode 10 takes N up to 9999",
      "1 S21 | ⚠ Cannot be planned: N 10786: mode 10 takes N up to 9999"}},
    {"a bad line, shown where it stands",
     2,
     with(kRigLoop, {{PlanField::Channels, kBadLine}}),
     "2 channels, 1 line does not read. Nothing can be saved: Line 2: \"145.5\" has a "
     "fraction but no unit: write 145.5M, 145.5k or 145.5Hz",
     false,
     false,
     {"0 ",
      "Line 2  | ⚠ Does not read: \"145.5\" has a fraction but no unit: write 145.5M, 145.5k "
      "or 145.5Hz",
      "1 "}},
    {"names shown as text, their controls visible",
     2,
     with(kRigLoop, {{PlanField::Channels, kControlNames}}),
     "4 channels; the image covers 8 bytes",
     true,
     true,
     {R"(0 \x1b[31mRED)", R"(1 a\x09b)", R"(2 \x85\\)", R"(3 R\u202eL)"}},
    {"a name that is no UTF-8",
     2,
     with(kRigLoop, {{PlanField::Channels, "Location,Name,Frequency\n0,\xFF\xFE,145.5\n"
                                           "1,ok,145.5\n"}}),
     "1 channel, 1 line does not read. Nothing can be saved: Line 2: the name is not UTF-8 "
     "text",
     false,
     false,
     {"Line 2  | ⚠ Does not read: the name is not UTF-8 text", "1 ok"}},
    {"a reference that does not read",
     2,
     {{PlanField::Reference, "12.5q"}, {PlanField::Channels, kPlain}},
     "Reference: \"12.5q\" is no frequency: write a decimal number, then k, M or G if wanted, "
     "then Hz if wanted, such as 145.5M, 12.5kHz or 5000",
     false,
     false,
     {}},
    {"the shift with a memory CSV",
     2,
     with(kRigLoop, {{PlanField::Channels, kRigCsv}, {PlanField::Shift, "-600k"}}),
     "5 channels, 1 line does not read. Nothing can be saved: a shift applies to plain "
     "lists; a memory CSV gives each channel's transmit frequency in its Duplex and Offset "
     "columns",
     false,
     false,
     {"  | ⚠ Does not read: a shift applies to plain lists; a memory CSV gives each channel's "
      "transmit frequency in its Duplex and Offset columns",
      "0 GB3WE", "1 Calling, S20", "2 RV58 rev", "3 ISS voice", "4 Beacon"}},
};

TEST(PlanDialog, ShowsEveryChannelAndWhyAPlanCannotBeSaved) {
    for (const SequenceCase& c : kSequenceCases) {
        PlanDialog plan = planAfter(c.edits, c.mode);
        const PlanDialogView& view = plan.view();
        EXPECT_EQ(view.result, c.result) << c.what << "\n" << shown(view);
        EXPECT_EQ(view.saveImage, c.saveImage) << c.what << "\n" << shown(view);
        EXPECT_EQ(view.saveTable, c.saveTable) << c.what << "\n" << shown(view);
        std::vector<std::string> rows;
        for (const PlanRow& row : view.rows) {
            rows.push_back(rowRead(row));
        }
        EXPECT_EQ(rows, c.rows) << c.what << "\n" << shown(view);
        EXPECT_EQ(plan.bytes(PlanOutput::Image).empty(), !c.saveImage) << c.what;
        EXPECT_EQ(plan.bytes(PlanOutput::Table).empty(), !c.saveTable) << c.what;
    }
}

// In another language the result line, why each save is off and every row's problem are said
// whole: the plan's own words, a refusal's reasons and advice, a line that does not read, and the
// fields named by their captions.
TEST(PlanDialog, SaysEverySentenceInTheUsersLanguage) {
    const MarkedTranslation translation;
    for (const SequenceCase& c : kSequenceCases) {
        PlanDialog plan = planAfter(c.edits, c.mode);
        const PlanDialogView& view = plan.view();
        EXPECT_TRUE(saidWhole(view.result)) << c.what;
        EXPECT_TRUE(saidWhole(view.imageOff)) << c.what;
        EXPECT_TRUE(saidWhole(view.tableOff)) << c.what;
        for (const PlanRow& row : view.rows) {
            // A line that does not read is named by its number; a channel by its own.
            EXPECT_TRUE(saidWhole(row.fate == PlanFate::Unread ? row.cells[0] : "")) << c.what;
            EXPECT_TRUE(saidWhole(row.cells[kProblemColumn])) << c.what;
        }
    }
}

// The user's language changed while the plan is open: what it shows is said again in the new one.
TEST(PlanDialog, SaysItsViewAgainWhenTheLanguageChanges) {
    PlanDialog plan = planAfter(with(kRigLoop, {{PlanField::Channels, "145.5M\nnot a channel\n"}}));
    ASSERT_FALSE(plan.view().result.empty());
    ASSERT_FALSE(saidWhole(plan.view().result)) << "said as written";
    const MarkedTranslation translation;
    const PlanDialogView& view = plan.languageChanged();
    EXPECT_TRUE(saidWhole(view.result)) << view.result;
    EXPECT_TRUE(saidWhole(view.tableOff)) << view.tableOff;
    for (const PlanRow& row : view.rows) {
        EXPECT_TRUE(saidWhole(row.fate == PlanFate::Unread ? row.cells[0] : "")) << row.cells[0];
    }
}

TEST(PlanDialog, ARowShowsBothNWithTheirErrorsAndGivesEitherToTheWindow) {
    PlanDialog plan = planAfter(with(kRigLoop, {{PlanField::Channels, kRigCsv}}), 4);
    const std::vector<PlanRow>& rows = plan.view().rows;
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[0].cells,
              (std::array<std::string, kPlanColumns>{"0", "GB3WE", "145.725 MHz", "10802", "0 Hz",
                                                     "145.125 MHz", "11610", "0 Hz", ""}));
    EXPECT_EQ(rows[4].cells,
              (std::array<std::string, kPlanColumns>{"4", "Beacon", "144.425 MHz", "10698", "0 Hz",
                                                     "-", "-", "-", ""}));
    EXPECT_EQ(rows[0].cells[kFirstTransmitColumn], "145.125 MHz")
        << "the transmit side starts there";
    EXPECT_EQ(plan.rowChosen(0, false), (NInMode{10802, 4}));
    EXPECT_EQ(plan.rowChosen(0, true), (NInMode{11610, 4}));
    EXPECT_EQ(plan.rowChosen(4, true), std::nullopt) << "the beacon only receives";
    EXPECT_EQ(plan.rowChosen(5, false), std::nullopt) << "past the last row";
    // A channel between two N shows no N, as the save refuses it, and both neighbours in why.
    plan.edited(PlanField::Channels, "145.5062M between\n");
    ASSERT_EQ(plan.view().rows.size(), 1U);
    EXPECT_EQ(plan.view().rows[0].cells[3], "-");
    EXPECT_EQ(plan.view().rows[0].cells[4], "-");
    EXPECT_EQ(plan.view().rows[0].cells[kProblemColumn],
              "no whole N gives it: N 10784 gives 145.5 MHz (error -6.2 kHz, -42.61 ppm), N 10785 "
              "gives 145.5125 MHz (error 6.3 kHz, 43.297 ppm)");
    EXPECT_EQ(plan.rowChosen(0, false), std::nullopt);
    EXPECT_FALSE(plan.view().saveTable);
    // A line that does not read gives no N.
    plan.edited(PlanField::Channels, kBadLine);
    EXPECT_EQ(plan.rowChosen(1, false), std::nullopt);
}

TEST(PlanDialog, ChoicesNameTheFileSuffix) {
    PlanDialog plan = planAfter(with(kRigLoop, {{PlanField::Channels, kPlain}}));
    EXPECT_EQ(plan.suffix(PlanOutput::Image), "hex");
    plan.chosen(PlanChoice::Format, 1);
    plan.chosen(PlanChoice::Byte, 2);
    plan.chosen(PlanChoice::Address, 1);
    EXPECT_EQ(plan.suffix(PlanOutput::Image), "srec");
    EXPECT_EQ(plan.suffix(PlanOutput::Table), "csv");
    EXPECT_EQ(plan.view().choices, (std::array<std::size_t, kPlanChoices>{1, 2, 1}));
    plan.chosen(PlanChoice::Format, 9);
    EXPECT_EQ(plan.suffix(PlanOutput::Image), "bin") << "an item past the last is the last";
}

// The reference, prescaler and receive offset are one value in both dialogs while the program
// runs; the plan's other fields are its own.
TEST(PlanDialog, SharesTheLoopWithNFromFrequency) {
    const SharedLoopFields loop = std::make_shared<LoopFields>();
    FrequencyDialog frequency(loop);
    PlanDialog plan(loop);
    EXPECT_EQ(plan.open(2).fields[static_cast<std::size_t>(PlanField::Prescaler)], "1");
    EXPECT_EQ(plan.view().fields[static_cast<std::size_t>(PlanField::Offset)], "0");

    frequency.open(2, std::nullopt);
    frequency.edited(FrequencyField::Reference, "12.5k");
    frequency.edited(FrequencyField::Offset, "-10.7M");
    frequency.useN(); // nothing to use: the fields stay as typed
    const PlanDialogView& reopened = plan.open(2);
    EXPECT_EQ(reopened.fields[static_cast<std::size_t>(PlanField::Reference)], "12.5k");
    EXPECT_EQ(reopened.fields[static_cast<std::size_t>(PlanField::Offset)], "-10.7M");

    plan.edited(PlanField::Prescaler, "10");
    plan.edited(PlanField::Shift, "-600k");
    const FrequencyDialogView& shown = frequency.open(2, std::nullopt);
    EXPECT_EQ(shown.fields[static_cast<std::size_t>(FrequencyField::Prescaler)], "10");
    EXPECT_EQ(shown.fields[static_cast<std::size_t>(FrequencyField::Reference)], "12.5k");

    // Cancel leaves the channel as it was when the dialog opened, and the loop as typed, for the
    // plan too.
    frequency.edited(FrequencyField::Reference, "25k");
    frequency.edited(FrequencyField::Channel, "145M");
    EXPECT_EQ(plan.open(2).fields[static_cast<std::size_t>(PlanField::Reference)], "25k");
    frequency.cancel();
    EXPECT_EQ(plan.open(2).fields[static_cast<std::size_t>(PlanField::Reference)], "25k");
    EXPECT_EQ(plan.view().fields[static_cast<std::size_t>(PlanField::Shift)], "-600k");
    const FrequencyDialogView& again = frequency.open(2, std::nullopt);
    EXPECT_EQ(again.fields[static_cast<std::size_t>(FrequencyField::Channel)], "");
    EXPECT_EQ(again.fields[static_cast<std::size_t>(FrequencyField::Reference)], "25k");
}

// The bytes a save writes against what the real corvell-jam writes for the plan's arguments, the
// list on its standard input.
TEST(PlanDialog, SavesExactlyWhatCorvellJamWrites) {
    const std::vector<std::pair<const char*, std::vector<Edit>>> plans{
        {"a plain list", with(kRigLoop, {{PlanField::Channels, kPlain}})},
        {"a plain list shifted", with(kRigLoop, {{PlanField::Channels, kPlain},
                                                 {PlanField::Shift, "-600k"},
                                                 {PlanField::TxLine, "3"}})},
        {"the rig's memories", with(kRigLoop, {{PlanField::Channels, kRigCsv},
                                               {PlanField::TxLine, "10"},
                                               {PlanField::Size, "2K"},
                                               {PlanField::Fill, "0"}})},
        // The table keeps each name as the list wrote it, as a CSV is data for another program.
        {"names a terminal would obey", with(kRigLoop, {{PlanField::Channels, kControlNames}})},
        {"a band with a prescaler",
         {{PlanField::Reference, "2.5k"},
          {PlanField::Prescaler, "2"},
          {PlanField::Channels, "26.965M:27.405M:10k CB\n"}}},
    };
    const std::string listFile = test::scratchPath("plan_list");
    for (const auto& [what, edits] : plans) {
        PlanDialog plan = planAfter(edits);
        ASSERT_TRUE(plan.view().saveImage) << what << "\n" << shown(plan.view());
        std::ofstream(listFile, std::ios::binary)
            << plan.view().fields[static_cast<std::size_t>(PlanField::Channels)];
        for (std::size_t format = 0; format < planChoiceItems(PlanChoice::Format).size();
             ++format) {
            plan.chosen(PlanChoice::Format, format);
            plan.chosen(PlanChoice::Byte, format); // word, low and high in turns
            plan.flagged(PlanFlag::Invert, format == 1);
            for (const PlanOutput output : {PlanOutput::Image, PlanOutput::Table}) {
                const std::vector<std::string> args = jamArguments(plan, output);
                const test::Finished jam = test::jamReading(listFile, args);
                ASSERT_EQ(jam.status, 0) << what << test::shown(args) << "\n" << jam.err;
                const std::string bytes = plan.bytes(output);
                EXPECT_FALSE(bytes.empty()) << what << test::shown(args);
                EXPECT_EQ(bytes, jam.out) << what << test::shown(args);
            }
        }
    }
}

// A 2 m list in mode 10: two channels the mode takes, one whose N is over its limit, one between
// two N, and two lines that do not read.
const std::string kMixed = "130M low\n145.5M high\nnot a channel\n130.0125M\n"
                           "145.5062M between\nalso bad\n";

// Every row says what becomes of it: a channel that cannot be planned and a line that does not
// read are marked, their reasons whole in the problem column, and the result line counts them.
TEST(PlanDialog, EveryRowSaysItsFate) {
    PlanDialog plan = planAfter(with(kRigLoop, {{PlanField::Channels, kMixed}}), 10);
    const PlanDialogView& view = plan.view();
    const ChannelList list = readChannelList("", kMixed, {});
    ASSERT_EQ(list.problems.size(), 2U);
    std::vector<std::string> rows;
    for (const PlanRow& row : view.rows) {
        rows.push_back(rowRead(row));
    }
    EXPECT_EQ(rows,
              (std::vector<std::string>{
                  "0 low", "1 high | ⚠ Cannot be planned: N 10784: mode 10 takes N up to 9999",
                  "Line 3  | ⚠ Does not read: " + list.problems[0].reason, "2 ",
                  "3 between | ⚠ Cannot be planned: no whole N gives it: N 10784 gives 145.5 MHz "
                  "(error -6.2 kHz, -42.61 ppm), N 10785 gives 145.5125 MHz (error 6.3 kHz, "
                  "43.297 ppm); the nearer N, 10784, is no use either: mode 10 takes N up to 9999",
                  "Line 6  | ⚠ Does not read: " + list.problems[1].reason}))
        << shown(view);
    EXPECT_EQ(view.result,
              "4 channels, 2 cannot be planned, 2 lines do not read. Nothing can be saved: " +
                  problemLine("", list.problems[0]))
        << shown(view);
    EXPECT_FALSE(view.saveImage || view.saveTable) << shown(view);
    EXPECT_EQ(view.tableOff, view.imageOff);
    EXPECT_EQ(view.tableOff, "Nothing can be saved: " + problemLine("", list.problems[0]));
    // Without the bad lines, the first refused channel with what would take it.
    plan.edited(PlanField::Channels, "130M low\n145.5M high\n130.0125M\n145.5062M between\n");
    EXPECT_EQ(
        plan.view().result,
        "4 channels, 2 cannot be planned. Nothing can be saved: Line 2: channel 1 (145.5 MHz) "
        "refused: N 10784: mode 10 takes N up to 9999; modes 2, 4 and 8 take every channel; "
        "Prescaler 2 takes it")
        << shown(plan.view());
}

// Both saves of the plan in mode 10 are what corvell-jam writes for the list at listFile with the
// same settings, ending with status.
void expectSavesAsJam(const PlanDialog& plan, const std::string& listFile, const char* what,
                      int status) {
    for (const PlanOutput output : {PlanOutput::Image, PlanOutput::Table}) {
        const std::vector<std::string> args = jamArguments(plan, output, 10);
        const test::Finished jam = test::jamReading(listFile, args);
        EXPECT_EQ(jam.status, status) << what << test::shown(args) << "\n" << jam.err;
        EXPECT_FALSE(jam.out.empty()) << what << test::shown(args);
        EXPECT_EQ(plan.bytes(output), jam.out) << what << test::shown(args);
    }
}

// Skip the channels that do not fit leaves out the lines that do not read too, as
// --skip-unfit does, and says so; a list refused as a whole is still refused.
TEST(PlanDialog, SkipLeavesOutTheLinesThatDoNotRead) {
    PlanDialog plan = planAfter(with(kRigLoop, {{PlanField::Channels, kMixed}}), 10);
    plan.flagged(PlanFlag::SkipUnfit, true);
    EXPECT_TRUE(plan.view().saveImage && plan.view().saveTable) << shown(plan.view());
    EXPECT_EQ(plan.view().result,
              "4 channels, 2 cannot be planned and are left out of the saves, 2 lines do not read "
              "and are left out of the saves; the image covers 6 bytes")
        << shown(plan.view());
    EXPECT_EQ(plan.view().rows[2].fate, PlanFate::Unread) << shown(plan.view());
    const std::string listFile = test::scratchPath("plan_unread_list");
    std::ofstream(listFile, std::ios::binary) << kMixed;
    expectSavesAsJam(plan, listFile, "skip lines that do not read", 4);
    plan.edited(PlanField::Channels, "130M low\nalso bad\n");
    EXPECT_EQ(plan.view().result,
              "1 channel, 1 line does not read and is left out of the saves; the image covers 2 "
              "bytes")
        << shown(plan.view());
    plan.edited(PlanField::Channels, "Location,Name,Frequency\n1,a,130\n");
    plan.edited(PlanField::Shift, "-600k");
    EXPECT_FALSE(plan.view().saveImage || plan.view().saveTable) << shown(plan.view());
    EXPECT_EQ(plan.view().result,
              "1 channel, 1 line does not read. Nothing can be saved: a shift applies to plain "
              "lists; a memory CSV gives each channel's transmit frequency in its Duplex and "
              "Offset columns")
        << shown(plan.view());
}

// Skip the channels that do not fit, and Nearest, save what corvell-jam writes with --skip-unfit
// and --nearest, as the result line says.
TEST(PlanDialog, SkipAndNearestSaveWhatCorvellJamWrites) {
    const std::string list = "130M low\n145.5M high\n130.0125M\n145.5062M between\n130.0062M\n";
    PlanDialog plan = planAfter(with(kRigLoop, {{PlanField::Channels, list}}), 10);
    EXPECT_FALSE(plan.view().saveTable) << shown(plan.view());
    const std::string listFile = test::scratchPath("plan_skip_list");
    std::ofstream(listFile, std::ios::binary) << list;
    const auto sameAsJam = [&](const char* what, int status) {
        expectSavesAsJam(plan, listFile, what, status);
    };
    plan.flagged(PlanFlag::SkipUnfit, true);
    EXPECT_TRUE(plan.view().saveImage && plan.view().saveTable) << shown(plan.view());
    EXPECT_EQ(plan.view().result,
              "5 channels, 3 cannot be planned and are left out of the saves; the image covers "
              "6 bytes")
        << shown(plan.view());
    sameAsJam("skip", 4);
    // The last channel takes the nearer N; the one over the limit is still left out, and so is the
    // one whose nearer N is over it too.
    plan.flagged(PlanFlag::Nearest, true);
    EXPECT_EQ(plan.view().result,
              "5 channels, 2 cannot be planned and are left out of the saves, 2 get an N that "
              "channels of other frequencies get too; the image covers 10 bytes")
        << shown(plan.view());
    EXPECT_EQ(plan.view().rows[4].fate, PlanFate::Planned) << shown(plan.view());
    sameAsJam("skip and nearest", 4);
    // Nearest alone, in a mode that takes every channel.
    plan.flagged(PlanFlag::SkipUnfit, false);
    plan.modeChanged(2);
    EXPECT_EQ(plan.view().result,
              "5 channels, 4 get an N that channels of other frequencies get too; the image covers "
              "10 bytes")
        << shown(plan.view());
    for (const PlanOutput output : {PlanOutput::Image, PlanOutput::Table}) {
        const std::vector<std::string> args = jamArguments(plan, output, 2);
        const test::Finished jam = test::jamReading(listFile, args);
        EXPECT_EQ(jam.status, 0) << test::shown(args) << "\n" << jam.err;
        EXPECT_EQ(plan.bytes(output), jam.out) << test::shown(args);
    }
}

// Channels of different frequencies on one N are still planned, each row's problem marked and
// naming them, and counted; Largest error refuses a channel further off, with the smallest that
// takes it named by its caption, and the saves are corvell-jam's with --max-error.
TEST(PlanDialog, ChannelsOnOneNAreMarkedAndLargestErrorRefuses) {
    // FRS 1 to 5 and one channel on its own N, on a 12.5 kHz loop with prescaler 10.
    const std::string frs = "462.5625M FRS 1\n462.5875M FRS 2\n462.6125M FRS 3\n"
                            "462.6375M FRS 4\n462.6625M FRS 5\n462.6875M FRS 6\n";
    PlanDialog plan = planAfter({{PlanField::Reference, "12.5k"},
                                 {PlanField::Prescaler, "10"},
                                 {PlanField::Offset, "21.4M"},
                                 {PlanField::FirstChannel, "1"},
                                 {PlanField::Channels, frs}});
    plan.flagged(PlanFlag::Nearest, true);
    const PlanDialogView& view = plan.view();
    ASSERT_EQ(view.rows.size(), 6U) << shown(view);
    const std::string shared = "⚠ Shares its N: channels 1, 2, 3, 4 and 5 all get receive N 3872";
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(view.rows[r].fate, PlanFate::Planned) << shown(view);
        EXPECT_EQ(view.rows[r].cells[kProblemColumn], shared) << shown(view);
        EXPECT_EQ(view.rows[r].receiveN, 3872) << shown(view);
    }
    EXPECT_EQ(view.rows[5].cells[kProblemColumn], "") << shown(view);
    EXPECT_EQ(view.result,
              "6 channels, 5 get an N that channels of other frequencies get too; the image "
              "covers 14 bytes")
        << shown(view);
    EXPECT_TRUE(view.saveTable) << shown(view);

    plan.edited(PlanField::MaxError, "40k");
    EXPECT_EQ(plan.view().rows[4].fate, PlanFate::Refused) << shown(plan.view());
    EXPECT_EQ(plan.view().rows[0].cells[kProblemColumn],
              "⚠ Shares its N: channels 1, 2, 3 and 4 all get receive N 3872")
        << shown(plan.view());
    EXPECT_EQ(plan.view().result,
              "6 channels, 1 cannot be planned, 4 get an N that channels of other frequencies "
              "get too. Nothing can be saved: Line 5: channel 5 (462.6625 MHz) refused: no whole "
              "N gives it: N 3872 gives 462.6 MHz (error -62.5 kHz, -135.088 ppm), N 3873 gives "
              "462.725 MHz (error 62.5 kHz, 135.088 ppm); the nearer N, 3872, is further off "
              "than Largest error 40000Hz allows; Largest error 62500Hz takes it")
        << shown(plan.view());
    plan.edited(PlanField::MaxError, "62500Hz");
    EXPECT_TRUE(plan.view().saveTable) << shown(plan.view());
    plan.edited(PlanField::MaxError, "5x");
    EXPECT_EQ(plan.view().result,
              "Largest error takes an error above zero as a frequency, such as 2.5k or 100Hz, or "
              "in ppm, such as 5ppm, not \"5x\"")
        << shown(plan.view());
}

// The table needs none of the image's fields: a plan that transmits saves its table without a
// transmit line, as corvell-jam --format csv writes it.
TEST(PlanDialog, TheTableSavesWithoutTheImagesFields) {
    PlanDialog plan = planAfter(with(kRigLoop, {{PlanField::Channels, kRigCsv}}));
    ASSERT_TRUE(plan.view().saveTable) << shown(plan.view());
    EXPECT_FALSE(plan.view().saveImage);
    EXPECT_EQ(
        plan.view().imageOff,
        "Save image… is off: the plan transmits, and an image holds the transmit words only "
        "with Transmit address line, the address line that puts them above the receive words; "
        "Transmit address line 4 is the lowest that fits");
    EXPECT_TRUE(plan.view().tableOff.empty());
    const std::string listFile = test::scratchPath("plan_table_list");
    std::ofstream(listFile, std::ios::binary) << kRigCsv;
    const std::vector<std::string> args = jamArguments(plan, PlanOutput::Table);
    const test::Finished jam = test::jamReading(listFile, args);
    ASSERT_EQ(jam.status, 0) << test::shown(args) << "\n" << jam.err;
    EXPECT_EQ(plan.bytes(PlanOutput::Table), jam.out);
    EXPECT_EQ(plan.bytes(PlanOutput::Image), "");
}

// First channel numbers a plain list's channels; a list that numbers its own refuses it, as the
// console tool does.
TEST(PlanDialog, FirstChannelNumbersPlainLists) {
    PlanDialog plan =
        planAfter(with(kRigLoop, {{PlanField::Channels, kPlain}, {PlanField::FirstChannel, "5"}}));
    ASSERT_EQ(plan.view().rows.size(), 2U);
    EXPECT_EQ(rowRead(plan.view().rows[0]), "5 Calling");
    EXPECT_EQ(rowRead(plan.view().rows[1]), "6 S21");
    const std::string listFile = test::scratchPath("plan_first_list");
    std::ofstream(listFile, std::ios::binary) << kPlain;
    const std::vector<std::string> args = jamArguments(plan, PlanOutput::Image);
    const test::Finished jam = test::jamReading(listFile, args);
    ASSERT_EQ(jam.status, 0) << test::shown(args) << "\n" << jam.err;
    EXPECT_EQ(plan.bytes(PlanOutput::Image), jam.out);
    plan.edited(PlanField::Channels, kRigCsv);
    EXPECT_EQ(plan.view().result,
              "First channel numbers plain lists; this list numbers its channels itself");
    EXPECT_FALSE(plan.view().saveTable);
}

// The saves are named after the list's file, or "channels" for a typed list.
TEST(PlanDialog, SavesAreNamedAfterTheList) {
    PlanDialog plan = planAfter(with(kRigLoop, {{PlanField::Channels, kPlain}}));
    EXPECT_EQ(plan.fileName(PlanOutput::Image), "channels.hex");
    EXPECT_EQ(plan.fileName(PlanOutput::Table), "channels-plan.csv");
    plan.listNamed("/home/ham/lists/marine.csv");
    EXPECT_EQ(plan.fileName(PlanOutput::Image), "marine.hex");
    plan.chosen(PlanChoice::Format, 1);
    EXPECT_EQ(plan.fileName(PlanOutput::Image), "marine.srec");
    plan.chosen(PlanChoice::Format, 2);
    EXPECT_EQ(plan.fileName(PlanOutput::Image), "marine.bin");
    EXPECT_EQ(plan.fileName(PlanOutput::Table), "marine-plan.csv");
    plan.listNamed("rig.2m.txt");
    EXPECT_EQ(plan.fileName(PlanOutput::Table), "rig.2m-plan.csv");
    plan.edited(PlanField::Channels, "");
    plan.edited(PlanField::Channels, kPlain);
    EXPECT_EQ(plan.fileName(PlanOutput::Table), "channels-plan.csv") << "typed anew";
}

// A save written says where on the result line, until the next change counts the plan again.
TEST(PlanDialog, ASaveSaysWhereItWrote) {
    PlanDialog plan = planAfter(with(kRigLoop, {{PlanField::Channels, kPlain}}));
    const std::string counted = plan.view().result;
    EXPECT_EQ(plan.saved("marine.hex", 704).result, "Saved marine.hex, 704 bytes");
    EXPECT_EQ(plan.edited(PlanField::Channels, kPlain).result, counted);
}

// Import… over a list the user typed or edited asks first; over an empty list or one just as a
// file gave it, it goes ahead.
TEST(PlanDialog, ImportAsksBeforeReplacingATypedList) {
    PlanDialog plan;
    plan.open(2);
    EXPECT_EQ(plan.beforeImport(), std::nullopt);
    plan.edited(PlanField::Channels, kPlain);
    const std::optional<PlanEffect> asked = plan.beforeImport();
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->kind, PlanEffectKind::Ask);
    EXPECT_EQ(asked->texts, (std::vector<std::string>{
                                "Replace the channel list you typed or edited with the file's?",
                                "Replace", "Cancel"}));
    plan.edited(PlanField::Channels, kPlain);
    plan.listNamed("marine.csv"); // the window puts a file's text in, then names it
    EXPECT_EQ(plan.beforeImport(), std::nullopt);
    plan.edited(PlanField::Channels, std::string(kPlain) + "156.8M\n");
    EXPECT_TRUE(plan.beforeImport().has_value());
    plan.edited(PlanField::Channels, "");
    EXPECT_EQ(plan.beforeImport(), std::nullopt);
}

// Random plain lists on whole-N loops, with bad lines among them, against the loop worked out in
// whole hertz: every channel's row, both N, and every bad line where it stands.
TEST(PlanDialog, RandomListsAgreeWithTheLoopInWholeHertz) {
    std::mt19937_64 random(20261216);
    const auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    const std::int64_t references[] = {5000, 6250, 12500, 25000};
    for (int run = 0; run < 60; ++run) {
        const std::int64_t reference = references[pick(0, 3)];
        const std::int64_t prescaler = pick(1, 3);
        const std::int64_t step = reference * prescaler;
        const std::int64_t offsetSteps = pick(-200, 200);
        const std::int64_t offset = step * offsetSteps;
        const std::int64_t shiftSteps = pick(-40, 40);
        std::vector<Edit> edits{{PlanField::Reference, std::to_string(reference)},
                                {PlanField::Prescaler, std::to_string(prescaler)},
                                {PlanField::Offset, std::to_string(offset)}};
        if (shiftSteps != 0) {
            edits.push_back({PlanField::Shift, std::to_string(shiftSteps * step)});
        }
        std::string list;
        std::vector<std::string> expected; // each row's channel, name, both N
        std::int64_t number = 0;
        const std::int64_t lines = pick(1, 40);
        for (std::int64_t line = 1; line <= lines; ++line) {
            if (pick(0, 7) == 0) {
                list += "not a channel " + std::to_string(line) + "\n";
                expected.push_back("Line " + std::to_string(line));
                continue;
            }
            const std::int64_t n = pick(1000, 15000);
            const std::string name = "<b>" + std::to_string(pick(0, 99)) + "</b>";
            list += std::to_string(n * step - offset) + " " + name + "\n";
            // The transmit loop runs the VCO on the transmit frequency: no offset.
            const std::string tx =
                shiftSteps != 0 ? std::to_string(n - offsetSteps + shiftSteps) : std::string("-");
            expected.push_back(std::to_string(number++) + " " + name + " " + std::to_string(n) +
                               " " + tx);
        }
        edits.push_back({PlanField::Channels, list});
        PlanDialog plan = planAfter(edits);
        std::vector<std::string> rows;
        for (const PlanRow& row : plan.view().rows) {
            const bool channel = row.receiveN.has_value();
            rows.push_back(channel ? row.cells[0] + " " + row.cells[1] + " " + row.cells[3] + " " +
                                         row.cells[6]
                                   : row.cells[0]);
        }
        EXPECT_EQ(rows, expected) << "run " << run << "\n" << list << shown(plan.view());
    }
}

} // namespace
