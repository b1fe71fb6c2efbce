#include "modes_taking.h"

#include "jam_settings.h"

#include <cstddef>

namespace corvell {

ModeSet allModes() {
    return ModeSet{}.set();
}

ModeSet modesTaking(std::int64_t n) {
    ModeSet modes;
    for (std::size_t i = 0; i < kModeRows.size(); ++i) {
        modes[i] = checkN(n, kModeRows[i].mode) == CalcOutcome::Settings;
    }
    return modes;
}

ModeSet modesTakingEvery(std::span<const std::int64_t> ns) {
    ModeSet modes = allModes();
    for (const std::int64_t n : ns) {
        modes &= modesTaking(n);
    }
    return modes;
}

std::string modeList(ModeSet modes) {
    if (modes.none()) {
        return "no mode";
    }
    std::string text = modes.count() == 1 ? "mode " : "modes ";
    std::size_t left = modes.count();
    for (std::size_t i = 0; i < kModeRows.size(); ++i) {
        if (!modes[i]) {
            continue;
        }
        text += std::to_string(kModeRows[i].mode);
        --left;
        text += left > 1 ? ", " : left == 1 ? " and " : "";
    }
    return text;
}

std::string modesThatTake(ModeSet modes, std::string_view what) {
    return modeList(modes) + (modes.count() > 1 ? " take " : " takes ") + std::string(what);
}

std::string modesTakingEveryChannel(ModeSet modes) {
    return modesThatTake(modes, "every channel");
}

std::string modesTakingN(std::int64_t n) {
    return modesThatTake(modesTaking(n), "N " + std::to_string(n));
}

} // namespace corvell
