// How texts cross between the page and a wasm of its: the page writes a text's UTF-8 bytes into the
// buffer textBuffer() lends and names their count in the call that reads them; a call answers with
// a pointer to its text's bytes, replyLength() of them, kept until the next answer. Both calls are
// exported by every wasm of the page's (site/wasm.js loads them).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvell::web {

// The text the page has just handed in, `bytes` long.
std::string_view handedIn(std::size_t bytes);

// Keeps `text` for the page to read, and answers with where its bytes are.
const char* answer(std::string text);

} // namespace corvell::web
