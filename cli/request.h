// What the command line asks for, checked as a whole before any row is written: a request the
// chip cannot take is refused before the first byte reaches standard output.
#pragma once

#include "channel_list.h"
#include "counter_modes.h"
#include "jam_settings.h"
#include "loop_plan.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvell::cli {

// Exit statuses, as the manual page lists them.
inline constexpr int kExitRefused = 1; // an N or a Ka Kb Kc combination the chip cannot take
inline constexpr int kExitUsage = 2;   // the command line itself is wrong
inline constexpr int kExitWriteError = 3;

enum class Format { Text, Csv, Json, Hex, Ihex, Srec, Bin };

constexpr bool isImage(Format format) {
    return format == Format::Ihex || format == Format::Srec || format == Format::Bin;
}

// Which part of each jam word an EPROM image holds: the whole 16-bit word, or one byte of it for
// memories eight bits wide.
enum class ByteLane { Word, Low, High };

// How a channel number becomes an address: as it is, or its decimal digits read as hexadecimal
// ones (channel 23 at 0x23), as a BCD channel switch wires the address lines.
enum class Addressing { Binary, Bcd };

struct Image {
    ByteLane lane = ByteLane::Word;
    Addressing addressing = Addressing::Binary;
    bool invert = false;
    std::uint8_t fill = 0xff; // an erased EPROM's bytes
    // The bytes the image covers from address 0: the memory's size when given, else up to the last
    // channel's data. Worked out when the request is checked.
    std::uint64_t size = 0;
    bool sizeGiven = false;
    // With --tx-line K: the transmit words stand at their receive words' addresses with address
    // line A<K> high, so the transmit bank starts at 2^K.
    std::optional<unsigned> txLine;
};

// Every N from first to last, both included.
struct Span {
    int first = 0;
    int last = 0;
};

struct Request {
    Mode mode = 2;
    KLevels k;
    Format format = Format::Text;
    Image image;
    std::int64_t firstChannel = 0;
    std::optional<Loop> loop; // with --ref
    bool nearest = false;
    std::optional<Frequency> shift; // with --shift: every channel transmits this far away
    Frequency transmitOffset;       // VCO minus the transmit frequency
    // N and ranges without --ref or with --from-n.
    std::vector<Span> spans;
    // Else the channels: the operands' frequencies and plans, or the list --channels reads. In
    // an image they stand in the order of their numbers, elsewhere in the order given.
    ChannelList channels;
    // The channels have names or transmit frequencies: CSV and JSON name each row's channel and
    // direction, and the text is the channel chart.
    bool chart = false;
};

enum class Info { Help, Version };

// Why nothing is written: the exit status and one line for standard error.
struct Failure {
    int status = 0;
    std::string message;
    // The message's lines each start with where the fault is, "FILE:LINE: ", as an editor reads
    // them to jump there: no program name goes before them.
    bool located = false;
};

using Parsed = std::variant<Request, Info, Failure>;

// The text `--channels -` reads in place of standard input, and the name its bad lines are
// reported under: how a window hands over the list it holds.
struct ListText {
    std::string_view source;
    std::string_view text;
};

// Where a wrong command line's message sends the user, after what is wrong.
inline constexpr std::string_view kUsageHint = "; try 'corvell-jam --help'";

// A wrong command line: what is wrong, then where to look.
Failure usage(const std::string& what);

// The arguments after the program's name: the options, the operands, then every row checked.
// With standardInput, `--channels -` reads its text instead of the program's standard input.
Parsed parseCommandLine(std::span<const char* const> args,
                        std::optional<ListText> standardInput = std::nullopt);

// Every row worked out once before anything is written: frequencies that no N the chip takes
// gives, and channels past the image's end, are refused here. A request whose options and
// operands read is written only after this passes.
std::optional<Failure> checkRows(Request& request);

// How many rows the request writes.
std::int64_t rowCount(const Request& request);

// Why the chip cannot take N (written as text), for a refusal's line.
std::string refusalReason(std::string_view text, CalcOutcome outcome, const Request& request);

} // namespace corvell::cli
