// What the page's window gets from C++ (corvell.wasm): the layout table, the window rules and the
// texts a screen reader reads, so the page draws and behaves as the window does without holding any
// of it twice. The calls are plain exported C functions: a generated binding layer would weigh more
// than the rest of the page's code together.
#include "core/wiring_text.h"
#include "rules/language.h"
#include "rules/layout.h"
#include "rules/window_rules.h"
#include "web/crossing.h"
#include "web/form_json.h"
#include "web/json.h"

#include <algorithm>
#include <cstddef>
#include <emscripten/emscripten.h>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace corvell::web {
namespace {

// The names of a row of controls, in order.
template <class NameOf> std::string row(std::size_t count, NameOf nameOf) {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        out += (i > 0 ? "," : "") + quoted(nameOf(i));
    }
    return out + "]";
}

std::string elements(const layout::ControlArray& array) {
    return row(static_cast<std::size_t>(array.count),
               [&array](std::size_t i) { return array.element(i); });
}

std::string modeOption(const ModeRow& mode) {
    return Object()
        .add("mode", number(mode.mode))
        .add("name", quoted(layout::elementName(layout::kModeOptions, mode.mode)))
        .done();
}

// The controls the page reads and writes by their place in a row.
std::string arrays() {
    return Object()
        .add("kBoxes", elements(layout::kKBoxes))
        .add("kLevels", elements(layout::kKLevels))
        .add("jamBoxes", elements(layout::kJamBoxes))
        .add("sectionDigits",
             row(layout::kSectionLeft.size(),
                 [](std::size_t s) { return layout::sectionDigitName(static_cast<int>(s) + 1); }))
        .add("modeOptions", list(kModeRows, modeOption))
        .add("wiringOutputs", list(layout::wiringOutputs(), quoted))
        .done();
}

// The caption with & before the letter a menu underlines, the shortcut as "Ctrl+Shift+C".
std::string menuAction(const layout::MenuAction& a) {
    return Object()
        .add("name", quoted(a.name))
        .add("caption", quoted(a.caption))
        .add("shortcut", quoted(layout::shortcutText(a.shortcut)))
        .add("opensDialog", boolean(a.opensDialog))
        .done();
}

// The entry's actions the page carries out, in the menu's order.
std::vector<layout::MenuAction> pageActions() {
    std::vector<layout::MenuAction> actions;
    const auto menu = layout::entryMenu();
    std::copy_if(menu.begin(), menu.end(), std::back_inserter(actions),
                 [](const layout::MenuAction& a) { return !a.windowOnly; });
    return actions;
}

std::string layoutTable() {
    return form(layout::settingsWindow())
        .add("phone", phoneForm(layout::phoneWindow()))
        .add("arrays", arrays())
        .add("entryMenu", list(pageActions(), menuAction))
        .add("dialogNotLoaded", quoted(layout::dialogNotLoaded()))
        .add("forgetKeptFields", quoted(layout::forgetKeptFields()))
        .done();
}

std::string place(const rules::Place& p) {
    return Object()
        .add("left", number(layout::pixels(p.left)))
        .add("top", number(layout::pixels(p.top)))
        .done();
}

std::string readOut(const std::vector<rules::ReadOutName>& all) {
    Object names;
    for (const rules::ReadOutName& n : all) {
        names.add(n.control, quoted(n.name));
    }
    return names.done();
}

std::string view(const rules::View& v, const std::vector<rules::ReadOutName>& names) {
    return Object()
        .add("mode", std::to_string(v.modo))
        .add("k", list(v.k, boolean))
        .add("kLabels", list(v.kLabels, quoted))
        .add("mode1", quoted(v.mode1))
        .add("mode5", quoted(v.mode5))
        .add("preset", quoted(v.preset))
        .add("remainder", quoted(v.remainder))
        .add("digits", list(v.digits, quoted))
        .add("jams", list(v.jams, boolean))
        .add("sharedJams", list(v.sharedJams, place))
        .add("marked", boolean(v.marked.has_value()))
        .add("accessibleNames", readOut(names))
        .done();
}

std::string effect(const rules::Effect& e) {
    switch (e.kind) {
    case rules::EffectKind::Redraw:
        return Object().add("kind", quoted("redraw")).add("view", view(e.view, e.readOut)).done();
    case rules::EffectKind::Message:
        return Object()
            .add("kind", quoted("message"))
            .add("title", quoted(e.message.title))
            .add("text", quoted(e.message.text))
            .add("designed", boolean(e.message.designed))
            .done();
    case rules::EffectKind::SetEntry:
        return Object().add("kind", quoted("setEntry")).add("text", quoted(e.text)).done();
    case rules::EffectKind::FocusEntry:
        break;
    }
    return Object().add("kind", quoted("focusEntry")).done();
}

std::string effects(const rules::Effects& all) {
    return list(all, effect);
}

// The block "Copy wiring" copies, the same `corvell-jam` prints for one N; empty while the outputs
// are not the wiring of the entry's N.
std::string wiringOnScreen(const rules::WindowRules& r) {
    const auto wiring = r.wiringOnScreen();
    return wiring ? wiringText(wiring->n, wiring->settings, wiring->mode) : std::string();
}

} // namespace
} // namespace corvell::web

// The calls site/corvell.js offers the page, which the build reads from here, each on the line
// it starts with EMSCRIPTEN_KEEPALIVE (web/CMakeLists.txt): a text comes back as a pointer to its
// bytes in the wasm's memory (crossing.h), any other answer as the number it is.
extern "C" {
namespace web = corvell::web;
namespace rules = corvell::rules;
using corvell::Mode;

EMSCRIPTEN_KEEPALIVE const char* layoutTable() {
    return web::answer(web::layoutTable());
}
EMSCRIPTEN_KEEPALIVE bool fitsEntry(std::size_t bytes) {
    return rules::fitsEntry(web::handedIn(bytes));
}
EMSCRIPTEN_KEEPALIVE const char* pastedText(std::size_t bytes) {
    return web::answer(rules::pastedText(web::handedIn(bytes)));
}
EMSCRIPTEN_KEEPALIVE const char* translationsToTry(std::size_t bytes) {
    return web::answer(web::list(rules::translationsToTry(web::handedIn(bytes)), web::quoted));
}

// The window rules' calls, each answering with its effects. One set of rules per page, kept while
// it is open.
EMSCRIPTEN_KEEPALIVE rules::WindowRules* windowRules() {
    return new rules::WindowRules();
}
EMSCRIPTEN_KEEPALIVE const char* startUp(rules::WindowRules* r) {
    return web::answer(web::effects(r->startUp()));
}
EMSCRIPTEN_KEEPALIVE const char* keyPressed(rules::WindowRules* r, int key) {
    return web::answer(web::effects(r->keyPressed(key)));
}
EMSCRIPTEN_KEEPALIVE const char* keyReleased(rules::WindowRules* r, int key, bool autoRepeat) {
    return web::answer(web::effects(r->keyReleased(key, autoRepeat)));
}
EMSCRIPTEN_KEEPALIVE const char* entryEdited(rules::WindowRules* r, std::size_t bytes) {
    return web::answer(web::effects(r->entryEdited(web::handedIn(bytes))));
}
EMSCRIPTEN_KEEPALIVE void entrySet(rules::WindowRules* r, std::size_t bytes) {
    r->entrySet(web::handedIn(bytes));
}
EMSCRIPTEN_KEEPALIVE const char* entryLostFocus(rules::WindowRules* r) {
    return web::answer(web::effects(r->entryLostFocus()));
}
EMSCRIPTEN_KEEPALIVE const char* optionClicked(rules::WindowRules* r, int mode) {
    return web::answer(web::effects(r->optionClicked(static_cast<Mode>(mode))));
}
EMSCRIPTEN_KEEPALIVE const char* kBoxReleased(rules::WindowRules* r, int i, bool high) {
    return web::answer(web::effects(r->kBoxReleased(i, high)));
}
EMSCRIPTEN_KEEPALIVE const char* nChosen(rules::WindowRules* r, int n, int mode) {
    return web::answer(web::effects(r->nChosen(n, static_cast<Mode>(mode))));
}
EMSCRIPTEN_KEEPALIVE const char* wiringOnScreen(const rules::WindowRules* r) {
    return web::answer(web::wiringOnScreen(*r));
}
// What the dialog opens over: the window's mode, and the N whose wiring the outputs show, or -1
// while they show none.
EMSCRIPTEN_KEEPALIVE int windowMode(const rules::WindowRules* r) {
    return r->view().modo;
}
EMSCRIPTEN_KEEPALIVE int wiredN(const rules::WindowRules* r) {
    const auto wiring = r->wiringOnScreen();
    return wiring ? wiring->n : -1;
}
} // extern "C"
