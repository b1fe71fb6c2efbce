// corvell-jam with --ref, run for real: worked channels, the frequency chain and the same figures
// in every format, and thousands of random plans, refused ones included, against an exact model
// of the loop written here.
#include "core/counter_modes.h"
#include "core/loop_plan.h"
#include "core/wiring_text.h"
#include "tests/cli/cli_support.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace corvell {
namespace {

using test::Args;
using test::fieldsOf;
using test::Finished;
using test::jam;
using test::linesOf;
using test::shown;

// channel,frequency_hz,vco_hz,achieved_hz,error_hz,error_ppm,n of each CSV row, and for a channel
// chart name and direction after channel.
constexpr std::size_t kPlanFields = 7;
constexpr std::size_t kChartFields = 2;

std::vector<std::string> planColumns(const std::string& csv, std::size_t planFields = kPlanFields) {
    std::vector<std::string> rows;
    const std::vector<std::string> lines = linesOf(csv);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        std::string row;
        for (std::size_t f = 0; f < planFields && f < fields.size(); ++f) {
            row += (f == 0 ? "" : ",") + fields[f];
        }
        rows.push_back(row);
    }
    return rows;
}

Finished csvOf(Args args) {
    args.insert(args.begin(), {"--format", "csv"});
    return jam(args);
}

TEST(ChannelPlans, WorkedChannels) {
    const struct {
        Args args;
        std::vector<std::string> rows;
    } cases[] = {
        // The radio manual's sum: (100.0 + 10.7) / 0.05.
        {{"--ref", "50k", "--offset", "10.7M", "100M"},
         {"0,100000000,110700000,100000000,0,0,2214"}},
        {{"--ref", "50k", "--offset=-10.7MHz", "100M"},
         {"0,100000000,89300000,100000000,0,0,1786"}},
        {{"--ref", "12.5k", "--prescaler", "10", "145.5M"},
         {"0,145500000,145500000,145500000,0,0,1164"}},
        // 146.2 * 100 is 14619.999... in binary floating point; on 12.5 kHz it is N = 11696.
        {{"--ref", "12.5kHz", "146.2M", "146.2125M"},
         {"0,146200000,146200000,146200000,0,0,11696",
          "1,146212500,146212500,146212500,0,0,11697"}},
        // 14096.1 kHz read in binary floating point comes out as 14096099 Hz.
        {{"--ref", "100", "--offset", "-13.5M", "14096.1k"},
         {"0,14096100,596100,14096100,0,0,5961"}},
        // Between two N, the nearer; exactly half way, the lower.
        {{"--ref", "1k", "--prescaler", "10", "--nearest", "14096.1k"},
         {"0,14096100,14100000,14100000,3900,276.672,1410"}},
        {{"--ref", "50k", "--nearest", "125k"}, {"0,125000,100000,100000,-25000,-200000,2"}},
        // TO off the grid: the plan stops at the last channel below it.
        {{"--ref", "25k", "--first-channel", "10", "144M:144.12M:50k"},
         {"10,144000000,144000000,144000000,0,0,5760", "11,144050000,144050000,144050000,0,0,5762",
          "12,144100000,144100000,144100000,0,0,5764"}},
        // Channels are numbered on across the arguments.
        {{"--ref", "50k", "--first-channel", "3", "100k", "200k:300k:100k"},
         {"3,100000,100000,100000,0,0,2", "4,200000,200000,200000,0,0,4",
          "5,300000,300000,300000,0,0,6"}},
        // From N: the channel each gives, below zero too when the offset is larger.
        {{"--ref", "50k", "--offset", "10.7M", "--from-n", "2214-2215", "1"},
         {"0,100000000,110700000,100000000,0,0,2214", "1,100050000,110750000,100050000,0,0,2215",
          "2,-10650000,50000,-10650000,0,0,1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.args));
        const Finished run = csvOf(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(linesOf(run.out).at(0).rfind("channel,frequency_hz,vco_hz,achieved_hz,error_hz,"
                                               "error_ppm,n,mode,ka,kb,kc,preset,remainder,d1,",
                                               0),
                  0U);
        EXPECT_EQ(planColumns(run.out), c.rows);
    }
}

TEST(ChannelPlans, TextShowsTheFrequencyChainAndJsonTheSameFiguresAsCsv) {
    const Args one{"--ref", "12.5k",     "--prescaler",     "2", "--offset", "-10.7M", "--mode",
                   "5",     "--nearest", "--first-channel", "7", "145.01M"};
    const Finished block = jam(one);
    ASSERT_EQ(block.status, 0) << block.err;
    const auto hz = [](std::string_view text) {
        return readFrequency(text, FrequencyKind::Signed).value;
    };
    const Loop loop{hz("12.5k"), 2, hz("-10.7M"), 5};
    const ChannelPlan plan = planChannel(hz("145.01M"), loop);
    const Tuning& tuning = nearestTuning(plan);
    const CalcResult settings =
        ComputeJamSettings(std::to_string(tuning.n), kCodeOf(findMode(5)->k), 5);
    EXPECT_EQ(block.out, frequencyChainText(7, plan.channel, loop, tuning) + "\n" +
                             wiringText(static_cast<int>(tuning.n), settings.settings, 5));

    const Args plan3{"--ref", "6.25k", "--offset", "455k", "--nearest", "27.005M:27.3M:10k"};
    const std::vector<std::string> text = linesOf(jam(plan3).out);
    ASSERT_EQ(text.size(), 31U);
    EXPECT_EQ(text[0].rfind("Channel  Frequency Hz", 0), 0U) << text[0];
    const std::size_t levels = std::string("HLLL LLLL LLLL LLLL").size();
    const std::string header = " " + text[0] + " ";
    for (const std::string& line : std::vector(text.begin() + 1, text.end())) {
        EXPECT_EQ(line.size(), text[1].size()) << line;
        EXPECT_EQ(text[0].find("J1-J16"), line.size() - levels) << line;
        // Each value ends under the end of its title.
        for (const char* title :
             {"Channel", "Frequency Hz", "VCO Hz", "Achieved Hz", "Error Hz", "Error ppm", "N"}) {
            const std::size_t end =
                header.find(std::string(" ") + title + " ") + std::string(title).size();
            EXPECT_NE(line[end - 1], ' ') << title << " in " << line;
            EXPECT_EQ(line[end], ' ') << title << " in " << line;
        }
    }
    Args jsonArgs = plan3;
    jsonArgs.insert(jsonArgs.begin(), {"--format", "json"});
    const std::vector<std::string> json = linesOf(jam(jsonArgs).out);
    const std::vector<std::string> csv = linesOf(csvOf(plan3).out);
    ASSERT_EQ(json.size() + 1, csv.size());
    const std::vector<std::string> keys = fieldsOf(csv[0]);
    for (std::size_t i = 0; i < json.size(); ++i) {
        EXPECT_EQ(nlohmann::json::parse(json[i]).size(), 15U) << json[i];
        const std::vector<std::string> values = fieldsOf(csv[i + 1]);
        for (std::size_t f = 0; f < kPlanFields; ++f) {
            EXPECT_NE(json[i].find("\"" + keys[f] + "\":" + values[f] + ","), std::string::npos)
                << keys[f] << " in " << json[i];
        }
    }
}

// The loop worked out again here, in 128 bits, from the same whole microhertz the test writes
// as text, to be compared with what the program prints.
__extension__ using Wide = __int128;

std::string decimal(Wide value, int decimals) {
    std::string digits;
    const bool negative = value < 0;
    Wide all = negative ? -value : value;
    for (int place = 0; place <= decimals || all > 0; ++place) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(all % 10)));
        all /= 10;
        if (place + 1 == decimals) {
            digits.insert(digits.begin(), '.');
        }
    }
    if (decimals > 0) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') {
            digits.pop_back();
        }
    }
    return (negative ? "-" : "") + digits;
}

struct ModelLoop {
    Wide reference = 0;
    Wide prescaler = 1;
    Wide offset = 0;
    const ModeRow* mode = nullptr;
    bool nearest = false;
};

// The CSV's plan columns of a channel after its number, or nothing when the chip cannot give it;
// offset is the loop's, or the transmit offset for a transmit row.
std::optional<std::string> modelRow(Wide wanted, const ModelLoop& loop, Wide offset) {
    const Wide step = loop.prescaler * loop.reference;
    const Wide vco = wanted + offset;
    if (vco <= 0) {
        return std::nullopt;
    }
    Wide n = vco / step;
    const Wide below = vco - n * step;
    if (below != 0) {
        if (!loop.nearest) {
            return std::nullopt;
        }
        n += below * 2 > step ? 1 : 0;
    }
    if (n < 1 || n > loop.mode->largestN) {
        return std::nullopt;
    }
    const Wide achieved = n * step - offset;
    const Wide error = achieved - wanted;
    const Wide scaled = (error < 0 ? -error : error) * 1'000'000'000;
    Wide ppm = scaled / wanted + (scaled % wanted * 2 >= wanted ? 1 : 0);
    ppm = error < 0 ? -ppm : ppm;
    return decimal(wanted, 6) + "," + decimal(n * step, 6) + "," + decimal(achieved, 6) + "," +
           decimal(error, 6) + "," + decimal(ppm, 3) + "," + decimal(n, 0);
}

// A value in microhertz as text the way a user might write it: in Hz, k, K, M or G, with or
// without "Hz", and for a signed value sometimes with a +.
std::string frequencyText(Wide microhertz, std::mt19937_64& random, bool withSign = false) {
    static const std::vector<std::pair<const char*, int>> kUnits{
        {"", 6}, {"k", 9}, {"K", 9}, {"M", 12}, {"G", 15}};
    const auto& [multiplier, decimals] = kUnits[random() % kUnits.size()];
    std::string text = decimal(microhertz, decimals) + multiplier;
    // A whole number of hertz may go without its unit; a fraction needs one.
    const bool needsHz = multiplier[0] == '\0' && text.find('.') != std::string::npos;
    text += needsHz || random() % 2 == 0 ? "Hz" : "";
    return withSign && microhertz > 0 && random() % 8 == 0 ? "+" + text : text;
}

template <class Int> Int uniform(std::mt19937_64& random, Int low, Int high) {
    return std::uniform_int_distribution<Int>(low, high)(random);
}

// A row the model expects: where it comes from, and its CSV plan columns, or nothing when the
// chip cannot give it.
struct ModelRow {
    std::string place;   // "corvell-jam: " or, from a list, "FILE:LINE: "
    std::string refusal; // how its refusal starts after the place: "channel 3 ("
    std::optional<std::string> columns;
};

struct RandomPlan {
    Args args;
    std::vector<ModelRow> rows; // in order, a channel's transmit row after its receive row
    bool noTransmit = false;    // a shift takes a channel to no transmit frequency
    bool chart = false;         // names or transmit frequencies: name and direction columns
};

// The rows of channel frequencies from, from + spacing, ... as many as count, numbered on from
// channel, each with its transmit row when the plan has a shift (null for none).
void addModelRows(RandomPlan& plan, std::int64_t& channel, const std::string& place,
                  const std::string& name, Wide from, Wide spacing, int count,
                  const ModelLoop& loop, const Wide* shift, Wide transmitOffset) {
    for (int i = 0; i < count; ++i, ++channel) {
        const std::string number = std::to_string(channel);
        const Wide receive = from + i * spacing;
        const auto row = [&](const char* direction, const std::optional<std::string>& columns) {
            const std::string head =
                plan.chart ? number + "," + name + "," + direction + "," : number + ",";
            return columns ? std::optional(head + *columns) : std::nullopt;
        };
        plan.rows.push_back(
            {place, "channel " + number + " (", row("rx", modelRow(receive, loop, loop.offset))});
        if (shift == nullptr) {
            continue;
        }
        const Wide transmit = receive + *shift;
        plan.noTransmit = plan.noTransmit || transmit <= 0;
        plan.rows.push_back({place, "channel " + number + " (transmit ",
                             row("tx", modelRow(transmit, loop, transmitOffset))});
    }
}

RandomPlan randomPlan(std::mt19937_64& random) {
    ModelLoop loop;
    loop.reference = uniform<std::int64_t>(random, 1, 1'000'000);
    for (int tens = uniform(random, 0, 5); tens > 0; --tens) {
        loop.reference *= 10;
    }
    loop.prescaler = random() % 2 == 0 ? 1 : uniform(random, 2, 128);
    const std::int64_t offsets[] = {
        0, 10'700'000'000'000, -10'700'000'000'000, 455'000'000'000,
        uniform<std::int64_t>(random, -100'000'000'000'000, 100'000'000'000'000)};
    loop.offset = offsets[random() % 5];
    loop.mode = &kModeRows[random() % kModeRows.size()];
    loop.nearest = random() % 2 == 0;
    RandomPlan plan;
    const std::int64_t firstChannel = random() % 3 == 0 ? uniform(random, 0, 1000) : 0;
    // A repeater's shift, and the VCO on the transmit frequency or an offset from it.
    const bool shifted = random() % 3 == 0;
    const Wide shiftValue =
        random() % 2 == 0 ? -600'000'000'000
                          : uniform<std::int64_t>(random, -50'000'000'000'000, 50'000'000'000'000);
    const Wide* shift = shifted ? &shiftValue : nullptr;
    const Wide transmitOffset = shifted && random() % 2 == 0 ? offsets[random() % 5] : 0;
    // The same channels from a plain list, some with names, instead of the command line.
    const bool fromList = random() % 3 == 0;
    const bool named = fromList && random() % 2 == 0;
    plan.chart = shifted || named;
    plan.args = {"--format", "csv",
                 "--mode",   std::to_string(loop.mode->mode),
                 "--ref",    frequencyText(loop.reference, random)};
    plan.args.insert(plan.args.end(),
                     {"--prescaler", decimal(loop.prescaler, 0), "--offset",
                      loop.offset == 0 ? "0" : frequencyText(loop.offset, random, true)});
    if (loop.nearest) {
        plan.args.emplace_back("--nearest");
    }
    plan.args.insert(plan.args.end(), {"--first-channel", std::to_string(firstChannel)});
    if (shifted) {
        plan.args.insert(plan.args.end(), {"--shift", frequencyText(*shift, random, true)});
    }
    if (transmitOffset != 0 || (shifted && random() % 2 == 0)) {
        plan.args.insert(plan.args.end(),
                         {"--tx-offset",
                          transmitOffset == 0 ? "0" : frequencyText(transmitOffset, random, true)});
    }
    const Wide step = loop.prescaler * loop.reference;
    std::int64_t channel = firstChannel;
    std::string list;
    const std::string listPath = test::scratchPath("random_plan.txt");
    const int operands = uniform(random, 1, 3);
    for (int operand = 1; operand <= operands; ++operand) {
        // Around an N near the chip's range, on the grid or off it.
        const Wide vco =
            uniform(random, 0, 17000) * step +
            (random() % 2 == 0 ? 0 : uniform<std::int64_t>(random, 0, 1'000'000) % step);
        const Wide from = std::max<Wide>(vco - loop.offset, uniform(random, 1, 1'000'000));
        const Wide spacing =
            random() % 2 == 0
                ? step * uniform(random, 1, 3)
                : uniform<std::int64_t>(random, 1, 3'000'000'000'000) % (3 * step) + 1;
        const int count = uniform(random, 1, 20);
        const Wide to = from + (count - 1) * spacing + (random() % 2 == 0 ? 0 : spacing - 1);
        const std::string band = count == 1 && random() % 2 == 0
                                     ? frequencyText(from, random)
                                     : frequencyText(from, random) + ":" +
                                           frequencyText(to, random) + ":" +
                                           frequencyText(spacing, random);
        const std::string name = named ? "Ch " + std::to_string(operand) : "";
        if (fromList) {
            // Each band on its line, a comment line before it.
            list += "# band " + std::to_string(operand) + "\n" + band + " " + name + "\n";
        } else {
            plan.args.push_back(band);
        }
        const std::string place = fromList ? listPath + ":" + std::to_string(2 * operand) + ": "
                                           : std::string("corvell-jam: ");
        addModelRows(plan, channel, place, name, from, spacing, count, loop, shift, transmitOffset);
    }
    if (fromList) {
        std::ofstream(listPath) << list;
        plan.args.insert(plan.args.end(), {"--channels", listPath});
    }
    return plan;
}

TEST(ChannelPlans, RandomPlansMatchAnExactModelOfTheLoop) {
    std::mt19937_64 random(146'200'000);
    int refused = 0;
    int transmitting = 0;
    int listed = 0;
    for (int i = 0; i < 2000; ++i) {
        const RandomPlan plan = randomPlan(random);
        SCOPED_TRACE("corvell-jam" + shown(plan.args));
        const Finished run = jam(plan.args);
        const bool transmits =
            plan.rows.size() > 1 && plan.rows[1].refusal.find("transmit") != std::string::npos;
        transmitting += transmits ? 1 : 0;
        listed += plan.rows[0].place.starts_with("corvell-jam") ? 0 : 1;
        if (plan.noTransmit) {
            // Refused with the command line or the list's line, before any channel is planned.
            ASSERT_EQ(run.status, 2) << run.err;
            ASSERT_EQ(run.out, "");
            ASSERT_NE(run.err.find("not above zero"), std::string::npos) << run.err;
            continue;
        }
        const auto firstRefused = std::find_if(plan.rows.begin(), plan.rows.end(),
                                               [](const ModelRow& row) { return !row.columns; });
        if (firstRefused == plan.rows.end()) {
            ASSERT_EQ(run.status, 0) << run.err;
            std::vector<std::string> expected;
            for (const ModelRow& row : plan.rows) {
                expected.push_back(*row.columns);
            }
            ASSERT_EQ(planColumns(run.out, kPlanFields + (plan.chart ? kChartFields : 0)),
                      expected);
            continue;
        }
        ++refused;
        ASSERT_EQ(run.status, 1) << run.err;
        ASSERT_EQ(run.out, "");
        ASSERT_EQ(run.err.rfind(firstRefused->place + firstRefused->refusal, 0), 0U) << run.err;
    }
    // Transmit rows and lists must have come up too.
    EXPECT_GT(transmitting, 200);
    EXPECT_GT(listed, 200);
    // Both kinds of plan must have come up for the comparison to mean anything.
    EXPECT_GT(refused, 200);
    EXPECT_LT(refused, 1800);
}

} // namespace
} // namespace corvell
