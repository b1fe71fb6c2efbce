// "Choose loop", free of any toolkit: every loop that takes the whole of the channel plan's list,
// the loop chooser's own table, opened from the plan. Its fields are the chooser's limits (the
// prescalers to try, the counter's top input, the crystals and their reference divider, the
// receive offsets); the table follows every edit. A row chosen gives the plan its Reference,
// Prescaler and Offset, and the window a mode that takes it.
#pragma once

#include "core/channel_list.h"
#include "core/counter_modes.h"
#include "core/frequency.h"
#include "core/loop_choice.h"
#include "core/loop_table.h"
#include "rules/loop_fields.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvell::rules {

// The fields in the order the Tab key visits them. Several values in one field are separated by
// spaces or semicolons (a comma is a decimal comma).
enum class LoopField : std::size_t { Prescalers, MaxInput, Crystals, RefDivider, Offsets };
inline constexpr std::size_t kLoopFields = 5;

// The table shows this many loops at most, the largest references; the result line counts them
// all.
inline constexpr std::size_t kMostLoopRows = 1000;

// What the loop is chosen for: the plan's channels as the plan reads them, with its transmit
// offset and its receive offset as typed; or why the plan's fields give no list.
struct LoopQuestion {
    ChannelList channels;
    Frequency transmitOffset;
    std::string offset;
    std::string problem; // in the user's language; empty when the list is there
};

struct LoopDialogView {
    std::array<std::string, kLoopFields> fields;
    std::vector<std::size_t> columns; // grdLoops' columns, indices into kLoopColumnTable
    std::vector<LoopCells> rows;      // grdLoops: each loop's cells, with units
    // lblResult: one line, the loops counted, or why there are none, in the user's language.
    std::string result;
};

// A loop chosen: the plan's fields it fills, and the mode the window takes it in.
struct LoopUse {
    LoopFields fields;
    Mode mode = 2;
    friend bool operator==(const LoopUse&, const LoopUse&) = default;
};

class LoopDialog {
public:
    LoopDialog();

    // Opens for the plan's question, with the window in `mode`; the Offsets field starts from the
    // plan's receive offset, the other fields as they were left.
    const LoopDialogView& open(LoopQuestion question, Mode mode);
    const LoopDialogView& edited(LoopField field, std::string_view text);
    // The user's language changed: the view's sentences said again, in it.
    const LoopDialogView& languageChanged();

    // A row chosen (by two clicks on it, Return or Use): the row's reference, prescaler and offset
    // as the table writes them, in the window's mode when it takes the loop, else in the first mode
    // that does; nothing for a row that is not there.
    [[nodiscard]] std::optional<LoopUse> use(std::size_t row) const;

    [[nodiscard]] const LoopDialogView& view() const { return view_; }

private:
    void update();

    LoopQuestion question_;
    Mode mode_ = 2;
    std::vector<LoopChoice> shown_; // the loops behind the view's rows
    LoopDialogView view_;
};

} // namespace corvell::rules
