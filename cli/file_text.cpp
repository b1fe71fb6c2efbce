#include "cli/file_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace corvell::cli {
namespace {

// What reading came to: the errno of what failed (or 0), and whether the bound was passed.
struct Read {
    int error = 0;
    bool tooLarge = false;
};

// Reads file to its end, or to one byte past bound, onto text.
Read readAll(std::FILE* file, std::uint64_t bound, std::string& text) {
    std::array<char, 65536> block{};
    for (;;) {
        const std::uint64_t room = bound + 1 - text.size();
        const std::size_t wanted = std::min<std::uint64_t>(block.size(), room);
        const std::size_t got = std::fread(block.data(), 1, wanted, file);
        text.append(block.data(), got);
        if (text.size() > bound) {
            return {0, true};
        }
        if (got < wanted) {
            return {std::ferror(file) != 0 ? errno : 0, false};
        }
    }
}

Failure cannotRead(const std::string& path, int error) {
    return {kExitUsage,
            problemLine(path, {0, std::string("cannot be read: ") + std::strerror(error)}), true};
}

// What came of reading, as the program says it.
std::optional<Failure> failureOf(const std::string& path, Read read, TooLarge tooLarge) {
    if (read.error != 0) {
        return cannotRead(path, read.error);
    }
    if (read.tooLarge) {
        return Failure{kExitUsage, tooLarge(path, std::nullopt), true};
    }
    return std::nullopt;
}

} // namespace

std::optional<Failure> readFileText(const std::string& path, std::uint64_t bound, TooLarge tooLarge,
                                    std::string& text) {
    if (path == "-") {
        return failureOf(path, readAll(stdin, bound, text), tooLarge);
    }
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) {
        return cannotRead(path, errno);
    }
    // A file's size, where it has one, is refused or read in one piece rather than grown into.
    struct stat status {};
    if (::fstat(::fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
        const auto size = static_cast<std::uint64_t>(status.st_size);
        if (size > bound) {
            std::fclose(file);
            return Failure{kExitUsage, tooLarge(path, size), true};
        }
        text.reserve(size + 1);
    }
    const Read read = readAll(file, bound, text);
    std::fclose(file);
    return failureOf(path, read, tooLarge);
}

bool sameRegularFile(const std::string& path, const std::string& other) {
    struct stat one {};
    struct stat two {};
    return ::stat(path.c_str(), &one) == 0 && S_ISREG(one.st_mode) &&
           ::stat(other.c_str(), &two) == 0 && one.st_dev == two.st_dev && one.st_ino == two.st_ino;
}

} // namespace corvell::cli
