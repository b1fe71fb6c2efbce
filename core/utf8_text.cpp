#include "core/utf8_text.h"

#include <algorithm>
#include <array>

namespace corvell {
namespace {

// The lead bytes of well-formed characters of two to four bytes, and the range each allows its
// second byte; every later byte is 80 to BF. The narrow ranges keep out overlong forms (after E0
// and F0), the surrogates (after ED) and code points past U+10FFFF (after F4).
struct LeadByte {
    unsigned char first;
    unsigned char last;
    std::size_t size;
    unsigned char secondLow;
    unsigned char secondHigh;
};
constexpr std::array<LeadByte, 8> kLeadBytes{{
    {0xc2, 0xdf, 2, 0x80, 0xbf},
    {0xe0, 0xe0, 3, 0xa0, 0xbf},
    {0xe1, 0xec, 3, 0x80, 0xbf},
    {0xed, 0xed, 3, 0x80, 0x9f},
    {0xee, 0xef, 3, 0x80, 0xbf},
    {0xf0, 0xf0, 4, 0x90, 0xbf},
    {0xf1, 0xf3, 4, 0x80, 0xbf},
    {0xf4, 0xf4, 4, 0x80, 0x8f},
}};

// The characters that reorder the text after them or end its line: a name holding one would
// turn the rest of a chart's line around, or break it, on a screen that obeys it.
constexpr std::array<char32_t, 14> kLayoutCharacters{
    0x061c, 0x200e, 0x200f, 0x2028, 0x2029, 0x202a, 0x202b,
    0x202c, 0x202d, 0x202e, 0x2066, 0x2067, 0x2068, 0x2069,
};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

void addEscape(std::string& out, char32_t c) {
    static constexpr char kHex[] = "0123456789abcdef";
    const int digits = c <= 0xff ? 2 : 4;
    out += c <= 0xff ? "\\x" : "\\u";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kHex[(c >> static_cast<unsigned>(shift)) & 0xfU];
    }
}

} // namespace

Utf8Char firstUtf8Char(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x80) {
        return {byte(0), 1, true};
    }
    const auto* lead = std::find_if(kLeadBytes.begin(), kLeadBytes.end(), [&](const LeadByte& l) {
        return byte(0) >= l.first && byte(0) <= l.last;
    });
    if (lead == kLeadBytes.end() || text.size() < lead->size) {
        return {};
    }
    // The lead byte's own bits are those below its run of ones and the zero after it.
    char32_t c = byte(0) & (0x7fU >> lead->size);
    for (std::size_t i = 1; i < lead->size; ++i) {
        const unsigned char low = i == 1 ? lead->secondLow : 0x80;
        const unsigned char high = i == 1 ? lead->secondHigh : 0xbf;
        if (byte(i) < low || byte(i) > high) {
            return {};
        }
        c = (c << 6U) | (byte(i) & 0x3fU);
    }
    return {c, lead->size, true};
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const Utf8Char c = firstUtf8Char(text);
        if (!c.valid) {
            return false;
        }
        text.remove_prefix(c.size);
    }
    return true;
}

std::string shownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Char c = firstUtf8Char(text);
        if (!c.valid) {
            out += kReplacement;
        } else if (c.codePoint == '\\') {
            out += "\\\\";
        } else if (isControlCharacter(c.codePoint) ||
                   std::find(kLayoutCharacters.begin(), kLayoutCharacters.end(), c.codePoint) !=
                       kLayoutCharacters.end()) {
            addEscape(out, c.codePoint);
        } else {
            out += text.substr(0, c.size);
        }
        text.remove_prefix(c.size);
    }
    return out;
}

} // namespace corvell
