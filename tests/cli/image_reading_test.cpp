// A rig's EPROM read back, in this process as the program reads it: random channel lists written
// as images in every format, addressing, inversion and bank, read back to the very list and
// written again to the very image; and damaged images refused with every fault named where it is.
#include "cli/command_line.h"
#include "tests/cli/cli_support.h"
#include "tests/cli/in_process.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace corvell::cli {
namespace {

using test::Args;
using test::shown;

// What the command writes; the failure's message when it is refused.
std::string output(const Args& args) {
    const Parsed parsed = parse(args);
    if (const auto* failure = std::get_if<Failure>(&parsed)) {
        ADD_FAILURE() << shown(args) << " refused: " << failure->message;
        return {};
    }
    std::string text;
    plan::OutputBuffer out(text);
    writeCommand(std::get<Command>(parsed), out);
    out.flush();
    return text;
}

// The loop of a 2 m rig: receive 10.7 MHz below the channel, the VCO on the transmit frequency.
const Args kLoop{"--ref", "12.5k", "--offset", "-10.7M", "--tx-offset", "0"};

// A frequency on the loop's grid in MHz as the list writes it: N x 12.5 kHz, plus 10.7 MHz for
// a receive frequency.
std::string megahertz(int n, bool receive) {
    const long long hertz = n * 12'500LL + (receive ? 10'700'000 : 0);
    std::string decimals = std::to_string(hertz % 1'000'000);
    decimals.insert(0, 6 - decimals.size(), '0');
    return std::to_string(hertz / 1'000'000) + "." + decimals;
}

// A memory CSV as the read-back writes one: channels in rising Location with gaps, each simplex,
// + or - with its offset, or (always, without a transmit bank) receive only.
std::string randomList(std::mt19937& random, bool transmits) {
    std::uniform_int_distribution<int> n(10'000, 14'000); // both ways within mode 2
    std::uniform_int_distribution<int> gap(1, 4);
    std::uniform_int_distribution<int> shift(1, 900);
    std::uniform_int_distribution<int> kind(0, transmits ? 3 : 0);
    constexpr const char* kDuplex[] = {"off,0.000000", ",0.000000", "+,", "-,"};
    std::string list = "Location,Name,Frequency,Duplex,Offset\n";
    const int channels = std::uniform_int_distribution<int>(1, 30)(random);
    for (int location = gap(random) - 1, i = 0; i < channels; ++i, location += gap(random)) {
        const int duplex = kind(random);
        list += std::to_string(location) + ",," + megahertz(n(random), true) + "," +
                kDuplex[duplex] + (duplex >= 2 ? megahertz(shift(random), false) : "") + "\n";
    }
    return list;
}

Args with(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

struct ImageCase {
    const char* format;
    bool bcd;
    bool invert;
    bool banks;
    bool halves; // two images of one byte a channel, J1-J8 and J9-J16
};

Args imageOptions(const ImageCase& c) {
    Args options = with(kLoop, {"--fill", c.invert ? "0x00" : "0xFF"});
    if (c.bcd) {
        options = with(options, {"--address", "bcd"});
    }
    if (c.invert) {
        options.emplace_back("--invert");
    }
    if (c.banks) {
        options = with(options, {"--tx-line", "10", "--size", "2K"});
    }
    return options;
}

// The list's image (or its two halves) written to scratch files; the --from-image options that
// read them back.
Args writtenImages(const std::string& listPath, const ImageCase& c, const Args& options) {
    Args read;
    const std::vector<std::string> lanes =
        c.halves ? std::vector<std::string>{"low", "high"} : std::vector<std::string>{""};
    for (const std::string& lane : lanes) {
        Args write = with(options, {"--channels", listPath, "--format", c.format});
        if (!lane.empty()) {
            write = with(write, {"--byte", lane});
        }
        read = with(read, {"--from-image", test::written("read-back-" + lane, output(write))});
    }
    return read;
}

// Reading back gives the very list the image was written from, so writing that list again gives
// the very image.
TEST(ImageReading, RandomListsComeBackFromTheirImagesWhole) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (const char* format : {"ihex", "srec", "bin"}) {
        for (const int options : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
            const ImageCase c{format, (options & 1) != 0, (options & 2) != 0, (options & 4) != 0,
                              (options & 8) != 0};
            const Args read = imageOptions(c);
            const std::string list = randomList(random, c.banks);
            SCOPED_TRACE(std::string(format) + shown(read) + (c.halves ? " in halves" : "") + "\n" +
                         list);
            const std::string listPath = test::written("read-back.csv", list);
            ASSERT_EQ(output(with(read, writtenImages(listPath, c, read))), list);
        }
    }
}

// Bytes as a binary image holds them.
std::string bytes(std::initializer_list<unsigned> values) {
    std::string text;
    for (const unsigned value : values) {
        text += static_cast<char>(value);
    }
    return text;
}

// Every fault of a damaged image is named where it is (the record's line, or the cell's address),
// nothing is printed, and the exit status is 2.
TEST(ImageReading, DamagedImagesAreRefusedWithEveryFaultNamed) {
    std::string twentyOne; // 21 words whose second section holds 10
    for (int i = 0; i < 21; ++i) {
        twentyOne += bytes({0xAA, 0x0F});
    }
    std::string bcdGap(20, '\xff'); // channel address 0x0A is no BCD number
    const struct {
        std::string image;
        Args options;
        const char* says;
    } cases[] = {
        {":020000002A399C\n:00000001FF\n",
         {},
         "<list>:1: checksum 0x9C does not match the record (its bytes sum to 0x01, not 0x00)"},
        {":0400000012\n:020000002A3G9B\n:00000001FF\n",
         {},
         "<list>:1: the record says 4 data bytes, and holds 0\n"
         "<list>:2: 'G' is no hexadecimal digit"},
        {":020000002A399B\n:020000002A3",
         {},
         "<list>: no end-of-file record (:00000001FF): the image may be cut short\n"
         "<list>:2: an odd number of hexadecimal digits: a byte is cut short"},
        {":020000002A399B\n:020000002A399B\n:00000001FF\n",
         {},
         "<list>:2: address 0x0000 is given again (first on line 1)"},
        {":020000002A399B\n:00000001FF\n:020010002A398B\n",
         {},
         "<list>:3: a record after the end-of-file record"},
        {":020000072A3994\n:00000001FF\n", {}, "<list>:1: record type 0x07 is unknown"},
        {"S10500002A3997\nS5030002FA\nS9030000FC\n",
         {},
         "<list>: the count record says 2 data records, and the image holds 1"},
        {"S10500002A3998\nS9030000FC\n",
         {},
         "<list>:1: checksum 0x98 does not match the record (its bytes sum to 0x00, not 0xFF)"},
        {"S10500002A3997\n",
         {},
         "<list>: no end record (S7, S8 or S9): the image may be cut short"},
        {bytes({0x2A, 0x39, 0xAA, 0x0F}),
         {},
         "<list>: 0x0002: jam word 0x0FAA: the second section's digit is 10, over 9"},
        {bytes({0x05, 0x00}),
         {"--mode", "5"},
         "<list>: 0x0000: jam word 0x0005: the first section's count is 5; mode 5 counts 0 to 4"},
        {bytes({0xFF, 0xFF}),
         {"--invert", "--fill", "0x00"},
         "<list>: 0x0000: jam word 0x0000: every section holds 0, which divides by nothing"},
        {bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x2A, 0x39}),
         {"--tx-line", "2"},
         "<list>: 0x0004: a transmit cell without its receive cell at 0x0000"},
        {bytes({0x2A, 0x39, 0x2A, 0x39, 0x2A, 0x39}),
         {"--tx-line", "1"},
         "<list>: 0x0004: data past the transmit bank, which ends at 0x0003"},
        {bcdGap + bytes({0x2A, 0x39}),
         {"--address", "bcd"},
         "<list>: 0x0014: data where no channel's cell stands: with BCD addressing each "
         "hexadecimal digit of a channel's address is 0 to 9"},
        {bytes({0x2A, 0x39, 0x2A, 0x39}),
         {"--size", "2"},
         "<list>: 0x0002: data past the end of the memory, which holds 2 bytes"},
        {twentyOne,
         {},
         "<list>: 0x0026: jam word 0x0FAA: the second section's digit is 10, "
         "over 9\n<list>: and 1 more cell refused"},
        {bytes({0xFF, 0xFF}), {}, "<list>: holds no channel: every byte is the fill, 0xFF"},
        {bytes({0x2A, 0x39}),
         {"--byte", "high"},
         "a --byte high image holds half of each jam word: give both halves, --from-image LOW "
         "--from-image HIGH; try 'corvell-jam --help'"},
        {bytes({0x2A, 0x39}),
         {"--format", "srec"},
         "--from-image writes a channel list or the plan's table: --format text, csv, json, "
         "hex or svg; try 'corvell-jam --help'"},
        {bytes({0x2A, 0x39}),
         {"--nearest"},
         "--nearest does not go with --from-image; try 'corvell-jam --help'"},
        {bytes({0x2A, 0x39}),
         {"--offset", "1M"},
         "--offset goes with --ref; try 'corvell-jam --help'"},
    };
    for (const auto& c : cases) {
        const std::string path = test::written("damaged", c.image);
        const Args args = with(c.options, {"--from-image", path});
        const Parsed parsed = parse(args);
        const auto* failure = std::get_if<Failure>(&parsed);
        ASSERT_NE(failure, nullptr) << shown(args) << " was not refused";
        EXPECT_EQ(failure->status, kExitUsage) << shown(args);
        const std::string message = test::placed(c.says, path);
        if (message.find('\n') != std::string::npos || message.starts_with(path)) {
            EXPECT_TRUE(failure->message.ends_with(message) || failure->message == message)
                << shown(args) << "\n"
                << failure->message;
        } else {
            EXPECT_EQ(failure->message, message) << shown(args);
        }
    }
}

// With --skip-unfit the cells the mode cannot hold are named and their channels left out, a
// channel whose transmit cell is refused included; the rest is the list.
TEST(ImageReading, SkipUnfitLeavesOutTheChannelsOfRefusedCells) {
    const std::string path =
        test::written("unfit", bytes({0x2A, 0x39, 0xAA, 0x0F, 0x3A, 0x39, 0x2A, 0x39, 0x0A, 0x80,
                                      0xFF, 0xFF, 0xAA, 0x0F, 0x2A, 0x41}));
    const Parsed parsed = parse({"--from-image", path, "--tx-line", "3", "--skip-unfit"});
    const auto* command = std::get_if<Command>(&parsed);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->skippedReport,
              test::placed("<list>: 0x0002: jam word 0x0FAA: the second section's digit is 10, "
                           "over 9\n<list>: 0x000C: jam word 0x0FAA: the second section's digit "
                           "is 10, over 9\n",
                           path));
    EXPECT_EQ(command->skippedSummary, "corvell-jam: 2 channels read; 2 cells skipped\n");
    std::string text;
    plan::OutputBuffer out(text);
    writeCommand(*command, out);
    out.flush();
    EXPECT_EQ(text, "Location,Receive N,Transmit N\n0,10784,11600\n3,10784,10824\n");
}

} // namespace
} // namespace corvell::cli
