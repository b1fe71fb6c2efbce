// Which translation of the texts a user reads gets shown, the same in the window and on the page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvell::rules {

// The translations to look for, best first, for a user whose first language is `language`, as the
// system or the browser names it ("de-DE", "de_DE.UTF-8", "en", "C"): none for the designed texts,
// which an Italian reader gets, and the C or POSIX locale too (what scripts and containers run
// with); else the language's own translation, and English after it. A view shows the first it has.
std::vector<std::string> translationsToTry(std::string_view language);

} // namespace corvell::rules
