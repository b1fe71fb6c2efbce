// What the page's "N from frequency" dialog gets from C++ (frequency_dialog.wasm, loaded when the
// dialog first opens): its layout and its rules, as plain exported C functions.
#include "rules/frequency_dialog.h"
#include "rules/layout.h"
#include "web/crossing.h"
#include "web/form_json.h"
#include "web/json.h"
#include "web/n_chosen.h"

#include <cstddef>
#include <emscripten/emscripten.h>
#include <optional>
#include <string>

namespace corvell::web {
namespace {

// The dialog's fields come first in its Tab order, in the order the rules number them.
std::string frequencyDialogTable() {
    const layout::Form& d = layout::frequencyDialog();
    return form(d)
        .add("phone", phoneForm(layout::phoneDialog()))
        .add("fields", list(d.tabOrder.first(rules::kFrequencyFields), quoted))
        .done();
}

std::string neighbour(const rules::NeighbourView& n) {
    return Object()
        .add("text", quoted(n.text))
        .add("usable", boolean(n.usable))
        .add("useInMode", quoted(n.useInMode))
        .done();
}

std::string frequencyView(const rules::FrequencyDialogView& v) {
    return Object()
        .add("fields", list(v.fields, quoted))
        .add("vco", quoted(v.vco))
        .add("n", quoted(v.n))
        .add("achieved", quoted(v.achieved))
        .add("error", quoted(v.error))
        .add("lower", neighbour(v.lower))
        .add("upper", neighbour(v.upper))
        .add("useN", boolean(v.useN))
        .add("nRefused", boolean(v.nRefused))
        .add("useNInMode", quoted(v.useNInMode))
        .add("result", quoted(v.result))
        .add("channelOfN", quoted(v.channelOfN))
        .done();
}

} // namespace
} // namespace corvell::web

// The dialog's calls, named as crossing.h says so that site/dialog_wasm.js finds them; a text
// comes back as a pointer to its bytes in the wasm's memory.
extern "C" {
namespace web = corvell::web;
namespace rules = corvell::rules;
using corvell::Mode;

EMSCRIPTEN_KEEPALIVE const char* frequencyTable() {
    return web::answer(web::frequencyDialogTable());
}

// The dialog's calls, each answering with what it shows or the N chosen. One dialog per page, kept
// while it is open, so the fields are there at the next opening.
EMSCRIPTEN_KEEPALIVE rules::FrequencyDialog* frequencyDialog() {
    return new rules::FrequencyDialog();
}
// The dialog opens over the window in its mode, with the N whose wiring it shows (-1: none).
EMSCRIPTEN_KEEPALIVE const char* frequencyOpen(rules::FrequencyDialog* d, int mode, int wiredN) {
    return web::answer(web::frequencyView(
        d->open(static_cast<Mode>(mode), wiredN < 0 ? std::nullopt : std::optional<int>(wiredN))));
}
EMSCRIPTEN_KEEPALIVE const char* frequencyEdited(rules::FrequencyDialog* d, int field,
                                                 std::size_t bytes) {
    return web::answer(web::frequencyView(
        d->edited(static_cast<rules::FrequencyField>(field), web::handedIn(bytes))));
}
EMSCRIPTEN_KEEPALIVE const char* frequencyUseN(rules::FrequencyDialog* d) {
    return web::answer(web::chosen(d->useN()));
}
EMSCRIPTEN_KEEPALIVE const char* frequencyUseNInMode(rules::FrequencyDialog* d) {
    return web::answer(web::chosen(d->useNInMode()));
}
EMSCRIPTEN_KEEPALIVE const char* frequencyUseLower(rules::FrequencyDialog* d) {
    return web::answer(web::chosen(d->useLower()));
}
EMSCRIPTEN_KEEPALIVE const char* frequencyUseUpper(rules::FrequencyDialog* d) {
    return web::answer(web::chosen(d->useUpper()));
}
EMSCRIPTEN_KEEPALIVE void frequencyCancel(rules::FrequencyDialog* d) {
    d->cancel();
}
} // extern "C"
