#include "rules/window_rules.h"

#include "core/wording.h"
#include "rules/accessible_names.h"
#include "rules/layout.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace corvell::rules {
namespace {

using layout::control;

std::string levelText(bool high) {
    return high ? "1" : "0";
}

// Where the layout draws a control, as a place in its container.
Place designPlace(std::string_view name) {
    const layout::Control& c = control(name);
    return {c.left, c.top};
}

// Only whole numbers reach the outputs, so plain decimal is all they need.
std::string decimal(int value) {
    return std::to_string(value);
}

Effect effectOf(EffectKind kind) {
    Effect effect;
    effect.kind = kind;
    return effect;
}

Effect setEntry(const std::string& text) {
    Effect effect = effectOf(EffectKind::SetEntry);
    effect.text = text;
    return effect;
}

Effect focusEntry() {
    return effectOf(EffectKind::FocusEntry);
}

// Characters in a UTF-8 text: every byte but a continuation byte starts one.
std::ptrdiff_t characters(std::string_view text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
}

Message refusalWords(CalcOutcome refusal) {
    const RefusalMessage words = refusalMessage(refusal);
    const auto inLanguage = [](std::string_view designed) {
        return inUserLanguage(kRefusalContext, std::string(designed).c_str());
    };
    std::string text = inLanguage(words.text);
    const bool designed = text == words.text;
    return {inLanguage(words.title), std::move(text), designed};
}

} // namespace

bool fitsEntry(std::string_view text) {
    static const int length = control("txtDivideByN").maxLength;
    return characters(text) <= length;
}

std::string pastedText(std::string_view clipboard) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = clipboard.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(clipboard.substr(first, clipboard.find_last_not_of(kSpace) - first + 1));
}

// The window as the layout draws it, before the start-up has set anything.
WindowRules::WindowRules() : entry_(control("txtDivideByN").caption) {
    for (std::size_t i = 0; i < view_.k.size(); ++i) {
        view_.k[i] = (control(layout::kKBoxes.element(i)).flags & layout::kChecked) != 0;
        view_.kLabels[i] = control(layout::kKLevels.element(i)).caption;
    }
    view_.mode1 = control("lblMode1").caption;
    view_.mode5 = control("lblMode5").caption;
    for (std::size_t j = 0; j < view_.sharedJams.size(); ++j) {
        view_.sharedJams[j] = designPlace(layout::kJamBoxes.element(j));
    }
}

Effects WindowRules::startUp() {
    Effects effects;
    setKLevels({1, 1, 1});
    selectOption(2, effects);
    view_.modo = 2;
    entry_ = "1000";
    effects.push_back(setEntry(entry_));
    calculate(effects);
    redraw(effects);
    return effects;
}

Effects WindowRules::keyPressed(int key) {
    if (std::find(keysHeld_.begin(), keysHeld_.end(), key) == keysHeld_.end()) {
        keysHeld_.push_back(key);
    }
    return {};
}

Effects WindowRules::keyReleased(int key, bool autoRepeat) {
    const auto held = std::find(keysHeld_.begin(), keysHeld_.end(), key);
    if (autoRepeat || held == keysHeld_.end()) {
        return {};
    }
    keysHeld_.erase(held);
    editWaitsForKey_ = false;
    Effects effects;
    calculate(effects);
    redraw(effects);
    return effects;
}

Effects WindowRules::entryEdited(std::string_view text) {
    Effects effects;
    if (!fitsEntry(text)) {
        calculate(text, effects);
        if (shownEntry_ == text) {
            // Accepted whole (leading zeros): the entry shows the N it stands for.
            entry_ = shownEntry_ = decimal(shown_->n);
            effects.push_back(setEntry(entry_));
        }
    } else {
        entry_ = text;
        if (!keysHeld_.empty()) {
            editWaitsForKey_ = true;
        } else {
            calculate(effects);
        }
    }
    redraw(effects);
    return effects;
}

Effects WindowRules::entryLostFocus() {
    keysHeld_.clear();
    Effects effects;
    if (editWaitsForKey_) {
        editWaitsForKey_ = false;
        calculate(effects);
        redraw(effects);
    }
    return effects;
}

Effects WindowRules::nChosen(int n, Mode mode) {
    Effects effects;
    keysHeld_.clear();
    editWaitsForKey_ = false;
    entry_ = decimal(n);
    effects.push_back(setEntry(entry_));
    if (option_ == mode) {
        calculate(effects);
    } else {
        selectOption(mode, effects);
    }
    redraw(effects);
    effects.push_back(focusEntry());
    return effects;
}

Effects WindowRules::optionClicked(Mode mode) {
    Effects effects;
    option_ = mode;
    selectMode(mode, effects);
    redraw(effects);
    return effects;
}

Effects WindowRules::kBoxReleased(int i, bool high) {
    const auto box = static_cast<std::size_t>(i);
    Effects effects;
    view_.k.at(box) = high;
    view_.kLabels.at(box) = levelText(high);
    const std::optional<Mode> mode = modeOfKCode(kCode());
    if (!mode) {
        // Only unchecking a box can make the code invalid, so checking it again undoes the click.
        show(CalcOutcome::ModeError, effects);
        view_.k.at(box) = true;
        view_.kLabels.at(box) = levelText(true);
    } else {
        view_.modo = *mode;
        showMode();
        placeSharedJams();
        selectOption(view_.modo, effects);
        calculate(effects);
    }
    redraw(effects);
    effects.push_back(focusEntry());
    return effects;
}

std::optional<WindowRules::Wiring> WindowRules::wiringOnScreen() const {
    if (shown_ && shownEntry_ == entry_ && shown_->mode == view_.modo) {
        return shown_;
    }
    return std::nullopt;
}

void WindowRules::calculate(Effects& effects) {
    calculate(std::string(entry_), effects);
}

// An overflow is cut back and calculated again: at most twice in a row (above 15999 in mode 5 or
// 10, first to 15999, then to 9999).
// NOLINTNEXTLINE(misc-no-recursion)
void WindowRules::calculate(std::string_view text, Effects& effects) {
    const std::int64_t n = divisorOf(text);
    const CalcResult result = jamSettingsOfN(n, kCode(), view_.modo);
    if (result.outcome == CalcOutcome::Settings) {
        const JamSettings& s = result.settings;
        view_.preset = decimal(s.preset);
        view_.remainder = decimal(s.remainder);
        for (std::size_t d = 0; d < s.digits.size(); ++d) {
            view_.digits[d] = decimal(s.digits[d]);
        }
        for (std::size_t j = 0; j < s.jams.size(); ++j) {
            view_.jams[j] = s.jams[j] != 0;
        }
        // Settings: n is one the mode takes, so it fits an int.
        shown_ = Wiring{static_cast<int>(n), view_.modo, findMode(view_.modo)->k, s};
        shownEntry_ = text;
        return;
    }
    show(result.outcome, effects);
    if (const int cutBack = cutBackValue(result.outcome); cutBack != 0) {
        entry_ = decimal(cutBack);
        effects.push_back(setEntry(entry_));
        calculate(std::string(entry_), effects);
        effects.push_back(focusEntry());
    }
}

// A message box takes the keyboard: keys held in the entry before it are released into the box or
// after it, and no longer count, whether or not the platform told the entry it lost the focus.
void WindowRules::show(CalcOutcome refusal, Effects& effects) {
    keysHeld_.clear();
    redraw(effects);
    Effect message = effectOf(EffectKind::Message);
    message.message = refusalWords(refusal);
    effects.push_back(message);
}

void WindowRules::selectMode(Mode mode, Effects& effects) {
    view_.modo = mode;
    showMode();
    placeSharedJams();
    setKLevels(findMode(mode)->k);
    calculate(effects);
}

// Selecting an option that is not yet selected runs its mode selection, as a click would.
void WindowRules::selectOption(Mode mode, Effects& effects) {
    if (option_ != mode) {
        option_ = mode;
        selectMode(mode, effects);
    }
}

void WindowRules::showMode() {
    view_.mode1 = decimal(view_.modo);
    view_.mode5 = decimal(Mode5Table[static_cast<std::size_t>(view_.modo)]);
}

void WindowRules::placeSharedJams() {
    for (int j = 1; j <= kSharedJamInputs; ++j) {
        const std::optional<JamPlace> place = jamPlace(view_.modo, j);
        if (!place) {
            return;
        }
        view_.sharedJams[static_cast<std::size_t>(j - 1)] = {
            layout::kSectionLeft[static_cast<std::size_t>(place->section - 1)],
            layout::kBitTop[static_cast<std::size_t>(place->bit)]};
    }
}

void WindowRules::setKLevels(KLevels levels) {
    view_.k = {levels.ka != 0, levels.kb != 0, levels.kc != 0};
    for (std::size_t i = 0; i < view_.k.size(); ++i) {
        view_.kLabels[i] = levelText(view_.k[i]);
    }
}

KCode WindowRules::kCode() const {
    return kCodeOf({view_.k[0], view_.k[1], view_.k[2]});
}

std::optional<NInMode> WindowRules::markedOutputs() const {
    if (!shown_ || editWaitsForKey_ || wiringOnScreen()) {
        return std::nullopt;
    }
    return NInMode{shown_->n, shown_->mode};
}

void WindowRules::redraw(Effects& effects) {
    view_.marked = markedOutputs();
    Effect redraw = effectOf(EffectKind::Redraw);
    redraw.view = view_;
    redraw.readOut = readOutNames(view_);
    effects.push_back(redraw);
}

} // namespace corvell::rules
