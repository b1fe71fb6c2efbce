/*
 * Builds the list of spoken names for the window's read-outs from one View. Fixed fields come
 * first, then section digits, K levels and jam inputs, each paired with its control's name and put
 * into the user's language. Only when the list is complete does a last pass extend the names of
 * wiring outputs, if the view carries a mark.
 */
#include "rules/accessible_names.h"

#include "core/wiring_text.h"
#include "core/wording.h"
#include "rules/layout.h"

#include <algorithm>
#include <array>
#include <span>

namespace corvell::rules {
namespace {

constexpr std::array<const char*, 3> kInputs{"Ka", "Kb", "Kc"};

// What a screen reader hears, in the user's language.
std::string heard(const char* text, std::initializer_list<std::string_view> parts) {
    return saidIn(kReadOutContext, text, parts);
}

// A section's place in the user's language: "1st".
std::string sectionWord(std::string_view section) {
    // The lookup takes a C string and a view need not end in a null, so a temporary copy supplies
    // it; it lives until the call returns.
    return inUserLanguage(kReadOutContext, std::string(section).c_str());
}

// A shared jam input says which section it serves in the current mode.
std::string jamName(const View& view, std::size_t j) {
    // Jam inputs count from 1 but the view's array from 0: j = 0 asks for input 1, while the level
    // below is still read at j.
    const JamInputText jam = jamInputText(view.modo, static_cast<int>(j) + 1);
    const char* name =
        view.jams.at(j) ? QT_TRANSLATE_NOOP("ReadOut", "%1, pin %2, %3 section bit %4: high level")
                        : QT_TRANSLATE_NOOP("ReadOut", "%1, pin %2, %3 section bit %4: low level");
    return heard(name, {jam.input, jam.pin, sectionWord(jam.section), jam.bit});
}

// Outputs a refusal left as they were are read with whose wiring they are.
std::string markedName(const std::string& name, const NInMode& marked) {
    return heard(QT_TRANSLATE_NOOP(
                     "ReadOut", "%1, the wiring of N %2 in mode %3, the last N calculated, not of "
                                "the entry"),
                 {name, std::to_string(marked.n), std::to_string(marked.mode)});
}

bool showsWiring(const std::string& control) {
    // Control names must match exactly; a name missing from this list keeps its plain wording even
    // while the view is marked.
    const std::span<const std::string> outputs = layout::wiringOutputs();
    return std::find(outputs.begin(), outputs.end(), control) != outputs.end();
}

} // namespace

std::vector<ReadOutName> readOutNames(const View& view) {
    std::vector<ReadOutName> names{
        {"txtPreset", heard(QT_TRANSLATE_NOOP("ReadOut", "Preset value: %1"), {view.preset})},
        {"txtReminder",
         heard(QT_TRANSLATE_NOOP("ReadOut", "Reminder value (1st section): %1"), {view.remainder})},
        {"lblMode1", heard(QT_TRANSLATE_NOOP("ReadOut", "Mode for 1st section: %1"), {view.mode1})},
        {"lblMode5",
         heard(QT_TRANSLATE_NOOP("ReadOut", "Divider for 5th section: %1"), {view.mode5})},
    };
    for (std::size_t s = 0; s < view.digits.size(); ++s) {
        // Index 0 is section 1, for the control's name and the spoken ordinal alike.
        const int section = static_cast<int>(s) + 1;
        names.push_back({layout::sectionDigitName(section),
                         heard(QT_TRANSLATE_NOOP("ReadOut", "%1 section digit: %2"),
                               {sectionWord(sectionName(section)), view.digits.at(s)})});
    }
    // kInputs holds three names and at() throws past them, so a fourth label needs a fourth input
    // name.
    for (std::size_t i = 0; i < view.kLabels.size(); ++i) {
        names.push_back(
            {layout::kKLevels.element(i), heard(QT_TRANSLATE_NOOP("ReadOut", "%1 level: %2"),
                                                {kInputs.at(i), view.kLabels.at(i)})});
    }
    for (std::size_t j = 0; j < view.jams.size(); ++j) {
        names.push_back({layout::kJamBoxes.element(j), jamName(view, j)});
    }
    if (view.marked) {
        // This must follow all the loops above, as names added later would go unmarked. The
        // finished sentence becomes %1 of the longer one, so value and level are still read first.
        for (ReadOutName& name : names) {
            if (showsWiring(name.control)) {
                name.name = markedName(name.name, *view.marked);
            }
        }
    }
    return names;
}

} // namespace corvell::rules
