// A translation that marks every text it translates, ⟦like this⟧, and every place a part goes in
// it, ⟨like this⟩, so that a test can tell a sentence said whole in the user's language from one
// that would keep English in German: a fragment glued on outside any translated text, or a part
// that is an English phrase rather than a figure, a name or the user's own text.
#pragma once

#include "core/wording.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <initializer_list>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace corvell {

// Installs the marking translation for a test's life.
class MarkedTranslation {
public:
    MarkedTranslation() {
        useTranslation([](const char*, const char* text) {
            std::string marked = "⟦";
            for (std::string_view t(text); !t.empty(); t.remove_prefix(1)) {
                const bool part = t.size() > 1 && t[0] == '%' && t[1] >= '1' && t[1] <= '9';
                marked += part ? "⟨" + std::string(t.substr(0, 2)) + "⟩" : std::string(1, t[0]);
                t.remove_prefix(part ? 1 : 0);
            }
            return marked + "⟧";
        });
    }
    ~MarkedTranslation() { useTranslation({}); }
    MarkedTranslation(const MarkedTranslation&) = delete;
    MarkedTranslation& operator=(const MarkedTranslation&) = delete;
};

// A word a part may hold as it is in any language: a number or a frequency as typed, with its
// unit, an address, an input's name, a value's one-letter stand-in ("--tx-line K"), the console
// tool's option, or one of `names`, which the user's world gives (a file's name, a column its
// header names).
inline bool figureOrName(const std::string& word, std::initializer_list<std::string_view> names) {
    static const std::regex kFigure(
        R"([-+]?[0-9.]*[mkMG]?(Hz)?|0x[0-9A-F]+|J[0-9]+|K[abc]|[A-Z]|ppm|--[a-z-]+)");
    return std::regex_match(word, kFigure) ||
           std::find(names.begin(), names.end(), word) != names.end();
}

// Whether `text` is said whole: every character inside a translated text, and every word of a
// part a figure, a name, the user's own quoted text or a translated text itself. Empty says
// nothing, which is whole.
inline ::testing::AssertionResult saidWhole(std::string_view text,
                                            std::initializer_list<std::string_view> names = {}) {
    const auto fail = [&](std::string_view what) {
        return ::testing::AssertionFailure() << what << " in \"" << text << "\"";
    };
    std::vector<std::string_view> open; // the brackets around the character looked at
    bool quoted = false;                // inside the user's own text, in a part
    std::string word;
    for (std::size_t i = 0; i <= text.size();) {
        const std::string_view rest = text.substr(i);
        const bool inPart = !open.empty() && open.back() == "⟨";
        const bool letter = !rest.empty() && (std::isalnum(static_cast<unsigned char>(rest[0])) ||
                                              rest[0] == '.' || rest[0] == '-' || rest[0] == '+');
        if (inPart && !quoted && letter) {
            word += rest[0];
            ++i;
            continue;
        }
        if (!word.empty() && !figureOrName(word, names)) {
            return fail("the part's word \"" + word + "\" is not translated");
        }
        word.clear();
        if (rest.empty()) {
            break;
        }
        bool bracket = false;
        for (const std::string_view b : {"⟦", "⟨"}) {
            if (rest.starts_with(b)) {
                open.push_back(b);
                i += b.size();
                bracket = true;
            }
        }
        for (const std::string_view b : {"⟧", "⟩"}) {
            if (rest.starts_with(b)) {
                open.pop_back();
                i += b.size();
                bracket = true;
            }
        }
        if (bracket) {
            continue;
        }
        if (open.empty()) {
            return fail("\"" + std::string(rest) + "\" stands outside any translated text");
        }
        quoted = inPart && rest[0] == '"' ? !quoted : quoted;
        ++i;
    }
    return ::testing::AssertionSuccess();
}

} // namespace corvell
