/*
 * Turns a form from the layout table, and its narrow-screen counterpart, into JSON for the page.
 * form() walks the controls and passes each to control(), which brings together geometry, colours,
 * font and flags; phoneForm() does the same for the places and cells of the narrow layout. The
 * helpers return finished JSON values, so their results go into an Object as they are, while plain
 * text has to pass through quoted() first. Nothing is kept between calls: each one reads the
 * layout it is given and builds new text.
 */
#include "web/form_json.h"

#include "rules/form_look.h"
#include "rules/text_colours.h"
#include "web/json.h"

#include <cstdint>
#include <optional>

namespace corvell::web {
namespace {

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later without a word here. Line leaves the switch and shares the final return, which also gives
// any unlisted value a defined result.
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
    case layout::Kind::TextArea:
        return "textarea";
    case layout::Kind::Choice:
        return "choice";
    case layout::Kind::Grid:
        return "grid";
    case layout::Kind::Line:
        break;
    }
    return "line";
}

// The words are CSS text-align values, hence "center" for Centre. Left shares the final return.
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

} // namespace

// The result is a whole JSON value, either a bare null or a string with its quotes already in
// place, so passing it through quoted() would quote it twice.
std::string colour(std::optional<std::uint32_t> rgb) {
    if (!rgb) {
        return "null";
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string css = "\"#000000\"";
    // Fills the digits from the right, lowest four bits first. Index 0 is the quote and 1 the #,
    // so the digits sit at 2 to 7: for 0x1A2B3C, i = 0 writes c at 7 and i = 5 writes 1 at 2. Bits
    // above the low 24 are ignored.
    for (std::size_t i = 0; i < 6; ++i) {
        css[7 - i] = kHex[(*rgb >> (4 * i)) & 0xFU];
    }
    return css;
}

namespace {

std::string font(const layout::Font& f) {
    return Object()
        .add("family", quoted(f.family))
        .add("pixels", number(layout::pixelSize(f)))
        .add("bold", boolean(f.bold))
        .done();
}

// A control's text colour under a look, marked or not; none where it takes the page's own.
std::string colourAs(const layout::Control& c, layout::Look look, bool marked) {
    // The control's own colour is tested first, so one without it gets null under every look,
    // marked or not, in step with its "color".
    return c.textColour ? colour(layout::textColour(c, look, marked)) : "null";
}

// Places and sizes in the window's logical pixels, which are the page's CSS pixels. Each text's
// colour comes as designed and readable, each current and marked: the page's style sheet picks
// the one the screen and the user ask for.
std::string control(const layout::Control& c) {
    const layout::PixelRect r = layout::pixelGeometry(c);
    using layout::Look;
    Object json;
    // A control with no container gets a bare null, which the page can tell from a container's
    // name in quotes. One without a font of its own is given the window's, so "font" is filled in
    // for every control.
    json.add("name", quoted(c.name))
        .add("kind", quoted(kindName(c.kind)))
        .add("container", c.container == nullptr ? "null" : quoted(c.container))
        .add("left", number(r.left))
        .add("top", number(r.top))
        .add("width", number(r.width))
        .add("height", number(r.height))
        .add("caption", quoted(c.caption))
        .add("background", colour(c.background))
        .add("color", colour(c.textColour))
        .add("markedColor", colourAs(c, Look::Designed, true))
        .add("readableColor", colourAs(c, Look::Readable, false))
        .add("readableMarkedColor", colourAs(c, Look::Readable, true))
        .add("font", font(c.font.value_or(layout::kWindowFont)))
        .add("align", quoted(alignName(c.align)))
        .add("border", boolean((c.flags & layout::kBorder) != 0))
        .add("disabled", boolean((c.flags & layout::kDisabled) != 0))
        .add("readOnly", boolean((c.flags & layout::kReadOnly) != 0))
        .add("hidden", boolean((c.flags & layout::kHidden) != 0))
        .add("checked", boolean((c.flags & layout::kChecked) != 0))
        .add("wrap", boolean((c.flags & layout::kWrap) != 0))
        .add("maxLength", number(c.maxLength));
    // A table's rows that cannot be planned come in their own colour, which the style sheet reads.
    if (c.kind == layout::Kind::Grid) {
        // Only a Grid carries this key; for other kinds it is absent rather than null.
        json.add("unplannedColor", colour(layout::look::kUnplannedRow));
    }
    return json.done();
}

} // namespace

// Hands back the Object still open, so a caller can add keys of its own before calling done(). The
// accessible names form an object keyed by control name, while "tabOrder" is an array because its
// order matters.
Object form(const layout::Form& f) {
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
        .add("tabOrder", list(f.tabOrder, quoted));
    return table;
}

namespace {

std::string rect(const layout::PhoneRect& r) {
    return Object()
        .add("left", number(r.left))
        .add("top", number(r.top))
        .add("width", number(r.width))
        .add("height", number(r.height))
        .done();
}

} // namespace

// Places are keyed by control name, so they can be matched to the "name" of each control from
// form().
std::string phoneForm(const layout::PhoneForm& p) {
    Object places;
    for (const layout::PhonePlace& place : p.places) {
        places.add(place.control, rect(place.rect));
    }
    // Only the window position goes through pixels(), as the form's width and height do; the
    // cell's rect is written out unconverted.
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
        .add("touchPixels", number(layout::kPhoneTouchPixels))
        .add("places", places.done())
        .add("cells", list(p.cells, cell))
        .done();
}

} // namespace corvell::web
