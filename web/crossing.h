// How texts cross between the page and a wasm of its: the page writes a text's UTF-8 bytes into the
// buffer textBuffer() lends and names their count in the call that reads them; a call answers with
// a pointer to its text's bytes, replyLength() of them, kept until the next answer. Both calls are
// exported by every wasm of the page's (site/wasm.js loads them).
//
// A dialog's wasm names its calls after the dialog, so that the page finds them by their names
// alone (site/dialog_wasm.js) and each name is written only here in C++: for the dialog `name`,
// nameTable() answers its layout table, nameDialog() makes the one dialog the page keeps while it
// is open, and each other call nameMethod(dialog, …) is the page's dialog.method(…), answering
// with a text, with nothing, or, where its name ends in Bytes, with bytes as they are.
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
