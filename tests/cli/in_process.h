// The command line read in this process through the library the program is built from, as the
// tests of what it refuses and what it reads give it.
#pragma once

#include "cli/command_line.h"
#include "tests/cli/cli_support.h"

#include <string>
#include <vector>

namespace corvell::cli {

inline Parsed parse(const test::Args& args) {
    std::vector<const char*> pointers;
    for (const std::string& arg : args) {
        pointers.push_back(arg.c_str());
    }
    return parseCommandLine(pointers);
}

} // namespace corvell::cli
