/*
 * Starts a program with posix_spawn, gives it an optional input file and gathers its two output
 * streams and its end. Standard output comes back through a pipe or pseudo-terminal that is read
 * while the program runs, whereas standard error goes to a temporary file, so neither stream can
 * stall the other. The wait comes after the reading, since a program blocked on a full pipe would
 * never exit. A step that fails its check is thrown as std::runtime_error.
 */
#include "tests/cli/run_program.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace corvell::test {
namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(what);
    }
}

std::string readAll(int fd) {
    std::string text;
    std::array<char, 65536> chunk{};
    // On Linux a pseudo-terminal's master reports an error rather than end of file once the
    // program is gone, so both 0 and -1 end the loop.
    for (ssize_t got = 0; (got = ::read(fd, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return text;
}

std::string readFirstLine(int fd) {
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1) {
        line += c;
        if (c == '\n') {
            break;
        }
    }
    return line;
}

int statusOf(int waitStatus) {
    // A program ended by SIGPIPE, signal 13, gives 141.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

} // namespace

Finished runProgram(const std::string& program, const std::vector<std::string>& args, Stdout target,
                    const std::string& input) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    std::array<int, 2> out{};
    std::string terminal;
    if (target == Stdout::Terminal) {
        out[0] = ::posix_openpt(O_RDWR | O_NOCTTY);
        check(out[0] >= 0 && ::grantpt(out[0]) == 0 && ::unlockpt(out[0]) == 0, "posix_openpt");
        terminal = ::ptsname(out[0]);
        out[1] = ::open(terminal.c_str(), O_RDWR | O_NOCTTY);
        check(out[1] >= 0, "open the pseudo-terminal");
    } else {
        check(::pipe(out.data()) == 0, "pipe");
    }
    std::FILE* err = std::tmpfile();
    check(err != nullptr, "tmpfile");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (target == Stdout::DevFull) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
    if (!input.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    }
    // With this end left open in the program, closing it here after the first line would not break
    // the pipe.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    check(spawned == 0, "posix_spawn: cannot start the program");

    Finished finished;
    finished.out = target == Stdout::FirstLine ? readFirstLine(out[0]) : readAll(out[0]);
    ::close(out[0]);
    int waitStatus = 0;
    check(::waitpid(pid, &waitStatus, 0) == pid, "waitpid");
    finished.status = statusOf(waitStatus);
    // The program shares this file's offset and has moved it to the end of its text, so it must go
    // back before the read.
    std::rewind(err);
    finished.err = readAll(fileno(err));
    std::fclose(err);
    return finished;
}

} // namespace corvell::test
