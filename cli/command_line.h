// What the command line asks for, read into the plan's typed request and checked as a whole
// before any row is written: a plan the chip cannot take is refused before the first byte is
// written, with every channel it cannot take named.
#pragma once

#include "plan/plan.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvell::cli {

using plan::Format;
using plan::Request;

// Exit statuses, as the manual page lists them.
inline constexpr int kExitRefused = 1; // an N, a channel or a Ka Kb Kc combination refused
inline constexpr int kExitUsage = 2;   // the command line itself is wrong, or a bad list
inline constexpr int kExitWriteError = 3;
inline constexpr int kExitSkipped = 4; // --skip-unfit left channels out; the rest was written
inline constexpr int kExitDiffer = 1;  // --compare: a channel differs; the differences written

enum class Info { Help, Version };

// Why nothing is written: the exit status and the lines for standard error.
struct Failure {
    int status = 0;
    std::string message;
    // The message's lines each start with where the fault is, "FILE:LINE: ", as an editor reads
    // them to jump there, or with the program's name: none goes before them.
    bool located = false;
};

// What --choose-loop asks for and what it found.
struct LoopCommand {
    LoopChoiceLimits limits;
    LoopChoices choices;
    bool all = false; // every row, not only the first few
};

// A request the chip takes, checked, and where its output goes.
struct Command {
    Request request;
    plan::CheckedPlan plan;            // what is written, unless the list an image holds is
    std::optional<std::string> output; // --output: the file, replaced once written whole
    // Read back from an image: its channels, written as a list unless --format asks for a table.
    std::optional<plan::ImageCells> image;
    bool writesImageList = false;
    // What --skip-unfit left out: the lines for standard error before the output, and the count
    // after it; both empty when nothing was left out.
    std::string skippedReport;
    std::string skippedSummary;
    // --from-image with --find-settings: the settings the image reads under, written instead.
    std::optional<std::vector<plan::FoundSettings>> found;
    // --compare: the two sides compared, written instead of a plan.
    std::optional<plan::Comparison> comparison;
    // --choose-loop: the loops written instead of a plan.
    std::optional<LoopCommand> loops;
    // Lines for standard error before the output, which is written all the same: the lines an
    // image's reader passed over before its first record, and the N the nearer N gives channels
    // of different frequencies alike, a line each; empty when there are none.
    std::string sharedReport;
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

// A checked plan refused whole: its refused channels named, then what keeps the plan as a whole
// from an image.
Failure planFailure(const plan::CheckedPlan& check, const Request& request);

// The command's output: the plan's table or image, or the list an image holds.
void writeCommand(const Command& command, plan::OutputBuffer& out);

// The exit status of a command written whole: a comparison whose sides differ has its own.
int writtenStatus(const Command& command);

} // namespace corvell::cli
