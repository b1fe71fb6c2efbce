// What the console tool's tests share: running the real corvell-jam, reading its output back, and
// having srecord turn an image into raw bytes as an EPROM programmer's software would.
#pragma once

#include "tests/cli/run_program.h"

#include <string>
#include <vector>

namespace corvell::test {

using Args = std::vector<std::string>;

Finished jam(const std::vector<std::string>& args, Stdout target = Stdout::Collected);

// corvell-jam reading the file named input on its standard input.
Finished jamReading(const std::string& input, const std::vector<std::string>& args);

std::vector<std::string> linesOf(const std::string& text);

// The arguments as a failing case names them: " [--mode] [5]".
std::string shown(const Args& args);

// The fields of a CSV line.
std::vector<std::string> fieldsOf(const std::string& line);

std::string readFile(const std::string& path);

// A file name of this test process's own in the temporary folder, which other test runs share.
std::string scratchPath(const std::string& name);

// text written to the scratch file of that name; its path.
std::string written(const std::string& name, const std::string& text);

// An expected message with its list's path where it says <list>.
std::string placed(std::string text, const std::string& path);

// The image in the named file read by srec_cat (format -Intel, -Motorola or -Binary) and written
// out as raw bytes from address 0; what the test reports when srec_cat fails is in the string
// failure, else it is empty.
std::string srecordBytes(const std::string& path, const std::string& format, std::string& failure);

} // namespace corvell::test
