// corvell-jam reading a radio's channel list with --channels, run for real: an exported memory
// CSV (tests/cli/two_metre.csv: +, -, split, off, a quoted name with a comma, CRLF) as the chart,
// CSV and JSON; standard input; plain lists against the same channels as arguments; names a
// terminal would obey, shown as text and kept as data; and bad lists named line by line with
// nothing written.
#include "core/utf8_text.h"
#include "tests/cli/cli_support.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace corvell {
namespace {

using test::Args;
using test::Finished;
using test::jam;
using test::linesOf;
using test::shown;
using test::written;

const std::string kTwoMetre = CORVELL_CLI_TEST_DATA "/two_metre.csv";

// The 2 m rig: 12.5 kHz reference, the receiver 10.7 MHz below the channel, the VCO on the
// transmit frequency.
Args rig(const Args& more) {
    Args args{"--ref", "12.5k", "--offset", "-10.7M"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(ChannelLists, AMemoryCsvGivesTheChannelChart) {
    const Finished run = jam(rig({"--channels", kTwoMetre}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        "Channel  Name          Receive Hz   RX N  Transmit Hz   TX N  RX error Hz  TX error Hz  "
        "RX J1-J16            TX J1-J16\n"
        "      0  GB3WE          145725000  10802    145125000  11610            0            0  "
        "LHLH HLLL LLLL LLHL  LHLH HLHL LLLL LLLH\n"
        "      1  Calling, S20   145500000  10784    145500000  11640            0            0  "
        "LHLH LHLL HLLH HHLL  LHLH LLLL LHLL LLLH\n"
        "      2  RV58 rev       145125000  10754    145725000  11658            0            0  "
        "LHLH HHHL HHHL HHLL  LHLH HLLH LHLL LLLH\n"
        "      3  ISS voice      145800000  10808    145200000  11616            0            0  "
        "LHLH LLHL LLLL LLHL  LHLH LLLH LLLL LLLH\n"
        "      4  Beacon         144425000  10698            -      -            0            -  "
        "LHLH HLLH LLHL HHLL  -\n"
        "      5  S21            145525000  10786    145525000  11642            0            0  "
        "LHLH HHLL HLLH HHLL  LHLH HLLL LHLL LLLH\n");
}

TEST(ChannelLists, CsvAndJsonNameEachRowAndItsDirection) {
    // One row per direction, receive first; a channel marked off only receives.
    const struct {
        int channel;
        const char* name;
        const char* direction;
        std::int64_t hz;
        int n;
    } rows[] = {
        {0, "GB3WE", "rx", 145725000, 10802},        {0, "GB3WE", "tx", 145125000, 11610},
        {1, "Calling, S20", "rx", 145500000, 10784}, {1, "Calling, S20", "tx", 145500000, 11640},
        {2, "RV58 rev", "rx", 145125000, 10754},     {2, "RV58 rev", "tx", 145725000, 11658},
        {3, "ISS voice", "rx", 145800000, 10808},    {3, "ISS voice", "tx", 145200000, 11616},
        {4, "Beacon", "rx", 144425000, 10698},       {5, "S21", "rx", 145525000, 10786},
        {5, "S21", "tx", 145525000, 11642},
    };
    const Finished csv = jam(rig({"--format", "csv", "--channels", kTwoMetre}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = linesOf(csv.out);
    ASSERT_EQ(lines.size(), std::size(rows) + 1) << csv.out;
    EXPECT_EQ(lines[0].rfind("channel,name,direction,frequency_hz,vco_hz,", 0), 0U) << lines[0];
    EXPECT_EQ(lines[1].rfind("0,GB3WE,rx,145725000,135025000,145725000,0,0,10802,2,", 0), 0U)
        << lines[1];
    EXPECT_EQ(lines[3].rfind("1,\"Calling, S20\",rx,145500000,", 0), 0U) << lines[3];
    const Finished json = jam(rig({"--format", "json", "--channels", kTwoMetre}));
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> objects = linesOf(json.out);
    ASSERT_EQ(objects.size(), std::size(rows));
    EXPECT_EQ(objects[2].rfind(R"({"channel":1,"name":"Calling, S20","direction":"rx",)", 0), 0U)
        << objects[2];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const nlohmann::json row = nlohmann::json::parse(objects[i]);
        EXPECT_EQ(row["channel"], rows[i].channel) << objects[i];
        EXPECT_EQ(row["name"], rows[i].name) << objects[i];
        EXPECT_EQ(row["direction"], rows[i].direction) << objects[i];
        EXPECT_EQ(row["frequency_hz"], rows[i].hz) << objects[i];
        EXPECT_EQ(row["n"], rows[i].n) << objects[i];
    }
}

TEST(ChannelLists, StandardInputReadsAsTheFile) {
    const Finished file = jam(rig({"--format", "csv", "--channels", kTwoMetre}));
    const Finished input = test::jamReading(kTwoMetre, rig({"--format", "csv", "--channels", "-"}));
    ASSERT_EQ(input.status, 0) << input.err;
    EXPECT_EQ(input.out, file.out);
    // A bad line on standard input is named by "-".
    const Finished bad =
        test::jamReading(written("bad.txt", "145M\n145.5\n"), rig({"--channels", "-"}));
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "-:2: \"145.5\" has a fraction but no unit: write 145.5M, 145.5k or "
                       "145.5Hz\n");
}

// A plain list without names or a shift is today's plan: the same bytes as the same channels
// given as arguments, in every format; and a transmit offset changes nothing where no channel
// transmits.
TEST(ChannelLists, APlainListWritesWhatTheSameArgumentsWrite) {
    const std::string list = written("plain.txt", "# the repeater outputs\r\n"
                                                  "145.6M:145.775M:12.5k\r\n\r\n"
                                                  "145.5M  # calling\r\n");
    for (const char* format : {"text", "csv", "json", "hex", "ihex", "srec"}) {
        SCOPED_TRACE(format);
        const Args common{"--format", format, "--first-channel", "8"};
        const Finished arguments = jam(
            rig({"--format", format, "--first-channel", "8", "145.6M:145.775M:12.5k", "145.5M"}));
        ASSERT_EQ(arguments.status, 0) << arguments.err;
        const Finished listed =
            jam(rig({"--format", format, "--first-channel", "8", "--channels", list}));
        EXPECT_EQ(listed.status, 0) << listed.err;
        EXPECT_EQ(listed.out, arguments.out);
        const Finished offset = jam(rig({"--format", format, "--first-channel", "8", "--tx-offset",
                                         "21.4M", "145.6M:145.775M:12.5k", "145.5M"}));
        EXPECT_EQ(offset.out, arguments.out);
    }
    // With a shift every channel of the list transmits, as with the arguments.
    const Finished shifted = jam(rig({"--shift", "-600k", "--format", "csv", "--channels", list}));
    const Finished arguments =
        jam(rig({"--shift", "-600k", "--format", "csv", "145.6M:145.775M:12.5k", "145.5M"}));
    ASSERT_EQ(shifted.status, 0) << shifted.err;
    EXPECT_EQ(shifted.out, arguments.out);
    EXPECT_EQ(linesOf(shifted.out).size(), 1U + 2 * 16);
}

// Plans that only receive write what they wrote before channel lists and transmit rows came:
// the files under todays_plans/ were written by the tool then, from the same command lines.
TEST(ChannelLists, PlansThatOnlyReceiveWriteWhatTheyWroteBefore) {
    const Args plan{"--ref",           "12.5k", "--offset",          "-10.7M",  "--nearest",
                    "--first-channel", "3",     "145M:145.1M:12.5k", "145.006M"};
    const struct {
        std::string file;
        Args args;
    } cases[] = {
        {"plan.text", {"--format", "text"}},
        {"plan.csv", {"--format", "csv"}},
        {"plan.json", {"--format", "json"}},
        {"plan.hex", {"--format", "hex"}},
        {"plan.ihex", {"--format", "ihex"}},
        {"plan.srec", {"--format", "srec"}},
        {"one_channel.text", {"--ref", "50k", "--offset", "10.7M", "100M"}},
        {"from_n.csv",
         {"--format", "csv", "--ref", "1k", "--prescaler", "10", "--from-n", "100-104"}},
    };
    for (const auto& c : cases) {
        Args args = c.args;
        if (c.file.starts_with("plan.")) {
            args.insert(args.end(), plan.begin(), plan.end());
        }
        SCOPED_TRACE("corvell-jam" + shown(args) + " against " + c.file);
        const Finished run = jam(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, test::readFile(CORVELL_CLI_TEST_DATA "/todays_plans/" + c.file));
    }
}

TEST(ChannelLists, BadListsAreNamedLineByLineAndNothingIsWritten) {
    const std::string kCsvHeader = "Location,Name,Frequency,Duplex,Offset\r\n";
    const struct {
        const char* what;
        std::string text; // the list; a list named missing.csv is not written
        Args more;
        int status;
        std::string err; // <list> stands for the list's path
    } cases[] = {
        {"bad records",
         kCsvHeader + "0,A,145.6,-,0.6\r\n1,B,145.6.1,,\r\n2,C,145.5,up,0.6\r\n1,D,145.5,,\r\n"
                      "3,E,145.5,+,\r\n",
         {},
         2,
         "<list>:3: Frequency \"145.6.1\" is no frequency: write megahertz as a decimal number, "
         "such as 146.52\n"
         "<list>:4: Duplex \"up\" is unknown: write +, -, split or off, or leave it empty\n"
         "<list>:5: Location 1 is already on line 3\n"
         "<list>:6: Duplex \"+\" needs an Offset\n"},
        {"a plain list",
         "145.5M\n10.7\n145M:144M:12.5k Backwards\n",
         {},
         2,
         "<list>:2: \"10.7\" has a fraction but no unit: write 10.7M, 10.7k or 10.7Hz\n"
         "<list>:3: the plan \"145M:144M:12.5k\" runs backwards; write it as 144M:145M:12.5k\n"},
        {"a shift past zero",
         "145.5M\n400k\n",
         {"--shift", "-600k"},
         2,
         "<list>:2: the transmit frequency would be -200 kHz, not above zero\n"},
        {"a shift on a memory CSV",
         kCsvHeader + "0,A,145.6,-,0.6\r\n",
         {"--shift", "-600k"},
         2,
         "<list>: a shift applies to plain lists; a memory CSV gives each channel's transmit "
         "frequency in its Duplex and Offset columns\n"},
        {"names that are no UTF-8",
         kCsvHeader + "0,\xFF\xFE,145.6,,\r\n1,ok,145.5,,\r\n2,\xED\xA0\x80,145.5,,\r\n",
         {"--format", "json"},
         2,
         "<list>:2: the name is not UTF-8 text\n<list>:4: the name is not UTF-8 text\n"},
        {"no channel", "# nothing yet\n\n", {}, 2, "<list>: the list holds no channel\n"},
        {"no file", "", {}, 2, "<list>: cannot be read: No such file or directory\n"},
        {"arguments as well",
         "145.5M\n",
         {"145M"},
         2,
         "corvell-jam: give channel frequencies or --channels FILE, not both; try "
         "'corvell-jam --help'\n"},
        {"N instead",
         "145.5M\n",
         {"--from-n"},
         2,
         "corvell-jam: --channels goes with channel frequencies, not with --from-n; try "
         "'corvell-jam --help'\n"},
        // What the chip cannot take is refused where the list gives it, every channel of it, with
        // the modes that would take every channel and the prescaler that would take this one
        // when a mode's limit is the reason.
        {"a mode's limit",
         "145.5M\n146M\n",
         {"--mode", "10"},
         1,
         "<list>:1: channel 0 (145.5 MHz) refused: N 10784: mode 10 takes N up to 9999; modes 2, 4 "
         "and 8 take every channel; --prescaler 2 takes it\n"
         "<list>:2: channel 1 (146 MHz) refused: N 10824: mode 10 takes N up to 9999; modes 2, 4 "
         "and 8 take every channel; --prescaler 2 takes it\n"},
        {"a transmit between two N",
         kCsvHeader + "7,A,145.6,-,0.6\r\n",
         {"--tx-offset", "1k"},
         1,
         "<list>:2: channel 7 (transmit 145 MHz) refused: no whole N gives it: N 11600 gives "
         "144.999 MHz (error -1 kHz, -6.897 ppm), N 11601 gives 145.0115 MHz (error 11.5 kHz, "
         "79.31 ppm); --nearest takes the nearer\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = std::string(c.what) == "no file" ? test::scratchPath("missing.csv")
                                                                  : written("list.csv", c.text);
        Args args = rig({"--channels", path});
        args.insert(args.end(), c.more.begin(), c.more.end());
        const Finished run = jam(args);
        EXPECT_EQ(run.status, c.status) << shown(args);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, test::placed(c.err, path));
    }
}

// Where text holds a byte a terminal would obey: C0 but the line end, DEL, or C1 as UTF-8 writes
// it (C2 80 to C2 9F); npos for none.
std::size_t rawControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xc2 && i + 1 < text.size() &&
                        (static_cast<unsigned char>(text[i + 1]) & 0xe0U) == 0x80U;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7f || c1) {
            return i;
        }
    }
    return std::string::npos;
}

// The column a terminal shows text[at] in: the UTF-8 characters before it.
std::size_t shownColumn(const std::string& text, std::size_t at) {
    std::size_t column = 0;
    for (std::size_t i = 0; i < at; ++i) {
        column += (static_cast<unsigned char>(text[i]) & 0xc0U) != 0x80U ? 1 : 0;
    }
    return column;
}

// One channel named name, on 145.5 MHz, as a memory CSV; the name's cell as it stands in it.
std::string listNaming(const std::string& nameCell) {
    return "Location,Name,Frequency\n0," + nameCell + ",145.5\n";
}

std::string csvQuoted(const std::string& text) {
    std::string cell = "\"";
    for (const char c : text) {
        cell += c == '"' ? "\"\"" : std::string(1, c);
    }
    return cell + '"';
}

// A name from anywhere: the chart shows it with nothing in it acting on the terminal, its escapes
// as wide as they stand; JSON keeps it, escaped to stay one line of valid JSON; CSV keeps it byte
// for byte, so that the table's name cell, read back with --channels, writes the same table.
TEST(ChannelLists, NamesAreShownAsTextAndKeptAsData) {
    const struct {
        const char* what;
        std::string name;
        std::string shown; // in the chart
    } cases[] = {
        {"a colour and its end", "\x1b[31mRED\x1b[0m", R"(\x1b[31mRED\x1b[0m)"},
        {"the screen cleared", "\x1b[2J\x1b[H", R"(\x1b[2J\x1b[H)"},
        {"the window's title set", "\x1b]0;owned\x07", R"(\x1b]0;owned\x07)"},
        {"a bell", "Ring\x07", R"(Ring\x07)"},
        {"DEL", "Del\x7f", R"(Del\x7f)"},
        {"C1's CSI and next line", "\xC2\x9Bm\xC2\x85", R"(\x9bm\x85)"},
        {"a right-to-left override", "xyz\xE2\x80\xAEzyx", R"(xyz\u202ezyx)"},
        {"a backslash of its own", R"(C:\x1b)", R"(C:\\x1b)"},
        {"a comma, quotes and a line end", "a,\"b\"\r\nc", R"(a,"b"\x0d\x0ac)"},
        {"spaces around it", " pad ", " pad "},
        {"letters beyond ASCII", "Citt\xC3\xA0", "Citt\xC3\xA0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = written("names.csv", listNaming(csvQuoted(c.name)));
        const Finished chart = jam(rig({"--channels", list}));
        ASSERT_EQ(chart.status, 0) << chart.err;
        EXPECT_EQ(rawControl(chart.out), std::string::npos) << chart.out;
        EXPECT_TRUE(isUtf8(chart.out)) << chart.out;
        const std::vector<std::string> lines = linesOf(chart.out);
        ASSERT_EQ(lines.size(), 2U) << chart.out;
        EXPECT_EQ(lines[1].find("      0  " + c.shown + " "), 0U) << lines[1];
        // The receive frequency stands under its title, however the name is shown.
        const std::size_t title = lines[0].find("Receive Hz") + std::string("Receive Hz").size();
        const std::size_t hz = lines[1].find("145500000", 9 + c.shown.size()) + 9;
        EXPECT_EQ(shownColumn(lines[1], hz), shownColumn(lines[0], title)) << chart.out;

        const Finished json = jam(rig({"--format", "json", "--channels", list}));
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_EQ(rawControl(json.out), std::string::npos) << json.out;
        ASSERT_EQ(linesOf(json.out).size(), 1U) << json.out;
        const nlohmann::json row = nlohmann::json::parse(json.out); // strict: UTF-8 or it throws
        EXPECT_EQ(row["name"], c.name) << json.out;

        const Finished csv = jam(rig({"--format", "csv", "--channels", list}));
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::string rows = csv.out.substr(csv.out.find('\n') + 1);
        ASSERT_EQ(rows.rfind("0,", 0), 0U) << csv.out;
        const std::string nameCell = rows.substr(2, rows.rfind(",rx,") - 2);
        const Finished again =
            jam(rig({"--format", "csv", "--channels", written("again.csv", listNaming(nameCell))}));
        ASSERT_EQ(again.status, 0) << again.err << "\nfrom the name cell " << nameCell;
        EXPECT_EQ(again.out, csv.out);
    }
}

TEST(ChannelLists, TwentyBadLinesAreNamedAndTheRestCounted) {
    std::string text = "145.5M\n";
    for (int i = 0; i < 23; ++i) {
        text += "bad" + std::to_string(i) + "\n";
    }
    const std::string path = written("many.txt", text);
    const Finished run = jam(rig({"--channels", path}));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = linesOf(run.err);
    ASSERT_EQ(lines.size(), 21U) << run.err;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(lines[i].rfind(path + ":" + std::to_string(i + 2) + ": \"bad" +
                                     std::to_string(i) + "\" is no frequency",
                                 0),
                  0U)
            << lines[i];
    }
    EXPECT_EQ(lines.back(), path + ": and 3 more bad lines");
}

} // namespace
} // namespace corvell
