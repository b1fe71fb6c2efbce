#include "list_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace corvell::cli {
namespace {

// Reads fd to its end onto text; 0, or the errno of the read that failed.
int readAll(int fd, std::string& text) {
    std::array<char, 65536> block{};
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got == 0) {
            return 0;
        }
        if (got > 0) {
            text.append(block.data(), static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            return errno;
        }
    }
}

// The file's whole text into text; 0, or the errno of what failed.
int readFileText(const std::string& path, std::string& text) {
    if (path == "-") {
        return readAll(STDIN_FILENO, text);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = readAll(fd, text);
    ::close(fd);
    return error;
}

} // namespace

std::optional<Failure> readListFile(std::string_view path, Request& request) {
    const std::string name(path);
    std::string text;
    if (const int error = readFileText(name, text); error != 0) {
        return Failure{
            kExitUsage,
            problemLine(name, {0, std::string("cannot be read: ") + std::strerror(error)}), true};
    }
    request.channels = readChannelList(name, text, {request.firstChannel, request.shift});
    if (request.channels.problems.empty()) {
        return std::nullopt;
    }
    std::string report = problemReport(request.channels);
    report.pop_back(); // the line end the program adds to every message
    return Failure{kExitUsage, std::move(report), true};
}

} // namespace corvell::cli
