/*
 * Puts a marked sentence into the user's language and fills in its parts. The translation comes
 * first and the parts second, so the marks are found in whatever order the translated text has
 * them.
 */
#include "core/wording.h"

#include <cstddef>
#include <vector>

namespace corvell {
namespace {

// The user's language is the program's, like its locale: one translation for every sentence.
Translation& translation() {
    static Translation current = nullptr;
    return current;
}

} // namespace

void useTranslation(Translation translation) {
    // The parameter hides the function of the same name, hence the qualified call.
    corvell::translation() = translation;
}

std::string inUserLanguage(const char* context, const char* text) {
    return translation() != nullptr ? translation()(context, text) : std::string(text);
}

std::string said(const char* text, std::initializer_list<std::string_view> parts) {
    return saidIn(kWordingContext, text, parts);
}

std::string saidIn(const char* context, const char* text,
                   std::initializer_list<std::string_view> parts) {
    const std::string words = inUserLanguage(context, text);
    const std::vector<std::string_view> given(parts);
    std::string out;
    out.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char next = i + 1 < words.size() ? words[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // %2 takes index 1. A mark without a part, such as %3 when two are given, is copied as it
        // stands.
        if (words[i] == '%' && next >= '1' && next <= '9' && index < given.size()) {
            out += given[index];
            ++i;
        } else {
            out += words[i];
        }
    }
    return out;
}

} // namespace corvell
