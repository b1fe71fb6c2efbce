// corvell-jam: the chip's wiring for one N or whole tables of N, for scripts, spreadsheets and
// EPROM programmers. The same calculation as the window, with the same refusals.
#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/output_file.h"
#include "plan/plan.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using namespace corvell::cli;

constexpr std::string_view kProgram = "corvell-jam " CORVELL_VERSION;

// The day a wiring sheet is made, in UTC: today, or the day SOURCE_DATE_EPOCH names, so that a
// build or a test that sets it gets the same sheet every time.
std::string today() {
    std::time_t now = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (*end == '\0' && seconds >= 0) {
            now = static_cast<std::time_t>(seconds);
        }
    }
    std::tm utc{};
    std::array<char, 16> day{};
    if (::gmtime_r(&now, &utc) == nullptr ||
        std::strftime(day.data(), day.size(), "%Y-%m-%d", &utc) == 0) {
        return {};
    }
    return day.data();
}

// Nothing more can be done when even standard error cannot be written.
void toStandardError(std::string_view text) {
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, text.data(), text.size());
}

// A located message starts with its own place, as an editor reads it.
void complain(std::string_view message, bool located = false) {
    toStandardError((located ? "" : "corvell-jam: ") + std::string(message) + "\n");
}

// A reader that closes the pipe has all it wanted; any other failed write loses output.
int finish(corvell::plan::OutputBuffer& out) {
    if (out.flush() || out.error() == EPIPE) {
        return 0;
    }
    complain(std::string("cannot write the output: ") + std::strerror(out.error()));
    return kExitWriteError;
}

// The plan to standard output, or to the --output file through a file beside it.
int write(const Command& command) {
    if (command.output && *command.output != "-") {
        const OutputFile written =
            writeOutputFile(*command.output, [&](auto& out) { writeCommand(command, out); });
        if (written.error != 0) {
            complain("cannot write " + *command.output + ": " + std::strerror(written.error));
            return kExitWriteError;
        }
        return 0;
    }
    // Raw bytes on a terminal would only garble it.
    if (command.request.format == Format::Bin && ::isatty(STDOUT_FILENO) == 1) {
        complain(std::string(corvell::plan::settingRow(corvell::plan::Setting::Format).option) +
                 ' ' + corvell::plan::kFormatWords[static_cast<std::size_t>(Format::Bin)] +
                 " writes raw bytes: send them to a file or a pipe, not to a terminal; try "
                 "'corvell-jam --help'");
        return kExitUsage;
    }
    corvell::plan::OutputBuffer out(STDOUT_FILENO);
    writeCommand(command, out);
    return finish(out);
}

// What --skip-unfit left out is named before the rest is written, and counted after; so are the
// channels the nearer N put on one N, which change nothing of the exit status.
int writePlan(const Command& command) {
    toStandardError(command.sharedReport);
    if (command.skippedReport.empty()) {
        const int status = write(command);
        return status != 0 ? status : writtenStatus(command);
    }
    toStandardError(command.skippedReport);
    if (const int status = write(command); status != 0) {
        return status;
    }
    toStandardError(command.skippedSummary);
    return kExitSkipped;
}

int run(Parsed& parsed) {
    if (const auto* failure = std::get_if<Failure>(&parsed)) {
        complain(failure->message, failure->located);
        return failure->status;
    }
    if (const auto* info = std::get_if<Info>(&parsed)) {
        corvell::plan::OutputBuffer out(STDOUT_FILENO);
        out.add(*info == Info::Help ? helpText() : std::string(kProgram) + '\n');
        return finish(out);
    }
    auto* command = std::get_if<Command>(&parsed);
    command->plan.request.origin = {std::string(kProgram), today()};
    return writePlan(*command);
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe shows up as a failed write, so that it can end the program quietly; so does a
    // file size limit, so that the file being written is removed and the one there kept.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const std::span<char*> all(argv, static_cast<std::size_t>(argc));
    const std::vector<const char*> args(all.begin() + 1, all.end());
    Parsed parsed = parseCommandLine(args);
    return run(parsed);
}
