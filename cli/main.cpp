// corvell-jam: the chip's wiring for one N or whole tables of N, for scripts, spreadsheets and
// EPROM programmers. The same calculation as the window, with the same refusals.
#include "output_buffer.h"
#include "request.h"
#include "table.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using namespace corvell::cli;

constexpr std::string_view kHelp =
    R"(Usage: corvell-jam [--mode 2|4|5|8|10 | --k KaKbKc] [--format FORMAT] N|FROM-TO ...
       corvell-jam [--mode M | --k LLL] --format ihex [--byte low|high] N|FROM-TO

Prints how to wire a five-section divide-by-N counter chip so that it divides by N:
the levels of Ka, Kb and Kc, the preset, the remainder, the digit each section holds,
and the level of each jam input J1 to J16. Each argument is one N or an inclusive
range FROM-TO; rows come out in argument order. N runs from 1 to 15999, and only up
to 9999 in modes 5 and 10. Nothing is written unless every N can be set.

Options:
  --mode M          the first section's mode: 2 (the default), 4, 5, 8 or 10
  --k LLL           the mode set by the levels of Ka, Kb and Kc instead,
                    such as 110 for mode 10 (Ka high, Kb high, Kc low)
  --format FORMAT   text (the default), csv, json, hex or ihex
  --byte low|high   with ihex: one byte per N, J1-J8 (low) or J9-J16 (high)
  --help            this text
  --version         the version

Formats:
  text  for one N, a block with everything the window shows, each jam input with
        its pin, the section and bit it feeds, and its level (H or L);
        for several N, a header line and one aligned line per N
  csv   a header row, then per N: n,mode,ka,kb,kc,preset,remainder,d1,...,d5,
        j1,...,j16 (d1 is the 1st section's digit; levels 0 or 1)
  json  JSON Lines: per N one object with n, mode, ka, kb, kc, preset, remainder,
        digits (1st to 5th section) and jams (J1 to J16, 0 or 1)
  hex   per N: N, a space, the jam word in four hex digits (J1 bit 0, J16 bit 15)
  ihex  an Intel HEX EPROM image of one N or one range FROM-TO: the jam word of
        N = FROM + i at byte address 2i, low byte (J1-J8) first; with --byte, one
        byte per N at address i. 16 data bytes a record, then the end record.

Exit status: 0 done, also when the reader stops early (as with | head);
1 an N or a Ka Kb Kc combination the chip cannot take; 2 a wrong command line;
3 the output could not be written.
)";

void complain(std::string_view message) {
    const std::string line = "corvell-jam: " + std::string(message) + "\n";
    // Nothing more can be done when even standard error cannot be written.
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
}

// A reader that closes the pipe has all it wanted; any other failed write loses output.
int finish(OutputBuffer& out) {
    if (out.flush() || out.error() == EPIPE) {
        return 0;
    }
    complain(std::string("cannot write the output: ") + std::strerror(out.error()));
    return kExitWriteError;
}

int run(const Parsed& parsed) {
    if (const auto* failure = std::get_if<Failure>(&parsed)) {
        complain(failure->message);
        return failure->status;
    }
    // Raw bytes on a terminal would only garble it.
    if (const auto* request = std::get_if<Request>(&parsed);
        request != nullptr && request->format == Format::Bin && ::isatty(STDOUT_FILENO) == 1) {
        complain("--format bin writes raw bytes: send them to a file or a pipe, not to a "
                 "terminal; try 'corvell-jam --help'");
        return kExitUsage;
    }
    OutputBuffer out(STDOUT_FILENO);
    if (const auto* info = std::get_if<Info>(&parsed)) {
        out.add(*info == Info::Help ? kHelp : "corvell-jam " CORVELL_VERSION "\n");
    } else {
        writeTable(std::get<Request>(parsed), out);
    }
    return finish(out);
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe shows up as a failed write, so that it can end the program quietly.
    std::signal(SIGPIPE, SIG_IGN);
    const std::span<char*> all(argv, static_cast<std::size_t>(argc));
    const std::vector<const char*> args(all.begin() + 1, all.end());
    return run(parseCommandLine(args));
}
