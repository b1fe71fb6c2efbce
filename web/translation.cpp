// The user's translation, handed in by the page (site/language.js) when its wasm loads and again
// whenever the user's language changes, so that the sentences the rules compose are said in it as
// the window says them. It comes as one text: context, designed text and translation after one
// another, each ended by a NUL; an empty text leaves the designed texts as they are.
#include "core/wording.h"
#include "web/crossing.h"

#include <array>
#include <emscripten/emscripten.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvell::web {
namespace {

using Entry = std::array<std::string_view, 3>; // context, designed text, translation

struct HandedIn {
    std::string text;
    std::vector<Entry> entries; // views of text
};

HandedIn& kept() {
    static HandedIn translation;
    return translation;
}

std::vector<Entry> entriesOf(std::string_view text) {
    std::vector<Entry> entries;
    Entry entry;
    std::size_t field = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\0');
        entry.at(field) = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (++field == entry.size()) {
            entries.push_back(entry);
            field = 0;
        }
    }
    return entries;
}

// A few hundred texts, looked up a few dozen times an edit: a plain search is quick enough.
std::string lookUp(const char* context, const char* text) {
    for (const Entry& entry : kept().entries) {
        if (entry[0] == context && entry[1] == text) {
            return std::string(entry[2]);
        }
    }
    return text;
}

void useHandedInTranslation(std::size_t bytes) {
    kept().text = handedIn(bytes);
    kept().entries = entriesOf(kept().text);
    corvell::useTranslation(kept().entries.empty() ? nullptr : lookUp);
}

} // namespace
} // namespace corvell::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void useTranslation(std::size_t bytes) {
    corvell::web::useHandedInTranslation(bytes);
}

} // extern "C"
