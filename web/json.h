// JSON text as the page's modules read it: each call into the wasm answers with one such text, far
// cheaper than building the objects field by field across the wasm boundary, and a key's handling
// stays well under a millisecond.
#pragma once

#include <string>
#include <string_view>

namespace corvell::web {

std::string quoted(std::string_view text);
std::string boolean(bool value);
std::string number(int value);

class Object {
public:
    Object& add(std::string_view key, const std::string& json) {
        text_ += text_.size() > 1 ? "," : "";
        text_ += quoted(key) + ":" + json;
        return *this;
    }
    [[nodiscard]] std::string done() const { return text_ + "}"; }

private:
    std::string text_ = "{";
};

template <class Range, class Convert> std::string list(const Range& range, Convert convert) {
    std::string out = "[";
    for (const auto& item : range) {
        out += out.size() > 1 ? "," : "";
        out += convert(item);
    }
    return out + "]";
}

} // namespace corvell::web
