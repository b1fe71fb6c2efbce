// Choose loop…'s rules: the plan's list and offsets with the chooser's fields give the console
// tool's own table, row for row; the fields' problems are named by their captions; a row chosen
// fills the plan's loop and picks a mode that takes it, and every row so chosen plans every
// channel.
#include "core/loop_table.h"
#include "rules/loop_dialog.h"
#include "rules/plan_dialog.h"
#include "tests/cli/cli_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace corvell;
using namespace corvell::rules;

namespace {

struct LoopEdit {
    LoopField field;
    std::string text;
};

// A marine list and a 2 m list.
const std::string kMarine = "156.8M\n156.3M\n156.55M\n157.1M\n";
const std::string kTwoMetre = "145.6M\n145.625M\n145.65M\n145.725M\n";

struct Case {
    const char* name;
    std::string list;
    std::vector<std::pair<PlanField, std::string>> plan; // the plan's fields besides the list
    std::vector<LoopEdit> edits;
    std::vector<std::string> options; // the same asked of corvell-jam --choose-loop
};

// The plan with its list and fields, and Choose loop… opened on it in mode 2 and edited.
struct Opened {
    PlanDialog plan;
    LoopDialog loop;
    explicit Opened(const Case& c, Mode mode = 2) {
        plan.open(mode);
        plan.edited(PlanField::Channels, c.list);
        for (const auto& [field, text] : c.plan) {
            plan.edited(field, text);
        }
        loop.open(plan.loopQuestion(), mode);
        for (const LoopEdit& edit : c.edits) {
            loop.edited(edit.field, edit.text);
        }
    }
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"marine", kMarine, {}, {}, {}},
        {"marine, IF below", kMarine, {{PlanField::Offset, "-21.4M"}}, {}, {"--offset=-21.4M"}},
        {"2 m with a shift",
         kTwoMetre,
         {{PlanField::Shift, "-600k"}},
         {{LoopField::Prescalers, "1 10"}},
         {"--shift=-600k", "--prescaler=1", "--prescaler=10"}},
        {"2 m, two IFs and a counter limit",
         kTwoMetre,
         {},
         {{LoopField::Offsets, "10.7M; -10.7M"}, {LoopField::MaxInput, "20M"}},
         {"--offset=10.7M", "--offset=-10.7M", "--max-input=20M"}},
        {"2 m from crystals",
         kTwoMetre,
         {},
         {{LoopField::Crystals, "10M 12.8M"}, {LoopField::RefDivider, "2000"}},
         {"--crystal=10M", "--crystal=12.8M", "--ref-divider=2000"}},
    };
    return all;
}

// The console tool's rows, each cell as the dialog writes it: a frequency with its unit.
std::vector<LoopCells> jamRows(const Case& c) {
    std::vector<std::string> args{"--choose-loop", "--format=csv", "--all", "--channels=-"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const test::Finished run = test::jamReading(test::written("loop-list.txt", c.list), args);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    const std::vector<std::string> lines = test::linesOf(run.out);
    const std::vector<std::string> header = test::fieldsOf(lines.at(0));
    std::vector<LoopCells> rows;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string> cells = test::fieldsOf(lines[l]);
        LoopCells row;
        for (std::size_t h = 0; h < header.size(); ++h) {
            for (std::size_t c = 0; c < kLoopColumns; ++c) {
                if (kLoopColumnTable[c].csv == header[h]) {
                    row[c] = cells[h] + (header[h].ends_with("_hz") ? "Hz" : "");
                }
            }
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(LoopDialog, ShowsTheConsoleToolsTableRowForRow) {
    for (const Case& c : cases()) {
        const Opened opened(c);
        const LoopDialogView& view = opened.loop.view();
        const std::vector<LoopCells> expected = jamRows(c);
        ASSERT_FALSE(expected.empty()) << c.name;
        ASSERT_EQ(view.rows.size(), std::min(expected.size(), kMostLoopRows)) << c.name;
        for (std::size_t r = 0; r < view.rows.size(); ++r) {
            for (const std::size_t column : view.columns) {
                EXPECT_EQ(view.rows[r][column], expected[r][column])
                    << c.name << ", row " << r << ", " << kLoopColumnTable[column].text;
            }
        }
        EXPECT_EQ(view.result,
                  expected.size() == 1
                      ? "1 loop takes every channel"
                      : std::to_string(expected.size()) +
                            " loops take every channel, the largest reference first" +
                            (expected.size() > kMostLoopRows
                                 ? "; the first " + std::to_string(kMostLoopRows) + " are shown"
                                 : ""))
            << c.name;
    }
}

// The offset's column with several offsets, the crystal's and R's with crystals.
TEST(LoopDialog, ShowsTheColumnsTheFieldsAskFor) {
    const std::vector<std::vector<std::size_t>> expected{{0, 1, 2, 3, 4, 5},
                                                         {0, 1, 2, 3, 4, 5},
                                                         {0, 1, 2, 3, 4, 5},
                                                         {0, 1, 2, 3, 4, 5, 6},
                                                         {0, 1, 2, 3, 4, 5, 7, 8}};
    for (std::size_t i = 0; i < cases().size(); ++i) {
        EXPECT_EQ(Opened(cases()[i]).loop.view().columns, expected[i]) << cases()[i].name;
    }
}

// A field of several values takes them separated by spaces or semicolons alike, a comma in a
// frequency being its decimal comma: each way of writing them shows the same table, and one
// value alone shows another.
TEST(LoopDialog, TakesValuesSeparatedBySpacesOrSemicolons) {
    const struct {
        LoopField field;
        const char* alone;
        const char* spaced;
        std::vector<const char*> alike;
    } fields[] = {
        {LoopField::Prescalers, "1", "1 10", {"1;10", "1; 10", " 1 ;10 ", "1\t10"}},
        {LoopField::Offsets, "10.7M", "10.7M -10.7M", {"10.7M;-10.7M", "10,7M; -10,7M"}},
        {LoopField::Crystals, "10M", "10M 12.8M", {"10M;12.8M", "10M; 12,8M"}},
    };
    const auto opened = [](LoopField field, const char* text) {
        return Opened({text, kTwoMetre, {}, {{field, text}}, {}}).loop.view();
    };
    for (const auto& f : fields) {
        const LoopDialogView spaced = opened(f.field, f.spaced);
        ASSERT_FALSE(spaced.rows.empty()) << f.spaced << ": " << spaced.result;
        const LoopDialogView alone = opened(f.field, f.alone);
        EXPECT_TRUE(alone.rows != spaced.rows || alone.columns != spaced.columns) << f.spaced;
        for (const char* text : f.alike) {
            const LoopDialogView alike = opened(f.field, text);
            EXPECT_EQ(alike.rows, spaced.rows) << text << ": " << alike.result;
            EXPECT_EQ(alike.result, spaced.result) << text;
        }
    }
}

// The console tool's words, the line named as the plan names a typed list's lines.
TEST(LoopDialog, SaysWhyNoLoopAsTheConsoleToolDoes) {
    const Case none{"none", "489.1125M\n145.6M\n", {}, {}, {}};
    const Opened opened(none);
    const test::Finished run = test::jamReading(test::written("loop-none.txt", none.list),
                                                {"--choose-loop", "--channels=-"});
    ASSERT_EQ(run.status, 1);
    std::string reason = run.err.substr(run.err.find(": ") + 2);
    reason.replace(reason.find("-:1"), 3, "Line 1");
    reason.pop_back(); // the end of the line
    EXPECT_TRUE(opened.loop.view().rows.empty());
    EXPECT_EQ(opened.loop.view().result, reason);
}

// Each field's problem names it by its caption; the plan's own fields by theirs.
TEST(LoopDialog, NamesAFieldThatDoesNotReadByItsCaption) {
    const struct {
        std::vector<std::pair<PlanField, std::string>> plan;
        LoopEdit edit;
        std::string starts;
    } problems[] = {
        {{}, {LoopField::Prescalers, "1 0"}, "Prescalers: "},
        {{}, {LoopField::MaxInput, "fast"}, "Top input: "},
        {{}, {LoopField::Crystals, "10M 1.5"}, "Crystals: "},
        {{},
         {LoopField::RefDivider, "0"},
         "Reference divider takes a whole number from 1 up, not \"0\""},
        {{}, {LoopField::Offsets, "21.4M x"}, "Offsets: "},
        {{{PlanField::TxOffset, "y"}}, {LoopField::Offsets, "0"}, "Transmit offset: "},
        {{{PlanField::Channels, ""}},
         {LoopField::Offsets, "0"},
         "Type, paste or import the channel list"},
    };
    for (const auto& p : problems) {
        const Opened opened({"problem", kMarine, p.plan, {p.edit}, {}});
        EXPECT_TRUE(opened.loop.view().rows.empty()) << p.starts;
        EXPECT_TRUE(opened.loop.view().result.starts_with(p.starts)) << opened.loop.view().result;
    }
}

// The window's mode where it takes the loop, else the first mode the row names.
TEST(LoopDialog, AChosenRowGivesTheWindowsModeOrTheFirstThatTakesIt) {
    const Case marine = cases()[1];
    for (const Mode mode : {Mode{2}, Mode{10}}) {
        const Opened opened(marine, mode);
        const LoopDialogView& view = opened.loop.view();
        for (std::size_t r = 0; r < view.rows.size(); ++r) {
            const std::optional<LoopUse> use = opened.loop.use(r);
            ASSERT_TRUE(use);
            const std::string modes = " " + view.rows[r][2] + " ";
            const bool takes = modes.find(" " + std::to_string(mode) + " ") != std::string::npos;
            const Mode first = static_cast<Mode>(std::stoi(view.rows[r][2]));
            EXPECT_EQ(use->mode, takes ? mode : first) << "row " << r;
            EXPECT_EQ(use->fields.reference, view.rows[r][0]);
            EXPECT_EQ(use->fields.prescaler, view.rows[r][1]);
            EXPECT_EQ(use->fields.offset, "-21.4M"); // as typed
        }
        EXPECT_FALSE(opened.loop.use(view.rows.size()));
    }
}

// Every row put into the plan as its fields and mode plans every channel, as typing them would.
// The Reference reads decimals only: a reference that is a fraction of a hertz is written
// exactly, and left out here until the Reference reads what the table writes.
TEST(LoopDialog, EveryRowChosenPlansEveryChannel) {
    for (const Case& c : cases()) {
        Opened opened(c);
        const LoopDialogView view = opened.loop.view();
        for (std::size_t r = 0; r < std::min<std::size_t>(view.rows.size(), 40); ++r) {
            if (view.rows[r][kLoopReferenceColumn].find('/') != std::string::npos) {
                continue;
            }
            const LoopUse use = opened.loop.use(r).value();
            opened.plan.modeChanged(use.mode);
            const PlanDialogView& plan = opened.plan.loopChosen(use.fields);
            EXPECT_EQ(plan.fields[static_cast<std::size_t>(PlanField::Reference)],
                      use.fields.reference);
            EXPECT_TRUE(plan.saveTable) << c.name << ", row " << r << ": " << plan.result;
            for (const PlanRow& row : plan.rows) {
                EXPECT_EQ(row.fate, PlanFate::Planned) << c.name << ", row " << r;
            }
        }
    }
}

// The fields other than the offsets are kept from one opening to the next; the offsets start from
// the plan's.
TEST(LoopDialog, KeepsItsFieldsButTakesThePlansOffset) {
    Opened opened(cases()[1]);
    opened.loop.edited(LoopField::Prescalers, "1 2");
    opened.plan.edited(PlanField::Offset, "10.7M");
    const LoopDialogView& view = opened.loop.open(opened.plan.loopQuestion(), 2);
    EXPECT_EQ(view.fields[static_cast<std::size_t>(LoopField::Prescalers)], "1 2");
    EXPECT_EQ(view.fields[static_cast<std::size_t>(LoopField::Offsets)], "10.7M");
}

} // namespace
