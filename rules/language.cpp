#include "rules/language.h"

#include <cctype>

namespace corvell::rules {
namespace {

// The language itself, without its country, script or encoding, in lower case: "de" of
// "de_DE.UTF-8".
std::string primaryTag(std::string_view language) {
    std::string tag(language.substr(0, language.find_first_of("-_.@")));
    for (char& c : tag) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return tag;
}

bool readsTheDesignedTexts(const std::string& tag) {
    return tag.empty() || tag == "c" || tag == "posix" || tag == "it";
}

} // namespace

std::vector<std::string> translationsToTry(std::string_view language) {
    const std::string tag = primaryTag(language);
    if (readsTheDesignedTexts(tag)) {
        return {};
    }
    if (tag == "en") {
        return {tag};
    }
    return {tag, "en"};
}

} // namespace corvell::rules
