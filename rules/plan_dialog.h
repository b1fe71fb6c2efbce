// The channel plan, free of any toolkit: a radio's whole channel list through the loop at once,
// each channel's receive and transmit N in a table, and the EPROM image and the plan's table saved
// as files. The fields mean what corvell-jam's options of the same names mean, and are read by the
// console tool's own readers: the plan turns them into the command line that would ask for the
// same, with the list's text as `--channels -` reads it, so that what the window (or the page)
// saves is byte for byte what the console tool writes. The views pass every edit and draw the view
// each call gives back; there is nothing to press to work the plan out.
#pragma once

#include "counter_modes.h"
#include "loop_fields.h"
#include "n_in_mode.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvell::rules {

// The text fields: the loop, the list, then the image.
enum class PlanField : std::size_t {
    Reference, // --ref, shared with "N from frequency"
    Prescaler, // --prescaler, shared
    Offset,    // --offset, the receive offset, shared
    TxOffset,  // --tx-offset
    Shift,     // --shift; empty for none
    Channels,  // the list, as --channels reads it
    TxLine,    // --tx-line; empty for none
    Fill,      // --fill
    Size,      // --size; empty for up to the last channel
};
inline constexpr std::size_t kPlanFields = 9;

// The drop-down lists.
enum class PlanChoice : std::size_t { Format, Byte, Address };
inline constexpr std::size_t kPlanChoices = 3;

// An item of a drop-down list: its caption, the value of the console tool's option it stands for
// (empty: the option is left out, its default), and for an image format the file name's suffix.
struct PlanChoiceItem {
    const char* caption;
    const char* value;
    const char* suffix = "";
};

// cboFormat, cboByte, cboAddress: their items in order, the first one the console tool's default.
std::span<const PlanChoiceItem> planChoiceItems(PlanChoice choice);

// grdPlan's columns.
inline constexpr std::size_t kPlanColumns = 8;
std::span<const char* const> planColumnTitles();

// One row of grdPlan: a channel, or a line of the list that does not read ("Line 7" and why, in
// the first two cells). The N are those a choice of the row puts in the window's entry.
struct PlanRow {
    std::array<std::string, kPlanColumns> cells;
    std::optional<int> receiveN;
    std::optional<int> transmitN;
    friend bool operator==(const PlanRow&, const PlanRow&) = default;
};

struct PlanDialogView {
    std::array<std::string, kPlanFields> fields;
    std::array<std::size_t, kPlanChoices> choices{}; // each an index into its items
    bool invert = false;                             // chkInvert
    std::vector<PlanRow> rows;                       // grdPlan
    // lblResult: one line, what the plan gives or why it cannot be saved.
    std::string result;
    bool save = false; // cmdSaveImage and cmdSaveTable
};

// What a save writes.
enum class PlanOutput { Image, Table };

class PlanDialog {
public:
    explicit PlanDialog(SharedLoopFields loopFields = std::make_shared<LoopFields>());

    // Opens, or comes back to the front, for the window in `mode`; the loop's fields as the other
    // dialog may have left them.
    const PlanDialogView& open(Mode mode);
    // The window's mode changed while the plan is open.
    const PlanDialogView& modeChanged(Mode mode);

    const PlanDialogView& edited(PlanField field, std::string_view text);
    const PlanDialogView& chosen(PlanChoice choice, std::size_t item);
    const PlanDialogView& inverted(bool invert);

    // A row chosen (double click or Return): its receive N, or its transmit N when the transmit
    // side was chosen, in the window's mode; nothing for a row without that N.
    [[nodiscard]] std::optional<NInMode> rowChosen(std::size_t row, bool transmit) const;

    // corvell-jam's arguments that ask for what a save writes, the list on standard input.
    [[nodiscard]] std::vector<std::string> arguments(PlanOutput output) const;
    // The bytes a save writes, exactly corvell-jam's for those arguments; empty while the plan
    // cannot be saved.
    [[nodiscard]] std::string bytes(PlanOutput output) const;
    // The file name's suffix for what a save writes: "hex", "srec", "bin" or "csv".
    [[nodiscard]] std::string_view suffix(PlanOutput output) const;

    [[nodiscard]] const PlanDialogView& view() const { return view_; }

private:
    void update();

    SharedLoopFields loopFields_;
    Mode mode_ = 2;
    PlanDialogView view_;
};

} // namespace corvell::rules
