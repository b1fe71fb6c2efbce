// corvell-jam: the chip's wiring for one N or whole tables of N, for scripts, spreadsheets and
// EPROM programmers. The same calculation as the window, with the same refusals.
#include "help.h"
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

// A located message starts with its own place, as an editor reads it.
void complain(std::string_view message, bool located = false) {
    const std::string line = (located ? "" : "corvell-jam: ") + std::string(message) + "\n";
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
        complain(failure->message, failure->located);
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
        out.add(*info == Info::Help ? helpText() : "corvell-jam " CORVELL_VERSION "\n");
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
