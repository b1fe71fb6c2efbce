// Text a channel list brings from anywhere: whether it is UTF-8, and the form it is shown in on a
// terminal or in a table cell, where nothing in it may act. A channel's name is kept byte for
// byte (a CSV written from it reads back the same); only what shows it to a person escapes it.
// Pure; no exceptions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvell {

// The character text starts with: its code point and its length in bytes. A byte that starts no
// well-formed UTF-8 character (a continuation byte, a sequence cut short, an overlong form, a
// surrogate, a code point past U+10FFFF) is one byte long and not valid.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t size = 1;
    bool valid = false;
};

// text is not empty.
Utf8Char firstUtf8Char(std::string_view text);

// Every byte of text belongs to a well-formed UTF-8 character.
bool isUtf8(std::string_view text);

// C0 (below U+0020), DEL, and C1 (U+0080 to U+009F): a terminal may obey any of them.
constexpr bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// text as a person is shown it: each control character as \x and its two hexadecimal digits
// (ESC is \x1b, U+0085 \x85), each character that turns the direction of the text after it or
// breaks its line (U+061C, U+200E, U+200F, U+2028, U+2029, U+202A to U+202E, U+2066 to U+2069)
// as \u and its four (\u202e), and a backslash as \\, so that an escape never reads as the
// text's own; a byte that is no UTF-8 as U+FFFD. Every escape is as wide on screen as its
// characters are many.
std::string shownText(std::string_view text);

} // namespace corvell
