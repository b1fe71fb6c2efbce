// What the command line asks for, checked as a whole before any row is written: a request the
// chip cannot take is refused before the first byte reaches standard output.
#pragma once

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
};

// Every N from first to last, both included.
struct Span {
    int first = 0;
    int last = 0;
};

// Channel frequencies from, from + step, ... as many as count.
struct Band {
    Frequency from;
    Frequency step;
    std::int64_t count = 1;
};

struct Request {
    Mode mode = 2;
    KLevels k;
    Format format = Format::Text;
    Image image;
    std::int64_t firstChannel = 0;
    std::optional<Loop> loop; // with --ref
    bool nearest = false;
    // The operands: N and ranges without --ref or with --from-n, else channel frequencies and
    // plans.
    std::vector<Span> spans;
    std::vector<Band> bands;
};

enum class Info { Help, Version };

// Why nothing is written: the exit status and one line for standard error.
struct Failure {
    int status = 0;
    std::string message;
};

using Parsed = std::variant<Request, Info, Failure>;

// A wrong command line: what is wrong, then where to look.
Failure usage(const std::string& what);

// The arguments after the program's name: the options, the operands, then every row checked.
Parsed parseCommandLine(std::span<const char* const> args);

// How many rows the request writes.
std::int64_t rowCount(const Request& request);

// Why the chip cannot take N (written as text), for a refusal's line.
std::string refusalReason(std::string_view text, CalcOutcome outcome, const Request& request);

} // namespace corvell::cli
