// Text from a channel list: which bytes are UTF-8, checked against every code point written out
// by hand and a table of the forms UTF-8 forbids; the form a person is shown, and the quoting of
// messages.
#include "core/frequency.h"
#include "core/utf8_text.h"

#include <gtest/gtest.h>
#include <string>

namespace corvell {
namespace {

using namespace std::string_literals;

// The code point written as UTF-8 by the encoding's own rule, for the decoder to be held to.
std::string encoded(char32_t c) {
    // Code points below 0x80 are their own single byte. They leave here because the scheme below
    // needs a lead byte and at least one continuation byte.
    if (c < 0x80) {
        return std::string(1, static_cast<char>(c));
    }
    // The lead byte by the length: as many ones as bytes, then a zero.
    constexpr unsigned char kLead[] = {0, 0, 0xc0, 0xe0, 0xf0};
    // Two bytes carry 11 bits and three carry 16, so 0x800 and 0x10000 are the first code points
    // that need one byte more.
    const std::size_t size = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    std::string bytes(size, '\0');
    // Filled from the back, since the lowest six bits belong in the last byte. U+20AC gives 0xAC,
    // then 0x82, and the 2 left over joins the lead byte as 0xE2.
    for (std::size_t i = size - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80U | (c & 0x3fU));
        c >>= 6U;
    }
    bytes[0] = static_cast<char>(kLead[size] | c);
    return bytes;
}

TEST(Utf8Text, EveryCodePointReadsBackFromItsBytes) {
    for (char32_t c = 0; c <= 0x10ffff; ++c) {
        if (c >= 0xd800 && c <= 0xdfff) {
            continue; // surrogates are no characters; the table below has them
        }
        // The letter after the character shows that the decoder stops where the character ends:
        // the size it reports must leave that one byte out.
        const std::string bytes = encoded(c) + "x";
        const Utf8Char read = firstUtf8Char(bytes);
        // Asserted rather than expected, so that a broken decoder ends the test at its first wrong
        // code point instead of reporting over a million.
        ASSERT_TRUE(read.valid) << "U+" << std::hex << static_cast<unsigned>(c);
        ASSERT_EQ(read.codePoint, c);
        ASSERT_EQ(read.size, bytes.size() - 1) << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

// Several rows sit right at a limit. F4 8F BF BF is U+10FFFF and allowed, while F4 90 80 80 would
// be U+110000; E0 9F BF would be U+07FF, which fits in two bytes and so may not take three.
TEST(Utf8Text, WhatUtf8ForbidsIsNoUtf8) {
    const struct {
        const char* what;
        std::string text;
        bool utf8;
    } cases[] = {
        {"nothing", "", true},
        {"a name with an accent", "Citt\xC3\xA0", true},
        {"the highest code point", "\xF4\x8F\xBF\xBF", true},
        {"just below the surrogates, and just above", "\xED\x9F\xBF\xEE\x80\x80", true},
        {"a byte order mark reversed", "\xFF\xFE", false},
        {"a continuation byte alone", "a\x80", false},
        {"a two-byte form cut short", "a\xC3", false},
        {"a three-byte form cut short", "\xE2\x82", false},
        {"a lead byte before a letter", "\xC3Z", false},
        {"a slash overlong in two bytes", "\xC0\xAF", false},
        {"the highest overlong two-byte form", "\xC1\xBF", false},
        {"a slash overlong in three bytes", "\xE0\x80\xAF", false},
        {"the highest overlong three-byte form", "\xE0\x9F\xBF", false},
        {"the highest overlong four-byte form", "\xF0\x8F\xBF\xBF", false},
        {"the first surrogate", "\xED\xA0\x80", false},
        {"the last surrogate", "\xED\xBF\xBF", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a lead byte past F4", "\xF5\x80\x80\x80", false},
        {"a five-byte form", "\xF8\x88\x80\x80\x80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isUtf8(c.text), c.utf8) << c.what;
    }
}

TEST(Utf8Text, APersonIsShownControlsAndLayoutCharactersAsEscapes) {
    const struct {
        const char* what;
        // A std::string and not a pointer, so that the row with a nul keeps the characters after
        // it.
        std::string text;
        std::string shown;
    } cases[] = {
        {"a plain name", "GB3WE", "GB3WE"},
        {"letters beyond ASCII", "Citt\xC3\xA0 \xD8\xA7\xD9\x84\xD9\x82",
         "Citt\xC3\xA0 \xD8\xA7\xD9\x84\xD9\x82"},
        {"a terminal's colour", "\x1b[31mRED\x1b[0m", R"(\x1b[31mRED\x1b[0m)"},
        {"a bell, a tab and line ends", "a\x07z\tc\r\n", R"(a\x07z\x09c\x0d\x0a)"},
        {"a nul", "a\0b"s, R"(a\x00b)"},
        {"DEL", "x\x7f", R"(x\x7f)"},
        {"C1: next line and the one-byte CSI", "\xC2\x85n\xC2\x9Bm", R"(\x85n\x9bm)"},
        {"the first and last of C1", "\xC2\x80\xC2\x9F", R"(\x80\x9f)"},
        {"a no-break space is no control", "x\xC2\xA0y", "x\xC2\xA0y"},
        {"a backslash of the name's own", R"(a\x1b\)", R"(a\\x1b\\)"},
        {"a right-to-left override", "xyz\xE2\x80\xAEzyx", R"(xyz\u202ezyx)"},
        {"the isolates and marks", "\xE2\x81\xA6\xE2\x81\xA9\xE2\x80\x8F\xD8\x9C",
         R"(\u2066\u2069\u200f\u061c)"},
        {"a line separator", "x\xE2\x80\xA8y", R"(x\u2028y)"},
        {"bytes that are no UTF-8", "\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownText(c.text), c.shown) << c.what;
        // What is shown must be UTF-8 whatever went in, including the row whose bytes are not.
        EXPECT_TRUE(isUtf8(shownText(c.text))) << c.what;
    }
}

// A control character costs one question mark however many bytes it has, so C2 9B gives one; bytes
// that form no character cost one each, so the cut-short E2 82 gives two.
TEST(Utf8Text, AMessageQuotesTextOnItsLineAndAsText) {
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"Citt\xC3\xA0", "\"Citt\xC3\xA0\""},
        {"\x1b[2J", "\"?[2J\""},
        {"\xC2\x9Bm\x7f", "\"?m?\""},
        {"\xFF\xFEz", "\"??z\""},
        {"\xE2\x82", "\"??\""},
    };
    for (const auto& c : cases) {
        // The qualified name keeps argument-dependent lookup from also considering std::quoted,
        // which a std::string argument would bring in wherever iomanip is included.
        EXPECT_EQ(corvell::quoted(c.text), c.quoted);
    }
}

} // namespace
} // namespace corvell
