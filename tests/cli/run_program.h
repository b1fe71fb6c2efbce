// Runs a real program with arguments and collects what it writes and how it ends.
#pragma once

#include <string>
#include <vector>

namespace corvell::test {

struct Finished {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

// Where the program's standard output goes.
enum class Stdout {
    Collected, // all of it, into Finished::out
    FirstLine, // its first line is read, then the pipe is closed as `| head -1` does
    DevFull,   // /dev/full, where every write fails
    Terminal,  // a pseudo-terminal, as an interactive shell gives; what it shows is collected
};

// Standard input is the file named input, or the caller's own when it is empty.
Finished runProgram(const std::string& program, const std::vector<std::string>& args,
                    Stdout target = Stdout::Collected, const std::string& input = "");

} // namespace corvell::test
