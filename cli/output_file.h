// The --output file: written whole to a new file beside it, then renamed over it, so that a reader
// never sees it half written and a failed write leaves the file that was there as it was. What is
// no regular file (a device such as /dev/null, a pipe) is written as it is: renaming over it would
// put a file in its place. A symbolic link is followed to the file it names, which is replaced
// there, so that the link stays a link.
#pragma once

#include "plan/output_buffer.h"

#include <string>

namespace corvell::cli {

struct OutputFile {
    int error = 0; // the errno of what failed; 0 once the file is in place
};

namespace detail {
// The file path names at the end of its symbolic links; path itself when it is none, or when the
// links go round.
std::string followLinks(std::string path);
// Where path's bytes go: a new file beside it, with path's permissions when it exists (else those
// a new file gets), or path itself when it is no regular file (temporary left empty); -1 and errno
// when it cannot be opened.
int openBeside(const std::string& path, std::string& temporary);
// The temporary file synced, closed and renamed over path; else removed. Without a temporary
// file, path itself closed. 0, or the errno.
int putInPlace(int fd, const std::string& temporary, const std::string& path, int writeError);
} // namespace detail

// Calls write(out) with a buffer onto the new file, then puts the file in place.
template <class Write> OutputFile writeOutputFile(const std::string& path, Write write) {
    const std::string target = detail::followLinks(path);
    std::string temporary;
    const int fd = detail::openBeside(target, temporary);
    if (fd < 0) {
        return {errno};
    }
    plan::OutputBuffer out(fd);
    write(out);
    out.flush();
    return {detail::putInPlace(fd, temporary, target, out.error())};
}

} // namespace corvell::cli
