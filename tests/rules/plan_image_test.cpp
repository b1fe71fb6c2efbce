// Open image… in the channel plan's rules: an image the plan saves gives its list back, in one
// image of whole words or its two byte halves; an image that does not read, or cells the mode
// cannot hold, are named as the real corvell-jam names them and change nothing; a list already
// there is replaced only after asking; without the Reference nothing is asked for.
#include "rules/plan_dialog.h"
#include "tests/cli/cli_support.h"
#include "tests/support/marked_translation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace corvell;
using namespace corvell::rules;

namespace {

// A rig's memories: repeaters shifted both ways, simplex, a split channel and one that only
// receives.
const std::string kRigCsv = "Location,Name,Frequency,Duplex,Offset\n"
                            "0,GB3WE,145.725000,-,0.600000\n"
                            "1,S20,145.500000,,0.000000\n"
                            "2,RV58 rev,145.125000,+,0.600000\n"
                            "3,ISS voice,145.800000,split,145.200000\n"
                            "4,Beacon,144.425000,off,0.000000\n";

std::size_t at(PlanField field) {
    return static_cast<std::size_t>(field);
}

// The rig's plan on a -10.7 MHz receiver, its transmit bank above A5.
PlanDialog rigPlan(Mode mode = 2) {
    PlanDialog plan;
    plan.open(mode);
    plan.edited(PlanField::Reference, "12.5k");
    plan.edited(PlanField::Offset, "-10.7M");
    plan.edited(PlanField::TxLine, "5");
    plan.edited(PlanField::Channels, kRigCsv);
    return plan;
}

// What a failing case shows of effects.
std::string shown(const PlanEffects& effects) {
    std::string text;
    for (const PlanEffect& e : effects) {
        text += "[" + std::to_string(static_cast<int>(e.kind)) + "]";
        for (const std::string& t : e.texts) {
            text += " <" + t + ">";
        }
        text += "\n" + e.detail + "\n";
    }
    return text;
}

// Every row without its name, which an image does not keep.
std::vector<std::string> rowsWithoutNames(const PlanDialogView& view) {
    std::vector<std::string> rows;
    for (const PlanRow& row : view.rows) {
        std::string line;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            line += (c == 1 ? std::string() : row.cells[c]) + "|";
        }
        rows.push_back(line);
    }
    return rows;
}

// The list an Open image… of these files puts in txtChannels, answering its question Replace.
std::string listOpened(const PlanDialog& plan, const std::vector<PlanImageFile>& files) {
    const PlanEffects effects = plan.imagesChosen(files);
    if (effects.empty() || effects.back().kind != PlanEffectKind::SetList) {
        ADD_FAILURE() << "no list:\n" << shown(effects);
        return {};
    }
    return effects.back().detail;
}

} // namespace

// Saved in each format, opened again with the same fields: the same channels each way, the same
// image saved from them, the only loss the names.
TEST(PlanImage, AnImageThePlanSavesGivesItsListBack) {
    for (std::size_t format = 0; format < planChoiceItems(PlanChoice::Format).size(); ++format) {
        PlanDialog plan = rigPlan();
        plan.chosen(PlanChoice::Format, format);
        ASSERT_TRUE(plan.view().saveImage) << plan.view().result;
        const std::string image = plan.bytes(PlanOutput::Image);
        EXPECT_EQ(plan.openImage(),
                  (PlanEffects{{PlanEffectKind::ChooseImages, {"Open image"}, {}}}));
        const std::string list = listOpened(plan, {{"rig.img", image}});

        plan.edited(PlanField::Channels, list);
        const PlanDialog original = rigPlan();
        EXPECT_EQ(rowsWithoutNames(plan.view()), rowsWithoutNames(original.view()))
            << "format " << format << ":\n"
            << list;
        EXPECT_EQ(plan.bytes(PlanOutput::Image), image) << "format " << format << ":\n" << list;
    }
}

// Byte Low and High: two files, the J1–J8 half first; together they hold what one image of whole
// words holds.
TEST(PlanImage, TheTwoHalvesOfEachWordGiveTheListBack) {
    PlanDialog plan = rigPlan();
    const std::string words = listOpened(plan, {{"rig.hex", plan.bytes(PlanOutput::Image)}});
    plan.chosen(PlanChoice::Byte, 1);
    const std::string low = plan.bytes(PlanOutput::Image);
    plan.chosen(PlanChoice::Byte, 2);
    const std::string high = plan.bytes(PlanOutput::Image);
    for (const std::size_t byte : {1, 2}) {
        plan.chosen(PlanChoice::Byte, byte);
        EXPECT_EQ(plan.openImage(),
                  (PlanEffects{{PlanEffectKind::ChooseImages,
                                {"Open image: the J1–J8 half", "Open image: the J9–J16 half"},
                                {}}}));
        EXPECT_EQ(listOpened(plan, {{"low.hex", low}, {"high.hex", high}}), words);
        EXPECT_EQ(plan.imagesChosen(std::vector<PlanImageFile>{{"low.hex", low}}), PlanEffects{})
            << "one half is not a list";
    }
}

// Records that do not read, and cells the mode cannot hold: the message lists them as corvell-jam
// --from-image does for the same files, and the list is left as it was.
TEST(PlanImage, ARefusedImageIsNamedAsTheConsoleToolNamesIt) {
    PlanDialog plan = rigPlan();
    std::string image = plan.bytes(PlanOutput::Image);
    const std::vector<std::string> loop{"--ref=12.5k", "--offset=-10.7M", "--tx-line=5"};
    // A checksum and a digit spoilt on the first two records.
    image[9] = image[9] == '0' ? '1' : '0';
    image[image.find('\n') + 3] = 'x';
    const std::string bad = test::written("bad.hex", image);
    // The rig in mode 2 holds N over mode 10's 9999.
    const std::string good = test::written("rig.hex", plan.bytes(PlanOutput::Image));
    struct Case {
        const char* what;
        Mode mode;
        std::string path;
    };
    for (const Case& c :
         {Case{"records that do not read", 2, bad}, Case{"cells mode 10 cannot hold", 10, good}}) {
        plan.modeChanged(c.mode);
        const PlanEffects effects =
            plan.imagesChosen(std::vector<PlanImageFile>{{c.path, test::readFile(c.path)}});
        std::vector<std::string> args{"--mode=" + std::to_string(c.mode), "--from-image=" + c.path};
        args.insert(args.end(), loop.begin(), loop.end());
        const test::Finished jam = test::jam(args);
        ASSERT_NE(jam.status, 0) << c.what;
        ASSERT_EQ(effects.size(), 1U) << c.what << "\n" << shown(effects);
        EXPECT_EQ(effects[0].kind, PlanEffectKind::Message) << c.what;
        EXPECT_EQ(effects[0].texts,
                  std::vector<std::string>{
                      "The image gives no channel list; the channel list is left as it was."});
        EXPECT_EQ(effects[0].detail + "\n", jam.err) << c.what;
    }
    plan.modeChanged(2);
    EXPECT_EQ(plan.view().fields[at(PlanField::Channels)], kRigCsv);
    // Nothing but the fill.
    const PlanEffects erased =
        plan.imagesChosen(std::vector<PlanImageFile>{{"blank.bin", std::string(64, '\xff')}});
    ASSERT_EQ(erased.size(), 1U) << shown(erased);
    EXPECT_EQ(erased[0].detail, "blank.bin: holds no channel: every byte is the fill, 0xFF");
}

// A list already there is replaced only once the user answers Replace; an empty one at once.
TEST(PlanImage, AListAlreadyThereIsReplacedOnlyAfterAsking) {
    PlanDialog plan = rigPlan();
    const std::vector<PlanImageFile> files{{"rig.hex", plan.bytes(PlanOutput::Image)}};
    const PlanEffects asked = plan.imagesChosen(files);
    ASSERT_EQ(asked.size(), 2U) << shown(asked);
    EXPECT_EQ(asked[0], (PlanEffect{PlanEffectKind::Ask,
                                    {"Replace the channel list with the channels the image holds?",
                                     "Replace", "Cancel"},
                                    {}}));
    EXPECT_EQ(asked[1].kind, PlanEffectKind::SetList);
    for (const char* empty : {"", " \n\t\n"}) {
        plan.edited(PlanField::Channels, empty);
        const PlanEffects effects = plan.imagesChosen(files);
        ASSERT_EQ(effects.size(), 1U) << shown(effects);
        EXPECT_EQ(effects[0], asked[1]);
    }
}

// After Open image… the saves are named after the image, as after the list's file; each half of
// Byte Low and High gets a name of its own, as each goes to an EPROM of its own.
TEST(PlanImage, SavesAreNamedAfterTheImageOpened) {
    PlanDialog plan = rigPlan();
    plan.edited(PlanField::Channels, "");
    const PlanEffects effects = plan.imagesChosen(
        std::vector<PlanImageFile>{{"rig.hex", rigPlan().bytes(PlanOutput::Image)}});
    ASSERT_EQ(effects.size(), 1U) << shown(effects);
    ASSERT_EQ(effects[0].kind, PlanEffectKind::SetList);
    EXPECT_EQ(effects[0].texts, std::vector<std::string>{"rig.hex"});
    // As the window carries the effect out.
    plan.edited(PlanField::Channels, effects[0].detail);
    plan.listNamed(effects[0].texts[0]);
    const struct {
        std::size_t format;
        std::size_t byte;
        const char* image;
    } cases[] = {{0, 0, "rig.hex"},     {0, 1, "rig-low.hex"},  {0, 2, "rig-high.hex"},
                 {2, 1, "rig-low.bin"}, {2, 2, "rig-high.bin"}, {1, 0, "rig.srec"}};
    for (const auto& c : cases) {
        plan.chosen(PlanChoice::Format, c.format);
        plan.chosen(PlanChoice::Byte, c.byte);
        EXPECT_EQ(plan.fileName(PlanOutput::Image), c.image);
        EXPECT_EQ(plan.fileName(PlanOutput::Table), "rig-plan.csv");
    }
}

// Without a Reference that reads no N has a frequency: the message names the field by its caption,
// and no file is asked for or read.
TEST(PlanImage, WithoutTheReferenceNothingIsOpened) {
    PlanDialog plan = rigPlan();
    const std::vector<PlanImageFile> files{{"rig.hex", plan.bytes(PlanOutput::Image)}};
    for (const char* reference : {"", "12.5q"}) {
        plan.edited(PlanField::Reference, reference);
        const PlanEffects effects = plan.openImage();
        ASSERT_EQ(effects.size(), 1U) << shown(effects);
        EXPECT_EQ(effects[0].kind, PlanEffectKind::Message);
        EXPECT_EQ(effects[0].texts,
                  std::vector<std::string>{"Type the Reference first: the channels' frequencies "
                                           "are worked out from the N in the image through the "
                                           "loop."});
        EXPECT_EQ(plan.imagesChosen(files), effects) << "the reference is read again";
        if (*reference != '\0') {
            EXPECT_TRUE(effects[0].detail.starts_with("Reference: \"12.5q\"")) << effects[0].detail;
        }
    }
    // Another field that does not read is named by its caption too.
    plan.edited(PlanField::Reference, "12.5k");
    plan.edited(PlanField::Fill, "0x1FF");
    const PlanEffects fill = plan.openImage();
    ASSERT_EQ(fill.size(), 1U) << shown(fill);
    EXPECT_TRUE(fill[0].detail.starts_with("Fill")) << fill[0].detail;
}

// In another language every box Open image… raises is said whole: its titles, its question and
// answers, and the field that does not read named by its caption in that language, the Reference
// as much as any other.
TEST(PlanImage, SaysEveryBoxInTheUsersLanguage) {
    PlanDialog plan = rigPlan();
    const std::string image = plan.bytes(PlanOutput::Image);
    const MarkedTranslation translation;
    const auto saidEachWhole = [](const PlanEffects& effects, const char* what) {
        for (const PlanEffect& e : effects) {
            // A list set names the file it came from, as the user's file system has it.
            for (const std::string& t :
                 e.kind == PlanEffectKind::SetList ? std::vector<std::string>{} : e.texts) {
                EXPECT_TRUE(saidWhole(t)) << what;
            }
            if (e.kind == PlanEffectKind::Message) {
                EXPECT_TRUE(saidWhole(e.detail)) << what;
            }
        }
    };
    saidEachWhole(plan.openImage(), "whole words");
    saidEachWhole(plan.imagesChosen(std::vector<PlanImageFile>{{"rig.hex", image}}),
                  "a list to replace");
    plan.chosen(PlanChoice::Byte, 1);
    saidEachWhole(plan.openImage(), "two halves");
    plan.chosen(PlanChoice::Byte, 0);
    for (const char* reference : {"", "12.5q"}) {
        plan.edited(PlanField::Reference, reference);
        saidEachWhole(plan.openImage(), reference);
    }
    plan.edited(PlanField::Reference, "12.5k");
    plan.edited(PlanField::Fill, "0x1FF");
    saidEachWhole(plan.openImage(), "the fill");
}
