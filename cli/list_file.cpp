#include "list_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace corvell::cli {
namespace {

// Reads file to its end onto text; 0, or the errno of the read that failed.
int readAll(std::FILE* file, std::string& text) {
    std::array<char, 65536> block{};
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), file);
        text.append(block.data(), got);
        if (got < block.size()) {
            return std::ferror(file) != 0 ? errno : 0;
        }
    }
}

// The file's whole text onto text; 0, or the errno of what failed.
int readFileText(const std::string& path, std::string& text) {
    if (path == "-") {
        return readAll(stdin, text);
    }
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) {
        return errno;
    }
    const int error = readAll(file, text);
    std::fclose(file);
    return error;
}

} // namespace

std::optional<Failure> readListFile(std::string_view path, Request& request,
                                    std::optional<ListText> standardInput) {
    const std::string name(path);
    std::string text;
    if (name == "-" && standardInput) {
        request.channels = readChannelList(standardInput->source, standardInput->text,
                                           {request.firstChannel, request.shift});
    } else if (const int error = readFileText(name, text); error != 0) {
        return Failure{
            kExitUsage,
            problemLine(name, {0, std::string("cannot be read: ") + std::strerror(error)}), true};
    } else {
        request.channels = readChannelList(name, text, {request.firstChannel, request.shift});
    }
    if (request.channels.problems.empty()) {
        return std::nullopt;
    }
    std::string report = problemReport(request.channels);
    report.pop_back(); // the line end the program adds to every message
    return Failure{kExitUsage, std::move(report), true};
}

} // namespace corvell::cli
