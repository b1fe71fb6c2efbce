// corvell-jam with --ref, run for real: worked channels, the frequency chain and the same figures
// in every format, and thousands of random plans, refused ones included, against an exact model
// of the loop written here.
#include "cli_support.h"
#include "counter_modes.h"
#include "loop_plan.h"
#include "wiring_text.h"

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

// channel,frequency_hz,vco_hz,achieved_hz,error_hz,error_ppm,n of each CSV row.
constexpr std::size_t kPlanFields = 7;

std::vector<std::string> planColumns(const std::string& csv) {
    std::vector<std::string> rows;
    const std::vector<std::string> lines = linesOf(csv);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        std::string row;
        for (std::size_t f = 0; f < kPlanFields && f < fields.size(); ++f) {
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

// The CSV's plan columns of a channel, or nothing when the chip cannot give it.
std::optional<std::string> modelRow(std::int64_t channel, Wide wanted, const ModelLoop& loop) {
    const Wide step = loop.prescaler * loop.reference;
    const Wide vco = wanted + loop.offset;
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
    const Wide achieved = n * step - loop.offset;
    const Wide error = achieved - wanted;
    const Wide scaled = (error < 0 ? -error : error) * 1'000'000'000;
    Wide ppm = scaled / wanted + (scaled % wanted * 2 >= wanted ? 1 : 0);
    ppm = error < 0 ? -ppm : ppm;
    return std::to_string(channel) + "," + decimal(wanted, 6) + "," + decimal(n * step, 6) + "," +
           decimal(achieved, 6) + "," + decimal(error, 6) + "," + decimal(ppm, 3) + "," +
           decimal(n, 0);
}

// A value in microhertz as text the way a user might write it: in Hz, k, K, M or G, with or
// without "Hz", and for a signed value sometimes with a +.
std::string frequencyText(Wide microhertz, std::mt19937_64& random, bool withSign = false) {
    static const std::vector<std::pair<const char*, int>> kUnits{
        {"", 6}, {"k", 9}, {"K", 9}, {"M", 12}, {"G", 15}};
    const auto& [multiplier, decimals] = kUnits[random() % kUnits.size()];
    std::string text = decimal(microhertz, decimals) + multiplier;
    text += random() % 2 == 0 ? "Hz" : "";
    return withSign && microhertz > 0 && random() % 8 == 0 ? "+" + text : text;
}

template <class Int> Int uniform(std::mt19937_64& random, Int low, Int high) {
    return std::uniform_int_distribution<Int>(low, high)(random);
}

struct RandomPlan {
    Args args;
    std::int64_t firstChannel = 0;
    std::vector<std::optional<std::string>> rows; // what the model gives each channel, in order
};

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
    plan.firstChannel = random() % 3 == 0 ? uniform(random, 0, 1000) : 0;
    plan.args = {"--format", "csv",
                 "--mode",   std::to_string(loop.mode->mode),
                 "--ref",    frequencyText(loop.reference, random)};
    plan.args.insert(plan.args.end(),
                     {"--prescaler", decimal(loop.prescaler, 0), "--offset",
                      loop.offset == 0 ? "0" : frequencyText(loop.offset, random, true)});
    if (loop.nearest) {
        plan.args.emplace_back("--nearest");
    }
    plan.args.insert(plan.args.end(), {"--first-channel", std::to_string(plan.firstChannel)});
    const Wide step = loop.prescaler * loop.reference;
    std::int64_t channel = plan.firstChannel;
    for (int operand = uniform(random, 1, 3); operand > 0; --operand) {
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
        plan.args.push_back(count == 1 && random() % 2 == 0
                                ? frequencyText(from, random)
                                : frequencyText(from, random) + ":" + frequencyText(to, random) +
                                      ":" + frequencyText(spacing, random));
        for (int i = 0; i < count; ++i) {
            plan.rows.push_back(modelRow(channel++, from + i * spacing, loop));
        }
    }
    return plan;
}

TEST(ChannelPlans, RandomPlansMatchAnExactModelOfTheLoop) {
    std::mt19937_64 random(146'200'000);
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
        const RandomPlan plan = randomPlan(random);
        SCOPED_TRACE("corvell-jam" + shown(plan.args));
        const Finished run = jam(plan.args);
        const auto firstRefused =
            std::find(plan.rows.begin(), plan.rows.end(), std::optional<std::string>());
        if (firstRefused == plan.rows.end()) {
            ASSERT_EQ(run.status, 0) << run.err;
            std::vector<std::string> expected;
            for (const std::optional<std::string>& row : plan.rows) {
                expected.push_back(*row);
            }
            ASSERT_EQ(planColumns(run.out), expected);
            continue;
        }
        ++refused;
        ASSERT_EQ(run.status, 1) << run.err;
        ASSERT_EQ(run.out, "");
        const std::string channel =
            std::to_string(plan.firstChannel + (firstRefused - plan.rows.begin()));
        ASSERT_EQ(run.err.rfind("corvell-jam: channel " + channel + " (", 0), 0U) << run.err;
    }
    // Both kinds of plan must have come up for the comparison to mean anything.
    EXPECT_GT(refused, 200);
    EXPECT_LT(refused, 1800);
}

} // namespace
} // namespace corvell
