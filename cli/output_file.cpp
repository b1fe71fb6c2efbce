#include "cli/output_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvell::cli::detail {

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
