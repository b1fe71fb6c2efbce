// corvell-jam --choose-loop run for real: every row it writes, given back to a plan as --ref R
// --prescaler P --mode M (each mode the row names) with the same channels and offsets, plans
// every channel.
#include "tests/cli/cli_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace corvell::test {
namespace {

// The loop's row fields of the CSV, by the header's names.
struct Row {
    std::string reference;
    std::string prescaler;
    std::vector<std::string> modes;
    std::string offset;
};

std::vector<Row> rowsOf(const std::string& csv) {
    const std::vector<std::string> lines = linesOf(csv);
    std::vector<Row> rows;
    if (lines.empty()) {
        return rows;
    }
    const std::vector<std::string> header = fieldsOf(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        Row row;
        for (std::size_t f = 0; f < header.size() && f < fields.size(); ++f) {
            if (header[f] == "reference_hz") {
                row.reference = fields[f] + "Hz";
            } else if (header[f] == "prescaler") {
                row.prescaler = fields[f];
            } else if (header[f] == "offset_hz") {
                row.offset = fields[f] + "Hz";
            } else if (header[f] == "modes") {
                for (std::size_t at = 0; at < fields[f].size();) {
                    const std::size_t space = std::min(fields[f].find(' ', at), fields[f].size());
                    row.modes.push_back(fields[f].substr(at, space - at));
                    at = space + 1;
                }
            }
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ChooseLoop, EveryRowGivenBackPlansEveryChannel) {
    const std::vector<Args> lists{
        {"--offset", "-21.4M", "--offset", "21.4M", "--shift", "-600k", "145.6M:145.8M:12.5k"},
        {"--channels", CORVELL_CLI_TEST_DATA "/two_metre.csv", "--offset", "-10.7M"},
        // Marine VHF on 25 kHz with a 21.4 MHz IF, a counter that takes up to 60 MHz.
        {"--offset", "21.4M", "--max-input", "60M", "156.025M:157.425M:25k"},
        // CB channels with a 10.7 MHz IF and two crystals, the references they divide to.
        {"--crystal", "10.24M", "--crystal", "12.8M", "--ref-divider", "4096", "--offset", "10.7M",
         "27.005M", "27.015M", "27.125M"},
        // The air band's 8.33 kHz raster: the channels on it that are whole microhertz (every
        // third), with a 21.4 MHz IF below; its references are fractions such as 25000/3 Hz.
        {"--offset", "-21.4M", "118M", "118.025M", "121.5M", "124.975M", "136.975M"},
    };
    std::size_t fractions = 0; // rows whose reference is no whole number of microhertz
    for (const Args& list : lists) {
        Args choose{"--choose-loop", "--format", "csv", "--all"};
        choose.insert(choose.end(), list.begin(), list.end());
        const Finished chosen = jam(choose);
        ASSERT_EQ(chosen.status, 0) << shown(choose) << chosen.err;
        const std::vector<Row> rows = rowsOf(chosen.out);
        ASSERT_FALSE(rows.empty()) << shown(choose);
        // Every row of a short list, and a spread of a long one: each run is a process.
        const std::size_t stride = rows.size() / 40 + 1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool fraction = rows[i].reference.find('/') != std::string::npos;
            if (i % stride != 0 && !fraction) {
                continue;
            }
            fractions += fraction ? 1 : 0;
            for (const std::string& mode : rows[i].modes) {
                Args plan{"--ref",           rows[i].reference, "--prescaler",
                          rows[i].prescaler, "--mode",          mode};
                for (std::size_t a = 0; a < list.size(); ++a) {
                    if (list[a] == "--offset" || list[a] == "--max-input" ||
                        list[a] == "--crystal" || list[a] == "--ref-divider") {
                        ++a; // the chooser's candidates; the row names the offset it took
                    } else {
                        plan.push_back(list[a]);
                    }
                }
                const std::string offset = !rows[i].offset.empty() ? rows[i].offset : "";
                if (!offset.empty()) {
                    plan.insert(plan.end(), {"--offset", offset});
                } else {
                    for (std::size_t a = 0; a + 1 < list.size(); ++a) {
                        if (list[a] == "--offset") {
                            plan.insert(plan.end(), {"--offset", list[a + 1]});
                        }
                    }
                }
                const Finished planned = jam(plan);
                EXPECT_EQ(planned.status, 0) << shown(plan) << planned.err;
            }
        }
    }
    EXPECT_GT(fractions, 0U) << "no row with a fractional reference was given back";
}

TEST(ChooseLoop, WritesTheFirstTwentyRowsUnlessAll) {
    const Finished some = jam({"--choose-loop", "--format", "csv", "145.5M"});
    ASSERT_EQ(some.status, 0) << some.err;
    EXPECT_EQ(linesOf(some.out).size(), 21U);
    EXPECT_EQ(linesOf(some.out)[0], "reference_hz,prescaler,modes,n_min,n_max,top_input_hz");
    const Finished all = jam({"--choose-loop", "--format", "csv", "--all", "145.5M"});
    EXPECT_GT(linesOf(all.out).size(), 21U);
}

TEST(ChooseLoop, NoneWritesNothingAndSaysWhy) {
    const std::vector<Args> lists{
        {"--choose-loop", "489.1125M", "145.6M"},
        // FRS/GMRS with a 21.4 MHz IF: on their 12.5 kHz step the VCO needs N over 35000.
        {"--choose-loop", "--offset", "-21.4M", "462.5625M:462.7125M:25k",
         "467.5625M:467.7125M:25k"},
    };
    for (const Args& list : lists) {
        const Finished none = jam(list);
        EXPECT_EQ(none.status, 1) << shown(list);
        EXPECT_EQ(none.out, "") << shown(list);
        EXPECT_NE(none.err.find("no loop takes every channel"), std::string::npos) << none.err;
    }
}

} // namespace
} // namespace corvell::test
