// What the settings window does on each user action, free of any toolkit. The window state lives
// here; a view (the Qt window, the web page) turns its events into the calls below and carries out
// the effects each call returns, in their order: a message box is modal, so the effects after it
// wait until it is closed.
#pragma once

#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "rules/layout.h"
#include "rules/n_in_mode.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvell::rules {

// A place in the JAM frame, in twips.
struct Place {
    int left = 0;
    int top = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

// Everything the window shows apart from the entry, which the user edits in place.
struct View {
    Mode modo = 0; // the mode, and so the selected option (0: none yet)
    std::array<bool, layout::kKBoxes.count> k{};             // Ka, Kb, Kc boxes
    std::array<std::string, layout::kKLevels.count> kLabels; // the levels written beside them
    std::string mode1;                                       // lblMode1
    std::string mode5;                                       // lblMode5 (never visible)
    std::string preset;
    std::string remainder;
    std::array<std::string, 5> digits; // lblSec1 .. lblSec5
    std::array<bool, kJamInputs> jams{};
    std::array<Place, kSharedJamInputs> sharedJams; // where J1 to J4 stand
    // A refusal leaves the outputs (layout::wiringOutputs()) as they were. While they are not the
    // wiring of the entry's text, this is the N and mode whose wiring they are, and a view marks
    // them so that nobody wires the chip from them by mistake; nothing while they are the entry's,
    // or while a change waits for its key's release (they are about to follow it).
    std::optional<NInMode> marked;
    friend bool operator==(const View&, const View&) = default;
};

// What a screen reader calls one of the results or levels on screen: the control and its name.
struct ReadOutName {
    std::string control;
    std::string name;
    friend bool operator==(const ReadOutName&, const ReadOutName&) = default;
};

// A refusal's box, in the user's language. Where no translation has its words they stand as
// designed, in Italian, and `designed` says so, for a view that tells a screen reader which
// language it reads.
struct Message {
    std::string title;
    std::string text;
    bool designed = true;
    friend bool operator==(const Message&, const Message&) = default;
};

enum class EffectKind {
    Redraw,     // show `view` in every output and input but the entry, named as `readOut` says
    Message,    // a modal warning box with `message`'s title and text and one OK button
    SetEntry,   // the entry's text becomes `text` (this is no user edit)
    FocusEntry, // the keyboard focus goes back to the entry
};

struct Effect {
    EffectKind kind = EffectKind::Redraw;
    View view;                        // Redraw
    std::vector<ReadOutName> readOut; // Redraw
    Message message;                  // Message
    std::string text;                 // SetEntry
    friend bool operator==(const Effect&, const Effect&) = default;
};

using Effects = std::vector<Effect>;

// Whether a UTF-8 text goes into the entry as it stands: no more characters than the layout lets
// it hold, counted as a person counts them (a character beyond the 16-bit range is one, not two).
// A text that does not fit is calculated whole instead (entryEdited).
bool fitsEntry(std::string_view text);

// What a paste or a drop brings: the text without the white space around it (a number copied
// from a terminal or a table ends in a newline or a space).
std::string pastedText(std::string_view clipboard);

class WindowRules {
public:
    WindowRules();

    // The window is built: mode 2, Ka Kb Kc high, N = 1000, wiring shown.
    Effects startUp();

    // Keys in the entry. A release counts only for a key pressed while the entry had the focus:
    // the Return that closes a message box does so on its press, and its release must not raise
    // the same message again. Every counted release calculates, even when the key changed nothing.
    Effects keyPressed(int key);
    Effects keyReleased(int key, bool autoRepeat);

    // The user changed the entry's text by any path (typing, shortcuts, the context menu, a
    // middle click, a drop, undo). A change made while a key is held in the entry is calculated
    // on that key's release, so a key calculates once; any other change is calculated at once.
    // `text` longer than the entry holds is a paste that does not fit: it is calculated whole and
    // never put in the entry cut short; an overflow cuts it back as any N over the limit.
    Effects entryEdited(std::string_view text);

    // The entry's text was set by the program, not the user: it is taken as it stands and, as
    // any text set from code, calculated only by the next action that calculates.
    void entrySet(std::string_view text) { entry_ = text; }

    // The entry lost the focus: keys held there no longer count, and a change still waiting for
    // its key's release is calculated now.
    Effects entryLostFocus();

    // An N chosen outside the entry (the "N from frequency" dialog) for `mode`: a mode other than
    // the window's is selected as a click on its option would, but with N already in the entry, so
    // the N before never meets the new mode; N is calculated once, as typing it would be, and the
    // focus goes back to the entry.
    Effects nChosen(int n, Mode mode);

    // A click on the mode option `mode` (it is selected by then).
    Effects optionClicked(Mode mode);

    // A mouse release (or a Space) on K box i (0 for Ka, 1 Kb, 2 Kc), which by then shows `high`.
    Effects kBoxReleased(int i, bool high);

    [[nodiscard]] const View& view() const { return view_; }
    [[nodiscard]] const std::string& entry() const { return entry_; }

    // The N and the settings on screen, when the outputs are the wiring of the entry's N.
    struct Wiring {
        int n = 0;
        Mode mode = 0;
        KLevels k;
        JamSettings settings;
    };
    [[nodiscard]] std::optional<Wiring> wiringOnScreen() const;

private:
    void calculate(Effects& effects);
    void calculate(std::string_view text, Effects& effects);
    void show(CalcOutcome refusal, Effects& effects);
    void selectMode(Mode mode, Effects& effects);
    void selectOption(Mode mode, Effects& effects);
    void showMode();
    void placeSharedJams();
    void setKLevels(KLevels levels);
    [[nodiscard]] KCode kCode() const;
    [[nodiscard]] std::optional<NInMode> markedOutputs() const;
    void redraw(Effects& effects);

    std::string entry_;
    View view_;
    Mode option_ = 0; // the selected option; it follows modo by the end of every action
    std::vector<int> keysHeld_;
    bool editWaitsForKey_ = false;
    std::optional<Wiring> shown_;
    std::string shownEntry_;
};

} // namespace corvell::rules
