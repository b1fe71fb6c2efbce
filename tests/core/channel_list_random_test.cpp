// Random channel lists written out as a programming tool or a designer would write them, read
// back and compared with the channels they were written from; and random channels planned both
// ways against N worked out here with wide integers.
#include "core/channel_list.h"
#include "core/transmit.h"
#include "tests/core/listed_channels.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace corvell {
namespace {

// The frequency constants below it are in microhertz, so 10 * kGHz is 10^16 and the sums in this
// file stay well under this limit. Channel numbers are what run up against it.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kkHz = 1'000'000'000;
constexpr std::int64_t kMHz = 1'000 * kkHz;
constexpr std::int64_t kGHz = 1'000 * kMHz;

// 128-bit integers aren't part of ISO C++; __extension__ keeps a pedantic build from complaining
// about the type.
__extension__ using Wide = __int128;

using Random = std::mt19937_64;

// Both ends are included, and low must not be above high. The engine's sequence is fixed by the
// standard but the distribution's isn't, so one seed can give other lists under another standard
// library.
std::int64_t uniform(Random& random, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

bool chance(Random& random, int percent) {
    return uniform(random, 1, 100) <= percent;
}

// The vector must not be empty, or the range would be 0 to -1. The result refers into the vector:
// when that is a temporary, copy the element within the same expression, as the callers here do.
template <class T> const T& pick(Random& random, const std::vector<T>& from) {
    return from[static_cast<std::size_t>(uniform(random, 0, std::int64_t(from.size()) - 1))];
}

// microhertz / 10^decimals written out with at least keep decimals, trailing zeros beyond them
// dropped, and sometimes leading zeros.
std::string decimal(Random& random, std::int64_t microhertz, int decimals, int keep) {
    // The split below expects microhertz of zero or more, as a negative remainder would put a
    // minus sign in the fraction. The scale fits 64 bits up to 18 decimals; the callers here go to
    // 15.
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // Padding on the left keeps the place value: 1 microhertz with 12 decimals is "1", then
    // "000000000001". For 146,520,000,000,000 the fraction "520000000000" is cut to "52" when keep
    // is 0, giving "146.52", and to "520000" when keep is 6.
    std::string fraction = std::to_string(microhertz % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (static_cast<int>(fraction.size()) > keep && fraction.back() == '0') {
        fraction.pop_back();
    }
    const std::string zeros(chance(random, 10) ? 2 : 0, '0');
    return zeros + std::to_string(microhertz / scale) + (fraction.empty() ? "" : "." + fraction);
}

// A list as it is written, and what the reader should make of it.
struct Model {
    std::string text;
    ListOptions options;
    // Filled by the generators before the record itself is written, so that line still names the
    // line where the record starts.
    std::vector<ListedChannel> channels;
    std::vector<ListProblem> problems;
    std::int64_t line = 1; // the line the next record starts on
    // Empty once kLargest has been handed out. It starts from options, which must therefore stay
    // declared above it, as members are initialised in declaration order.
    std::optional<std::int64_t> nextNumber;

    // The first channel near zero, or now and then just below the largest number.
    Model(Random& random, std::int64_t belowLargest)
        : options{chance(random, 20) ? kLargest - uniform(random, 0, belowLargest)
                                     : uniform(random, 0, 1000),
                  std::nullopt},
          nextNumber(options.firstChannel) {}

    void write(const std::string& record, const std::string& end) {
        text += record + end;
        // A quoted name may hold line breaks, so one record can span several lines; the one added
        // is for end. A record with two breaks inside moves the next record three lines on.
        line += std::count(record.begin(), record.end(), '\n') + 1;
    }
    // Channels numbered in order: the first of count, or the line refused.
    std::optional<std::int64_t> number(std::int64_t count) {
        // Compared by subtraction because adding count to a number near kLargest would overflow.
        // From kLargest - 2 a count of 3 fits exactly and a count of 4 is refused. A refusal
        // leaves nextNumber as it was, so a shorter run on a later line can still fit.
        if (!nextNumber || *nextNumber > kLargest - (count - 1)) {
            problems.push_back(
                {line, "the channels would be numbered past " + std::to_string(kLargest)});
            return std::nullopt;
        }
        const std::int64_t first = *nextNumber;
        const std::int64_t last = first + (count - 1);
        nextNumber = last < kLargest ? std::optional(last + 1) : std::nullopt;
        return first;
    }
    // The problems in line order, the list's own first.
    [[nodiscard]] std::vector<ListProblem> sortedProblems() const {
        std::vector<ListProblem> sorted = problems;
        // Reached by lists of blank lines, comments or a header alone. Once a record has been
        // refused, its own problem explains the missing channels and this one isn't added.
        if (channels.empty() && problems.empty()) {
            sorted.push_back({0, "the list holds no channel"});
        }
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const ListProblem& a, const ListProblem& b) { return a.line < b.line; });
        return sorted;
    }
};

std::string notAboveZero(std::int64_t transmit) {
    return "the transmit frequency would be " + formatWithUnit({transmit}) + ", not above zero";
}

// 400 lists from the generator, each read back; the first that differs is shown whole.
template <class Generate> void expectRandomListsReadBack(std::uint64_t seed, Generate generate) {
    // One engine serves all the lists, so list 7 depends on the draws of the seven before it. An
    // ASSERT leaves this function, which ends the run at the first list that differs.
    Random random(seed);
    for (int i = 0; i < 400; ++i) {
        const Model model = generate(random);
        const ChannelList list = readChannelList("random", model.text, model.options);
        ASSERT_EQ(list.problems, model.sortedProblems()) << "list " << i << ":\n" << model.text;
        ASSERT_EQ(channelsOf(list), model.channels) << "list " << i << ":\n" << model.text;
    }
}

// ---- Memory CSV

std::string randomName(Random& random, const std::vector<std::string>& pieces) {
    std::string name;
    for (std::int64_t n = uniform(random, 0, 4); n > 0; --n) {
        name += pick(random, pieces);
    }
    return name;
}

std::string csvField(Random& random, const std::string& value) {
    // These characters would end the field or the record if left bare. Other values are quoted now
    // and then too, which must not change how they read.
    const bool needsQuotes = value.find_first_of(",\"\r\n") != std::string::npos;
    if (!needsQuotes && !chance(random, 20)) {
        return value;
    }
    std::string quotedValue = "\"";
    for (const char c : value) {
        // A quote inside a quoted field is written twice: a"b becomes "a""b".
        quotedValue += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quotedValue + '"';
}

std::string randomCase(Random& random, std::string text) {
    for (char& c : text) {
        if (chance(random, 30)) {
            // The casts matter because the character functions are undefined for negative values,
            // which a plain char can hold.
            c = static_cast<char>(std::isupper(static_cast<unsigned char>(c))
                                      ? std::tolower(static_cast<unsigned char>(c))
                                      : std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return text;
}

// Cells by column name, whatever order the columns are written in. A column left unset is written
// as an empty cell.
struct CsvRow {
    std::map<std::string, std::string> cells;
};

// The channel of a record whose other cells are written, numbered from its number column
// ("Location", "channel", or "" for none; now and then a number already given) or in order; or
// the record refused, for problem or a repeated number.
void addNumbered(Random& random, Model& model, const std::string& numberColumn,
                 std::map<std::int64_t, std::int64_t>& numbers, CsvRow& row, ListedChannel channel,
                 std::string problem) {
    std::optional<std::int64_t> number;
    if (!numberColumn.empty()) {
        // Reusing the lowest number already given forces a repeat. The small range can repeat by
        // chance as well, which the map below catches in the same way.
        number = !numbers.empty() && chance(random, 5)
                     ? numbers.begin()->first
                     : pick(random, std::vector<std::int64_t>{uniform(random, 0, 999),
                                                              uniform(random, 0, kLargest)});
        row.cells[numberColumn] = std::to_string(*number);
        // Each number is kept with the line that first used it, even if that record is then
        // refused for another problem, so a later repeat points back to the refused line. A repeat
        // replaces whatever problem the caller passed in.
        const auto [first, isNew] = numbers.try_emplace(*number, model.line);
        if (!isNew) {
            problem = numberColumn + " " + std::to_string(*number) + " is already on line " +
                      std::to_string(first->second);
        }
    }
    // A refused record leaves before model.number, so in a list numbered in order the next good
    // record takes the number this one would have had.
    if (!problem.empty()) {
        model.problems.push_back({model.line, problem});
        return;
    }
    if (numberColumn.empty()) {
        number = model.number(1);
    }
    // Still empty if the numbering ran past kLargest; model.number has then already added the
    // problem.
    if (number) {
        channel.line = model.line;
        channel.number = *number;
        model.channels.push_back(channel);
    }
}

// One record's cells, and what the reader should make of it.
void addCsvChannel(Random& random, Model& model, bool hasLocation, bool hasDuplex,
                   std::map<std::int64_t, std::int64_t>& locations, CsvRow& row) {
    const std::int64_t receive = uniform(random, 1, 10 * kGHz);
    // Megahertz with 12 decimals reach down to one microhertz, so the text is exact and the
    // comparison needs no tolerance.
    row.cells["Frequency"] = decimal(random, receive, 12, static_cast<int>(uniform(random, 0, 6)));
    row.cells["Name"] =
        randomName(random, {"Rptr", " ", ",", "\"", "\n", "\r\n", "\xC3\xA8", "#", "146.52", "+"});
    // Stays empty for "off" and when the list has no Duplex column; the channel is then expected
    // to be receive only.
    std::optional<std::int64_t> transmit;
    std::string problem;
    if (hasDuplex) {
        const std::string duplex =
            pick(random, std::vector<std::string>{"", "+", "-", "split", "off"});
        row.cells["Duplex"] = randomCase(random, duplex);
        const std::int64_t offset =
            duplex == "split" ? uniform(random, 1, 10 * kGHz) : uniform(random, 0, 100 * kMHz);
        // Where no Offset is needed, whatever the cell holds is left alone.
        row.cells["Offset"] = duplex == "" || duplex == "off"
                                  ? pick(random, std::vector<std::string>{"", "0.000000", "junk"})
                                  : decimal(random, offset, 12, 6);
        transmit = duplex == "+"       ? std::optional(receive + offset)
                   : duplex == "-"     ? std::optional(receive - offset)
                   : duplex == "split" ? std::optional(offset)
                   : duplex == ""      ? std::optional(receive)
                                       : std::nullopt;
        // A minus offset can reach past zero: receiving on 50 MHz with 60 MHz off gives -10 MHz,
        // and the record is refused with that value in the message.
        if (transmit && *transmit <= 0) {
            problem = notAboveZero(*transmit);
        }
    }
    // Comes after the transmit check so that a bad Frequency replaces its problem: one record
    // gives one problem.
    if (chance(random, 5)) {
        row.cells["Frequency"] = "1.2.3";
        problem = "Frequency \"1.2.3\" is no frequency: write megahertz as a decimal number, "
                  "such as 146.52";
    }
    addNumbered(random, model, hasLocation ? "Location" : "", locations, row,
                {0, 0, row.cells["Name"], receive, transmit}, problem);
}

// A CSV with these columns in this order, its header first (the column "channel" has no name
// there), then up to 25 records from addChannel(row) and now and then a blank or padding one,
// every line ended with a comma when trailingComma is set.
template <class AddChannel>
void writeCsv(Random& random, Model& model, const std::vector<std::string>& columns,
              bool trailingComma, AddChannel addChannel) {
    // One line ending is drawn for the whole list, and the trailing comma goes on the header and
    // blank records as well.
    const std::string end =
        (trailingComma ? "," : "") + std::string(chance(random, 50) ? "\r\n" : "\n");
    // The UTF-8 byte order mark goes ahead of the first column name, and even ahead of its opening
    // quote if it has one.
    std::string header = chance(random, 30) ? "\xEF\xBB\xBF" : "";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        header += (i > 0 ? "," : "") +
                  (columns[i] == "channel" ? "" : csvField(random, randomCase(random, columns[i])));
    }
    model.write(header, end);
    for (std::int64_t rows = uniform(random, 0, 25); rows > 0; --rows) {
        if (chance(random, 5)) {
            // Both forms move the line count on but add no channel, use no number and cause no
            // problem. The commas alone make a record of empty cells.
            model.write(chance(random, 50) ? "" : std::string(columns.size() - 1, ','), end);
            continue;
        }
        // Values for columns the channels don't use. "Tone" is the same as its column's name, and
        // the comma in the comment forces quotes.
        CsvRow row{{{"Tone", "Tone"}, {"Mode", "FM"}, {"Comment", "a, b"}}};
        // Has to run before the record is written, since the channel or problem takes model.line
        // as its line.
        addChannel(row);
        std::string record;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            record += (i > 0 ? "," : "") + csvField(random, row.cells[columns[i]]);
        }
        model.write(record, end);
    }
}

Model randomMemoryCsv(Random& random) {
    // Within 5 of the largest number, a list of up to 25 records can run out of numbers partway
    // through.
    Model model(random, 5);
    const bool hasLocation = chance(random, 60);
    const bool hasDuplex = chance(random, 70);
    std::vector<std::string> columns{"Frequency", "Name", "Tone", "Mode", "Comment"};
    if (hasLocation) {
        columns.emplace_back("Location");
    }
    if (hasDuplex) {
        columns.insert(columns.end(), {"Duplex", "Offset"});
    }
    // Columns therefore have to be found by name, not by place.
    std::shuffle(columns.begin(), columns.end(), random);
    std::map<std::int64_t, std::int64_t> locations;
    writeCsv(random, model, columns, false, [&](CsvRow& row) {
        addCsvChannel(random, model, hasLocation, hasDuplex, locations, row);
    });
    return model;
}

TEST(RandomLists, MemoryCsvReadsBackAsWritten) {
    expectRandomListsReadBack(146520, randomMemoryCsv);
}

// ---- Receive/transmit CSV

// An Offset Frequency as these lists write it, with its unit, exactly.
std::string offsetWithUnit(Random& random, std::int64_t microhertz) {
    const std::vector<std::pair<int, std::string>> units{{0, "Hz"}, {3, "kHz"}, {6, "MHz"}};
    const auto& [exponent, unit] = pick(random, units);
    // Six decimals for hertz plus the unit's exponent keep the value exact: 600 kHz comes out as
    // 600000Hz, 600 kHz or 0.6 MHz, with or without the space.
    return decimal(random, microhertz, 6 + exponent, 0) + (chance(random, 80) ? " " : "") + unit;
}

// One record's cells, and what the reader should make of it: the Transmit Frequency as written
// whatever the offset says, else Simplex, Plus or Minus, else receive only.
void addReceiveTransmitChannel(Random& random, Model& model, bool hasChannel,
                               std::map<std::int64_t, std::int64_t>& channels, CsvRow& row) {
    const std::int64_t receive = uniform(random, 1, 10 * kGHz);
    row.cells["Receive Frequency"] =
        decimal(random, receive, 12, static_cast<int>(uniform(random, 0, 6)));
    row.cells["Name"] = randomName(random, {"Rptr", " ", ",", "\"", "\xC3\xA8", "146.52"});
    const std::string direction =
        pick(random, std::vector<std::string>{"", "Plus", "Minus", "Simplex"});
    row.cells["Offset Direction"] = randomCase(random, direction);
    const std::int64_t offset = uniform(random, 0, 100 * kMHz);
    row.cells["Offset Frequency"] = offsetWithUnit(random, offset);
    std::optional<std::int64_t> transmit;
    std::string problem;
    // A written Transmit Frequency settles the matter: the offset cells stay filled in, and even
    // an offset without a direction is then no problem.
    if (chance(random, 40)) {
        transmit = uniform(random, 1, 10 * kGHz);
        row.cells["Transmit Frequency"] = decimal(random, *transmit, 12, 5);
    } else if (direction.empty() && chance(random, 80)) {
        row.cells["Offset Frequency"] = "";
    } else if (direction.empty()) {
        // The offset was written above with its unit, so it is quoted here just as the cell holds
        // it. An offset of zero without a direction is refused too.
        problem = "Offset Frequency \"" + row.cells["Offset Frequency"] +
                  "\" needs an Offset Direction: Plus, Minus or Simplex";
    } else {
        transmit = direction == "Plus"    ? receive + offset
                   : direction == "Minus" ? receive - offset
                                          : receive;
        if (*transmit <= 0) {
            problem = notAboveZero(*transmit);
        }
    }
    // Replaces any problem found above and returns before addNumbered, so a priority row takes no
    // number and gives only this problem.
    if (hasChannel && chance(random, 5)) {
        row.cells["channel"] = "P1";
        model.problems.push_back({model.line, "\"P1\" is a priority row, not a numbered channel"});
        return;
    }
    addNumbered(random, model, hasChannel ? "channel" : "", channels, row,
                {0, 0, row.cells["Name"], receive, transmit}, problem);
}

Model randomReceiveTransmitCsv(Random& random) {
    Model model(random, 5);
    const bool hasChannel = chance(random, 70);
    std::vector<std::string> columns{"Receive Frequency",
                                     "Transmit Frequency",
                                     "Offset Frequency",
                                     "Offset Direction",
                                     "Name",
                                     "Mode",
                                     "Comment"};
    std::shuffle(columns.begin(), columns.end(), random);
    if (hasChannel) {
        // Inserted after the shuffle, so this column, whose header is empty, stays first. With a
        // trailing comma the header ends in another nameless column.
        columns.insert(columns.begin(), "channel");
    }
    std::map<std::int64_t, std::int64_t> channels;
    writeCsv(random, model, columns, chance(random, 70), [&](CsvRow& row) {
        addReceiveTransmitChannel(random, model, hasChannel, channels, row);
    });
    return model;
}

TEST(RandomLists, ReceiveTransmitCsvReadsBackAsWritten) {
    expectRandomListsReadBack(146940, randomReceiveTransmitCsv);
}

// ---- Plain lists

// A frequency in one of the units the command line takes, exactly.
std::string plainFrequency(Random& random, std::int64_t microhertz) {
    // A bare "m" is left out because readBand refuses it as unclear between milli and mega.
    const std::vector<std::pair<int, std::string>> units{
        {0, ""},    {0, "Hz"}, {0, "hz"},  {3, "k"},   {3, "K"}, {3, "kHz"},
        {3, "KHZ"}, {6, "M"},  {6, "MHz"}, {6, "Mhz"}, {9, "G"}, {9, "gHz"}};
    const auto& [exponent, unit] = pick(random, units);
    const std::string number = decimal(random, microhertz, 6 + exponent, 0);
    // A whole number of hertz may go without its unit; a fraction needs one.
    return number + (unit.empty() && number.find('.') != std::string::npos ? "Hz" : unit);
}

void addPlainChannel(Random& random, Model& model, std::string& line) {
    const std::int64_t from = uniform(random, 1, 10 * kGHz);
    const std::int64_t count = chance(random, 60) ? 1 : uniform(random, 1, 6);
    // A step equal to from marks a single frequency, the same form readBand gives one; other steps
    // make a FROM:TO:STEP plan, even for one channel.
    const std::int64_t step = count == 1 && chance(random, 50) ? from : uniform(random, 1, kGHz);
    if (count == 1 && step == from) {
        line = plainFrequency(random, from);
    } else {
        // The extra is less than a step, so TO may fall off the grid without adding a channel.
        // From 145 MHz in 10 kHz steps, a count of 4 and 5 kHz extra give TO as 145.035 MHz, and
        // the last channel stays at 145.03 MHz.
        const std::int64_t to = from + (count - 1) * step + uniform(random, 0, step - 1);
        line = plainFrequency(random, from) + ":" + plainFrequency(random, to) + ":" +
               plainFrequency(random, step);
    }
    std::string name = randomName(random, {"Band", " ", "A", ",", "\"", "\xC3\xA8", "-"});
    // Leading spaces and commas would run into the separator, so the expected name starts after
    // them, while at the end just spaces go: " ,A " becomes "A", but "A," keeps its comma.
    const std::size_t start = name.find_first_not_of(" ,");
    name = start == std::string::npos ? ""
                                      : name.substr(start, name.find_last_not_of(' ') + 1 - start);
    // An empty name sometimes still gets its separator, which must read as no name.
    if (!name.empty() || chance(random, 30)) {
        line += pick(random, std::vector<std::string>{" ", "\t", ",", ", ", " , "}) + name;
    }
    if (chance(random, 10)) {
        line += " # a comment";
    }
    const std::optional<Frequency> shift = model.options.shift;
    // The first and last channels bound the rest. A refused plan gives one problem and returns
    // before model.number, so it uses up no numbers; the text in line is still written by the
    // caller.
    for (const std::int64_t i : {std::int64_t{0}, count - 1}) {
        if (shift && from + i * step + shift->microhertz <= 0) {
            model.problems.push_back(
                {model.line, notAboveZero(from + i * step + shift->microhertz)});
            return;
        }
    }
    const std::optional<std::int64_t> first = model.number(count);
    // The channels of one plan share its line and name and take consecutive numbers. If the
    // numbering was refused, first is empty and none of them is added, not even those that would
    // have fitted.
    for (std::int64_t i = 0; first && i < count; ++i) {
        const std::int64_t receive = from + i * step;
        model.channels.push_back(
            {model.line, *first + i, name, receive,
             shift ? std::optional(receive + shift->microhertz) : std::nullopt});
    }
}

Model randomPlainList(Random& random) {
    Model model(random, 8);
    if (chance(random, 50)) {
        model.options.shift = Frequency{uniform(random, -100 * kMHz, 100 * kMHz)};
    }
    const std::string end = chance(random, 50) ? "\r\n" : "\n";
    model.text = chance(random, 30) ? "\xEF\xBB\xBF" : "";
    for (std::int64_t lines = uniform(random, 0, 25); lines > 0; --lines) {
        std::string line;
        if (chance(random, 10)) {
            line = pick(random, std::vector<std::string>{"", "  ", "\t# comment", "# 146.52M"});
        } else if (chance(random, 5) && !model.channels.empty()) {
            line = "x146 name";
            model.problems.push_back(
                {model.line, frequencyMessage(FrequencyStatus::NotAFrequency, "x146")});
        } else {
            addPlainChannel(random, model, line);
        }
        model.write(line, end);
    }
    return model;
}

TEST(RandomLists, PlainListsReadBackAsWritten) {
    expectRandomListsReadBack(145500, randomPlainList);
}

// ---- Both N of a channel

// The largest N of each mode, written out here.
std::int64_t largestN(Mode mode) {
    return mode == 5 || mode == 10 ? 9999 : 15999;
}

// What the loop gives for frequency f with the oscillator offset away from it, worked out with
// wide integers: the nearer N (the lower of two equally near) and its error.
struct ModelN {
    bool vcoAboveZero = false;
    bool whole = false;
    std::int64_t n = 0;
    Wide error = 0;
};

ModelN modelN(std::int64_t f, std::int64_t offset, const Loop& loop) {
    // N counts steps of prescaler times reference, and is worked out on the channel plus the
    // offset.
    const Wide step = Wide{loop.prescaler} * loop.reference.microhertz;
    const Wide vco = Wide{f} + offset;
    if (vco <= 0) {
        return {};
    }
    const Wide below = vco / step;
    const bool whole = vco % step == 0;
    // With a step of 10 kHz, no offset and 145.504 MHz, below is 14550 with 4 kHz left over
    // against 6 kHz to the next, so N is 14550 and the error is -4 kHz. At 145.505 MHz both are 5
    // kHz away and <= keeps the lower. N can come out as 0 when the sum is under half a step.
    const Wide n = whole || vco - below * step <= (below + 1) * step - vco ? below : below + 1;
    return {true, whole, static_cast<std::int64_t>(n), n * step - offset - f};
}

void expectPlan(const ChannelPlan& plan, std::int64_t f, std::int64_t offset, const Loop& loop) {
    const ModelN model = modelN(f, offset, loop);
    ASSERT_EQ(plan.channel.microhertz, f);
    if (!model.vcoAboveZero) {
        // Nothing else in the model is filled in here, so the N checks below don't apply.
        ASSERT_EQ(plan.status, PlanStatus::NoVco);
        return;
    }
    ASSERT_EQ(plan.status, model.whole ? PlanStatus::Whole : PlanStatus::BetweenN);
    const Tuning& nearest = nearestTuning(plan);
    ASSERT_EQ(nearest.n, model.n);
    ASSERT_EQ(Wide{nearest.error.microhertz}, model.error);
    ASSERT_EQ(nearest.achieved.microhertz, f + nearest.error.microhertz);
    // The nearest N is reported even when the mode can't take it, 0 or 16000 for instance; then
    // check must be something other than Settings.
    const bool taken = model.n >= 1 && model.n <= largestN(loop.mode);
    ASSERT_EQ(nearest.check == CalcOutcome::Settings, taken) << model.n;
}

TEST(RandomLists, BothNOfEachChannelAgainstWideIntegers) {
    Random random(13582);
    const std::vector<Mode> modes{2, 4, 5, 8, 10};
    for (int i = 0; i < 20000; ++i) {
        SCOPED_TRACE(i);
        const Loop loop{{uniform(random, 1, 100 * kkHz)},
                        uniform(random, 1, 64),
                        {uniform(random, -50 * kMHz, 50 * kMHz)},
                        pick(random, modes)};
        const Frequency transmitOffset{uniform(random, -50 * kMHz, 50 * kMHz)};
        const std::int64_t receive = uniform(random, 1, 2 * kGHz);
        const std::optional<Frequency> transmit =
            chance(random, 80) ? std::optional(Frequency{uniform(random, 1, 2 * kGHz)})
                               : std::nullopt;
        const ChannelPlans plans =
            planBothWays({1, 0, "", {receive}, transmit}, loop, transmitOffset);
        // The loop's own offset applies to receive and transmitOffset to transmit, and the two are
        // drawn apart, so mixing them up would show. A failed ASSERT in expectPlan leaves just
        // that call; the trace above says which round it was.
        expectPlan(plans.receive, receive, loop.offset.microhertz, loop);
        ASSERT_EQ(plans.transmit.has_value(), transmit.has_value());
        if (transmit) {
            expectPlan(*plans.transmit, transmit->microhertz, transmitOffset.microhertz, loop);
        }
    }
}

} // namespace
} // namespace corvell
