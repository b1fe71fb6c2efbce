// The console tool's options: the one table that the command line is read by and --help is
// written from, the command line sorted into option values and operands, and the options' values
// read into the request.
#pragma once

#include "request.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace corvell::cli {

enum class OptionKind {
    Value,   // --mode 10 or --mode=10
    Flag,    // --nearest, alone
    Help,    // --help, alone: the usage is printed whatever else the command line holds
    Version, // --version, the same for the version
};

// What an option only means something beside.
enum class OptionNeeds {
    Nothing,
    Ref,   // --ref, the loop
    Image, // an image format; listed under the EPROM image options
};

struct Option {
    std::string_view name;
    OptionKind kind;
    OptionNeeds needs;
    std::string_view value; // what --help calls the value; empty for an option given alone
    std::string_view help;  // what it does, a line of --help each, after the name
};

// In the order --help lists them.
inline constexpr std::array<Option, 20> kOptions{{
    {"--mode", OptionKind::Value, OptionNeeds::Nothing, "M",
     "the first section's mode: 2 (the default), 4, 5, 8 or 10"},
    {"--k", OptionKind::Value, OptionNeeds::Nothing, "LLL",
     "the mode set by the levels of Ka, Kb and Kc instead,\n"
     "such as 110 for mode 10 (Ka high, Kb high, Kc low)"},
    {"--format", OptionKind::Value, OptionNeeds::Nothing, "FORMAT",
     "text (the default), csv, json, hex, ihex, srec or bin"},
    {"--ref", OptionKind::Value, OptionNeeds::Nothing, "F",
     "the loop's reference (comparison) frequency"},
    {"--prescaler", OptionKind::Value, OptionNeeds::Ref, "P",
     "with --ref: the prescaler in front of the counter, 1 (the default)\n"
     "to 1000000"},
    {"--offset", OptionKind::Value, OptionNeeds::Ref, "F",
     "with --ref: VCO minus channel, signed (-10.7M for low-side\n"
     "injection), 0 by default"},
    {"--shift", OptionKind::Value, OptionNeeds::Ref, "F",
     "with --ref: every channel of the arguments or of a plain list\n"
     "transmits F away from its receive frequency, signed (-600k)"},
    {"--tx-offset", OptionKind::Value, OptionNeeds::Ref, "F",
     "with --ref: VCO minus transmit frequency, signed, 0 by default\n"
     "(the VCO on the transmit frequency)"},
    {"--channels", OptionKind::Value, OptionNeeds::Ref, "FILE",
     "with --ref: the channels of a channel list (a memory CSV or a\n"
     "plain list; - for standard input) instead of arguments"},
    {"--nearest", OptionKind::Flag, OptionNeeds::Ref, "",
     "with --ref: a channel between two N takes the nearer (of two\n"
     "equally near, the lower), with its error; without it, refused"},
    {"--from-n", OptionKind::Flag, OptionNeeds::Ref, "",
     "with --ref: the arguments are N and FROM-TO, each row with the\n"
     "channel frequency that N gives"},
    {"--first-channel", OptionKind::Value, OptionNeeds::Nothing, "C",
     "the first row's channel number, 0 (the default) up; the rows of\n"
     "all arguments are numbered on from it"},
    {"--help", OptionKind::Help, OptionNeeds::Nothing, "", "this text"},
    {"--version", OptionKind::Version, OptionNeeds::Nothing, "", "the version"},
    {"--byte", OptionKind::Value, OptionNeeds::Image, "low|high",
     "one byte per channel, J1-J8 (low) or J9-J16 (high), at the\n"
     "channel's address; without it, the 16-bit jam word at twice it"},
    {"--address", OptionKind::Value, OptionNeeds::Image, "binary|bcd",
     "the channel number as it is (the default), or its decimal digits\n"
     "as the address (channel 23 at 0x23) for a BCD channel switch"},
    {"--invert", OptionKind::Flag, OptionNeeds::Image, "",
     "every data bit complemented, for jam inputs behind inverters"},
    {"--fill", OptionKind::Value, OptionNeeds::Image, "BYTE",
     "the byte at every address without a channel: 0xFF (the default)"},
    {"--size", OptionKind::Value, OptionNeeds::Image, "BYTES",
     "the memory's size (2K, 8192, ...): the image covers 0 to BYTES-1,\n"
     "and a channel past it is refused; without it, up to the last channel"},
    {"--tx-line", OptionKind::Value, OptionNeeds::Image, "K",
     "each transmit word at its receive word's address with address line\n"
     "AK high (A0 the lowest bit of the byte address); a plan that\n"
     "transmits needs it"},
}};

// The command line sorted: each option's value (a later one replaces an earlier one), the options
// given alone, and the operands in order.
struct Words {
    std::map<std::string_view, std::string_view> values;
    std::set<std::string_view> flags;
    std::vector<std::string_view> operands;

    [[nodiscard]] std::optional<std::string_view> value(std::string_view option) const {
        const auto found = values.find(option);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    [[nodiscard]] bool has(std::string_view option) const {
        return values.contains(option) || flags.contains(option);
    }
};

// The arguments after the program's name, sorted; --help or --version as soon as it comes, or why
// an option cannot be read.
std::variant<Words, Info, Failure> sortArguments(std::span<const char* const> args);

// Every option's value into the request, in the order each needs the one before: the mode, the
// format, the image, the loop, the first channel.
std::optional<Failure> readOptions(const Words& words, Request& request);

// The options, then the operands (or the list --channels names, standardInput standing in for
// "-" when given) into the request, its rows not yet checked; the refusal of the first that
// cannot be read. What was read stays in the request even when it is refused: a list's channels
// and its bad lines, for a view that shows them.
std::optional<Failure> readRequest(const Words& words, Request& request,
                                   std::optional<ListText> standardInput);

} // namespace corvell::cli
