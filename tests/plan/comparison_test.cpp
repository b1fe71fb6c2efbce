// Two sides compared: pairs of images written by the plan's own writers from lists, in one format
// or another, with records reordered, channels changed, removed or moved, gaps filled otherwise,
// and loops that tune the same channels through other N.
#include "plan/image_placement.h"
#include "plan/plan.h"

#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace corvell::plan {
namespace {

// The loops the tests write and read with: the same channels on 12.5 kHz below the VCO, and on
// 25 kHz above it.
Frequency typed(const char* text) {
    return readFrequency(text, FrequencyKind::Signed).value;
}
const LoopFigures kLowSide{typed("12.5k"), 1, typed("-10.7M")};
const LoopFigures kHighSide{typed("25k"), 1, typed("10.7M")};

constexpr const char* kThree = "145.5M\n145.525M\n145.55M\n";

// How one side is written: its list, loop, format and image options; what is done to the image's
// text afterwards.
struct Side {
    const char* list = kThree;
    Format format = Format::Ihex;
    LoopFigures loop = kLowSide;
    Addressing addressing = Addressing::Binary;
    std::optional<unsigned> txLine{};
    std::uint8_t fill = 0xff;
    bool recordsReversed = false;
    bool erased = false; // no list: a blank memory of six bytes
};

// The side's loop, with the image options its image is read with.
Request requestOf(const Side& side, const Side& image) {
    Request request;
    EXPECT_FALSE(readSetting(Setting::Mode, "2", request));
    request.loop = side.loop;
    request.image.addressing = image.addressing;
    request.image.txLine = image.txLine;
    return request;
}

// The data records in reverse, the end record still last.
std::string reversed(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end + 1 - at));
        at = end + 1;
    }
    std::string out;
    for (auto line = lines.rbegin() + 1; line != lines.rend(); ++line) {
        out += *line;
    }
    return out + lines.back();
}

ImageFile imageOf(const Side& side, const char* name) {
    if (side.erased) {
        return {name, std::string(6, '\xff')};
    }
    Request request = requestOf(side, side);
    request.format = side.format;
    request.image.fill = side.fill;
    request.channels = readChannelList(name, side.list, {});
    const CheckedPlan plan = check(std::move(request));
    EXPECT_TRUE(plan.writable()) << name << " cannot be planned";
    ImageFile file = imageOfPlan(plan, name);
    if (side.recordsReversed) {
        file.content = reversed(file.content);
    }
    return file;
}

// A difference as the test names it: "1 receive", "2 only in A, as 4".
std::string shown(const ChannelDifference& difference) {
    constexpr const char* kChanges[] = {"only in A", "only in B",           "receive",
                                        "transmit",  "transmits only in A", "transmits only in B"};
    std::string text = std::to_string(difference.channel) + ' ' +
                       kChanges[static_cast<std::size_t>(difference.change)];
    if (difference.movedTo) {
        text += ", as " + std::to_string(*difference.movedTo);
    }
    return text;
}

std::string shown(const std::vector<AddressRange>& ranges) {
    std::string text;
    for (const AddressRange& range : ranges) {
        text += (text.empty() ? "" : " ") + hexAddress(range.first) + '-' + hexAddress(range.last);
    }
    return text;
}

struct Case {
    const char* name;
    Side a;
    Side b;
    bool inFrequency;
    std::vector<std::string> differences;
    std::int64_t same;
    const char* otherBytes;
    const char* toErase; // nullptr: not asked
};

// A memory CSV whose channel 2 stands at 4.
constexpr const char* kMoved = "Location,Name,Frequency,Duplex,Offset\n"
                               "0,,145.500000,off,0\n1,,145.525000,off,0\n4,,145.550000,off,0\n";

// The same three channels, the second transmitting 600 kHz below it, or on 145.1 MHz.
constexpr const char* kSimplex = "Location,Name,Frequency,Duplex,Offset\n"
                                 "0,,145.500000,off,0\n1,,145.525000,off,0\n2,,145.550000,off,0\n";
constexpr const char* kShifted = "Location,Name,Frequency,Duplex,Offset\n"
                                 "0,,145.500000,off,0\n1,,145.525000,-,0.6\n2,,145.550000,off,0\n";
constexpr const char* kSplit = "Location,Name,Frequency,Duplex,Offset\n"
                               "0,,145.500000,off,0\n1,,145.525000,split,145.1\n"
                               "2,,145.550000,off,0\n";

// Eleven channels with BCD addresses: channel 10 at 0x0020, so 0x0014 to 0x001F hold none.
constexpr const char* kEleven = "145.5M:145.625M:12.5k\n";

const Case kCases[] = {
    {"the same bytes in S-records", {}, {.format = Format::Srec}, true, {}, 3, "", ""},
    {"the same bytes as raw bytes", {}, {.format = Format::Bin}, true, {}, 3, "", ""},
    {"records in another order", {}, {.recordsReversed = true}, true, {}, 3, "", ""},
    {"one channel changed",
     {},
     {.list = "145.5M\n145.5375M\n145.55M\n"},
     true,
     {"1 receive"},
     2,
     "",
     nullptr},
    {"one channel changed, in N",
     {},
     {.list = "145.5M\n145.5375M\n145.55M\n"},
     false,
     {"1 receive"},
     2,
     "",
     nullptr},
    {"one channel removed",
     {},
     {.list = "145.5M\n145.525M\n"},
     true,
     {"2 only in A"},
     2,
     "",
     "0x0004-0x0005"},
    {"one channel moved to another number",
     {},
     {.list = kMoved},
     true,
     {"2 only in A, as 4", "4 only in B, as 2"},
     2,
     "",
     "0x0004-0x0005"},
    {"a channel that transmits in B only",
     {.list = kSimplex, .txLine = 4},
     {.list = kShifted, .txLine = 4},
     true,
     {"1 transmits only in B"},
     2,
     "",
     ""},
    {"a channel that transmits in A only",
     {.list = kShifted, .txLine = 4},
     {.list = kSimplex, .txLine = 4},
     true,
     {"1 transmits only in A"},
     2,
     "",
     "0x0012-0x0013"},
    {"a channel that transmits elsewhere",
     {.list = kShifted, .txLine = 4},
     {.list = kSplit, .txLine = 4},
     true,
     {"1 transmit"},
     2,
     "",
     nullptr},
    {"a gap of 0xFF against 0x00",
     {.list = kEleven, .addressing = Addressing::Bcd},
     {.list = kEleven, .addressing = Addressing::Bcd, .fill = 0x00},
     true,
     {},
     11,
     "0x0014-0x001F",
     ""},
    {"a gap of 0x00 against 0xFF",
     {.list = kEleven, .addressing = Addressing::Bcd, .fill = 0x00},
     {.list = kEleven, .addressing = Addressing::Bcd},
     true,
     {},
     11,
     "0x0014-0x001F",
     "0x0014-0x001F"},
    {"only cleared bits: a blank memory burnt",
     {.erased = true},
     {},
     true,
     {"0 only in B", "1 only in B", "2 only in B"},
     0,
     "",
     ""},
    {"needs erasing: a burnt memory made blank",
     {},
     {.erased = true},
     true,
     {"0 only in A", "1 only in A", "2 only in A"},
     0,
     "",
     "0x0000-0x0005"},
    {"another reference and offset, the same frequencies",
     {},
     {.loop = kHighSide},
     true,
     {},
     3,
     "",
     nullptr},
    {"another reference and offset, in N",
     {},
     {.loop = kHighSide},
     false,
     {"0 receive", "1 receive", "2 receive"},
     0,
     "",
     nullptr},
};

class ComparisonTest : public testing::TestWithParam<Case> {};

TEST_P(ComparisonTest, FindsWhatDiffers) {
    const Case& c = GetParam();
    ComparedSide a{imageOf(c.a, "A"), requestOf(c.a, c.a)};
    ComparedSide b{imageOf(c.b, "B"), requestOf(c.b, c.a)};
    if (!c.inFrequency) {
        a.request.loop.reset();
        b.request.loop.reset();
    }
    const Comparison comparison = compare(a, b);
    ASSERT_EQ(comparison.result, ReadResult::Channels) << comparison.report;
    EXPECT_EQ(comparison.inFrequency, c.inFrequency);
    std::vector<std::string> differences;
    for (const ChannelDifference& difference : comparison.differences) {
        differences.push_back(shown(difference));
    }
    EXPECT_EQ(differences, c.differences);
    EXPECT_EQ(comparison.same, c.same);
    EXPECT_EQ(shown(comparison.otherBytes), c.otherBytes);
    if (c.toErase != nullptr) {
        EXPECT_EQ(shown(comparison.toErase), c.toErase);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ComparisonTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 name +=
                                     std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
                             }
                             return name;
                         });

// A list's text is no image; every image format is, and raw bytes, printable or not.
TEST(HoldsChannelList, TellsAListFromAnImage) {
    EXPECT_TRUE(holdsChannelList("145.5M\n145.525M Rüttenscheid\tx\r\n"));
    EXPECT_TRUE(holdsChannelList("Location,Name,Frequency\n0,,145.5\n"));
    EXPECT_TRUE(holdsChannelList("145.5M"));
    EXPECT_FALSE(holdsChannelList("*9:9J9"));
    EXPECT_FALSE(holdsChannelList(":00000001FF\n"));
    EXPECT_FALSE(holdsChannelList("S9030000FC\n"));
    EXPECT_FALSE(holdsChannelList(std::string("\x80\x2a\x00\x01", 4)));
    EXPECT_FALSE(holdsChannelList(""));
}

} // namespace
} // namespace corvell::plan
