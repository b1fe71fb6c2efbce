#include "cli/output_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvell::cli::detail {

std::string followLinks(std::string path) {
    // As many links as the system follows itself before it gives up on a loop.
    constexpr int kMostLinks = 40;
    std::string given = path;
    for (int followed = 0; followed < kMostLinks; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return path;
        }
        target.resize(static_cast<std::size_t>(length));
        // A relative link names its target from the link's own directory.
        if (!target.starts_with('/')) {
            const std::size_t slash = path.rfind('/');
            target.insert(0, slash == std::string::npos ? "" : path.substr(0, slash + 1));
        }
        path = std::move(target);
    }
    return given;
}

int openBeside(const std::string& path, std::string& temporary) {
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        temporary.clear();
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system's call to open a device
        return ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    }
    temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    // mkostemp makes the file for its owner alone; the output gets the permissions it would have
    // had written in place.
    mode_t mode = 0;
    if (exists) {
        mode = existing.st_mode & 07777U;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666U & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

int putInPlace(int fd, const std::string& temporary, const std::string& path, int writeError) {
    int error = writeError;
    if (temporary.empty()) {
        return ::close(fd) != 0 && error == 0 ? errno : error;
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
    }
    return error;
}

} // namespace corvell::cli::detail
