/*
 * Runs the console tool and srec_cat for the tests, and turns their output and files into strings
 * and lists to compare. jam and jamReading both hand CORVELL_JAM to runProgram; written takes its
 * path from scratchPath, and srecordBytes puts its two files beside the image it is given. Within
 * one process the same scratch name is the same file, so a later write replaces the earlier text.
 */
#include "tests/cli/cli_support.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace corvell::test {

Finished jam(const std::vector<std::string>& args, Stdout target) {
    return runProgram(CORVELL_JAM, args, target);
}

Finished jamReading(const std::string& input, const std::vector<std::string>& args) {
    return runProgram(CORVELL_JAM, args, Stdout::Collected, input);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string shown(const Args& args) {
    std::string text;
    for (const std::string& arg : args) {
        text += " [" + arg + "]";
    }
    return text;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, with no error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string scratchPath(const std::string& name) {
    return testing::TempDir() + "corvell-" + std::to_string(::getpid()) + "-" + name;
}

std::string srecordBytes(const std::string& path, const std::string& format, std::string& failure) {
    const std::string binPath = path + ".srec_cat.bin";
    const std::string logPath = path + ".srec_cat.log";
    const std::string command =
        "srec_cat " + path + " " + format + " -o " + binPath + " -Binary >" + logPath + " 2>&1";
    failure.clear();
    // On failure the bytes come back empty, so a caller looks at failure first, which then holds
    // the command and srec_cat's log.
    if (std::system(command.c_str()) != 0) {
        failure = command + ": " + readFile(logPath);
        return {};
    }
    return readFile(binPath);
}

std::string written(const std::string& name, const std::string& text) {
    const std::string path = scratchPath(name);
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the caller gets the path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string placed(std::string text, const std::string& path) {
    for (std::size_t at = 0; (at = text.find("<list>", at)) != std::string::npos;) {
        text.replace(at, 6, path);
    }
    return text;
}

} // namespace corvell::test
