// What the page gets from C++: the layout table, the window rules and the texts a screen reader
// reads, so the page draws and behaves as the window does without holding any of it twice.
#include "accessible_names.h"
#include "frequency_dialog.h"
#include "jam_settings.h"
#include "language.h"
#include "layout.h"
#include "phone_layout.h"
#include "window_rules.h"
#include "wiring_text.h"

#include <emscripten/bind.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvell::web {
namespace {

// Everything crosses to the page as one JSON text per call: far cheaper than building the
// objects field by field across the wasm boundary, and it keeps a key's handling well under a
// millisecond.
std::string quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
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

class Object {
public:
    Object& add(std::string_view key, const std::string& json) {
        text_ += text_.size() > 1 ? "," : "";
        text_ += quoted(key) + ":" + json;
        return *this;
    }
    [[nodiscard]] std::string done() const { return text_ + "}"; }

private:
    std::string text_ = "{";
};

template <class Range, class Convert> std::string list(const Range& range, Convert convert) {
    std::string out = "[";
    for (const auto& item : range) {
        out += out.size() > 1 ? "," : "";
        out += convert(item);
    }
    return out + "]";
}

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
    case layout::Kind::Button:
        return "button";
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

// Colours as CSS writes them; null where the control keeps the window's own.
std::string colour(std::optional<std::uint32_t> rgb) {
    if (!rgb) {
        return "null";
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string css = "\"#000000\"";
    for (std::size_t i = 0; i < 6; ++i) {
        css[7 - i] = kHex[(*rgb >> (4 * i)) & 0xFU];
    }
    return css;
}

std::string number(int value) {
    return std::to_string(value);
}

std::string font(const layout::Font& f) {
    return Object()
        .add("family", quoted(f.family))
        .add("pixels", number(layout::pixelSize(f)))
        .add("bold", boolean(f.bold))
        .done();
}

// Places and sizes in the window's logical pixels, which are the page's CSS pixels.
std::string control(const layout::Control& c) {
    const layout::PixelRect r = layout::pixelGeometry(c);
    return Object()
        .add("name", quoted(c.name))
        .add("kind", quoted(kindName(c.kind)))
        .add("container", c.container == nullptr ? "null" : quoted(c.container))
        .add("left", number(r.left))
        .add("top", number(r.top))
        .add("width", number(r.width))
        .add("height", number(r.height))
        .add("caption", quoted(c.caption))
        .add("background", colour(c.background))
        .add("color", colour(c.textColour))
        .add("font", font(c.font.value_or(layout::kWindowFont)))
        .add("align", quoted(alignName(c.align)))
        .add("border", boolean((c.flags & layout::kBorder) != 0))
        .add("disabled", boolean((c.flags & layout::kDisabled) != 0))
        .add("hidden", boolean((c.flags & layout::kHidden) != 0))
        .add("checked", boolean((c.flags & layout::kChecked) != 0))
        .add("wrap", boolean((c.flags & layout::kWrap) != 0))
        .add("maxLength", number(c.maxLength))
        .done();
}

std::string rect(const layout::PhoneRect& r) {
    return Object()
        .add("left", number(r.left))
        .add("top", number(r.top))
        .add("width", number(r.width))
        .add("height", number(r.height))
        .done();
}

// The form on a narrow screen: its size, the least size of its texts, each control's place by
// name, and the jam grid's cells by where a box stands in the window (in the window's pixels).
std::string phoneForm(const layout::PhoneForm& p) {
    Object places;
    for (const layout::PhonePlace& place : p.places) {
        places.add(place.control, rect(place.rect));
    }
    const auto cell = [](const layout::PhoneCell& c) {
        return Object()
            .add("windowLeft", number(layout::pixels(c.windowLeft)))
            .add("windowTop", number(layout::pixels(c.windowTop)))
            .add("place", rect(c.rect))
            .done();
    };
    return Object()
        .add("width", number(p.width))
        .add("height", number(p.height))
        .add("textPixels", number(layout::kPhoneTextPixels))
        .add("places", places.done())
        .add("cells", list(p.cells, cell))
        .done();
}

// A form's name, the context its texts are translated under, title, size, controls, the names a
// screen reader gives those whose caption does not say it, the controls the Tab key visits in
// order, and its narrow form.
Object form(const layout::Form& f, const layout::PhoneForm& phone) {
    Object names;
    for (const layout::AccessibleName& a : f.accessibleNames) {
        names.add(a.control, quoted(a.name));
    }
    Object table;
    table.add("name", quoted(f.name))
        .add("context", quoted(layout::kLayoutContext))
        .add("title", quoted(f.title))
        .add("width", number(layout::pixels(f.width)))
        .add("height", number(layout::pixels(f.height)))
        .add("windowFont", font(layout::kWindowFont))
        .add("controls", list(f.controls, control))
        .add("accessibleNames", names.done())
        .add("tabOrder", list(f.tabOrder, quoted))
        .add("phone", phoneForm(phone));
    return table;
}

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

std::string layoutTable() {
    return form(layout::settingsWindow(), layout::phoneWindow())
        .add("markedColour", colour(layout::kMarkedText))
        .add("arrays", arrays())
        .add("entryMenu", list(layout::entryMenu(), menuAction))
        .done();
}

// The dialog's fields come first in its Tab order, in the order the rules number them.
std::string frequencyDialogTable() {
    const layout::Form& d = layout::frequencyDialog();
    return form(d, layout::phoneDialog())
        .add("fields", list(d.tabOrder.first(rules::kFrequencyFields), quoted))
        .done();
}

std::string place(const rules::Place& p) {
    return Object()
        .add("left", number(layout::pixels(p.left)))
        .add("top", number(layout::pixels(p.top)))
        .done();
}

std::string view(const rules::View& v) {
    Object names;
    for (const rules::ReadOutName& n : rules::readOutNames(v)) {
        names.add(n.control, quoted(n.name));
    }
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
        .add("accessibleNames", names.done())
        .done();
}

std::string effect(const rules::Effect& e) {
    switch (e.kind) {
    case rules::EffectKind::Redraw:
        return Object().add("kind", quoted("redraw")).add("view", view(e.view)).done();
    case rules::EffectKind::Message: {
        const RefusalMessage message = refusalMessage(e.refusal);
        return Object()
            .add("kind", quoted("message"))
            .add("context", quoted(kRefusalContext))
            .add("title", quoted(message.title))
            .add("text", quoted(message.text))
            .done();
    }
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

// The rules' calls, each answering with its effects.
std::string startUp(rules::WindowRules& r) {
    return effects(r.startUp());
}
std::string keyPressed(rules::WindowRules& r, int key) {
    return effects(r.keyPressed(key));
}
std::string keyReleased(rules::WindowRules& r, int key, bool autoRepeat) {
    return effects(r.keyReleased(key, autoRepeat));
}
std::string entryEdited(rules::WindowRules& r, const std::string& text) {
    return effects(r.entryEdited(text));
}
void entrySet(rules::WindowRules& r, const std::string& text) {
    r.entrySet(text);
}
std::string entryLostFocus(rules::WindowRules& r) {
    return effects(r.entryLostFocus());
}
std::string optionClicked(rules::WindowRules& r, int mode) {
    return effects(r.optionClicked(static_cast<Mode>(mode)));
}
std::string kBoxReleased(rules::WindowRules& r, int i, bool high) {
    return effects(r.kBoxReleased(i, high));
}
std::string nChosen(rules::WindowRules& r, int n, int mode) {
    return effects(r.nChosen(n, static_cast<Mode>(mode)));
}

std::string neighbour(const rules::NeighbourView& n) {
    return Object().add("text", quoted(n.text)).add("usable", boolean(n.usable)).done();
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
        .add("useNInMode", quoted(v.useNInMode))
        .add("result", quoted(v.result))
        .add("channelOfN", quoted(v.channelOfN))
        .done();
}

// The dialog opens over the window in its mode, with the N whose wiring it shows.
std::string openDialog(rules::FrequencyDialog& d, const rules::WindowRules& window) {
    const auto wiring = window.wiringOnScreen();
    return frequencyView(
        d.open(window.view().modo, wiring ? std::optional<int>(wiring->n) : std::nullopt));
}
std::string fieldEdited(rules::FrequencyDialog& d, int field, const std::string& text) {
    return frequencyView(d.edited(static_cast<rules::FrequencyField>(field), text));
}
// The N chosen and its mode, or null while the choice cannot be used.
std::string chosen(std::optional<rules::NInMode> n) {
    if (!n) {
        return "null";
    }
    return Object().add("n", number(n->n)).add("mode", number(n->mode)).done();
}
std::string useN(rules::FrequencyDialog& d) {
    return chosen(d.useN());
}
std::string useNInMode(rules::FrequencyDialog& d) {
    return chosen(d.useNInMode());
}
std::string useLower(rules::FrequencyDialog& d) {
    return chosen(d.useLower());
}
std::string useUpper(rules::FrequencyDialog& d) {
    return chosen(d.useUpper());
}
void cancelDialog(rules::FrequencyDialog& d) {
    d.cancel();
}

// The block "Copy wiring" copies, the same `corvell-jam` prints for one N; empty while the outputs
// are not the wiring of the entry's N.
std::string wiringOnScreen(const rules::WindowRules& r) {
    const auto wiring = r.wiringOnScreen();
    return wiring ? wiringText(wiring->n, wiring->settings, wiring->mode) : std::string();
}
std::string pastedText(const std::string& clipboard) {
    return rules::pastedText(clipboard);
}
int characters(const std::string& text) {
    return rules::characters(text);
}
std::string translationsToTry(const std::string& language) {
    return list(rules::translationsToTry(language), quoted);
}

} // namespace
} // namespace corvell::web

EMSCRIPTEN_BINDINGS(corvell) {
    namespace web = corvell::web;
    emscripten::function("layoutTable", &web::layoutTable);
    emscripten::function("frequencyDialogTable", &web::frequencyDialogTable);
    emscripten::function("entryLength", &corvell::rules::entryLength);
    emscripten::function("characters", &web::characters);
    emscripten::function("pastedText", &web::pastedText);
    emscripten::function("translationsToTry", &web::translationsToTry);
    emscripten::class_<corvell::rules::WindowRules>("WindowRules")
        .constructor<>()
        .function("startUp", &web::startUp)
        .function("keyPressed", &web::keyPressed)
        .function("keyReleased", &web::keyReleased)
        .function("entryEdited", &web::entryEdited)
        .function("entrySet", &web::entrySet)
        .function("entryLostFocus", &web::entryLostFocus)
        .function("optionClicked", &web::optionClicked)
        .function("kBoxReleased", &web::kBoxReleased)
        .function("nChosen", &web::nChosen)
        .function("wiringOnScreen", &web::wiringOnScreen);
    // One per page, kept while it is open, so the fields are there at the next opening.
    emscripten::class_<corvell::rules::FrequencyDialog>("FrequencyDialog")
        .constructor<>()
        .function("open", &web::openDialog)
        .function("edited", &web::fieldEdited)
        .function("useN", &web::useN)
        .function("useNInMode", &web::useNInMode)
        .function("useLower", &web::useLower)
        .function("useUpper", &web::useUpper)
        .function("cancel", &web::cancelDialog);
}
