#include "web/crossing.h"

#include <emscripten/emscripten.h>
#include <utility>

namespace corvell::web {
namespace {

std::string& incoming() {
    static std::string text;
    return text;
}

// Kept until the next answer: the page reads it at once.
std::string& reply() {
    static std::string text;
    return text;
}

} // namespace

std::string_view handedIn(std::size_t bytes) {
    return std::string_view(incoming()).substr(0, bytes);
}

const char* answer(std::string text) {
    reply() = std::move(text);
    return reply().c_str();
}

} // namespace corvell::web

extern "C" {

EMSCRIPTEN_KEEPALIVE char* textBuffer(std::size_t bytes) {
    corvell::web::incoming().resize(bytes);
    return corvell::web::incoming().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t replyLength() {
    return corvell::web::reply().size();
}

} // extern "C"
