// Channel EPROM images from the real corvell-jam, in every format, addressing and option, read
// back by srecord as a programmer's software reads them, and compared byte for byte with an image
// built here from the CSV table the same command prints.
#include "tests/cli/cli_support.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace corvell {
namespace {

using test::Args;
using test::Finished;
using test::jam;
using test::linesOf;

struct ImageOptions {
    const char* byte = nullptr; // low, high, or the whole word
    bool bcd = false;
    bool invert = false;
    const char* fill = nullptr; // as given on the command line
    unsigned fillByte = 0xff;
    std::optional<std::uint64_t> size = std::nullopt;
    const char* sizeText = nullptr;
};

Args optionArgs(const ImageOptions& o) {
    Args args;
    if (o.byte != nullptr) {
        args.insert(args.end(), {"--byte", o.byte});
    }
    if (o.bcd) {
        args.insert(args.end(), {"--address", "bcd"});
    }
    if (o.invert) {
        args.emplace_back("--invert");
    }
    if (o.fill != nullptr) {
        args.insert(args.end(), {"--fill", o.fill});
    }
    if (o.sizeText != nullptr) {
        args.insert(args.end(), {"--size", o.sizeText});
    }
    return args;
}

struct ChannelWord {
    std::int64_t channel = 0;
    unsigned word = 0; // J1 bit 0 .. J16 bit 15
};

// The channel and jam word of each CSV row; without a channel column, channels count on from the
// first.
std::vector<ChannelWord> channelWords(const std::string& csv, std::int64_t firstChannel) {
    std::vector<ChannelWord> rows;
    const std::vector<std::string> lines = linesOf(csv);
    const bool numbered = !lines.empty() && lines[0].rfind("channel,", 0) == 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = test::fieldsOf(lines[i]);
        ChannelWord row{
            numbered ? std::stoll(fields[0]) : firstChannel + static_cast<std::int64_t>(i - 1), 0};
        for (unsigned j = 0; j < 16; ++j) {
            row.word |= static_cast<unsigned>(std::stoi(fields[fields.size() - 16 + j])) << j;
        }
        rows.push_back(row);
    }
    return rows;
}

// Channel 23 at 0x23.
std::uint64_t bcdOf(std::int64_t channel) {
    std::uint64_t address = 0;
    for (unsigned shift = 0; channel > 0; shift += 4, channel /= 10) {
        address |= static_cast<std::uint64_t>(channel % 10) << shift;
    }
    return address;
}

std::string expectedImage(const std::vector<ChannelWord>& rows, const ImageOptions& o) {
    const std::size_t width = o.byte == nullptr ? 2 : 1;
    std::string image;
    for (const ChannelWord& row : rows) {
        const std::uint64_t address =
            (o.bcd ? bcdOf(row.channel) : static_cast<std::uint64_t>(row.channel)) * width;
        image.resize(std::max<std::size_t>(image.size(), address + width),
                     static_cast<char>(o.fillByte));
        std::vector<unsigned> bytes{row.word & 0xffU, row.word >> 8U};
        if (o.byte != nullptr) {
            bytes = {std::string(o.byte) == "low" ? bytes[0] : bytes[1]};
        }
        for (std::size_t b = 0; b < bytes.size(); ++b) {
            image[address + b] = static_cast<char>(o.invert ? ~bytes[b] : bytes[b]);
        }
    }
    if (o.size) {
        image.resize(*o.size, static_cast<char>(o.fillByte));
    }
    return image;
}

// The channel and jam word of each JSON row that tunes the direction ("rx" or "tx").
std::vector<ChannelWord> directionWords(const std::string& json, const std::string& direction) {
    std::vector<ChannelWord> rows;
    for (const std::string& line : linesOf(json)) {
        const nlohmann::json row = nlohmann::json::parse(line);
        if (row["direction"] != direction) {
            continue;
        }
        ChannelWord word{row["channel"].get<std::int64_t>(), 0};
        for (unsigned j = 0; j < 16; ++j) {
            word.word |= row["jams"][j].get<unsigned>() << j;
        }
        rows.push_back(word);
    }
    return rows;
}

// The receive bank from 0, the transmit bank from 2^txLine as large as the receive one, the
// transmit cells of a channel that only receives at the fill.
std::string expectedBanks(const std::string& json, const ImageOptions& o, unsigned txLine) {
    ImageOptions bank = o;
    bank.size = std::nullopt;
    const std::string receive = expectedImage(directionWords(json, "rx"), bank);
    std::string transmit = expectedImage(directionWords(json, "tx"), bank);
    transmit.resize(receive.size(), static_cast<char>(o.fillByte));
    std::string image = receive;
    image.resize(std::size_t{1} << txLine, static_cast<char>(o.fillByte));
    image += transmit;
    if (o.size) {
        image.resize(*o.size, static_cast<char>(o.fillByte));
    }
    return image;
}

// Without --ref the table has no channel column, and no --first-channel.
struct Plan {
    Args args;
    std::int64_t firstChannel;
    bool tuned;
};

const Plan kPlans[] = {
    {{"--ref", "25k", "--offset", "-10.7M", "--nearest", "--mode", "10", "150M:150.3M:25k",
      "146.01M"},
     3,
     true},
    // Channels 95 to 108: the BCD addresses jump from 0x99 to 0x100.
    {{"--mode", "8", "1-12", "15999"}, 95, false},
    {{"--k", "110", "100-355"}, 0, false},
};

const ImageOptions kOptions[] = {
    {},
    {.byte = "low"},
    {.byte = "high", .bcd = true},
    {.bcd = true},
    {.invert = true, .fill = "0x00", .fillByte = 0x00},
    {.byte = "low", .bcd = true, .invert = true, .fill = "90", .fillByte = 90},
    {.size = 2048, .sizeText = "2K"},
    {.byte = "high",
     .bcd = true,
     .fill = "0x5a",
     .fillByte = 0x5a,
     .size = 1024,
     .sizeText = "1024"},
    // Past 64 KiB: S2 records, an extended linear address record in Intel HEX.
    {.size = 128 * 1024, .sizeText = "128k"},
};

const struct {
    const char* format;
    const char* srecordFormat;
} kFormats[] = {{"ihex", "-Intel"}, {"srec", "-Motorola"}, {"bin", "-Binary"}};

// The image corvell-jam writes for args, read back by srecord from the format named, byte for
// byte as expected; the first address that differs is named.
void expectImageReadBack(const Args& args, const std::string& srecordFormat,
                         const std::string& expected) {
    const std::string path = test::scratchPath("channels.image");
    const Finished run = jam(args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::ofstream(path, std::ios::binary) << run.out;
    std::string failure;
    const std::string image = test::srecordBytes(path, srecordFormat, failure);
    ASSERT_EQ(failure, "");
    ASSERT_EQ(image.size(), expected.size());
    for (std::size_t a = 0; a < image.size(); ++a) {
        ASSERT_EQ(static_cast<unsigned char>(image[a]), static_cast<unsigned char>(expected[a]))
            << "address " << a;
    }
}

TEST(ChannelImages, EveryFormatAndAddressingReadsBackAsTheTableSays) {
    for (const Plan& plan : kPlans) {
        for (const ImageOptions& options : kOptions) {
            const Args numbering{"--first-channel", std::to_string(plan.firstChannel)};
            Args csvArgs{"--format", "csv"};
            if (plan.tuned) {
                csvArgs.insert(csvArgs.end(), numbering.begin(), numbering.end());
            }
            csvArgs.insert(csvArgs.end(), plan.args.begin(), plan.args.end());
            const Finished table = jam(csvArgs);
            ASSERT_EQ(table.status, 0) << table.err;
            const std::string expected =
                expectedImage(channelWords(table.out, plan.firstChannel), options);
            for (const auto& format : kFormats) {
                Args args{"--format", format.format};
                args.insert(args.end(), numbering.begin(), numbering.end());
                const Args more = optionArgs(options);
                args.insert(args.end(), more.begin(), more.end());
                args.insert(args.end(), plan.args.begin(), plan.args.end());
                SCOPED_TRACE("corvell-jam" + test::shown(args));
                expectImageReadBack(args, format.srecordFormat, expected);
            }
        }
    }
}

// The record types follow the image's last address, and the count follows the data records.
TEST(ChannelImages, SrecordsUseTheSmallestAddressThatHoldsTheImage) {
    const struct {
        const char* size;
        const char* data;
        const char* count;
        const char* start;
    } cases[] = {
        {"64K", "S1", "S5", "S9"},
        {"65537", "S2", "S5", "S8"},
        {"2M", "S2", "S6", "S8"},
        {"17M", "S3", "S6", "S7"},
    };
    const std::string path = test::scratchPath("channels.srec");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const Finished run = jam({"--format", "srec", "--size", c.size, "--byte", "low", "1-9"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_GE(lines.size(), 4U);
        EXPECT_EQ(lines.front(), "S0030000FC");
        EXPECT_EQ(lines[1].substr(0, 2), c.data);
        EXPECT_EQ(lines[lines.size() - 2].substr(0, 2), c.count);
        EXPECT_EQ(lines.back().substr(0, 2), c.start);
        std::ofstream(path) << run.out;
        std::string failure;
        const std::string image = test::srecordBytes(path, "-Motorola", failure);
        ASSERT_EQ(failure, "");
        const Finished raw = jam({"--format", "bin", "--size", c.size, "--byte", "low", "1-9"});
        EXPECT_TRUE(image == raw.out) << "srec and bin differ";
    }
}

TEST(ChannelImages, RawBytesAreRefusedOnATerminal) {
    const Finished bin = jam({"--format", "bin", "1-9"}, test::Stdout::Terminal);
    EXPECT_EQ(bin.status, 2);
    EXPECT_EQ(bin.out, "");
    EXPECT_EQ(bin.err, "corvell-jam: --format bin writes raw bytes: send them to a file or a "
                       "pipe, not to a terminal; try 'corvell-jam --help'\n");
    const Finished text = jam({"--format", "srec", "1-9"}, test::Stdout::Terminal);
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("S0030000FC\r\n", 0), 0U) << text.out;
}

// Receive and transmit words in one image, each transmit word at its receive word's address with
// the chosen address line high, read back by srecord as the table says, in every format.
TEST(ChannelImages, BothBanksReadBackAsTheTableSays) {
    const Args rig{"--ref",  "12.5k",      "--offset",
                   "-10.7M", "--channels", CORVELL_CLI_TEST_DATA "/two_metre.csv"};
    Args jsonArgs{"--format", "json"};
    jsonArgs.insert(jsonArgs.end(), rig.begin(), rig.end());
    const Finished table = jam(jsonArgs);
    ASSERT_EQ(table.status, 0) << table.err;
    const struct {
        unsigned txLine;
        ImageOptions options;
    } cases[] = {
        {4, {}},
        {5, {.byte = "low"}},
        {3, {.byte = "high"}},
        {4, {.byte = "low", .bcd = true, .invert = true, .fill = "0x00", .fillByte = 0x00}},
        {10, {.size = 2048, .sizeText = "2K"}},
        {16,
         {.byte = "high", .fill = "0x5a", .fillByte = 0x5a, .size = 131072, .sizeText = "128K"}},
    };
    for (const auto& c : cases) {
        const std::string expected = expectedBanks(table.out, c.options, c.txLine);
        for (const auto& format : kFormats) {
            Args args{"--format", format.format, "--tx-line", std::to_string(c.txLine)};
            const Args more = optionArgs(c.options);
            args.insert(args.end(), more.begin(), more.end());
            args.insert(args.end(), rig.begin(), rig.end());
            SCOPED_TRACE("corvell-jam" + test::shown(args));
            expectImageReadBack(args, format.srecordFormat, expected);
        }
    }
}

// A memory CSV numbers its channels in any order; the image puts each at its own address.
TEST(ChannelImages, ChannelsListedOutOfOrderStandAtTheirAddresses) {
    const std::string list = test::scratchPath("unordered.csv");
    std::ofstream(list) << "Location,Name,Frequency\n2,C,145.5\n0,A,145.6\n1,B,145.7\n";
    // The low bytes of N 11648, 11656 and 11640's jam words.
    expectImageReadBack({"--ref", "12.5k", "--channels", list, "--format", "ihex", "--byte", "low"},
                        "-Intel", "\x4A\x8A\x0A");
}

// A plan that transmits needs an address line for its transmit words above every receive
// address, and the memory must hold the transmit words.
TEST(ChannelImages, TransmitBanksThatCannotBeAreRefused) {
    const Args rig{"--ref",    "12.5k", "--offset",   "-10.7M",
                   "--format", "ihex",  "--channels", CORVELL_CLI_TEST_DATA "/two_metre.csv"};
    const struct {
        Args more;
        int status;
        const char* err;
    } cases[] = {
        {{},
         2,
         "corvell-jam: the plan transmits, and an image holds the transmit words only with "
         "--tx-line K, the address line that puts them above the receive words; --tx-line 4 is "
         "the lowest that fits; try 'corvell-jam --help'\n"},
        {{"--tx-line", "3"},
         2,
         "corvell-jam: --tx-line 3 is not above every receive address: channel 5's is 0x000A; "
         "--tx-line 4 is the lowest that fits; try 'corvell-jam --help'\n"},
        {{"--tx-line", "32"},
         2,
         "corvell-jam: --tx-line takes an address line from 0 to 31, such as 13 for A13, not "
         "\"32\"; try 'corvell-jam --help'\n"},
        {{"--tx-line", "4", "--size", "24"},
         1,
         CORVELL_CLI_TEST_DATA "/two_metre.csv:7: channel 5 (transmit 145.525 MHz) refused: its "
                               "address 0x001A is past the "
                               "memory's last one, 0x0017; --size 28 holds the plan\n"},
    };
    for (const auto& c : cases) {
        Args args = rig;
        args.insert(args.end(), c.more.begin(), c.more.end());
        SCOPED_TRACE("corvell-jam" + test::shown(args));
        const Finished run = jam(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

} // namespace
} // namespace corvell
