// What the page gets from C++: the layout table, the window rules and the texts a screen reader
// reads, so the page draws and behaves as the window does without holding any of it twice.
#include "accessible_names.h"
#include "jam_settings.h"
#include "layout.h"
#include "window_rules.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace corvell::web {
namespace {

using emscripten::val;

const char* kindName(layout::Kind kind) {
    switch (kind) {
    case layout::Kind::Label:
        return "label";
    case layout::Kind::Entry:
        return "entry";
    case layout::Kind::OutputBox:
        return "output";
    case layout::Kind::Frame:
        return "frame";
    case layout::Kind::CheckBox:
        return "checkbox";
    case layout::Kind::Option:
        return "option";
    case layout::Kind::Line:
        break;
    }
    return "line";
}

const char* alignName(layout::Align align) {
    switch (align) {
    case layout::Align::Centre:
        return "center";
    case layout::Align::Right:
        return "right";
    case layout::Align::Left:
        break;
    }
    return "left";
}

val orNull(const char* text) {
    return text == nullptr ? val::null() : val(std::string(text));
}

// Colours as CSS writes them; null where the control keeps the window's own.
val colour(std::optional<std::uint32_t> rgb) {
    if (!rgb) {
        return val::null();
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string css = "#000000";
    for (std::size_t i = 0; i < 6; ++i) {
        css[6 - i] = kDigits[(*rgb >> (4 * i)) & 0xFU];
    }
    return val(css);
}

// Pixel size at 96 dots per inch, as the window takes it, so text keeps its size relative to the
// controls.
val font(const layout::Font& f) {
    val out = val::object();
    out.set("family", std::string(f.family));
    out.set("pixels", static_cast<int>(f.points * 96.0 / 72.0 + 0.5));
    out.set("bold", f.bold);
    return out;
}

val control(const layout::Control& c) {
    val out = val::object();
    out.set("name", std::string(c.name));
    out.set("kind", std::string(kindName(c.kind)));
    out.set("container", orNull(c.container));
    out.set("left", c.left);
    out.set("top", c.top);
    out.set("width", c.width);
    out.set("height", c.height);
    out.set("caption", std::string(c.caption));
    out.set("background", colour(c.background));
    out.set("color", colour(c.textColour));
    out.set("font", font(c.font.value_or(layout::kWindowFont)));
    out.set("align", std::string(alignName(c.align)));
    out.set("border", (c.flags & layout::kBorder) != 0);
    out.set("disabled", (c.flags & layout::kDisabled) != 0);
    out.set("hidden", (c.flags & layout::kHidden) != 0);
    out.set("checked", (c.flags & layout::kChecked) != 0);
    out.set("maxLength", c.maxLength);
    return out;
}

template <class Range, class Convert> val array(const Range& range, Convert convert) {
    val out = val::array();
    for (const auto& item : range) {
        out.call<void>("push", convert(item));
    }
    return out;
}

val layoutTable() {
    val out = val::object();
    out.set("twipsPerPixel", layout::kTwipsPerPixel);
    out.set("width", layout::kClientWidth);
    out.set("height", layout::kClientHeight);
    out.set("windowFont", font(layout::kWindowFont));
    out.set("controls", array(layout::controls(), control));
    val names = val::object();
    for (const layout::AccessibleName& a : layout::accessibleNames()) {
        names.set(a.control, std::string(a.name));
    }
    out.set("accessibleNames", names);
    return out;
}

val place(const rules::Place& p) {
    val out = val::object();
    out.set("left", p.left);
    out.set("top", p.top);
    return out;
}

val view(const rules::View& v) {
    const auto same = [](const auto& item) { return val(item); };
    val out = val::object();
    out.set("mode", static_cast<int>(v.modo));
    out.set("k", array(v.k, same));
    out.set("kLabels", array(v.kLabels, same));
    out.set("mode1", v.mode1);
    out.set("mode5", v.mode5);
    out.set("preset", v.preset);
    out.set("remainder", v.remainder);
    out.set("digits", array(v.digits, same));
    out.set("jams", array(v.jams, same));
    out.set("sharedJams", array(v.sharedJams, place));
    val names = val::object();
    for (const ReadOutName& n : readOutNames(v)) {
        names.set(n.control, n.name);
    }
    out.set("accessibleNames", names);
    return out;
}

val effect(const rules::Effect& e) {
    val out = val::object();
    switch (e.kind) {
    case rules::EffectKind::Redraw:
        out.set("kind", std::string("redraw"));
        out.set("view", view(e.view));
        break;
    case rules::EffectKind::Message: {
        const RefusalMessage message = refusalMessage(e.refusal);
        out.set("kind", std::string("message"));
        out.set("title", std::string(message.title));
        out.set("text", std::string(message.text));
        break;
    }
    case rules::EffectKind::SetEntry:
        out.set("kind", std::string("setEntry"));
        out.set("text", e.text);
        break;
    case rules::EffectKind::FocusEntry:
        out.set("kind", std::string("focusEntry"));
        break;
    }
    return out;
}

val effects(const rules::Effects& list) {
    return array(list, effect);
}

// The rules' calls, each answering with its effects as plain objects.
val startUp(rules::WindowRules& r) {
    return effects(r.startUp());
}
val keyPressed(rules::WindowRules& r, int key) {
    return effects(r.keyPressed(key));
}
val keyReleased(rules::WindowRules& r, int key, bool autoRepeat) {
    return effects(r.keyReleased(key, autoRepeat));
}
val entryEdited(rules::WindowRules& r, const std::string& text) {
    return effects(r.entryEdited(text));
}
val entryLostFocus(rules::WindowRules& r) {
    return effects(r.entryLostFocus());
}
val optionClicked(rules::WindowRules& r, int mode) {
    return effects(r.optionClicked(static_cast<Mode>(mode)));
}
val kBoxReleased(rules::WindowRules& r, int i, bool high) {
    return effects(r.kBoxReleased(i, high));
}
std::string pastedText(const std::string& clipboard) {
    return rules::pastedText(clipboard);
}
int characters(const std::string& text) {
    return rules::characters(text);
}

} // namespace
} // namespace corvell::web

EMSCRIPTEN_BINDINGS(corvell) {
    namespace web = corvell::web;
    emscripten::function("layoutTable", &web::layoutTable);
    emscripten::function("entryLength", &corvell::rules::entryLength);
    emscripten::function("characters", &web::characters);
    emscripten::function("pastedText", &web::pastedText);
    emscripten::class_<corvell::rules::WindowRules>("WindowRules")
        .constructor<>()
        .function("startUp", &web::startUp)
        .function("keyPressed", &web::keyPressed)
        .function("keyReleased", &web::keyReleased)
        .function("entryEdited", &web::entryEdited)
        .function("entryLostFocus", &web::entryLostFocus)
        .function("optionClicked", &web::optionClicked)
        .function("kBoxReleased", &web::kBoxReleased);
}
