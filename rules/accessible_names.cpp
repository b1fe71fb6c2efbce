#include "accessible_names.h"

#include "layout.h"
#include "wiring_text.h"

#include <algorithm>
#include <array>
#include <span>

namespace corvell::rules {
namespace {

constexpr std::array<const char*, 3> kInputs{"Ka", "Kb", "Kc"};

// A shared jam input says which section it serves in the current mode.
std::string jamName(const View& view, std::size_t j) {
    const JamInputText jam = jamInputText(view.modo, static_cast<int>(j) + 1);
    std::string name = jam.input;
    name.append(", pin ").append(jam.pin).append(", ").append(jam.section).append(" section bit ");
    name.append(jam.bit).append(": ");
    return name.append(view.jams.at(j) ? "high level" : "low level");
}

// Outputs a refusal left as they were are read with whose wiring they are.
std::string markedNote(const View& view) {
    if (!view.marked) {
        return {};
    }
    return ", the wiring of N " + std::to_string(view.marked->n) + " in mode " +
           std::to_string(view.marked->mode) + ", the last N calculated, not of the entry";
}

bool showsWiring(const std::string& control) {
    const std::span<const std::string> outputs = layout::wiringOutputs();
    return std::find(outputs.begin(), outputs.end(), control) != outputs.end();
}

} // namespace

std::vector<ReadOutName> readOutNames(const View& view) {
    std::vector<ReadOutName> names{
        {"txtPreset", "Preset value: " + view.preset},
        {"txtReminder", "Reminder value (1st section): " + view.remainder},
        {"lblMode1", "Mode for 1st section: " + view.mode1},
        {"lblMode5", "Divider for 5th section: " + view.mode5},
    };
    for (std::size_t s = 0; s < view.digits.size(); ++s) {
        const std::string section(sectionName(static_cast<int>(s) + 1));
        names.push_back({layout::sectionDigitName(static_cast<int>(s) + 1),
                         section + " section digit: " + view.digits.at(s)});
    }
    for (std::size_t i = 0; i < view.kLabels.size(); ++i) {
        names.push_back({layout::kKLevels.element(i),
                         std::string(kInputs.at(i)) + " level: " + view.kLabels.at(i)});
    }
    for (std::size_t j = 0; j < view.jams.size(); ++j) {
        names.push_back({layout::kJamBoxes.element(j), jamName(view, j)});
    }
    if (const std::string note = markedNote(view); !note.empty()) {
        for (ReadOutName& name : names) {
            if (showsWiring(name.control)) {
                name.name += note;
            }
        }
    }
    return names;
}

} // namespace corvell::rules
