// A file read whole, as a channel list or an image is: from its path, or from standard input for
// "-"; never more than a bound, so that an endless file (/dev/zero, a pipe that never ends) or a
// huge one is refused rather than read until the memory runs out.
#pragma once

#include "cli/command_line.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvell::cli {

// What is said of a file past its bound: its name, and its size where it has one.
using TooLarge = std::string (*)(std::string_view name, std::optional<std::uint64_t> size);

// The file's whole content onto text, when it holds no more than bound bytes; else why not, with
// the exit status of input that cannot be read. A file with a size past the bound is refused
// before any of it is read; any other is read to one byte past it.
std::optional<Failure> readFileText(const std::string& path, std::uint64_t bound, TooLarge tooLarge,
                                    std::string& text);

// Whether path and other are one regular file, under any names, through any links: an output that
// is one of the inputs would destroy it.
bool sameRegularFile(const std::string& path, const std::string& other);

} // namespace corvell::cli
