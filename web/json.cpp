/*
 * Writes single values as JSON text, which json.h's Object and list join into larger answers.
 */
#include "web/json.h"

namespace corvell::web {

std::string quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Unsigned, since a signed char would put UTF-8 bytes from 0x80 up below 0x20 and escape
        // them.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4U];
            out += kHex[byte & 0xFU];
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

std::string number(int value) {
    return std::to_string(value);
}

} // namespace corvell::web
