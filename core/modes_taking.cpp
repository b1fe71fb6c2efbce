/*
 * Finds which modes take an N by running checkN against each row of kModeRows, and words the
 * resulting set for messages. A bit's position is the row's index, not the mode's number, so the
 * number is looked up in kModeRows again when the text is built. The sentences are put together
 * from translatable patterns, the mode list going in as one argument.
 */
#include "core/modes_taking.h"

#include "core/jam_settings.h"
#include "core/wording.h"

#include <cstddef>
#include <vector>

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
    // Starts full because &= can only clear bits; an empty ns therefore leaves every mode set.
    ModeSet modes = allModes();
    for (const std::int64_t n : ns) {
        modes &= modesTaking(n);
    }
    return modes;
}

std::string modeList(ModeSet modes) {
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < kModeRows.size(); ++i) {
        if (modes[i]) {
            numbers.push_back(std::to_string(kModeRows[i].mode));
        }
    }
    if (numbers.empty()) {
        return said(QT_TRANSLATE_NOOP("Wording", "no mode"));
    }
    if (numbers.size() == 1) {
        return said(QT_TRANSLATE_NOOP("Wording", "mode %1"), {numbers.front()});
    }
    // All but the last, in a list: "2, 4" of "modes 2, 4 and 8".
    std::string leading = numbers.front();
    // With two numbers the loop does not run; with four it adds those at 1 and 2, leaving the last
    // for "and".
    for (std::size_t i = 1; i + 1 < numbers.size(); ++i) {
        leading = said(QT_TRANSLATE_NOOP("Wording", "%1, %2"), {leading, numbers[i]});
    }
    return said(QT_TRANSLATE_NOOP("Wording", "modes %1 and %2"), {leading, numbers.back()});
}

std::string modesThatTake(ModeSet modes, std::string_view what) {
    // Its own sentence: a language may deny with the verb, as French does ("aucun mode ne …").
    if (modes.none()) {
        return said(QT_TRANSLATE_NOOP("Wording", "no mode takes %1"), {what});
    }
    // The empty set has returned above, so a count not over 1 is exactly one mode.
    return modes.count() > 1
               ? said(QT_TRANSLATE_NOOP("Wording", "%1 take %2"), {modeList(modes), what})
               : said(QT_TRANSLATE_NOOP("Wording", "%1 takes %2"), {modeList(modes), what});
}

std::string modesTakingEveryChannel(ModeSet modes) {
    return modesThatTake(modes, said(QT_TRANSLATE_NOOP("Wording", "every channel")));
}

std::string modesTakingN(std::int64_t n) {
    return modesThatTake(modesTaking(n),
                         said(QT_TRANSLATE_NOOP("Wording", "N %1"), {std::to_string(n)}));
}

} // namespace corvell
