/*
 * Feeds channel lists as text to readChannelList and compares the format, channels and problems
 * that come back. Three layouts are covered: a memory CSV, a receive/transmit CSV and a plain list
 * of frequencies. Good lists go through expectChannels, which compares whole channels. Bad ones go
 * through expectProblems, which compares each complaint and the lines whose channels survive
 * beside it. The last tests check how the layout is recognised from the text and how problemReport
 * and problemLine word the result.
 */
#include "core/channel_list.h"
#include "tests/core/listed_channels.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace corvell {
namespace {

// Serves both as the largest channel number and as the largest frequency, since the tests hold the
// two in 64-bit integers. As a frequency in microhertz it is 9223372036854.775807 Hz, the limit
// quoted in the expected messages.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
// Frequencies are whole microhertz, so a kilohertz is 10^9 of them. Thus 146.52 MHz is written
// 146'520 * kkHz, and no floating-point rounding enters the comparisons.
constexpr std::int64_t kkHz = 1'000'000'000;
constexpr std::int64_t kMHz = 1'000 * kkHz;

// As a radio programming tool exports it, then saved from a spreadsheet: a byte order mark, CRLF,
// a name with a comma and one with quotes, a comment spanning two lines, a blank line and a
// padding row of empty cells.
const std::string kMemoryCsv =
    "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
    "DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
    "0,Calling,146.520000,,0.000000,,88.5,88.5,023,NN,FM,5.00,,,,,,\r\n"
    "1,\"Repeater, North\",146.940000,-,0.600000,Tone,100.0,100.0,023,NN,FM,5.00,,,,,,\r\n"
    "2,\"The \"\"Hill\"\"\",147.000000,+,0.600000,Tone,123.0,123.0,023,NN,FM,5.00,,\"Open,\r\n"
    "linked to the net\",,,,\r\n"
    "3,Satellite,145.800000,split,437.800000,,88.5,88.5,023,NN,FM,5.00,S,,,,,\r\n"
    "5,NOAA 1,162.550000,off,0.000000,,88.5,88.5,023,NN,FM,5.00,,\"Weather, receive only\",,,,\r\n"
    "12,UHF Rptr,442.125000,+,5.000000,TSQL,100.0,100.0,023,NN,FM,12.50,,,,,,\r\n"
    "13,Citt\xC3\xA0,433.500000,,0.000000,,88.5,88.5,023,NN,NFM,12.50,,,,,,\r\n"
    "\r\n"
    "20,70cm down,439.000000,-,7.600000,,88.5,88.5,023,NN,FM,12.50,,,,,,\r\n"
    ",,,,,,,,,,,,,,,,,\r\n";

TEST(MemoryCsv, AnExportedListGivesEveryChannelOnItsLine) {
    const ChannelList list = readChannelList("radio.csv", kMemoryCsv, {});
    EXPECT_EQ(list.source, "radio.csv");
    EXPECT_EQ(list.format, ListFormat::MemoryCsv);
    EXPECT_EQ(list.problems, std::vector<ListProblem>{});
    // Each entry is line, number, name, receive and transmit frequency. The Duplex cell decides
    // the last one: empty transmits on the receive frequency, "-" and "+" subtract or add the
    // Offset (146.94 - 0.6 = 146.34 MHz), "split" takes the Offset itself as the transmit
    // frequency, and "off" leaves none.
    const std::vector<ListedChannel> expected{
        {2, 0, "Calling", 146'520 * kkHz, 146'520 * kkHz},
        {3, 1, "Repeater, North", 146'940 * kkHz, 146'340 * kkHz},
        {4, 2, "The \"Hill\"", 147 * kMHz, 147'600 * kkHz},
        {6, 3, "Satellite", 145'800 * kkHz, 437'800 * kkHz},
        {7, 5, "NOAA 1", 162'550 * kkHz, std::nullopt},
        {8, 12, "UHF Rptr", 442'125 * kkHz, 447'125 * kkHz},
        {9, 13, "Citt\xC3\xA0", 433'500 * kkHz, 433'500 * kkHz},
        {11, 20, "70cm down", 439 * kMHz, 431'400 * kkHz},
    };
    EXPECT_EQ(channelsOf(list), expected);
}

// A list that reads without a problem, read from firstChannel on.
struct GoodList {
    // Shown with each failure through SCOPED_TRACE, so it has to tell the cases of one table
    // apart.
    const char* name;
    std::string text;
    // Used where the list has no channel numbers of its own. A list with a Location column, or
    // with an unnamed first column in the receive/transmit layout, keeps its own numbers, which is
    // why some cases pass 7 and expect 4 or 3.
    std::int64_t firstChannel;
    std::vector<ListedChannel> channels;
};

// Reads the text without a shift and demands an empty problem list as well as equal channels, so a
// line that is dropped with a complaint cannot pass as a shorter list.
void expectChannels(const GoodList& c, ListFormat format) {
    SCOPED_TRACE(c.name);
    // The second option is the shift. It stays empty here because either CSV layout reports a
    // shift as a problem, and these lists must read without one.
    const ChannelList list = readChannelList("list", c.text, {c.firstChannel, std::nullopt});
    EXPECT_EQ(list.format, format);
    EXPECT_EQ(list.problems, std::vector<ListProblem>{});
    EXPECT_EQ(channelsOf(list), c.channels);
}

// A missing Duplex column and an empty Duplex cell differ: without the column the channel is
// receive only, with an empty cell it transmits on its receive frequency. A record that stops
// before its Duplex cell counts as having an empty one, so ",9,1" gives channel 9 with both
// frequencies at 1 MHz.
TEST(MemoryCsv, ColumnsByNameInAnyOrderAndCase) {
    // The numeric cases sit on the limits. 0.000000000001 MHz is exactly one microhertz, the
    // smallest step, and 9223372.036854775807 MHz is exactly kLargest. Leading and trailing zeros
    // do not count against the precision. Padding is trimmed from numbers, headers and Duplex
    // cells, but a name keeps its spaces.
    const GoodList cases[] = {
        {"no Location: numbered from the first channel; no Duplex: receive only",
         "frequency,NAME\n146.52,a\n147.0,b\n",
         7,
         {{2, 7, "a", 146'520 * kkHz, std::nullopt}, {3, 8, "b", 147 * kMHz, std::nullopt}}},
        {"quoted names, another order, the first channel left alone",
         "\"Offset\",\"Duplex\",\"Frequency\",\"Location\"\n0.6,-,146.94,4\n",
         7,
         {{2, 4, "", 146'940 * kkHz, 146'340 * kkHz}}},
        {"Duplex in any case, cells padded",
         " Location , Frequency ,Duplex,Offset\n"
         "1, 145.8 ,SPLIT,437.8\n2,162.55,Off,\n3,145.6, + , 0.6\n",
         0,
         {{2, 1, "", 145'800 * kkHz, 437'800 * kkHz},
          {3, 2, "", 162'550 * kkHz, std::nullopt},
          {4, 3, "", 145'600 * kkHz, 146'200 * kkHz}}},
        {"a name keeps its spaces",
         "Frequency,Name\n1, two  words \n",
         0,
         {{2, 0, " two  words ", kMHz, std::nullopt}}},
        {"empty Duplex needs no Offset column",
         "Frequency,Duplex\n146.52,\n",
         0,
         {{2, 0, "", 146'520 * kkHz, 146'520 * kkHz}}},
        {"blank lines before the header count",
         "\n\r\nLocation,Frequency\n1,146.52\n",
         0,
         {{4, 1, "", 146'520 * kkHz, std::nullopt}}},
        {"records that stop short have empty cells",
         "Name,Location,Frequency,Duplex\n,9,1\n",
         0,
         {{2, 9, "", kMHz, kMHz}}},
        {"exact to the microhertz, zeros of any length",
         "Frequency\n0.000000000001\n00146.520000000000\n",
         0,
         {{2, 0, "", 1, std::nullopt}, {3, 1, "", 146'520 * kkHz, std::nullopt}}},
        {"the largest Location and frequency",
         "Location,Frequency\n9223372036854775807,"
         "9223372.036854775807\n",
         0,
         {{2, kLargest, "", kLargest, std::nullopt}}},
        {"Location 0 and leading zeros",
         "Location,Frequency\n0,1\n007,2\n",
         0,
         {{2, 0, "", kMHz, std::nullopt}, {3, 7, "", 2 * kMHz, std::nullopt}}},
        {"a header naming both frequency columns is a memory CSV's",
         "Frequency,Receive Frequency\n146.52,x\n",
         0,
         {{2, 0, "", 146'520 * kkHz, std::nullopt}}},
    };
    for (const GoodList& c : cases) {
        expectChannels(c, ListFormat::MemoryCsv);
    }
}

// A list with at least one problem. A bad line costs only its own channels, so most cases mix bad
// lines with good ones and check both sides.
struct BadList {
    const char* name;
    std::string text;
    // First channel number, then the shift. Most cases leave both at their defaults; the ones
    // about numbering limits and shifts set them.
    ListOptions options;
    std::vector<ListProblem> problems;
    std::vector<std::int64_t> channelLines; // the lines whose channels are kept
};

// Checks the complaints and which lines still gave channels, but not the kept channels' numbers or
// frequencies. Those are compared by expectChannels and by the tests that call channelsOf.
void expectProblems(const BadList& c) {
    SCOPED_TRACE(c.name);
    const ChannelList list = readChannelList("list", c.text, c.options);
    EXPECT_EQ(list.problems, c.problems);
    std::vector<std::int64_t> lines;
    // A run is what one line of the list gives, and a band such as 1M:1.002M:1k is a single run of
    // three channels. Its line therefore appears once here, however many channels it holds.
    for (const ChannelRun& run : list.runs) {
        lines.push_back(run.line);
    }
    EXPECT_EQ(lines, c.channelLines);
}

// The tail of a message that starts with the column name and the cell in quotes, as in Frequency
// "abc". Memory CSV frequencies are bare megahertz, so 146.52M is refused for its unit.
const std::string kNotMegahertz =
    " is no frequency: write megahertz as a decimal number, such as 146.52";
// Offsets in a receive/transmit CSV are the opposite case: they carry their unit, so a bare 600 is
// refused where a memory CSV would read it as megahertz.
const std::string kNoUnit = " is no frequency: write it with its unit, such as 600 kHz or 5 MHz";
const std::string kNotUtf8 = "the name is not UTF-8 text";
const std::string kNumberedPast = "the channels would be numbered past 9223372036854775807";
// Follows the list of column names that were found. It names both layouts because a header with
// neither frequency column does not settle which one was meant.
const std::string kLayoutsNeed =
    "; a memory CSV needs Frequency (with Location, Name, Duplex, Offset), a receive/transmit CSV "
    "Receive Frequency (with Transmit Frequency, Offset Frequency, Offset Direction, Name)";

TEST(MemoryCsv, BadLinesAreNamedWithTheirReasons) {
    // Holds just the five columns that a memory CSV is read for. Cases that need a missing,
    // repeated or additional column write their own header.
    const std::string header = "Location,Name,Frequency,Duplex,Offset\n";
    // Some results hang on order. A Location is noted even when its line is bad for another
    // reason, so the second 4 is still a repeat. An unclosed quote swallows the rest of the text,
    // so the line after it gets no complaint of its own. A Location below the 64-bit range is
    // called negative, not too large, and "-0" is accepted. Starting at kLargest, the first
    // channel takes the last number and the two after it are refused.
    const BadList cases[] = {
        {"frequencies that do not read",
         header + "1,a,abc,,\n2,b,146.52M,,\n3,c,,,\n4,d,0.000000,,\n5,e,146.5200000000001,,\n"
                  "6,f,-146.52,,\n7,g,.5,,\n8,h,146.,,\n9,i,9223372.036854775808,,\n10,j,1,,\n",
         {},
         {{2, "Frequency \"abc\"" + kNotMegahertz},
          {3, "Frequency \"146.52M\"" + kNotMegahertz},
          {4, "Frequency \"\" is no frequency: it is empty"},
          {5, "Frequency \"0.000000\" is no frequency here: it must be above zero"},
          {6, "Frequency \"146.5200000000001\" is no frequency here: it is finer than a "
              "microhertz"},
          {7, "Frequency \"-146.52\"" + kNotMegahertz},
          {8, "Frequency \".5\" is no frequency: write a digit before the point, such as 0.5"},
          {9, "Frequency \"146.\" is no frequency: write a digit after the point, or no point"},
          {10, "Frequency \"9223372.036854775808\" is no frequency here: the largest is "
               "9223372036854.775807 Hz"}},
         {11}},
        {"Duplex and Offset",
         header + "1,a,146.52,x,0.6\n2,b,146.94,-,\n3,c,146.94,+,abc\n4,d,145.8,split,0\n"
                  "5,e,146.52,-,200\n6,f,9223372.036854775807,+,0.000001\n7,g,146.52,++,0.6\n",
         {},
         {{2, "Duplex \"x\" is unknown: write +, -, split or off, or leave it empty"},
          {3, "Duplex \"-\" needs an Offset"},
          {4, "Offset \"abc\"" + kNotMegahertz},
          {5, "Offset \"0\" is no frequency here: it must be above zero"},
          {6, "the transmit frequency would be -53.48 MHz, not above zero"},
          {7, "the transmit frequency would pass the largest frequency worked out exactly, "
              "9223372036854.775807 Hz"},
          {8, "Duplex \"++\" is unknown: write +, -, split or off, or leave it empty"}},
         {}},
        {"no Offset column where Duplex needs one",
         "Frequency,Duplex\n146.94,-\n146.52,\n",
         {},
         {{2, "Duplex \"-\" needs an Offset"}},
         {3}},
        {"Locations",
         header + "7,a,1,,\n-1,b,1,,\n1.5,c,1,,\n,d,1,,\n7,e,1,,\n9223372036854775808,f,1,,\n"
                  "-9223372036854775809,g,1,,\n+3,h,1,,\n3 4,i,1,,\n-0,j,1,,\n",
         {},
         {{3, "Location \"-1\" is negative: channel numbers start at 0"},
          {4, "Location \"1.5\" is not a whole number"},
          {5, "Location \"\" is not a whole number"},
          {6, "Location 7 is already on line 2"},
          {7, "Location \"9223372036854775808\" is past the largest channel number, "
              "9223372036854775807"},
          {8, "Location \"-9223372036854775809\" is negative: channel numbers start at 0"},
          {9, "Location \"+3\" is not a whole number"},
          {10, "Location \"3 4\" is not a whole number"}},
         {2, 11}},
        {"a repeated Location is one even on a line that is bad for another reason",
         header + "4,a,abc,,\n4,b,1,,\n",
         {},
         {{2, "Frequency \"abc\"" + kNotMegahertz}, {3, "Location 4 is already on line 2"}},
         {}},
        {"lines counted across quoted line ends",
         "Location,Name,Frequency\n1,\"two\r\nlines\",x\n2,\"three\nmore\nlines\",y\n3,c,z\n",
         {},
         {{2, "Frequency \"x\"" + kNotMegahertz},
          {4, "Frequency \"y\"" + kNotMegahertz},
          {7, "Frequency \"z\"" + kNotMegahertz}},
         {}},
        {"quotes that spoil a record",
         "Location,Name,Frequency\n1,\"a\"b,146.52\n2,b,146.52\n3,\"c,146.52\n4,d,146.52\n",
         {},
         {{2, "a quoted field must end at a comma or at the end of the line"},
          {4, "a quoted field starts on this line and never ends"}},
         {3}},
        {"channels numbered past the largest",
         "Frequency\n1\n2\n3\n",
         {kLargest, std::nullopt},
         {{3, kNumberedPast}, {4, kNumberedPast}},
         {2}},
        {"a header with no Frequency",
         "Location,Name\n1,a\n",
         {},
         {{1,
           "the header names no Frequency column: it names \"Location\", \"Name\"" + kLayoutsNeed}},
         {}},
        {"a header naming a column twice",
         "\n\nFrequency,Name,frequency\n1,a,2\n",
         {},
         {{3, "the header names Frequency twice"}},
         {}},
        {"a header whose quote never ends",
         "Location,\"Name\n1,a\n",
         {},
         {{1, "a quoted field starts on this line and never ends"}},
         {}},
        {"a header and no channel",
         "Location,Frequency\r\n\r\n,\r\n",
         {},
         {{0, "the list holds no channel"}},
         {}},
        {"names that are no UTF-8, beside a column not read that is none either",
         "Location,Name,Frequency,Comment\n1,\xFF\xFE,146.52,\n2,ok,146.52,\xFF\n"
         "3,\"\xC0\xAF\",146.52,\n4,a\xED\xA0\x80,146.52,\n5,\xF4\x90\x80\x80,146.52,\n"
         "6,\xC2\x9B\xE2\x80\xAE,146.52,\n",
         {},
         {{2, kNotUtf8}, {4, kNotUtf8}, {5, kNotUtf8}, {6, kNotUtf8}},
         {3, 7}},
        {"a shift with a memory CSV",
         "Frequency\nabc\n1\n",
         {0, Frequency{600 * kkHz}},
         {{0, "a shift applies to plain lists; a memory CSV gives each channel's transmit "
              "frequency in its Duplex and Offset columns"},
          {2, "Frequency \"abc\"" + kNotMegahertz}},
         {3}},
    };
    // Among the name cases, overlong forms, surrogates and values past U+10FFFF are refused as no
    // UTF-8, while control and direction characters in valid encoding are kept. A bad byte in the
    // Comment column does no harm, because that column is not read.
    for (const BadList& c : cases) {
        expectProblems(c);
    }
}

// As another programming tool exports a radio's channels: an unnamed channel column, five
// decimals, offsets with their units, a priority channel and a comma ending every line.
const std::string kReceiveTransmitCsv =
    ",Receive Frequency,Transmit Frequency,Offset Frequency,Offset Direction,Operating Mode,"
    "Name,Show Name,Tone Mode,CTCSS,DCS,Skip,Step,Comment,\r\n"
    "1,146.52000,146.52000,600 kHz,Simplex,FM,Calling,Y,None,88.5,023,,5 kHz,,\r\n"
    "2,146.94000,146.34000,600 kHz,Minus,FM,\"Repeater, North\",Y,Tone,100.0,023,,5 kHz,,\r\n"
    "P1,145.50000,145.50000,0 kHz,Simplex,FM,Priority,Y,None,88.5,023,,12.5 kHz,,\r\n"
    "3,147.00000,,600 kHz,Plus,FM,Hill,Y,Tone,123.0,023,,5 kHz,,\r\n"
    "4,442.12500,,5.00000 MHz,Plus,FM,UHF Rptr,Y,TSQL,100.0,023,,12.5 kHz,,\r\n"
    "7,439.00000,,7.6MHz,minus,NFM,70cm down,Y,None,88.5,023,,12.5 kHz,,\r\n"
    "8,145.80000,437.80000,,,FM,Satellite,Y,None,88.5,023,,5 kHz,,\r\n"
    "9,162.55000,,,,FM,NOAA 1,N,None,88.5,023,,25 kHz,\"Weather, receive only\",\r\n"
    "10,146.52000,147.12000,600 kHz,Plus,FM,Odd split,Y,None,88.5,023,,5 kHz,,\r\n"
    ",,,,,,,,,,,,,,\r\n";

// A priority row such as P1 has no whole channel number, so it is reported and left out while the
// rows around it are read. The list therefore has both a problem and channels, which is why this
// test does not use expectChannels.
TEST(ReceiveTransmitCsv, AnExportedListGivesEveryChannelOnItsLine) {
    const ChannelList list = readChannelList("radio.csv", kReceiveTransmitCsv, {});
    EXPECT_EQ(list.format, ListFormat::ReceiveTransmitCsv);
    EXPECT_EQ(list.problems,
              (std::vector<ListProblem>{{4, "\"P1\" is a priority row, not a numbered channel"}}));
    // An empty Transmit Frequency is worked out from the direction and offset: channel 7 has
    // "minus" and "7.6MHz", so 439 - 7.6 = 431.4 MHz. With direction and offset empty as well, as
    // for NOAA 1, the channel is receive only. Satellite shows that a written Transmit Frequency
    // needs no direction.
    const std::vector<ListedChannel> expected{
        {2, 1, "Calling", 146'520 * kkHz, 146'520 * kkHz},
        {3, 2, "Repeater, North", 146'940 * kkHz, 146'340 * kkHz},
        {5, 3, "Hill", 147 * kMHz, 147'600 * kkHz},
        {6, 4, "UHF Rptr", 442'125 * kkHz, 447'125 * kkHz},
        {7, 7, "70cm down", 439 * kMHz, 431'400 * kkHz},
        {8, 8, "Satellite", 145'800 * kkHz, 437'800 * kkHz},
        {9, 9, "NOAA 1", 162'550 * kkHz, std::nullopt},
        // The Transmit Frequency as written, whatever the offset says.
        {10, 10, "Odd split", 146'520 * kkHz, 147'120 * kkHz},
    };
    EXPECT_EQ(channelsOf(list), expected);
}

// The channel number comes from the first column when that column has no name, and a heading of
// spaces counts as none. When the first column is named, the channels are numbered from
// firstChannel instead.
TEST(ReceiveTransmitCsv, ColumnsByNameInAnyOrderAndCase) {
    // An offset of 0 kHz is allowed and gives the receive frequency, although a frequency of zero
    // is refused elsewhere. Simplex gives the receive frequency too and needs no offset. The units
    // are exact: 0.028 GHz below 1296 MHz is 1268 MHz.
    const GoodList cases[] = {
        {"a named first column: numbered from the first channel",
         "NAME,receive frequency\na,146.52\nb,147\n",
         7,
         {{2, 7, "a", 146'520 * kkHz, std::nullopt}, {3, 8, "b", 147 * kMHz, std::nullopt}}},
        {"another order, cells padded, the first channel left alone",
         " ,Offset Frequency , OFFSET DIRECTION,Receive Frequency\n 3 , 600 kHz , PLUS , 146.34 \n",
         7,
         {{2, 3, "", 146'340 * kkHz, 146'940 * kkHz}}},
        {"offsets in every unit, with and without a space, and zero",
         ",Receive Frequency,Offset Direction,Offset Frequency\n"
         "1,146.94,Minus,600000 Hz\n2,146.94,Minus,0.6MHz\n3,1296,Minus,0.028 GHz\n"
         "4,146.52,Plus,0 kHz\n5,146.52,Simplex,\n",
         0,
         {{2, 1, "", 146'940 * kkHz, 146'340 * kkHz},
          {3, 2, "", 146'940 * kkHz, 146'340 * kkHz},
          {4, 3, "", 1'296 * kMHz, 1'268 * kMHz},
          {5, 4, "", 146'520 * kkHz, 146'520 * kkHz},
          {6, 5, "", 146'520 * kkHz, 146'520 * kkHz}}},
        {"no offset columns: the Transmit Frequency or receive only",
         ",Receive Frequency,Transmit Frequency\n0,145.8,437.8\n1,162.55,\n",
         0,
         {{2, 0, "", 145'800 * kkHz, 437'800 * kkHz}, {3, 1, "", 162'550 * kkHz, std::nullopt}}},
    };
    for (const GoodList& c : cases) {
        expectChannels(c, ListFormat::ReceiveTransmitCsv);
    }
}

// Checks the same kinds of failure as for a memory CSV, but with this layout's column names and
// wording, such as "channel" in place of "Location".
TEST(ReceiveTransmitCsv, BadLinesAreNamedWithTheirReasons) {
    // The first column has no name, which makes it the channel column, and the comma at the end
    // adds an unnamed last column, as in an export. Neither is an error.
    const std::string header =
        ",Receive Frequency,Transmit Frequency,Offset Frequency,Offset Direction,Name,\n";
    const BadList cases[] = {
        {"channels",
         header + "P1,146.52,,,,a,\nabc,146.52,,,,b,\n,146.52,,,,c,\n-1,146.52,,,,d,\n"
                  "5,146.52,,,,e,\n5,146.52,,,,f,\n9223372036854775808,1,,,,g,\n"
                  "p12,146.52,,,,h,\nP,146.52,,,,i,\nP1a,146.52,,,,j,\n",
         {},
         {{2, "\"P1\" is a priority row, not a numbered channel"},
          {3, "channel \"abc\" is not a whole number"},
          {4, "channel \"\" is not a whole number"},
          {5, "channel \"-1\" is negative: channel numbers start at 0"},
          {7, "channel 5 is already on line 6"},
          {8, "channel \"9223372036854775808\" is past the largest channel number, "
              "9223372036854775807"},
          {9, "\"p12\" is a priority row, not a numbered channel"},
          {10, "channel \"P\" is not a whole number"},
          {11, "channel \"P1a\" is not a whole number"}},
         {6}},
        {"frequencies",
         header + "1,146.52M,,,,a,\n2,,,,,b,\n3,146.52,0.00000,,,c,\n4,146.52,abc,,,d,\n"
                  "5,146.5200000000001,,,,e,\n",
         {},
         {{2, "Receive Frequency \"146.52M\"" + kNotMegahertz},
          {3, "Receive Frequency \"\" is no frequency: it is empty"},
          {4, "Transmit Frequency \"0.00000\" is no frequency here: it must be above zero"},
          {5, "Transmit Frequency \"abc\"" + kNotMegahertz},
          {6, "Receive Frequency \"146.5200000000001\" is no frequency here: it is finer than a "
              "microhertz"}},
         {}},
        {"offsets",
         header + "1,146.52,,600 kHz,Up,a,\n2,146.52,,,Plus,b,\n3,146.52,,600,Minus,c,\n"
                  "4,146.52,,-600 kHz,Minus,d,\n5,146.52,,600 mHz,Plus,e,\n"
                  "6,146.52,,600 kHz,,f,\n7,146.52,,200 MHz,Minus,g,\n8,146.52,,.6 MHz,Plus,h,\n"
                  "9,146.52,,600 k Hz,Plus,i,\n10,146.52,,600 kHz,Simplex,j,\n",
         {},
         {{2, "Offset Direction \"Up\" is unknown: write Plus, Minus or Simplex, or leave it "
              "empty"},
          {3, "Offset Direction \"Plus\" needs an Offset Frequency"},
          {4, "Offset Frequency \"600\"" + kNoUnit},
          {5, "Offset Frequency \"-600 kHz\"" + kNoUnit},
          {6, "Offset Frequency \"600 mHz\" is no frequency: m is milli to some tools and mega "
              "to others; write M for mega"},
          {7, "Offset Frequency \"600 kHz\" needs an Offset Direction: Plus, Minus or Simplex"},
          {8, "the transmit frequency would be -53.48 MHz, not above zero"},
          {9, "Offset Frequency \".6 MHz\" is no frequency: write a digit before the point, "
              "such as 0.5"},
          {10, "Offset Frequency \"600 k Hz\"" + kNoUnit}},
         {11}},
        {"a name that is no UTF-8",
         header + "1,146.52,,,,\xFF,\n2,146.52,,,,\xE2\x82\xAC,\n",
         {},
         {{2, kNotUtf8}},
         {3}},
        {"a header naming a column twice",
         ",Receive Frequency,name,Name\n1,146.52,a,b\n",
         {},
         {{1, "the header names Name twice"}},
         {}},
        {"a shift with a receive/transmit CSV",
         header + "1,146.52,,,,a,\n",
         {0, Frequency{600 * kkHz}},
         {{0, "a shift applies to plain lists; a receive/transmit CSV gives each channel's "
              "transmit frequency in its Transmit Frequency, Offset Direction and Offset "
              "Frequency columns"}},
         {2}},
    };
    for (const BadList& c : cases) {
        expectProblems(c);
    }
}

// A spreadsheet saved where numbers take a decimal comma separates its cells with semicolons: the
// header tells, and then a comma in a number is its decimal one.
TEST(ChannelList, ASemicolonHeaderReadsDecimalCommasInEitherLayout) {
    // The separator comes from the header and holds for the whole list. A comma in a name is then
    // plain text, and a semicolon in a name needs quotes. With 145,600000 and a "-" offset of
    // 0,600000 the transmit frequency is 145 MHz. The last case shows that a decimal point still
    // reads under a semicolon header.
    const struct {
        GoodList list;
        ListFormat format;
    } cases[] = {
        {{"a memory CSV",
          "Location;Name;Frequency;Duplex;Offset;Tone\r\n"
          "0;Calling;145,500000;;0,000000;\r\n"
          "1;\"Repeater; North\";145,600000;-;0,600000;Tone\r\n"
          "3;\"Hill, \"\"top\"\"\";433,5;+;1,6;\r\n"
          ";;;;;\r\n",
          0,
          {{2, 0, "Calling", 145'500 * kkHz, 145'500 * kkHz},
           {3, 1, "Repeater; North", 145'600 * kkHz, 145 * kMHz},
           {4, 3, "Hill, \"top\"", 433'500 * kkHz, 435'100 * kkHz}}},
         ListFormat::MemoryCsv},
        {{"a receive/transmit CSV",
          ";Receive Frequency;Transmit Frequency;Offset Frequency;Offset Direction;Name;\r\n"
          "1;146,52000;146,52000;600 kHz;Simplex;Calling;\r\n"
          "2;146,94000;;0,6 MHz;Minus;\"Repeater; North\";\r\n"
          "3;147;;600 khz;Plus;Hill;\r\n",
          0,
          {{2, 1, "Calling", 146'520 * kkHz, 146'520 * kkHz},
           {3, 2, "Repeater; North", 146'940 * kkHz, 146'340 * kkHz},
           {4, 3, "Hill", 147 * kMHz, 147'600 * kkHz}}},
         ListFormat::ReceiveTransmitCsv},
        {{"numbered from the first channel, a point still read",
          "\n Frequency ;Name\n146.52;a\n",
          5,
          {{3, 5, "a", 146'520 * kkHz, std::nullopt}}},
         ListFormat::MemoryCsv},
    };
    for (const auto& c : cases) {
        expectChannels(c.list, c.format);
    }
    // The cell is quoted with the commas it was written with, not with the points it is read as.
    // The message about quotes names the semicolon, since that is where a field ends in this list.
    // The last two lines show that good records with decimal commas are kept after the bad ones.
    const BadList bad{"cells that do not read are named as written",
                      "Frequency;Duplex;Offset\n145,5,5;;\n145,5;x;0,6\n\"145,5\"x;;\n145,5;;\n"
                      "10,7;-;0,6\n",
                      {},
                      {{2, "Frequency \"145,5,5\"" + kNotMegahertz},
                       {3, "Duplex \"x\" is unknown: write +, -, split or off, or leave it empty"},
                       {4, "a quoted field must end at a semicolon or at the end of the line"}},
                      {5, 6}};
    expectProblems(bad);
}

// A header is recognised by the columns it does name, so a misspelt frequency column still gives a
// complaint about the header instead of the whole text being read as plain frequencies.
TEST(ChannelList, AHeaderOfNeitherLayoutNamesItsColumnsAndWhatIsNeeded) {
    const struct {
        std::string text;
        // The names as the message quotes them: padding is trimmed, unnamed columns are left out
        // and a comma inside quotes stays part of the name. Ten names give eight in quotes "and 2
        // more".
        std::string found;
    } cases[] = {
        {"Location,Name\n", "\"Location\", \"Name\""},
        // A misspelt frequency column; the unnamed first and last columns name nothing.
        {",Recieve Frequency,Transmit Frequency,Name,\n1,146.52,146.52,a,\n",
         "\"Recieve Frequency\", \"Transmit Frequency\", \"Name\""},
        {"\"Name, long\", Freq ,Duplex\n", "\"Name, long\", \"Freq\", \"Duplex\""},
        // Past eight columns the rest are counted.
        {"Name,A,B,C,D,E,F,G,H,I\n",
         "\"Name\", \"A\", \"B\", \"C\", \"D\", \"E\", \"F\", \"G\" and 2 more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ChannelList list = readChannelList("list", c.text, {});
        EXPECT_EQ(list.problems,
                  (std::vector<ListProblem>{{1, "the header names no Frequency column: it names " +
                                                    c.found + kLayoutsNeed}}));
        EXPECT_TRUE(list.runs.empty());
    }
}

TEST(PlainList, FrequenciesBandsNamesCommentsAndBlankLines) {
    // The text mixes CRLF and LF, and its last line has no line end at all. The name starts after
    // a comma, a space or a tab, and " #" begins a comment, so "three channels" is not part of the
    // name Band A.
    const std::string text = "\xEF\xBB\xBF# my channels\r\n"
                             "\r\n"
                             "145.5M Calling\r\n"
                             "144M:144.025M:12.5k, Band A  # three channels\r\n"
                             "  146.52MHz,Simplex, with a comma\r\n"
                             "\t430M\r\n"
                             "   # indented comment\n"
                             "5000\t\tfive kHz\n"
                             "7M,\n"
                             "1G , \"quoted\"\n"
                             // A comma between digits and a unit is a decimal comma, never the
                             // one before a name: not 145 Hz named "5M". Any other comma, and a
                             // band's metres, still start the name.
                             "145,5M\n"
                             "145,5MHz, Calling\n"
                             "12,5khz North\n"
                             "144M:144,025M:12,5k,Band\n"
                             "1,2G\n"
                             "145500000,2m calling\n"
                             "145M,5M\n"
                             "1,5,Name\n"
                             "146,Simplex\n"
                             "147,5 MHz Calling\n"
                             "14200000,20 Meter band";
    // The comma cases differ by what follows the digits. "145,5M" has a unit there and is 145.5
    // MHz, and so is "147,5 MHz Calling" despite the space. "1,5,Name" has none, so it is 1 Hz
    // with the name "5,Name". In "145M,5M" the unit already ended the number, so "5M" is the name.
    const std::vector<ListedChannel> receiveOnly{
        {3, 10, "Calling", 145'500 * kkHz, std::nullopt},
        {4, 11, "Band A", 144 * kMHz, std::nullopt},
        {4, 12, "Band A", 144'012'500'000'000, std::nullopt},
        {4, 13, "Band A", 144'025 * kkHz, std::nullopt},
        {5, 14, "Simplex, with a comma", 146'520 * kkHz, std::nullopt},
        {6, 15, "", 430 * kMHz, std::nullopt},
        {8, 16, "five kHz", 5 * kkHz, std::nullopt},
        {9, 17, "", 7 * kMHz, std::nullopt},
        {10, 18, "\"quoted\"", 1000 * kMHz, std::nullopt},
        {11, 19, "", 145'500 * kkHz, std::nullopt},
        {12, 20, "Calling", 145'500 * kkHz, std::nullopt},
        {13, 21, "North", 12'500'000'000, std::nullopt},
        {14, 22, "Band", 144 * kMHz, std::nullopt},
        {14, 23, "Band", 144'012'500'000'000, std::nullopt},
        {14, 24, "Band", 144'025 * kkHz, std::nullopt},
        {15, 25, "", 1'200 * kMHz, std::nullopt},
        {16, 26, "2m calling", 145'500 * kkHz, std::nullopt},
        {17, 27, "5M", 145 * kMHz, std::nullopt},
        {18, 28, "5,Name", 1'000'000, std::nullopt},
        {19, 29, "Simplex", 146'000'000, std::nullopt},
        {20, 30, "Calling", 147'500 * kkHz, std::nullopt},
        {21, 31, "20 Meter band", 14'200 * kkHz, std::nullopt},
    };
    const ChannelList list = readChannelList("plain.txt", text, {10, std::nullopt});
    EXPECT_EQ(list.format, ListFormat::Plain);
    EXPECT_EQ(list.problems, std::vector<ListProblem>{});
    EXPECT_EQ(channelsOf(list), receiveOnly);

    // With a shift every channel transmits that far away.
    std::vector<ListedChannel> shifted = receiveOnly;
    // Only the transmit frequency changes. Lines, numbers, names and receive frequencies must stay
    // as they were without the shift, and in a band the shift applies to each channel.
    for (ListedChannel& c : shifted) {
        c.transmit = c.receive + 5 * kMHz;
    }
    EXPECT_EQ(channelsOf(readChannelList("plain.txt", text, {10, Frequency{5 * kMHz}})), shifted);
}

// A line is taken whole or not at all: if one channel of a band cannot be used, the entire band is
// refused, even where its other channels would be fine.
TEST(PlainList, BadLinesAreNamedWithTheirReasons) {
    const BadList cases[] = {
        {"frequencies and plans that do not read",
         "abc Name\n146.5m\n146M:144M:10k # backwards\n144M:146M\n, a name alone\n"
         "0\n145M:146M:0\n146.52M\n",
         {},
         {{1, "\"abc\" is no frequency: write a decimal number, then k, M or G if wanted, then "
              "Hz if wanted, such as 145.5M, 12.5kHz or 5000"},
          {2, "\"146.5m\" is no frequency: m is milli to some tools and mega to others; write M "
              "for mega"},
          {3, "the plan \"146M:144M:10k\" runs backwards; write it as 144M:146M:10k"},
          {4, "a channel plan is FROM:TO:STEP, such as 144M:146M:12.5k, not \"144M:146M\""},
          {5, "\"\" is no frequency: it is empty"},
          {6, "\"0\" is no frequency here: it must be above zero"},
          {7, "\"0\" is no frequency here: it must be above zero"}},
         {8}},
        {"a shift below zero, for the lowest channel of a band",
         "146.52M\n500k:2M:500k\n2M\n",
         {0, Frequency{-kMHz}},
         {{2, "the transmit frequency would be -500 kHz, not above zero"}},
         {1, 3}},
        {"a shift past the largest frequency, for the highest channel of a band",
         "9000G:9223G:1G\n9000G\n",
         {0, Frequency{1000 * kMHz}},
         {{1, "the transmit frequency would pass the largest frequency worked out exactly, "
              "9223372036854.775807 Hz"}},
         {2}},
        {"channels numbered up to the largest and no further",
         "1M:1.002M:1k\n2M\n3M\n4M\n5M:6M:1M\n",
         {kLargest - 1, std::nullopt},
         {{1, kNumberedPast}, {4, kNumberedPast}, {5, kNumberedPast}},
         {2, 3}},
        {"names that are no UTF-8, and a comment that need not be",
         "146.52M \xFF\xFE\n146.52M, Citt\xC3\xA0\n146.52M # \xFF\n144M:144.1M:25k \xE0\x80\xAF\n",
         {},
         {{1, kNotUtf8}, {4, kNotUtf8}},
         {2, 3}},
        {"a decimal comma that does not read says what it was read as",
         "145,5mHz\n145,5m\n146M:145,5M:12,5k\n",
         {},
         {{1, "\"145,5mHz\" (read as \"145.5mHz\") is no frequency: m is milli to some tools and "
              "mega to others; write M for mega"},
          {3, "the plan \"146M:145,5M:12,5k\" runs backwards; write it as 145,5M:146M:12,5k"}},
         {2}},
        {"nothing but comments",
         "\n  \n# only comments\r\n\t# and more\n",
         {},
         {{0, "the list holds no channel"}},
         {}},
        {"nothing at all", "", {}, {{0, "the list holds no channel"}}, {}},
        {"a byte order mark alone", "\xEF\xBB\xBF", {}, {{0, "the list holds no channel"}}, {}},
    };
    // In the decimal comma case "145,5mHz" is refused with its reading shown, yet "145,5m" is
    // kept, because a comma before a band's metres starts a name. A plan that runs backwards is
    // suggested with its ends swapped and its commas as written.
    for (const BadList& c : cases) {
        expectProblems(c);
    }
}

// The band has three channels, numbered kLargest - 2, kLargest - 1 and kLargest. It is accepted
// because its last number just fits; one more channel would not.
TEST(PlainList, ChannelNumbersReachTheLargestExactly) {
    const ChannelList list = readChannelList("-", "1M:1.002M:1k\n", {kLargest - 2, std::nullopt});
    ASSERT_EQ(list.problems, std::vector<ListProblem>{});
    // This must stop the test on failure, since the next line indexes the first run.
    ASSERT_EQ(list.runs.size(), 1U);
    // The index counts from 0 within the run, so 2 is the third and last channel.
    EXPECT_EQ(channelOfRun(list.runs[0], 2).number, kLargest);
}

// Lines of nothing but empty cells are passed over like blank ones, so ",,," before the header
// does not make the list plain. Case does not matter in the column names.
TEST(ChannelList, TheFormatIsKnownFromTheFirstLineThatIsNotEmpty) {
    const struct {
        const char* text;
        ListFormat format;
        // True when the list carries its own channel numbers, in a Location column or an unnamed
        // first one. It stays false when the header cannot be used: "Offset Direction,Location" is
        // taken as a memory CSV but names no frequency column, so its Location numbers nothing.
        bool numbersItsChannels;
    } cases[] = {
        {"Location,Frequency\n1,146.52\n", ListFormat::MemoryCsv, true},
        {"\xEF\xBB\xBF\r\n\r\nname,frequency\r\nx,146.52\r\n", ListFormat::MemoryCsv, false},
        {",,,\nFrequency\n146.52\n", ListFormat::MemoryCsv, false},
        {"Comment,Name\n", ListFormat::MemoryCsv, false},
        {",Receive Frequency,Name,\n1,146.52,a,\n", ListFormat::ReceiveTransmitCsv, true},
        {"Receive Frequency,Name\n146.52,a\n", ListFormat::ReceiveTransmitCsv, false},
        {"Offset Direction,Location\n", ListFormat::MemoryCsv, false},
        // A header that does not read numbers nothing.
        {"Location,\"Frequency\n", ListFormat::MemoryCsv, false},
        // A channel named like a column, a commented header, and no column named at all.
        {"146.52M,Name\n", ListFormat::Plain, false},
        {"# Location,Frequency\n146.52M\n", ListFormat::Plain, false},
        {"Freq,Nome\n146.52M\n", ListFormat::Plain, false},
        {"\n\n145M\n", ListFormat::Plain, false},
        {"", ListFormat::Plain, false},
        // Plain lines that come near a memory CSV's record without its header.
        {"145.5M, Name\n", ListFormat::Plain, false},
        {"145.5M\n", ListFormat::Plain, false},
        {"5000 five kHz, 146.520000,,,\n", ListFormat::Plain, false},
        {"1,Name,146.520000,-\n", ListFormat::Plain, false},
        {"146.52,Name,146.520000,,\n", ListFormat::Plain, false},
        {"1,Name,146,,\n", ListFormat::Plain, false},
        {"1,Name,146.52M,,\n", ListFormat::Plain, false},
        {"1k,Name,146.520000,,\n", ListFormat::Plain, false},
        {"# 1,Name,146.520000,,\n145M\n", ListFormat::Plain, false},
    };
    // The near misses mark what a record without its header must look like to be caught by the
    // next test. "1,Name,146.520000,-" has four cells instead of five, "1,Name,146,," has no
    // decimal point, "1,Name,146.52M,," has a unit, and "146.52" or "1k" in front is no whole
    // number. These stay plain.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ChannelList list = readChannelList("list", c.text, {});
        EXPECT_EQ(list.format, c.format);
        EXPECT_EQ(list.numbersItsChannels, c.numbersItsChannels);
    }
}

// Read as a plain list, "7,a,145.6,-,0.6" would be a channel on 7 Hz with the rest as its name.
// The list is refused instead, so such channels cannot slip through unnoticed.
TEST(ChannelList, AMemoryCsvWithoutItsHeaderIsRefusedOnItsFirstLine) {
    // Cuts after the first line end, which closes the header because no header cell contains one.
    // The byte order mark goes with it, and the second case puts one back.
    const std::string records = kMemoryCsv.substr(kMemoryCsv.find('\n') + 1);
    const struct {
        const char* name;
        std::string text;
        ListOptions options;
        std::int64_t line;
    } cases[] = {
        {"an export's records", records, {}, 1},
        {"after a byte order mark and blank lines", "\xEF\xBB\xBF\n\r\n" + records, {}, 3},
        {"the columns read and no more, with a shift",
         "7,a,145.6,-,0.6\n",
         {0, Frequency{kMHz}},
         1},
        {"a quoted name and padded cells", " 12 ,\"Rptr, North\", 442.125 ,+,5\n", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChannelList list = readChannelList("radio.csv", c.text, c.options);
        // Comparing the whole report proves that this is the only problem. The later records add
        // none, and in the third case neither does the shift, which a memory CSV with its header
        // would report.
        EXPECT_EQ(problemReport(list), "radio.csv:" + std::to_string(c.line) +
                                           ": this looks like a memory CSV without its header line "
                                           "(Location,Name,Frequency,Duplex,Offset,\u2026)\n");
        EXPECT_TRUE(list.runs.empty());
        EXPECT_FALSE(list.numbersItsChannels);
    }
}

TEST(ChannelList, TheReportNamesTwentyProblemsThenCountsTheRest) {
    const auto listWith = [](int problems) {
        ChannelList list;
        list.source = "radio.csv";
        list.problems.push_back({0, "a shift applies to plain lists"});
        for (int line = 2; line <= problems; ++line) {
            list.problems.push_back({line, "reason " + std::to_string(line)});
        }
        return list;
    };
    // A list without problems gives an empty report, not a heading or a blank line.
    EXPECT_EQ(problemReport(ChannelList{}), "");
    EXPECT_EQ(problemReport(listWith(2)),
              "radio.csv: a shift applies to plain lists\nradio.csv:2: reason 2\n");
    // Exactly twenty problems are all named and no count follows. The closing line appears from
    // the twenty-first on.
    const std::string twenty = problemReport(listWith(20));
    EXPECT_EQ(std::count(twenty.begin(), twenty.end(), '\n'), 20);
    EXPECT_TRUE(twenty.ends_with("radio.csv:20: reason 20\n")) << twenty;
    EXPECT_TRUE(problemReport(listWith(21))
                    .ends_with("radio.csv:20: reason 20\n"
                               "radio.csv: and 1 more bad line\n"));
    // The report stays the same length however many problems there are: kProblemsNamed lines and
    // one with the count. Of 1000 problems 20 are named and 980 counted, and "line" becomes
    // "lines" when more than one is left.
    const std::string many = problemReport(listWith(1000));
    EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), kProblemsNamed + 1);
    EXPECT_TRUE(many.ends_with("radio.csv:20: reason 20\nradio.csv: and 980 more bad lines\n"))
        << many;
    EXPECT_EQ(problemLine("-", {12, "why"}), "-:12: why");
    EXPECT_EQ(problemLine("-", {0, "why"}), "-: why");
    // A list typed into a window has no file name to report under.
    EXPECT_EQ(problemLine("", {12, "why"}), "Line 12: why");
    EXPECT_EQ(problemLine("", {0, "why"}), "why");
    // Clearing the source must change the closing count as well as the problem lines, so that no
    // stray colon is left in front of "and 1 more bad line".
    ChannelList typed = listWith(21);
    typed.source.clear();
    EXPECT_TRUE(problemReport(typed).ends_with("Line 20: reason 20\nand 1 more bad line\n"))
        << problemReport(typed);
}

} // namespace
} // namespace corvell
