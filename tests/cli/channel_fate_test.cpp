// Every channel's fate on the real corvell-jam: every channel the chip cannot take named where the
// list gives it, with advice that works when tried; --skip-unfit writing the rest; --output
// replacing its file only when every byte is written.
#include "tests/cli/cli_support.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace corvell {
namespace {

using test::Args;
using test::Finished;
using test::jam;
using test::placed;
using test::shown;
using test::written;

// A rig's memories on a 12.5 kHz loop in mode 2: two channels the chip takes and, between them,
// one over the mode's limit that a prescaler would bring in, one between two N whose nearer N
// the mode takes, one whose nearer N it does not, and a split whose two sides no prescaler
// brings in together.
const std::string kMemories = "Location,Name,Frequency,Duplex,Offset\n"
                              "1,Fits,145.500000,off,0\n"
                              "2,High,450.000000,off,0\n"
                              "3,Between,145.506300,off,0\n"
                              "4,Far between,450.006300,off,0\n"
                              "5,Split,450.000000,split,450.012500\n"
                              "6,Fits too,146.000000,off,0\n";
// The same with the lines the chip cannot take removed.
const std::string kFitting = "Location,Name,Frequency,Duplex,Offset\n"
                             "1,Fits,145.500000,off,0\n"
                             "6,Fits too,146.000000,off,0\n";

const std::string kRefused =
    "<list>:3: channel 2 (450 MHz) refused: N 36000: mode 2 takes N up to 15999; no mode takes "
    "every channel; --prescaler 3 takes it\n"
    "<list>:4: channel 3 (145.5063 MHz) refused: no whole N gives it: N 11640 gives 145.5 MHz "
    "(error -6.3 kHz, -43.297 ppm), N 11641 gives 145.5125 MHz (error 6.2 kHz, 42.61 ppm); "
    "--nearest takes the nearer\n"
    "<list>:5: channel 4 (450.0063 MHz) refused: no whole N gives it: N 36000 gives 450 MHz "
    "(error -6.3 kHz, -14 ppm), N 36001 gives 450.0125 MHz (error 6.2 kHz, 13.778 ppm); the "
    "nearer N, 36001, is no use either: mode 2 takes N up to 15999\n"
    "<list>:6: channel 5 (450 MHz) refused: N 36000: mode 2 takes N up to 15999; no mode takes "
    "every channel; no prescaler up to 1000000 takes it\n";

Args plan(const std::string& list, const Args& more) {
    Args args{"--ref", "12.5k", "--channels", list};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A run of corvell-jam and what it ends with: its status, and standard error with <list> for the
// list's path; a refused run writes nothing, a run that writes has something to write.
struct Ending {
    const char* what;
    Args args;
    int status;
    std::string err;
};

void expectEndings(std::initializer_list<Ending> endings) {
    for (const Ending& c : endings) {
        SCOPED_TRACE(std::string(c.what) + shown(c.args));
        const Finished run = jam(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, placed(c.err, c.args[3]));
        EXPECT_EQ(run.out.empty(), c.status == 1 || c.status == 2);
    }
}

TEST(ChannelFates, EveryRefusedChannelIsNamedWhereTheListGivesIt) {
    const std::string list = written("fates.csv", kMemories);
    expectEndings({
        {"every channel refused, with what would take it", plan(list, {}), 1, kRefused},
        {"an image past the memory: the smallest size that holds the plan",
         plan(list, {"--format", "ihex", "--size", "8"}), 1,
         kRefused +
             "<list>:7: channel 6 (146 MHz) refused: its address 0x000C is past the memory's "
             "last one, 0x0007; --size 14 holds the plan\n"},
        {"left out with --skip-unfit and counted", plan(list, {"--skip-unfit"}), 4,
         kRefused + "corvell-jam: 2 of 6 channels written; 4 skipped\n"},
        {"--skip-unfit with nothing to skip", plan(written("fit.csv", kFitting), {"--skip-unfit"}),
         0, ""},
    });
}

// Lists as programming tools export them, and what a list that numbers its channels refuses.
TEST(ChannelLists, AreReadAsTheyCome) {
    const std::string headless = written("headless.csv", "1,Fits,145.500000,,0.000000\n");
    const std::string otherLayout =
        written("layout.csv", ",Receive Frequency,Transmit Frequency,Offset Frequency,"
                              "Offset Direction,Name,\n"
                              "1,145.50000,145.50000,,Simplex,S20,\n"
                              "2,145.72500,,600 kHz,Minus,GB3WE,\n"
                              "P1,145.80000,,,,ISS,\n");
    const std::string memories = written("fates.csv", kMemories);
    expectEndings({
        {"a memory CSV that lost its header", plan(headless, {}), 2,
         "<list>:1: this looks like a memory CSV without its header line "
         "(Location,Name,Frequency,Duplex,Offset,\u2026)\n"},
        {"the receive/transmit layout, its priority channel named", plan(otherLayout, {}), 2,
         "<list>:4: channel \"P1\" is not a whole number\n"},
        {"a first channel for a list that numbers its own",
         plan(memories, {"--first-channel", "5"}), 2,
         "corvell-jam: --first-channel numbers the channels of arguments and plain lists; <list> "
         "numbers its own; try 'corvell-jam --help'\n"},
    });
    // Without its bad line the other layout is a channel chart, both ways.
    const Finished chart = jam(plan(written("layout2.csv", ",Receive Frequency,Transmit "
                                                           "Frequency,Offset Frequency,Offset "
                                                           "Direction,Name,\n"
                                                           "1,145.50000,145.50000,,Simplex,S20,\n"
                                                           "2,145.72500,,600 kHz,Minus,GB3WE,\n"),
                                    {"--format", "csv"}));
    ASSERT_EQ(chart.status, 0) << chart.err;
    const auto rows = test::linesOf(chart.out);
    ASSERT_EQ(rows.size(), 5U) << chart.out;
    EXPECT_EQ(rows[3].substr(0, 20), "2,GB3WE,rx,145725000");
    EXPECT_EQ(rows[4].substr(0, 20), "2,GB3WE,tx,145125000");
}

// A channel chart's hex rows say whose word each is, as its CSV rows do.
TEST(ChannelLists, HexRowsSayTheirChannelAndDirection) {
    const Finished run = jam({"--ref", "12.5k", "--offset", "-10.7M", "--format", "hex",
                              "--channels", CORVELL_CLI_TEST_DATA "/two_metre.csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = test::linesOf(run.out);
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(rows[0], "0 rx 10802 401A");
    EXPECT_EQ(rows[1], "0 tx 11610 805A");
}

TEST(ChannelFates, TheFirstTwentyAreNamedThenCounted) {
    const std::string many = written("many.txt", "450M:451M:12.5k\n");
    const Finished run = jam(plan(many, {}));
    EXPECT_EQ(run.status, 1);
    const auto lines = test::linesOf(run.err);
    ASSERT_EQ(lines.size(), 21U) << run.err;
    EXPECT_EQ(lines.front().substr(0, many.size() + 34),
              many + ":1: channel 0 (450 MHz) refused: N");
    EXPECT_EQ(lines.back(), many + ": and 61 more channels refused");
    EXPECT_EQ(run.out, "");
}

// The image of a list with --skip-unfit is the image of the list without its unfit lines.
TEST(ChannelFates, SkippingWritesWhatTheFittingLinesAloneWrite) {
    const std::string list = written("fates.csv", kMemories);
    const std::string fitting = written("fit.csv", kFitting);
    for (const Args& format : {Args{"--format", "ihex"}, Args{"--format", "csv"},
                               Args{"--format", "srec", "--address", "bcd"}, Args{}}) {
        Args skip = plan(list, format);
        skip.emplace_back("--skip-unfit");
        const Finished skipped = jam(skip);
        const Finished alone = jam(plan(fitting, format));
        EXPECT_EQ(skipped.status, 4) << shown(skip);
        ASSERT_EQ(alone.status, 0) << alone.err;
        EXPECT_EQ(skipped.out, alone.out) << shown(skip);
    }
}

// Whatever a refusal advises, added to the command line, takes the channel it was said of.
TEST(ChannelFates, AdviceWorksWhenTried) {
    const std::string list = written("fates.csv", kMemories);
    const std::regex advice(
        R"(channel (\d+) \(.*; (--prescaler \d+|--nearest|--size \d+|--tx-line \d+) (takes|holds|is the lowest))");
    const std::string rig = written("rig.csv", "Location,Name,Frequency,Duplex,Offset\n"
                                               "0,A,145.500000,,\n"
                                               "9,B,146.000000,-,0.600000\n");
    int tried = 0;
    for (const Args& args : {plan(list, {}), plan(list, {"--format", "ihex", "--size", "8"}),
                             plan(rig, {"--format", "bin"})}) {
        const Finished run = jam(args);
        for (const std::string& line : test::linesOf(run.err)) {
            std::smatch found;
            if (!std::regex_search(line, found, advice)) {
                continue;
            }
            Args again = args;
            std::istringstream words(found[2].str());
            for (std::string word; words >> word;) {
                again.push_back(word);
            }
            const Finished tried_run = jam(again);
            EXPECT_EQ(tried_run.err.find("channel " + found[1].str() + " ("), std::string::npos)
                << line << "\ntried:" << shown(again) << "\n"
                << tried_run.err;
            ++tried;
        }
    }
    EXPECT_GE(tried, 3) << "the lists give advice of every kind";
}

TEST(OutputFile, IsReplacedOnlyWhenEveryByteIsWritten) {
    const std::string list = written("fates.csv", kMemories);
    const std::string out = test::scratchPath("out.hex");
    const auto folderHoldsOnly = [&](const std::string& file) {
        int others = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(out).parent_path())) {
            others += entry.path().string().starts_with(out + ".") ? 1 : 0;
        }
        return others == 0 && test::readFile(out) == file;
    };
    std::ofstream(out) << "the old image\n";
    ::chmod(out.c_str(), 0640);

    // A refused plan leaves the file as it was.
    EXPECT_EQ(jam(plan(list, {"--format", "ihex", "--output", out})).status, 1);
    EXPECT_TRUE(folderHoldsOnly("the old image\n"));

    // A write that fails for want of room leaves it too: a file size limit stands in for a full
    // disk (its error message still fits), and /dev/full is written as the device it is.
    const std::string fitting = written("fit.csv", kFitting);
    const Finished full = test::runProgram("/usr/bin/prlimit",
                                           Args{"--fsize=256", CORVELL_JAM, "--ref", "12.5k",
                                                "--format", "ihex", "144M:146M:12.5k", "-o", out});
    EXPECT_EQ(full.status, 3);
    EXPECT_EQ(full.err, "corvell-jam: cannot write " + out + ": File too large\n");
    EXPECT_TRUE(folderHoldsOnly("the old image\n"));
    const Finished device = jam(plan(fitting, {"--format", "ihex", "-o", "/dev/full"}));
    EXPECT_EQ(device.status, 3);
    EXPECT_EQ(device.err, "corvell-jam: cannot write /dev/full: No space left on device\n");

    // Written whole, it takes the file's place and keeps its permissions.
    const Finished done = jam(plan(fitting, {"--format", "ihex", "--output", out}));
    EXPECT_EQ(done.status, 0) << done.err;
    EXPECT_EQ(done.out, "");
    EXPECT_TRUE(folderHoldsOnly(jam(plan(fitting, {"--format", "ihex"})).out));
    struct stat status {};
    ASSERT_EQ(::stat(out.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777U, 0640U);
}

} // namespace
} // namespace corvell
