// A file read whole, as a channel list or an image is: from its path, or from standard input for
// "-".
#pragma once

#include <string>

namespace corvell::cli {

// The file's whole content onto text; 0, or the errno of what failed.
int readFileText(const std::string& path, std::string& text);

} // namespace corvell::cli
