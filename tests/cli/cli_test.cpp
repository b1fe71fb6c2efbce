// The real corvell-jam binary, run as a user or a script runs it: every format read back and
// compared with the calculation over every N of every mode, the EPROM image read by srecord, how
// a refusal ends the program and with which exit status, a reader that stops early and a disk
// that is full.
#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "core/wiring_text.h"
#include "tests/cli/cli_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace corvell {
namespace {

using test::Finished;
using test::jam;
using test::linesOf;
using test::shown;
using test::Stdout;

// Empty fields are skipped, so a run of separators counts as one. A field that does not start with
// a number makes stoi throw, which fails the test.
std::vector<int> numbersOf(const std::string& line, char separator) {
    std::vector<int> numbers;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);) {
        if (!field.empty()) {
            numbers.push_back(std::stoi(field));
        }
    }
    return numbers;
}

// The result of findMode is used unchecked, so mode must be one the table holds.
KLevels kOf(int mode) {
    return findMode(mode)->k;
}

// The expected side of the comparisons: the calculation run in this process, not in the program
// under test. The check is an EXPECT because a gtest ASSERT cannot stand in a function that
// returns a value.
JamSettings settingsOf(int n, int mode) {
    const CalcResult result = ComputeJamSettings(std::to_string(n), kCodeOf(kOf(mode)), mode);
    EXPECT_EQ(result.outcome, CalcOutcome::Settings) << n;
    return result.settings;
}

// Puts J1 in bit 0 and each further input one bit higher, so J1 and J4 high with the rest low give
// 0x0009. hexFields takes a word apart by the same rule.
unsigned jamWordOf(const JamSettings& s) {
    unsigned word = 0;
    for (int j = 0; j < kJamInputs; ++j) {
        word |= static_cast<unsigned>(s.jams[static_cast<std::size_t>(j)])
                << static_cast<unsigned>(j);
    }
    return word;
}

// One row as a format gives it back: N, mode, Ka Kb Kc, preset, remainder, the five digits and
// the sixteen levels, in that order.
std::vector<int> expectedFields(int n, int mode) {
    const JamSettings s = settingsOf(n, mode);
    const KLevels k = kOf(mode);
    // csvFields, jsonFields and textFields must give this same order, and expectedHexFields relies
    // on the levels standing last.
    std::vector<int> fields{n, mode, k.ka, k.kb, k.kc, s.preset, s.remainder};
    fields.insert(fields.end(), s.digits.begin(), s.digits.end());
    fields.insert(fields.end(), s.jams.begin(), s.jams.end());
    return fields;
}

std::vector<int> csvFields(const std::string& line) {
    return numbersOf(line, ',');
}

std::vector<int> jsonFields(const std::string& line) {
    const nlohmann::json row = nlohmann::json::parse(line);
    // Seven single values and two arrays make nine keys, so an added key fails here, while a
    // missing one makes at() throw below.
    EXPECT_EQ(row.size(), 9U) << line;
    std::vector<int> fields;
    for (const char* key : {"n", "mode", "ka", "kb", "kc", "preset", "remainder"}) {
        fields.push_back(row.at(key).get<int>());
    }
    for (const char* key : {"digits", "jams"}) {
        for (const nlohmann::json& value : row.at(key)) {
            fields.push_back(value.get<int>());
        }
    }
    return fields;
}

// "    N  Mode  Ka ...  HLLL LLLL LLLL LLLL": twelve numbers, then the levels in groups of four.
std::vector<int> textFields(const std::string& line) {
    std::istringstream in(line);
    // Twelve is N, mode, three K levels, preset, remainder and five digits. Reading with >> skips
    // the padding, so the alignment of the columns is left to
    // HeadersNameTheColumnsAndTextLinesAlign.
    std::vector<int> fields(12);
    for (int& field : fields) {
        in >> field;
    }
    // The number of groups is not checked here: a missing or extra group makes the list's length
    // differ from that of expectedFields, and the comparison fails.
    for (std::string group; in >> group;) {
        EXPECT_EQ(group.size(), 4U) << line;
        for (const char level : group) {
            EXPECT_TRUE(level == 'H' || level == 'L') << line;
            fields.push_back(level == 'H' ? 1 : 0);
        }
    }
    return fields;
}

// "N WORD": N and the levels J1 to J16 read off the word's bits.
std::vector<int> hexFields(const std::string& line) {
    std::istringstream in(line);
    int n = 0;
    std::string word;
    in >> n >> word;
    EXPECT_EQ(word.size(), 4U) << line;
    // stoul would also take lower-case digits or a 0x prefix, so the exact spelling, four
    // upper-case digits, is checked before the conversion.
    EXPECT_EQ(word.find_first_not_of("0123456789ABCDEF"), std::string::npos) << line;
    const unsigned long bits = std::stoul(word, nullptr, 16);
    std::vector<int> fields{n};
    for (unsigned j = 0; j < kJamInputs; ++j) {
        fields.push_back(static_cast<int>((bits >> j) & 1U));
    }
    return fields;
}

std::vector<int> expectedHexFields(int n, int mode) {
    const std::vector<int> all = expectedFields(n, mode);
    std::vector<int> fields{n};
    fields.insert(fields.end(), all.end() - kJamInputs, all.end());
    return fields;
}

// read and expected have to give the same layout for a format, since their lists are compared
// whole. headerLines is how far the row of N 1 stands below the top.
struct FormatCase {
    const char* name;
    int headerLines;
    std::function<std::vector<int>(const std::string&)> read;
    std::function<std::vector<int>(int, int)> expected;
};

TEST(CorvellJam, EveryFormatReadsBackAsTheCalculationGivesEveryNOfEveryMode) {
    const FormatCase formats[] = {
        {"csv", 1, csvFields, expectedFields},
        {"json", 0, jsonFields, expectedFields},
        {"text", 1, textFields, expectedFields},
        {"hex", 0, hexFields, expectedHexFields},
    };
    for (const FormatCase& format : formats) {
        for (const ModeRow& row : kModeRows) {
            SCOPED_TRACE(std::string(format.name) + " in mode " + std::to_string(row.mode));
            const Finished run = jam({"--mode", std::to_string(row.mode), "--format", format.name,
                                      "1-" + std::to_string(row.largestN)});
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            const std::vector<std::string> lines = linesOf(run.out);
            // An ASSERT, because the loop below indexes lines by N and would run past the end of a
            // short output.
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(row.largestN + format.headerLines));
            for (int n = 1; n <= row.largestN; ++n) {
                // N 1 is lines[1] in CSV, under the header, and lines[0] in JSON. The ASSERT on
                // the row ends the test at the first wrong one instead of reporting thousands.
                const std::string& line =
                    lines[static_cast<std::size_t>(n - 1 + format.headerLines)];
                ASSERT_EQ(format.read(line), format.expected(n, row.mode)) << line;
            }
        }
    }
}

TEST(CorvellJam, HeadersNameTheColumnsAndTextLinesAlign) {
    const std::vector<std::string> csv = linesOf(jam({"--format", "csv", "7"}).out);
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(csv[0], "n,mode,ka,kb,kc,preset,remainder,d1,d2,d3,d4,d5,"
                      "j1,j2,j3,j4,j5,j6,j7,j8,j9,j10,j11,j12,j13,j14,j15,j16");
    const std::vector<std::string> text = linesOf(jam({"9", "15999", "1-12"}).out);
    // One header, one row each for 9 and 15999, and twelve for 1-12 make 15 lines. The one-, two-
    // and five-digit N together show whether the columns are padded.
    ASSERT_EQ(text.size(), 15U);
    const std::size_t levels = std::string("HLLL LLLL LLLL LLLL").size();
    for (const std::string& line : std::vector(text.begin() + 1, text.end())) {
        EXPECT_EQ(line.size(), text[1].size()) << line;
        // The levels take 19 characters, sixteen letters and three spaces, so the J1-J16 heading
        // has to start 19 characters before the end of each row.
        EXPECT_EQ(text[0].find("J1-J16"), line.size() - levels) << line;
    }
}

TEST(CorvellJam, RowsComeInArgumentOrder) {
    // N 2 is given twice, inside 1-3 and alone, so sorting the rows or dropping duplicates would
    // both change the order compared below.
    const Finished run = jam({"--format", "hex", "5", "1-3", "2", "15999"});
    std::vector<int> order;
    for (const std::string& line : linesOf(run.out)) {
        order.push_back(hexFields(line)[0]);
    }
    EXPECT_EQ(order, (std::vector<int>{5, 1, 2, 3, 2, 15999}));
}

TEST(CorvellJam, KaKbKcSelectTheSameModeAsItsNumber) {
    for (const ModeRow& row : kModeRows) {
        // The three levels are joined without separators, Ka first: Ka 1, Kb 0, Kc 1 is written
        // 101.
        const std::string levels =
            std::to_string(row.k.ka) + std::to_string(row.k.kb) + std::to_string(row.k.kc);
        const Finished byK = jam({"--k", levels, "--format", "csv", "1-9999"});
        EXPECT_EQ(byK.status, 0);
        EXPECT_EQ(byK.out,
                  jam({"--mode", std::to_string(row.mode), "--format", "csv", "1-9999"}).out)
            << levels;
    }
}

TEST(CorvellJam, OneNInTextIsTheWindowsWiringBlock) {
    for (const ModeRow& row : kModeRows) {
        // A lone N without --format gives the wiring block instead of the table, so each N here
        // needs a run of its own. The smallest, a middle and the mode's largest N stand for the
        // rest.
        for (const int n : {1, 1000, row.largestN}) {
            const Finished run = jam({"--mode", std::to_string(row.mode), std::to_string(n)});
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out, wiringText(n, settingsOf(n, row.mode), row.mode));
        }
    }
}

// An Intel HEX image as an EPROM programmer reads it: every record's checksum, length and address
// checked, the data bytes put together in address order.
std::vector<unsigned> readIntelHex(const std::string& image) {
    std::vector<unsigned> bytes;
    const std::vector<std::string> lines = linesOf(image);
    EXPECT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_EQ(line[0], ':') << line;
        std::vector<unsigned> record;
        // Skips the colon and takes two digits at a time, so record holds the length, two address
        // bytes, the type, the data and the checksum, in that order.
        for (std::size_t at = 1; at + 1 < line.size(); at += 2) {
            record.push_back(static_cast<unsigned>(std::stoul(line.substr(at, 2), nullptr, 16)));
        }
        unsigned sum = 0;
        for (const unsigned byte : record) {
            sum += byte;
        }
        // The checksum byte brings the sum of the whole record to a multiple of 256. For
        // :00000001FF the bytes add up to 0x01 + 0xFF = 0x100, whose low byte is 0.
        EXPECT_EQ(sum & 0xffU, 0U) << "checksum of " << line;
        const unsigned length = record[0];
        const unsigned address = record[1] << 8U | record[2];
        const unsigned type = record[3];
        // Five bytes surround the data: one of length, two of address, one of type and one of
        // checksum.
        EXPECT_EQ(record.size(), length + 5) << line;
        // The last line must be the end-of-file record. It leaves the loop before the checks
        // below, which hold for data records only, as its type is 1 and its address 0.
        if (i + 1 == lines.size()) {
            EXPECT_EQ(line, ":00000001FF");
            break;
        }
        EXPECT_EQ(type, 0U) << line;
        // Each record must start where the data so far ends, which rules out gaps, overlaps and a
        // first address other than 0. This is why the list can be returned without addresses.
        EXPECT_EQ(address, bytes.size()) << line;
        EXPECT_TRUE(length == 16 || i + 2 == lines.size()) << "only the last data record is short";
        bytes.insert(bytes.end(), record.begin() + 4, record.end() - 1);
    }
    return bytes;
}

struct ImageCase {
    const char* byte; // nullptr: the whole word
    std::function<std::vector<unsigned>(unsigned)> bytesOf;
};

// The whole word goes low byte first: 0x392A becomes 0x2A, 0x39. The low and high images hold one
// byte for each N, so together they carry the same data as the word image.
const ImageCase kImages[] = {
    {nullptr,
     [](unsigned word) {
         return std::vector<unsigned>{word & 0xffU, word >> 8U};
     }},
    {"low", [](unsigned word) { return std::vector<unsigned>{word & 0xffU}; }},
    {"high", [](unsigned word) { return std::vector<unsigned>{word >> 8U}; }},
};

std::vector<std::string> imageArgs(const ImageCase& image, int mode, const std::string& range) {
    std::vector<std::string> args{"--mode", std::to_string(mode), "--format", "ihex"};
    if (image.byte != nullptr) {
        args.insert(args.end(), {"--byte", image.byte});
    }
    args.push_back(range);
    return args;
}

// Both ends of the range are included. From 1 to 15999 the whole word gives 31998 bytes, and
// either half 15999.
std::vector<unsigned> expectedImage(const ImageCase& image, int mode, int first, int last) {
    std::vector<unsigned> bytes;
    for (int n = first; n <= last; ++n) {
        const std::vector<unsigned> more = image.bytesOf(jamWordOf(settingsOf(n, mode)));
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    return bytes;
}

TEST(CorvellJam, EpromImagesHoldTheJamWordOfEveryNAtItsAddress) {
    for (const ImageCase& image : kImages) {
        for (const ModeRow& row : kModeRows) {
            // readIntelHex wants the data to start at address 0, so a range from 17 shows that a
            // cell's place follows the position in the range and not N itself. Starting at
            // largestN leaves a single N, whose image is one short record.
            for (const int first : {1, 17, row.largestN}) {
                const std::string range =
                    std::to_string(first) + "-" + std::to_string(row.largestN);
                SCOPED_TRACE(std::string(image.byte ? image.byte : "word") + " mode " +
                             std::to_string(row.mode) + " " + range);
                const Finished run = jam(imageArgs(image, row.mode, range));
                ASSERT_EQ(run.status, 0) << run.err;
                EXPECT_EQ(readIntelHex(run.out),
                          expectedImage(image, row.mode, first, row.largestN));
            }
        }
    }
}

TEST(CorvellJam, SrecordReadsTheEpromImagesBack) {
    const std::string hexPath = test::scratchPath("jam.hex");
    for (const ImageCase& image : kImages) {
        // The unnamed stream closes at the end of the statement, so the image is complete on disk
        // before srec_cat opens it. Each pass overwrites the file of the one before.
        std::ofstream(hexPath) << jam(imageArgs(image, 8, "1-15999")).out;
        std::string failure;
        const std::string binary = test::srecordBytes(hexPath, "-Intel", failure);
        // Checked before the size, since a failed srec_cat also returns no bytes and only this
        // message says why.
        ASSERT_EQ(failure, "");
        const std::vector<unsigned> expected = expectedImage(image, 8, 1, 15999);
        ASSERT_EQ(binary.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // char may be signed, and a byte such as 0xFF would then compare as a huge unsigned
            // number; the cast keeps it at 255.
            ASSERT_EQ(static_cast<unsigned char>(binary[i]), expected[i]) << "address " << i;
        }
    }
}

// Every refusal of the command line is read in this process (request_test.cpp); here the real
// program shows how each kind ends: one line on standard error, nothing written, and the exit
// status the manual gives.
TEST(CorvellJam, RefusalsWriteNothingAndEndWithTheirStatus) {
    // In these cases status 1 goes with well-formed values that the chip, the loop or the memory
    // cannot take, and status 2 with arguments that cannot be used as written. Channels count from
    // 0, so 5M after 100M is channel 1, at 5 - 10.7 = -5.7 MHz. With --size 2 only channel 0 fits,
    // at 0x0000 and 0x0001; three channels of two bytes need 6.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"1-100", "16000"}, 1, "corvell-jam: N \"16000\" refused: mode 2 takes N up to 15999\n"},
        {{"--k", "000", "5"},
         1,
         "corvell-jam: N \"5\" refused: Ka 0, Kb 0, Kc 0 select no mode of the chip\n"},
        {{"--ref", "50k", "--offset", "-10.7M", "100M", "5M"},
         1,
         "corvell-jam: channel 1 (5 MHz) refused: the VCO would run at -5.7 MHz, not above zero\n"},
        {{"--format", "bin", "--size", "2", "1-3"},
         1,
         "corvell-jam: channel 1 refused: its address 0x0002 is past the memory's last one, 0x0001; "
         "--size 6 holds the plan\n"
         "corvell-jam: channel 2 refused: its address 0x0004 is past the memory's last one, 0x0001; "
         "--size 6 holds the plan\n"},
        {{}, 2, "corvell-jam: give at least one N or range FROM-TO; try 'corvell-jam --help'\n"},
        {{"--ref", "50k", "--prescaler", "10000000", "1M"},
         2,
         "corvell-jam: --prescaler: \"10000000\" is no prescaler: write a whole number from 1 to "
         "1000000; try 'corvell-jam --help'\n"},
    };
    for (const auto& c : cases) {
        const Finished run = jam(c.args);
        EXPECT_EQ(run.status, c.status) << shown(c.args);
        EXPECT_EQ(run.out, "") << shown(c.args);
        EXPECT_EQ(run.err, c.err) << shown(c.args);
    }
}

TEST(CorvellJam, HelpAndVersionGoToStandardOutput) {
    const Finished help = jam({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the usage line.
    EXPECT_EQ(help.out.rfind("Usage: corvell-jam", 0), 0U);
    EXPECT_NE(help.out.find("at byte address 2C"), std::string::npos) << "the image layout";
    const Finished version = jam({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "corvell-jam " CORVELL_VERSION "\n");
}

TEST(CorvellJam, AReaderThatStopsEarlyEndsTheProgramQuietly) {
    // The long range keeps the program writing after the first line is read: even in hex it comes
    // to over 150,000 characters. A short list could be finished before the reader stops.
    for (const char* format : {"text", "csv", "json", "hex"}) {
        const Finished run = jam({"--format", format, "1-15999"}, Stdout::FirstLine);
        EXPECT_EQ(run.status, 0) << format << ": " << run.err;
        EXPECT_EQ(run.err, "") << format;
        EXPECT_FALSE(run.out.empty()) << format;
    }
}

TEST(CorvellJam, AFullDiskIsReported) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--format", "csv", "1-15999"}, {"7"}, {"--help"}}) {
        const Finished run = jam(args, Stdout::DevFull);
        EXPECT_EQ(run.status, 3) << args.back();
        EXPECT_EQ(run.err, "corvell-jam: cannot write the output: No space left on device\n");
    }
}

// A rig's EPROM read back by the real program from a pipe: the cells the mode cannot hold named
// on standard error before the list, the count after it, and status 4 with --skip-unfit; without
// it, nothing on standard output and status 2.
TEST(CorvellJam, AnImageOnStandardInputIsReadBackAndItsUnfitCellsNamed) {
    const std::string image = test::scratchPath("rig.bin");
    // Three words, low byte first: 0x392A, 0x0FAA and 0x393A. In the default mode 2 the first is N
    // 10784; the third has the digit in bits 4 to 7 one higher, 3 instead of 2, which adds 2 and
    // gives 10786. In 0x0FAA those bits hold 10, which is no decimal digit.
    std::ofstream(image, std::ios::binary) << std::string("\x2A\x39\xAA\x0F\x3A\x39", 6);
    const Finished skipped = test::jamReading(image, {"--from-image", "-", "--skip-unfit"});
    EXPECT_EQ(skipped.status, 4) << skipped.err;
    // The channel after the skipped cell keeps its own Location, 2, and does not move up to 1. The
    // transmit column stays empty because no transmit bank is given.
    EXPECT_EQ(skipped.out, "Location,Receive N,Transmit N\n0,10784,\n2,10786,\n");
    EXPECT_EQ(skipped.err, "-: 0x0002: jam word 0x0FAA: the second section's digit is 10, over 9\n"
                           "corvell-jam: 2 channels read; 1 cell skipped\n");
    const Finished refused = test::jamReading(image, {"--from-image", "-"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    // The cell is named just as before, but the closing count is absent, since nothing was skipped
    // and no list was made.
    EXPECT_EQ(refused.err,
              "-: 0x0002: jam word 0x0FAA: the second section's digit is 10, over 9\n");
}

} // namespace
} // namespace corvell
