// Every channel's fate on the real corvell-jam: every channel the chip cannot take named where the
// list gives it, with advice that works when tried; --skip-unfit writing the rest; --output
// replacing its file only when every byte is written.
#include "tests/cli/cli_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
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
// The same with two lines that do not read.
const std::string kWithUnread = kMemories + "x,Unread,145.500000,off,0\n6,Twice,146.000000,off,0\n";
const std::string kUnread = "<list>:8: Location \"x\" is not a whole number\n"
                            "<list>:9: Location 6 is already on line 7\n";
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
    const std::string unread = written("unread.csv", kWithUnread);
    expectEndings({
        {"lines that do not read stop the plan", plan(unread, {}), 2, kUnread},
        {"left out with --skip-unfit, named and counted with the channels",
         plan(unread, {"--skip-unfit"}), 4,
         kUnread + kRefused +
             "corvell-jam: 2 of 6 channels written; 4 skipped, 2 lines that do not read skipped\n"},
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
         "<list>:4: \"P1\" is a priority row, not a numbered channel\n"},
        {"its priority row left out with --skip-unfit", plan(otherLayout, {"--skip-unfit"}), 4,
         "<list>:4: \"P1\" is a priority row, not a numbered channel\n"
         "corvell-jam: 2 of 2 channels written; 1 line that does not read skipped\n"},
        {"--skip-unfit leaves no line out of a list refused whole",
         plan(headless, {"--skip-unfit"}), 2,
         "<list>:1: this looks like a memory CSV without its header line "
         "(Location,Name,Frequency,Duplex,Offset,\u2026)\n"},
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

// The image of a list with --skip-unfit is the image of the list without its unfit lines, and
// without the lines that do not read.
TEST(ChannelFates, SkippingWritesWhatTheFittingLinesAloneWrite) {
    const std::string fitting = written("fit.csv", kFitting);
    for (const std::string& list :
         {written("fates.csv", kMemories), written("unread.csv", kWithUnread)}) {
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
}

// Whatever a refusal advises, added to the command line, takes the channel it was said of.
TEST(ChannelFates, AdviceWorksWhenTried) {
    const std::string list = written("fates.csv", kMemories);
    const std::regex advice(
        R"(channel (\d+) \(.*; (--prescaler \d+|--nearest|--max-error \S+|--size \d+|--tx-line \d+) (takes|holds|is the lowest))");
    const std::string rig = written("rig.csv", "Location,Name,Frequency,Duplex,Offset\n"
                                               "0,A,145.500000,,\n"
                                               "9,B,146.000000,-,0.600000\n");
    int tried = 0;
    for (const Args& args :
         {plan(list, {}), plan(list, {"--format", "ihex", "--size", "8"}),
          plan(rig, {"--format", "bin"}), plan(list, {"--nearest", "--max-error", "1k"}),
          plan(list, {"--nearest", "--max-error", "5ppm"})}) {
        const Finished run = jam(args);
        for (const std::string& line : test::linesOf(run.err)) {
            std::smatch found;
            if (!std::regex_search(line, found, advice)) {
                continue;
            }
            Args again = args;
            std::istringstream words(found[2].str());
            std::string option;
            std::string value;
            words >> option >> value;
            // An option given already takes the advised value in place of its own.
            const auto given = std::find(again.begin(), again.end(), option);
            if (given != again.end() && !value.empty()) {
                *std::next(given) = value;
            } else {
                again.push_back(option);
                if (!value.empty()) {
                    again.push_back(value);
                }
            }
            const Finished tried_run = jam(again);
            EXPECT_EQ(tried_run.err.find("channel " + found[1].str() + " ("), std::string::npos)
                << line << "\ntried:" << shown(again) << "\n"
                << tried_run.err;
            ++tried;
        }
    }
    EXPECT_GE(tried, 5) << "the lists give advice of every kind";
}

// Channels of different frequencies that the nearer N puts on one N are named on standard error,
// the plan written all the same with the exit status unchanged; one frequency under two names is
// one channel, and is not named.
TEST(ChannelFates, ChannelsOfDifferentFrequenciesOnOneNAreNamed) {
    // FRS 1 to 5, 25 kHz apart, on a 12.5 kHz loop with prescaler 10: 125 kHz a step of N.
    const Args frs{"--ref", "12.5k",     "--prescaler",     "10", "--offset",
                   "21.4M", "--nearest", "--first-channel", "1"};
    const auto with = [&frs](std::initializer_list<std::string> more) {
        Args args = frs;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const std::string twice = written("twice.csv", "Location,Name,Frequency,Duplex,Offset\n"
                                                   "1,FRS 1,462.562500,off,0\n"
                                                   "2,Also FRS 1,462.562500,off,0\n"
                                                   "3,GMRS 15,462.550000,+,5.000000\n"
                                                   "4,Between,462.537500,+,5.000000\n");
    const struct {
        const char* what;
        Args args;
        std::string err;
    } cases[] = {
        {"FRS 1 to 5 on N 3872",
         with({"462.5625M", "462.5875M", "462.6125M", "462.6375M", "462.6625M"}),
         "corvell-jam: channels 1, 2, 3, 4 and 5 all get receive N 3872\n"},
        {"each on its own N", with({"462.5625M", "462.6875M"}), ""},
        {"whole N never share", with({"462.6M", "462.725M"}), ""},
        {"one frequency twice, and two sides",
         {"--ref", "12.5k", "--prescaler", "10", "--offset", "21.4M", "--nearest", "--channels",
          twice},
         "corvell-jam: channels 1, 2 and 3 all get receive N 3872\n"
         "corvell-jam: channels 3 and 4 all get transmit N 3740\n"},
        {"within a limit", with({"--max-error", "62.5k", "462.5625M", "462.6625M"}),
         "corvell-jam: channels 1 and 2 all get receive N 3872\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + shown(c.args));
        const Finished run = jam(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(run.out.empty());
    }
}

// A limit is a frequency or ppm of the channel, compared exactly: the nearer N of FRS 5 is
// 62.5 kHz off, 135.088 ppm written, 135.0877... exactly.
TEST(ChannelFates, TheLargestErrorRefusesAChannelFurtherOff) {
    const Args frs{"--ref", "12.5k",     "--prescaler",     "10", "--offset",
                   "21.4M", "--nearest", "--first-channel", "5",  "--max-error"};
    const struct {
        const char* limit;
        int status;
        const char* advised; // the limit the refusal advises, or none for a channel taken
    } cases[] = {
        {"62.5k", 0, nullptr},      {"62499.999999Hz", 1, "62500Hz"},
        {"135.088ppm", 0, nullptr}, {"135.087ppm", 1, "135.088ppm"},
        {"1 kHz", 1, "62500Hz"},    {"0,5 ppm", 1, "135.088ppm"},
    };
    for (const auto& c : cases) {
        Args args = frs;
        args.insert(args.end(), {c.limit, "462.6625M"});
        SCOPED_TRACE(shown(args));
        const Finished run = jam(args);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.advised != nullptr) {
            EXPECT_NE(run.err.find("channel 5 (462.6625 MHz) refused: no whole N gives it"),
                      std::string::npos)
                << run.err;
            EXPECT_NE(run.err.find(std::string("; --max-error ") + c.advised + " takes it\n"),
                      std::string::npos)
                << run.err;
        }
    }
    for (const char* wrong : {"0", "5kppm", "ppm", "5.0001ppm", "x"}) {
        Args args = frs;
        args.insert(args.end(), {wrong, "462.6625M"});
        SCOPED_TRACE(shown(args));
        const Finished run = jam(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("--max-error takes an error above zero"), std::string::npos)
            << run.err;
    }
    const Finished alone = jam({"--ref", "12.5k", "--max-error", "5k", "462.6625M"});
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.err,
              "corvell-jam: --max-error goes with --nearest; try 'corvell-jam --help'\n");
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
