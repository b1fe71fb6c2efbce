// What the command line asks for, checked as a whole before any row is written: a request the
// chip cannot take is refused before the first byte reaches standard output.
#pragma once

#include "counter_modes.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace corvell::cli {

// Exit statuses, as the manual page lists them.
inline constexpr int kExitRefused = 1; // an N or a Ka Kb Kc combination the chip cannot take
inline constexpr int kExitUsage = 2;   // the command line itself is wrong
inline constexpr int kExitWriteError = 3;

enum class Format { Text, Csv, Json, Hex, Ihex };

// Which part of each jam word an EPROM image holds: the whole 16-bit word, or one byte of it for
// memories eight bits wide.
enum class ByteLane { Word, Low, High };

// Every N from first to last, both included.
struct Span {
    int first = 0;
    int last = 0;
};

struct Request {
    Mode mode = 2;
    KLevels k;
    Format format = Format::Text;
    ByteLane lane = ByteLane::Word;
    std::vector<Span> spans;
};

enum class Info { Help, Version };

// Why nothing is written: the exit status and one line for standard error.
struct Failure {
    int status = 0;
    std::string message;
};

using Parsed = std::variant<Request, Info, Failure>;

// The arguments after the program's name.
Parsed parseCommandLine(std::span<const char* const> args);

// How many N the request covers.
long rowCount(const Request& request);

} // namespace corvell::cli
