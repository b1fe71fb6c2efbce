// The channel list --channels names: its text read whole, from a file or, for "-", from standard
// input, and the list read from it, its bad lines named where they are.
#pragma once

#include "cli/command_line.h"

#include <optional>
#include <string_view>

namespace corvell::cli {

// The list at path into request.channels, numbered from the request's first channel and shifted
// by its --shift; the report of every problem ("FILE:LINE: reason", the first twenty named, the
// rest counted) when the list cannot be read or holds a bad line that --skip-unfit does not leave
// out. For "-", standardInput, when given, is read instead of the program's standard input.
std::optional<Failure> readListFile(std::string_view path, Request& request,
                                    std::optional<ListText> standardInput);

// The same for a list's text already read, its problems named under source.
std::optional<Failure> readListText(std::string_view source, std::string_view text,
                                    Request& request);

} // namespace corvell::cli
