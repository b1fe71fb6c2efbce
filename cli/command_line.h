// What the command line asks for, read into the plan's typed request and checked as a whole
// before any row is written: a plan the chip cannot take is refused before the first byte is
// written, with every channel it cannot take named.
#pragma once

#include "check.h"
#include "command_line.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace corvell::cli {

using plan::Format;
using plan::Request;

// Exit statuses, as the manual page lists them.
inline constexpr int kExitRefused = 1; // an N, a channel or a Ka Kb Kc combination refused
inline constexpr int kExitUsage = 2;   // the command line itself is wrong, or a bad list
inline constexpr int kExitWriteError = 3;
inline constexpr int kExitSkipped = 4; // --skip-unfit left channels out; the rest was written

enum class Info { Help, Version };

// Why nothing is written: the exit status and the lines for standard error.
struct Failure {
    int status = 0;
    std::string message;
    // The message's lines each start with where the fault is, "FILE:LINE: ", as an editor reads
    // them to jump there, or with the program's name: none goes before them.
    bool located = false;
};

// A request the chip takes, checked, and where its output goes.
struct Command {
    Request request;
    plan::PlanCheck check;
    std::optional<std::string> output; // --output: the file, replaced once written whole
};

using Parsed = std::variant<Command, Info, Failure>;

// The text `--channels -` reads in place of standard input, and the name its bad lines are
// reported under.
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

// The checked plan's refused channels, as the console tool reports them: the first twenty named
// where they are ("FILE:LINE: channel 7 (145 MHz) refused: ..."), the rest counted, each line
// ended; empty when none was refused.
std::string refusalReport(const plan::PlanCheck& check, const Request& request);

// The last line of a plan whose unfit channels were left out: "58 of 60 channels written; 2
// skipped", ended.
std::string skippedLine(const plan::PlanCheck& check);

} // namespace corvell::cli
