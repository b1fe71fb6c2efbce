#include "cli/file_text.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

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

} // namespace

int readFileText(const std::string& path, std::string& text) {
    if (path == "-") {
        return readAll(stdin, text);
    }
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) {
        return errno;
    }
    // A file's size, where it has one, is read in one piece rather than grown into.
    struct stat status {};
    if (::fstat(::fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
        text.reserve(static_cast<std::size_t>(status.st_size) + 1);
    }
    const int error = readAll(file, text);
    std::fclose(file);
    return error;
}

} // namespace corvell::cli
