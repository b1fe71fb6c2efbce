// The console tool's command line read in this process, as the program reads it: what it refuses
// and why, in one line, with the exit status the manual gives, and the options of the one table
// the reader and --help share. The real program's own way of ending is tested in cli_test.cpp.
#include "cli/command_line.h"
#include "cli/help.h"
#include "core/loop_plan.h"
#include "plan/settings.h"
#include "tests/cli/cli_support.h"
#include "tests/cli/in_process.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace corvell::cli {
namespace {

using test::Args;
using test::shown;

// What a command line is refused with; an empty message and status 0 when it is not refused.
Failure failureOf(const Args& args) {
    // The failure is copied out, because the pointer get_if gives leads into parsed, which ends
    // with this call. Info and Command alike come back as the empty Failure, so a test that
    // expects a refusal fails on its status.
    const Parsed parsed = parse(args);
    const auto* failure = std::get_if<Failure>(&parsed);
    return failure != nullptr ? *failure : Failure{};
}

// Ends the message of a usage error, exit status 2, and is absent from a refusal with status 1;
// the first table checks both directions.
constexpr std::string_view kHint = "; try 'corvell-jam --help'";

// Parsing alone gives all these refusals, the ones about N and channels included. A frequency is
// divided by the reference times the prescaler: 14096.1 kHz over 1 kHz x 10 is 1409.61, so the
// message offers N 1409, which is 6.1 kHz too low, and N 1410, 3.9 kHz too high.
TEST(CommandLine, RefusalsAndUsageErrorsSayWhyOnOneLine) {
    // The rows show that a range is cut at its first dash. So "1-2-3" leaves "2-3" as the upper N,
    // "5-" leaves an empty one, and "-5" after "--" an empty lower one, each refused with the
    // offending part in quotes.
    const struct {
        // Given without the program's name. An empty string stands for a real empty argument,
        // which is refused as such, whereas an empty list is told to give at least one N.
        Args args;
        // Text that is no number is a refused N with status 1, while text that is no frequency is
        // a usage error with status 2: "abc" alone gives 1, "1e6" after --ref 50k gives 2.
        int status;
        // A piece of the message, not the whole, so a row can leave out wording it does not test.
        // In the row with --size 4, three channels of two bytes take addresses 0 to 5: channel 2
        // starts at 4, past the last address 3, and 6 bytes are enough.
        const char* says;
    } cases[] = {
        // What the chip cannot take, anywhere in the request.
        {{"16000"}, 1, "N \"16000\" refused: mode 2 takes N up to 15999"},
        {{"1-100", "99999"}, 1, "N \"99999\" refused: mode 2 takes N up to 15999"},
        {{"1-16000"}, 1, "N \"16000\" refused"},
        {{"--mode", "5", "10000"}, 1, "N \"10000\" refused: mode 5 takes N up to 9999"},
        {{"--mode", "5", "16000"}, 1, "N \"16000\" refused: mode 5 takes N up to 9999"},
        {{"--mode", "10", "9000-10000"}, 1, "N \"10000\" refused: mode 10 takes N up to 9999"},
        {{"--k", "110", "10000"}, 1, "mode 10 takes N up to 9999"},
        {{"0"}, 1, "N \"0\" refused: 0 divides by nothing"},
        {{"000-5"}, 1, "N \"000\" refused"},
        {{""}, 1, "N \"\" refused: empty"},
        {{"5-"}, 1, "N \"\" refused: empty"},
        {{"abc"}, 1, "N \"abc\" refused: not a whole number"},
        {{"1.5"}, 1, "N \"1.5\" refused: not a whole number"},
        {{"1-2-3"}, 1, "N \"2-3\" refused"},
        {{"12\n"}, 1, "N \"12?\" refused"},
        {{"--", "-5"}, 1, "N \"\" refused"},
        // Ka Kb Kc that select no mode, refused as the window refuses them.
        {{"--k", "000", "5"}, 1, "N \"5\" refused: Ka 0, Kb 0, Kc 0 select no mode"},
        {{"--k", "100", "5"}, 1, "Ka 1, Kb 0, Kc 0 select no mode"},
        {{"--k", "010", "1-9"}, 1, "N \"1\" refused: Ka 0, Kb 1, Kc 0 select no mode"},
        // Channels the chip cannot give, named with their frequency and N.
        {{"--ref", "1k", "--prescaler", "10", "14096.1k"},
         1,
         "channel 0 (14.0961 MHz) refused: no whole N gives it: N 1409 gives 14.09 MHz (error "
         "-6.1 kHz, -432.744 ppm), N 1410 gives 14.1 MHz (error 3.9 kHz, 276.672 ppm); --nearest "
         "takes the nearer"},
        {{"--mode", "5", "--ref", "10k", "99.9M:100M:100k"},
         1,
         "channel 1 (100 MHz) refused: N 10000: mode 5 takes N up to 9999"},
        {{"--ref", "1k", "15.95M:16M:50k"},
         1,
         "channel 1 (16 MHz) refused: N 16000: mode 2 takes N up to 15999"},
        {{"--ref", "50k", "--nearest", "10k"},
         1,
         "channel 0 (10 kHz) refused: N 0: 0 divides by nothing; the smallest N is 1"},
        {{"--ref", "50k", "--offset", "-10.7M", "5M"},
         1,
         "channel 0 (5 MHz) refused: the VCO would run at -5.7 MHz, not above zero"},
        {{"--k", "000", "--ref", "50k", "100k"}, 1, "Ka 0, Kb 0, Kc 0 select no mode"},
        {{"--ref", "9223372036854.775807Hz", "--prescaler", "2", "1M"}, 1, "its figures pass"},
        {{"--ref", "50k", "--format", "ihex", "--size", "4", "100k:200k:50k"},
         1,
         "channel 2 (200 kHz) refused: its address 0x0004 is past the memory's last one, 0x0003; "
         "--size 6 holds the plan"},
        {{"--format", "srec", "--address", "bcd", "--first-channel", "100000000", "1"},
         1,
         "channel 100000000 refused: its address is past the 4 GiB an image holds"},
        // The command line itself.
        {{}, 2, "give at least one N"},
        {{"5-3"}, 2, "the range \"5-3\" runs backwards; write it as 3-5"},
        {{"--frobnicate", "1"}, 2, "unknown option \"--frobnicate\""},
        {{"-5"}, 2, "unknown option \"-5\""},
        {{"--help=yes"}, 2, "unknown option \"--help\""},
        {{"--mode", "3", "1"}, 2, "--mode takes 2, 4, 5, 8 or 10"},
        {{"--mode", "2", "--k", "111", "1"}, 2, "--mode or --k, not both"},
        {{"--k", "11", "1"}, 2, "--k takes"},
        {{"--k", "112", "1"}, 2, "--k takes"},
        {{"--format", "xml", "1"},
         2,
         "--format takes text, csv, json, hex, ihex, srec, bin or svg"},
        {{"--byte", "low", "1"}, 2, "--byte goes with --format ihex"},
        {{"--format", "ihex", "--byte", "middle", "1"}, 2, "--byte takes low or high"},
        {{"1", "--mode"}, 2, "option --mode needs a value"},
        // Text that is no frequency, quoted with the core's own message.
        {{"--ref", "145m", "1M"}, 2, "--ref: \"145m\" is no frequency: m is milli"},
        {{"--ref", "0", "1M"}, 2, "--ref: \"0\" is no frequency here: it must be above zero"},
        {{"--ref", "-5k", "1M"}, 2, "--ref: \"-5k\" is no frequency here: this one takes no sign"},
        {{"--ref", "50k", "145.M"}, 2, "\"145.M\" is no frequency: write a digit after the point"},
        {{"--ref", "50k", ".5M"}, 2, "\".5M\" is no frequency: write a digit before the point"},
        {{"--ref", "50k", "1e6"}, 2, "\"1e6\" is no frequency: write a decimal number"},
        {{"--ref", "50k", "145,5 mhz"}, 2, "\"145,5 mhz\" (read as \"145.5mhz\") is no frequency"},
        {{"--ref", "50k", ""}, 2, "\"\" is no frequency: it is empty"},
        {{"--ref", "50k", "1.0000001Hz"}, 2, "finer than a microhertz"},
        // A fraction without a unit is a forgotten M or k far more often than hertz.
        {{"--ref", "12.5k", "--offset", "10.7", "100M"},
         2,
         "--offset: \"10.7\" has a fraction but no unit: write 10.7M, 10.7k or 10.7Hz"},
        {{"--ref", "12.5", "100M"}, 2, "--ref: \"12.5\" has a fraction but no unit"},
        {{"--ref", "12.5k", "145.5"}, 2, "\"145.5\" has a fraction but no unit"},
        {{"--ref", "50k", "99999999G"}, 2, "the largest is 9223372036854.775807 Hz"},
        {{"--ref", "50k", "144M:146M:0"}, 2, "\"0\" is no frequency here: it must be above zero"},
        {{"--ref", "50k", "--offset", "10.7m", "1M"}, 2, "--offset: \"10.7m\" is no frequency"},
        // The plan and the options around it.
        {{"--ref", "50k", "144M:146M"}, 2, "a channel plan is FROM:TO:STEP"},
        {{"--ref", "50k", "1M:2M:3k:4"}, 2, "a channel plan is FROM:TO:STEP"},
        {{"--ref", "50k", "146M:144M:25k"},
         2,
         "the plan \"146M:144M:25k\" runs backwards; write it as 144M:146M:25k"},
        {{"--ref", "50k"}, 2, "give at least one channel frequency or plan FROM:TO:STEP"},
        {{"--ref", "50k", "--from-n"}, 2, "give at least one N or range FROM-TO"},
        // The prescaler in the words of the N from frequency dialog, up to the same largest.
        {{"--ref", "50k", "--prescaler", "0", "1M"},
         2,
         "--prescaler: \"0\" is no prescaler: write a whole number from 1 to 1000000"},
        {{"--ref", "50k", "--prescaler", "1.5", "1M"}, 2, "--prescaler: \"1.5\" is no prescaler"},
        {{"--ref", "50k", "--prescaler", "10000000", "1M"},
         2,
         "--prescaler: \"10000000\" is no prescaler: write a whole number from 1 to 1000000"},
        {{"--prescaler", "2", "1"}, 2, "--prescaler goes with --ref"},
        {{"--offset", "1M", "1"}, 2, "--offset goes with --ref"},
        {{"--nearest", "1"}, 2, "--nearest goes with --ref"},
        {{"--from-n", "1"}, 2, "--from-n goes with --ref"},
        {{"--ref", "50k", "--from-n", "--nearest", "1"}, 2, "--nearest goes with channel freq"},
        {{"--shift", "-600k", "1"}, 2, "--shift goes with --ref"},
        {{"--tx-offset", "0", "1"}, 2, "--tx-offset goes with --ref"},
        {{"--channels", "list.csv"}, 2, "--channels goes with --ref"},
        {{"--ref", "50k", "--from-n", "--shift", "1k", "1"}, 2, "--shift goes with channel freq"},
        {{"--ref", "50k", "--shift", "600", "--from-n", "1"}, 2, "--shift goes with channel"},
        {{"--ref", "50k", "--shift", "0.6", "145M"},
         2,
         "--shift: \"0.6\" has a fraction but no unit"},
        {{"--ref", "50k", "--tx-offset", "x", "145M"}, 2, "--tx-offset: \"x\" is no frequency"},
        {{"--ref", "50k", "--shift", "-1M", "500k"},
         2,
         "\"500k\": the transmit frequency would be -500 kHz, not above zero"},
        {{"--tx-line", "4", "1"}, 2, "--tx-line goes with --format ihex, srec or bin"},
        {{"--format", "bin", "--tx-line", "A4", "1"}, 2, "--tx-line takes an address line from 0"},
        {{"--ref", "50k", "--nearest=yes", "1M"}, 2, "option --nearest takes no value"},
        {{"--first-channel", "3", "1"}, 2, "--first-channel goes with --ref or --format ihex"},
        {{"--ref", "50k", "--first-channel", "-1", "1M"}, 2, "--first-channel takes a whole"},
        {{"--ref", "50k", "--first-channel", "9223372036854775807", "1M:2M:50k"},
         2,
         "the channels would be numbered past 9223372036854775807"},
        {{"--invert", "1"}, 2, "--invert goes with --format ihex, srec or bin"},
        {{"--format", "csv", "--size", "2K", "1"},
         2,
         "--size goes with --format ihex, srec or bin"},
        {{"--format", "srec", "--address", "gray", "1"}, 2, "--address takes binary or bcd"},
        {{"--format", "bin", "--fill", "0x100", "1"}, 2, "--fill takes a byte"},
        {{"--format", "bin", "--fill", "-1", "1"}, 2, "--fill takes a byte"},
        {{"--format", "bin", "--size", "0", "1"}, 2, "--size takes the memory's bytes"},
        {{"--format", "bin", "--size", "4097M", "1"}, 2, "--size takes the memory's bytes"},
        {{"--format", "bin", "--size", "2KB", "1"}, 2, "--size takes the memory's bytes"},
    };
    for (const auto& c : cases) {
        const Failure failure = failureOf(c.args);
        EXPECT_EQ(failure.status, c.status) << shown(c.args) << ": " << failure.message;
        EXPECT_NE(failure.message.find(c.says), std::string::npos)
            << shown(c.args) << ": " << failure.message;
        // An argument's own newline must not split the message: the row with 12 and a newline
        // expects it quoted as 12 and a question mark.
        EXPECT_EQ(failure.message.find('\n'), std::string::npos) << shown(c.args);
        // Only a wrong command line points to the help.
        EXPECT_EQ(failure.message.ends_with(kHint), c.status == kExitUsage)
            << shown(c.args) << ": " << failure.message;
    }
}

// The largest value is paired with a reference of 1 Hz to keep N small: the step is 1 Hz x
// 1,000,000 = 1 MHz, so 2 MHz needs N 2, which the chip takes.
TEST(CommandLine, TheLargestPrescalerIsTaken) {
    const Args args{"--ref", "1", "--prescaler", "1000000", "2M"};
    const Parsed parsed = parse(args);
    ASSERT_TRUE(std::holds_alternative<Command>(parsed)) << failureOf(args).message;
    // Ties the literal in the arguments to the constant: if the limit moves, this line fails until
    // both agree.
    EXPECT_EQ(std::get<Command>(parsed).request.loop->prescaler, kLargestPrescaler);
}

// --help and --version are answered as soon as they come, whatever follows them.
TEST(CommandLine, HelpAndVersionAreAnsweredAsTheyCome) {
    // The order of the arguments decides the answer. 16000 would be refused as an N, yet the
    // --help after it wins, so an N is judged only once the options have been read; an unknown
    // option is refused at once, before a later --help is seen. After "--" the text --help is no
    // longer an option but an N, hence the refused status.
    const struct {
        Args args;
        std::variant<Info, int> gives; // the answer, or the status of the refusal before it
    } cases[] = {
        {{"--help"}, Info::Help},
        {{"--version"}, Info::Version},
        {{"16000", "--help"}, Info::Help},
        {{"--version", "--bogus", "--help"}, Info::Version},
        {{"--bogus", "--help"}, kExitUsage},
        {{"--", "--help"}, kExitRefused},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.args);
        if (const auto* info = std::get_if<Info>(&c.gives)) {
            ASSERT_TRUE(std::holds_alternative<Info>(parsed)) << shown(c.args);
            EXPECT_EQ(std::get<Info>(parsed), *info) << shown(c.args);
        } else {
            EXPECT_EQ(failureOf(c.args).status, std::get<int>(c.gives)) << shown(c.args);
        }
    }
}

// The reader knows the options by the table: each option that takes a value needs one, in either
// spelling, and each option given alone takes none.
TEST(CommandLine, EveryOptionIsReadAsTheTableSays) {
    // A row added to plan::kSettings is tested here without a change to this loop, by the kind it
    // names. A new kind needs a case of its own in the switch, or its rows pass untested.
    for (const plan::SettingRow& option : plan::kSettings) {
        const std::string name(option.option);
        switch (option.kind) {
        case plan::SettingKind::Value:
            // The option stands last, so no argument is left for its value, and the 1 before it
            // must not be taken as one. The whole message is compared, hint included.
            EXPECT_EQ(failureOf({"1", name}).message,
                      "option " + name + " needs a value" + std::string(kHint));
            // The value x need not suit the option, so another complaint is accepted; only the
            // name must be known. If x is taken, the message is empty and the check holds too.
            EXPECT_EQ(failureOf({name + "=x", "1"}).message.find("unknown option"),
                      std::string::npos)
                << name;
            break;
        case plan::SettingKind::Flag:
            // The flag must be recognised and refused for its value, rather than reported as
            // unknown, as --help=yes is in the first table.
            EXPECT_EQ(failureOf({name + "=x", "1"}).message,
                      "option " + name + " takes no value" + std::string(kHint));
            break;
        case plan::SettingKind::Help:
        case plan::SettingKind::Version:
            // Given alone, with no N: the answer must come before the check that asks for at least
            // one.
            EXPECT_TRUE(std::holds_alternative<Info>(parse({name}))) << name;
            break;
        }
    }
}

// --help lists every option of the table with its value, in the table's order, the image options
// under their own heading; the manual page and the completion are checked against this list.
TEST(Help, ListsEveryOptionOfTheTable) {
    const std::string help = helpText();
    const std::size_t images =
        help.find("\nEPROM image options (ihex, srec, bin, and --from-image):\n");
    // npos is the largest std::size_t, so without this stop no position would count as past the
    // heading, and the loop would blame the image options instead.
    ASSERT_NE(images, std::string::npos);
    std::size_t last = 0;
    for (const plan::SettingRow& option : plan::kSettings) {
        // The newline and two spaces tie the match to the start of a line in the list, so that a
        // mention of the option within another's description is not taken for it.
        std::string head = "\n  " + std::string(option.option);
        // An option without a value gets a space after it, which keeps its name from matching the
        // start of a longer one.
        head += option.value.empty() ? " " : " " + std::string(option.value);
        const std::size_t at = help.find(head);
        ASSERT_NE(at, std::string::npos) << head;
        // Strictly greater: each option must begin after the one before it, which gives the
        // table's order and also fails when two rows lead to the same place.
        EXPECT_GT(at, last) << head;
        // Checked both ways: an image option above the heading fails, and so does any other option
        // below it. Together with the order, this requires the image options to be the last rows
        // of the table.
        EXPECT_EQ(at > images, option.needs == plan::SettingNeeds::Image) << head;
        last = at;
    }
    // The limit the core reads the prescaler with.
    EXPECT_NE(help.find(" to " + std::to_string(kLargestPrescaler) + "\n"), std::string::npos)
        << help;
}

} // namespace
} // namespace corvell::cli

namespace corvell::cli {
namespace {

// What --choose-loop refuses, and how: the command line (exit 2) or a list no loop takes (1).
TEST(CommandLine, TheLoopChooserRefusesAsAPlanDoes) {
    // 489.1125 MHz is 39129 steps of 12.5 kHz and 145.6 MHz is 11648; with no larger common step,
    // the first N stays far past 15999. With a prescaler of 2, 145 MHz reaches the counter as 72.5
    // MHz, above the 50 MHz that row allows.
    const struct {
        test::Args args;
        int status;
        const char* says;
    } cases[] = {
        {{"--choose-loop", "--ref", "12.5k", "145M"},
         2,
         "--ref goes with a plan, not with --choose-loop, which finds the loop"},
        {{"--choose-loop", "--nearest", "145M"}, 2, "--nearest goes with a plan"},
        {{"--max-input", "50M", "145M"}, 2, "--max-input goes with --choose-loop"},
        {{"--all", "--ref", "1k", "145M"}, 2, "--all goes with --choose-loop"},
        {{"--choose-loop", "--format", "ihex", "145M"}, 2, "--choose-loop writes --format"},
        {{"--choose-loop", "--crystal", "10m", "145M"}, 2, "--crystal: \"10m\" is no frequency"},
        {{"--choose-loop", "--prescaler", "0", "145M"}, 2, "--prescaler: \"0\" is no prescaler"},
        {{"--choose-loop", "--ref-divider", "0", "145M"}, 2, "--ref-divider takes a whole number"},
        {{"--choose-loop"}, 2, "give at least one channel frequency"},
        {{"--choose-loop", "145.6M:145.5M:12.5k"}, 2, "145.6M:145.5M:12.5k"},
        {{"--choose-loop", "489.1125M", "145.6M"},
         1,
         "no loop takes every channel: the oscillator frequencies share no step above 12.5 kHz, "
         "so N is at least 39129 (channel 0, VCO 489.1125 MHz); no mode takes N over 15999"},
        {{"--choose-loop", "--prescaler", "2", "--max-input", "50M", "145M"},
         1,
         "with the prescalers 2 the counter's input stays above its top frequency 50 MHz"},
        {{"--choose-loop", "--crystal", "10.000001M", "145.6M", "145.6125M"},
         1,
         "no crystal of 10.000001 MHz divided by an R from 1 to 16383 gives one"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.args);
        // Asked of parsed directly, where failureOf would turn an accepted command line into an
        // empty Failure; the ASSERT that follows ends the test at the first one accepted.
        const auto* failure = std::get_if<Failure>(&parsed);
        ASSERT_NE(failure, nullptr) << test::shown(c.args);
        EXPECT_EQ(failure->status, c.status) << test::shown(c.args);
        EXPECT_NE(failure->message.find(c.says), std::string::npos)
            << test::shown(c.args) << ": " << failure->message;
    }
}

} // namespace
} // namespace corvell::cli
