// What the page's channel plan gets from C++ (plan_dialog.wasm, loaded when the plan first opens):
// its layout, its lists' items and its table's column titles, its rules, and the bytes a save
// writes, as plain exported C functions. The console tool's readers and writers come with it.
#include "rules/layout.h"
#include "rules/phone_layout.h"
#include "rules/plan_dialog.h"
#include "web/crossing.h"
#include "web/form_json.h"
#include "web/json.h"
#include "web/n_chosen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <emscripten/emscripten.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvell::web {

// The plan, and what its fields hold on the page as far as the plan knows (nothing before the first
// view): a view sends a field's text only when the page's field does not hold it already, so that a
// list of ten thousand channels is not sent back at every edit of it. The image files handed in one
// by one wait there until the plan reads them all.
struct Plan {
    rules::PlanDialog rules;
    std::array<std::optional<std::string>, rules::kPlanFields> shown;
    std::vector<rules::PlanImageFile> images;
};

namespace {

// The text fields', drop-down lists' and check boxes' controls, in the order the rules number
// them, as the settings table names them.
constexpr const auto& kFieldNames = rules::kPlanFieldControls;
constexpr const auto& kChoiceNames = rules::kPlanChoiceControls;
constexpr const auto& kFlagNames = rules::kPlanFlagControls;

std::string choiceItems(rules::PlanChoice choice) {
    return list(rules::planChoiceItems(choice), [](const rules::PlanChoiceItem& item) {
        return Object()
            .add("caption", quoted(item.caption))
            .add("context", quoted(item.context))
            .done();
    });
}

// What becomes of a row, in the order of the numbers rows cross with (row's fate), each by the
// name the page reads its number under.
constexpr std::array<std::pair<rules::PlanFate, const char*>, 3> kFates{{
    {rules::PlanFate::Planned, "planned"},
    {rules::PlanFate::Refused, "refused"},
    {rules::PlanFate::Unread, "unread"},
}};

constexpr bool numberedInOrder() {
    for (std::size_t i = 0; i < kFates.size(); ++i) {
        if (static_cast<std::size_t>(kFates[i].first) != i) {
            return false;
        }
    }
    return true;
}
static_assert(numberedInOrder(), "a row's fate crosses as its place in kFates");

// The fates' numbers by name, and the mark each one's problem starts with, by number.
Object withFates(Object table) {
    Object numbers;
    for (const auto& [fate, name] : kFates) {
        numbers.add(name, number(static_cast<int>(fate)));
    }
    table.add("fates", numbers.done()).add("marks", list(kFates, [](const auto& fate) {
                                               return quoted(rules::planFateMark(fate.first));
                                           }));
    return table;
}

// Each setting's control and the console tool's option it stands for.
std::string controlOptions() {
    Object options;
    for (const plan::SettingRow& row : plan::kSettings) {
        if (row.control != nullptr) {
            options.add(row.control, quoted(row.option));
        }
    }
    return options.done();
}

std::string planTable() {
    Object choices;
    for (std::size_t c = 0; c < rules::kPlanChoices; ++c) {
        choices.add(kChoiceNames[c], choiceItems(static_cast<rules::PlanChoice>(c)));
    }
    return withFates(form(layout::planDialog()))
        .add("phone", phoneForm(layout::phonePlan()))
        .add("fields", list(kFieldNames, quoted))
        .add("flags", list(kFlagNames, quoted))
        .add("choices", choices.done())
        .add("options", controlOptions())
        .add("columns", list(rules::planColumnTitles(), quoted))
        .add("firstTransmitColumn", std::to_string(rules::kFirstTransmitColumn))
        // What a save writes, by the number its calls take.
        .add("outputs", Object()
                            .add("image", number(static_cast<int>(rules::PlanOutput::Image)))
                            .add("table", number(static_cast<int>(rules::PlanOutput::Table)))
                            .done())
        .add("growth", list(layout::planGrowth(),
                            [](const layout::Growth& g) {
                                return Object()
                                    .add("control", quoted(g.control))
                                    .add("moveRight", std::to_string(g.moveRight))
                                    .add("wider", std::to_string(g.wider))
                                    .done();
                            }))
        .done();
}

// A row: its cells, its fate (numbered as planTable's fates say), and which of its sides has an N
// to choose.
std::string row(const rules::PlanRow& r) {
    return Object()
        .add("cells", list(r.cells, quoted))
        .add("fate", std::to_string(static_cast<int>(r.fate)))
        .add("rx", boolean(r.receiveN.has_value()))
        .add("tx", boolean(r.transmitN.has_value()))
        .done();
}

std::string count(std::size_t value) {
    return std::to_string(value);
}

// The fields' texts, each null where the page's field holds it already.
std::string fieldTexts(Plan& plan, const rules::PlanDialogView& v) {
    std::size_t i = 0;
    return list(v.fields, [&](const std::string& text) {
        std::optional<std::string>& shown = plan.shown[i++];
        if (shown == text) {
            return std::string("null");
        }
        shown = text;
        return quoted(text);
    });
}

std::string planView(Plan& plan, const rules::PlanDialogView& v) {
    return Object()
        .add("fields", fieldTexts(plan, v))
        .add("choices", list(v.choices, [](std::size_t c) { return count(c); }))
        .add("flags", list(v.flags, boolean))
        .add("rowCount", count(v.rows.size()))
        .add("result", quoted(v.result))
        .add("saveImage", boolean(v.saveImage))
        .add("saveTable", boolean(v.saveTable))
        .add("imageOff", quoted(v.imageOff))
        .add("tableOff", quoted(v.tableOff))
        .done();
}

// An effect's kind, by the name the page carries it out under.
const char* effectKind(rules::PlanEffectKind kind) {
    switch (kind) {
    case rules::PlanEffectKind::ChooseImages:
        return "chooseImages";
    case rules::PlanEffectKind::Message:
        return "message";
    case rules::PlanEffectKind::Ask:
        return "ask";
    case rules::PlanEffectKind::SetList:
        break;
    }
    return "setList";
}

// Open image…'s effects, in order, each its kind, its texts in the user's language and its detail
// as it is.
std::string planEffects(const rules::PlanEffects& effects) {
    return list(effects, [](const rules::PlanEffect& e) {
        return Object()
            .add("kind", quoted(effectKind(e.kind)))
            .add("texts", list(e.texts, [](const std::string& t) { return quoted(t); }))
            .add("detail", quoted(e.detail))
            .done();
    });
}

} // namespace
} // namespace corvell::web

// The plan's calls, named as crossing.h says so that site/dialog_wasm.js finds them; a text, or a
// save's bytes, comes back as a pointer to its bytes in the wasm's memory.
extern "C" {
namespace web = corvell::web;
namespace rules = corvell::rules;
using corvell::Mode;

EMSCRIPTEN_KEEPALIVE const char* planTable() {
    return web::answer(web::planTable());
}

// One plan per page, kept while it is open, so the list and the fields are there at the next
// opening. Each call answers with what the plan shows, or the N chosen.
EMSCRIPTEN_KEEPALIVE web::Plan* planDialog() {
    return new web::Plan();
}
EMSCRIPTEN_KEEPALIVE const char* planOpen(web::Plan* p, int mode) {
    return web::answer(web::planView(*p, p->rules.open(static_cast<Mode>(mode))));
}
// The user's language changed: the view said again in it.
EMSCRIPTEN_KEEPALIVE const char* planLanguageChanged(web::Plan* p) {
    return web::answer(web::planView(*p, p->rules.languageChanged()));
}
EMSCRIPTEN_KEEPALIVE const char* planModeChanged(web::Plan* p, int mode) {
    return web::answer(web::planView(*p, p->rules.modeChanged(static_cast<Mode>(mode))));
}
// The page's field holds the text it hands in.
EMSCRIPTEN_KEEPALIVE const char* planEdited(web::Plan* p, int field, std::size_t bytes) {
    const std::string_view text = web::handedIn(bytes);
    p->shown[static_cast<std::size_t>(field)] = text;
    return web::answer(
        web::planView(*p, p->rules.edited(static_cast<rules::PlanField>(field), text)));
}
EMSCRIPTEN_KEEPALIVE const char* planChosen(web::Plan* p, int choice, int item) {
    return web::answer(web::planView(*p, p->rules.chosen(static_cast<rules::PlanChoice>(choice),
                                                         static_cast<std::size_t>(item))));
}
EMSCRIPTEN_KEEPALIVE const char* planFlagged(web::Plan* p, int flag, bool on) {
    return web::answer(web::planView(*p, p->rules.flagged(static_cast<rules::PlanFlag>(flag), on)));
}
// The list came from the file of that name (handed in as its UTF-8), after which saves are named.
EMSCRIPTEN_KEEPALIVE void planListNamed(web::Plan* p, std::size_t bytes) {
    p->rules.listNamed(web::handedIn(bytes));
}
// Import…: the question to ask before the list the user typed gives way to a file's, if any.
EMSCRIPTEN_KEEPALIVE const char* planBeforeImport(web::Plan* p) {
    const std::optional<rules::PlanEffect> question = p->rules.beforeImport();
    return web::answer(
        web::planEffects(question ? rules::PlanEffects{*question} : rules::PlanEffects{}));
}
EMSCRIPTEN_KEEPALIVE const char* planFileName(web::Plan* p, int output) {
    return web::answer(p->rules.fileName(static_cast<rules::PlanOutput>(output)));
}
// The rows from `first` up to `last` (not included), those the page's table has in view: a list of
// ten thousand channels crosses only the few dozen rows drawn.
EMSCRIPTEN_KEEPALIVE const char* planRows(web::Plan* p, int first, int last) {
    const auto& rows = p->rules.view().rows;
    const auto from = std::min(static_cast<std::size_t>(std::max(first, 0)), rows.size());
    const auto to = std::clamp(static_cast<std::size_t>(std::max(last, 0)), from, rows.size());
    return web::answer(web::list(std::span(rows).subspan(from, to - from), web::row));
}
EMSCRIPTEN_KEEPALIVE const char* planRowChosen(web::Plan* p, int row, bool transmit) {
    return web::answer(web::chosen(p->rules.rowChosen(static_cast<std::size_t>(row), transmit)));
}
// What a save writes (`output` as planTable's outputs number it), which may hold any byte; empty
// while the plan cannot be saved.
EMSCRIPTEN_KEEPALIVE const char* planBytes(web::Plan* p, int output) {
    return web::answer(p->rules.bytes(static_cast<rules::PlanOutput>(output)));
}
// Open image…: the files to ask for, or why not.
EMSCRIPTEN_KEEPALIVE const char* planOpenImage(web::Plan* p) {
    return web::answer(web::planEffects(p->rules.openImage()));
}
// An image file chosen, handed in as its name's UTF-8 (nameBytes of them) followed by its bytes,
// which may be any; kept until planImagesChosen.
EMSCRIPTEN_KEEPALIVE void planImageFile(web::Plan* p, std::size_t nameBytes, std::size_t bytes) {
    const std::string_view both = web::handedIn(bytes);
    p->images.push_back({std::string(both.substr(0, nameBytes)),
                         std::string(both.substr(std::min(nameBytes, both.size())))});
}
// The files handed in, in the order chosen: what the plan does with them.
EMSCRIPTEN_KEEPALIVE const char* planImagesChosen(web::Plan* p) {
    const std::vector<rules::PlanImageFile> files = std::exchange(p->images, {});
    return web::answer(web::planEffects(p->rules.imagesChosen(files)));
}
} // extern "C"
