// What corvell-jam --help prints: the usage, the options as the option table lists them, the
// formats and the exit statuses.
#pragma once

#include <string>

namespace corvell::cli {

std::string helpText();

} // namespace corvell::cli
