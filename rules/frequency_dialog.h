// The "N from frequency" dialog, free of any toolkit: the window (and the page) open it over the
// settings window, pass every edit of its fields, and draw the view each call gives back. From a
// channel frequency and the loop the counter sits in (reference, prescaler, offset) it works out
// the VCO frequency and N for the window's mode, and the other way round the channel the N on
// screen gives. Its fields are kept from one opening to the next while the program runs; the loop's
// (reference, prescaler, offset) are the ones the channel plan shows too.
#pragma once

#include "core/counter_modes.h"
#include "core/frequency.h"
#include "core/loop_plan.h"
#include "rules/loop_fields.h"
#include "rules/n_in_mode.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvell::rules {

// The fields in the order the Tab key visits them.
enum class FrequencyField : std::size_t { Channel, Reference, Prescaler, Offset };
inline constexpr std::size_t kFrequencyFields = 4;

// A neighbour N offered when no whole N gives the channel.
struct NeighbourView {
    std::string text;    // "N 2213: 99.95 MHz, error -50 kHz (-500 ppm)"; empty when none
    bool usable = false; // the window's mode takes it, or the mode useInMode names
    // The button's caption, "Use lower N in mode 8", while the window's mode takes neither
    // neighbour and another mode takes this one; empty (the button's own caption) otherwise.
    std::string useInMode;
    friend bool operator==(const NeighbourView&, const NeighbourView&) = default;
};

struct FrequencyDialogView {
    std::array<std::string, kFrequencyFields> fields;
    std::string vco;      // lblVco
    std::string n;        // lblN
    std::string achieved; // lblAchieved
    std::string error;    // lblError
    NeighbourView lower;  // lblLower and cmdUseLower
    NeighbourView upper;  // lblUpper and cmdUseUpper
    bool useN = false;    // cmdUseN
    // lblN, lblAchieved and lblError hold a whole N the window's mode cannot take: drawn marked,
    // as the outputs of an N the window refused are, so that nothing reads as a usable result.
    bool nRefused = false;
    // cmdUseNInMode's caption, "Use N in mode 8", while the window's mode cannot take the channel's
    // N and another mode can; empty (the button hidden) otherwise.
    std::string useNInMode;
    // lblResult: one line, what the fields give or why no N can be used; a screen reader hears it.
    std::string result;
    std::string channelOfN; // lblChannelOfN: the channel the N on screen gives in this loop
    friend bool operator==(const FrequencyDialogView&, const FrequencyDialogView&) = default;
};

class FrequencyDialog {
public:
    explicit FrequencyDialog(SharedLoopFields loopFields = std::make_shared<LoopFields>());

    // Opens over the window in `mode`, with `nOnScreen` the N whose wiring the window shows (none
    // while its outputs are not the entry's N).
    const FrequencyDialogView& open(Mode mode, std::optional<int> nOnScreen);

    const FrequencyDialogView& edited(FrequencyField field, std::string_view text);

    // The N to put in the entry, and its mode, when the choice can be used, which closes the
    // dialog; nothing when it cannot (the dialog stays open). Use N in mode gives the channel's N
    // in the mode the button names; the others give their N in the window's mode.
    std::optional<NInMode> useN();
    std::optional<NInMode> useNInMode();
    std::optional<NInMode> useLower();
    std::optional<NInMode> useUpper();

    // Escape or Cancel: the dialog closes and the channel goes back to what it held when it opened;
    // the loop's fields keep what was typed.
    void cancel();

    [[nodiscard]] const FrequencyDialogView& view() const { return view_; }

private:
    void update();
    void offerOtherMode(std::int64_t n);
    void offerNeighbourModes(const ChannelPlan& plan);
    std::optional<NInMode> close(std::optional<std::int64_t> n, Mode mode);
    void readLoopFields();
    void writeLoopFields() const;
    std::string& channelField() {
        return view_.fields[static_cast<std::size_t>(FrequencyField::Channel)];
    }

    SharedLoopFields loopFields_;
    std::string channelAtOpening_;
    Mode mode_ = 2;
    std::optional<int> nOnScreen_;
    std::optional<std::int64_t> whole_;
    Mode otherMode_ = 0; // the mode Use N in mode selects; 0 while it is hidden
    // The modes Use lower N and Use upper N give their N in: the window's, or another that takes
    // it when the window's takes neither.
    Mode lowerMode_ = 2;
    Mode upperMode_ = 2;
    std::optional<std::int64_t> lower_;
    std::optional<std::int64_t> upper_;
    FrequencyDialogView view_;
};

} // namespace corvell::rules
