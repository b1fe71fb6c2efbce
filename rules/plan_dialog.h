// The channel plan, free of any toolkit: a radio's whole channel list through the loop at once,
// each channel's receive and transmit N in a table, and the EPROM image and the plan's table saved
// as files. Each field is a setting of the plan's settings table, read into the plan's request as
// the console tool reads its option, and checked and written by the same plan library, so that
// what the window (or the page) saves is byte for byte what corvell-jam writes for the same
// settings. The views pass every edit and draw the view each call gives back; there is nothing to
// press to work the plan out.
#pragma once

#include "core/counter_modes.h"
#include "plan/plan.h"
#include "rules/loop_dialog.h"
#include "rules/loop_fields.h"
#include "rules/n_in_mode.h"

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
    Reference, // shared with "N from frequency"
    Prescaler, // shared
    Offset,    // the receive offset, shared
    TxOffset,
    Shift,    // empty for none
    Channels, // the list
    TxLine,   // empty for none
    Fill,
    Size,         // empty for up to the last channel
    FirstChannel, // a plain list's first channel number
    MaxError,     // with Nearest: the largest error; empty for none
};
inline constexpr std::size_t kPlanFields = 11;

// The plan's setting each text field holds, in PlanField's order.
inline constexpr std::array<plan::Setting, kPlanFields> kPlanFieldSettings{
    plan::Setting::Reference,    plan::Setting::Prescaler, plan::Setting::Offset,
    plan::Setting::TxOffset,     plan::Setting::Shift,     plan::Setting::Channels,
    plan::Setting::TxLine,       plan::Setting::Fill,      plan::Setting::Size,
    plan::Setting::FirstChannel, plan::Setting::MaxError};

// The drop-down lists, and the settings they hold in that order.
enum class PlanChoice : std::size_t { Format, Byte, Address };
inline constexpr std::size_t kPlanChoices = 3;
inline constexpr std::array<plan::Setting, kPlanChoices> kPlanChoiceSettings{
    plan::Setting::Format, plan::Setting::Byte, plan::Setting::Address};

// The layout's controls of a list of settings, as the settings table names them.
template <std::size_t Size>
constexpr std::array<const char*, Size>
controlsOf(const std::array<plan::Setting, Size>& settings) {
    std::array<const char*, Size> controls{};
    for (std::size_t i = 0; i < Size; ++i) {
        controls[i] = plan::settingRow(settings[i]).control;
    }
    return controls;
}
inline constexpr std::array<const char*, kPlanFields> kPlanFieldControls =
    controlsOf(kPlanFieldSettings);
inline constexpr std::array<const char*, kPlanChoices> kPlanChoiceControls =
    controlsOf(kPlanChoiceSettings);

// The check boxes, and the settings they hold in that order.
enum class PlanFlag : std::size_t { Invert, Nearest, SkipUnfit };
inline constexpr std::size_t kPlanFlags = 3;
inline constexpr std::array<plan::Setting, kPlanFlags> kPlanFlagSettings{
    plan::Setting::Invert, plan::Setting::Nearest, plan::Setting::SkipUnfit};
inline constexpr std::array<const char*, kPlanFlags> kPlanFlagControls =
    controlsOf(kPlanFlagSettings);

using PlanChoiceItem = plan::Choice;

// cboFormat, cboByte, cboAddress: their items in order, the first one the console tool's default.
std::span<const PlanChoiceItem> planChoiceItems(PlanChoice choice);

// grdPlan's columns: the channel, its two sides, and last why the row cannot be planned.
inline constexpr std::size_t kPlanColumns = 9;
inline constexpr std::size_t kProblemColumn = kPlanColumns - 1;
// The transmit side's columns, from this one on: a choice there gives the transmit N, one before
// it the receive N.
inline constexpr std::size_t kFirstTransmitColumn = 5;
std::span<const char* const> planColumnTitles();

// What becomes of a row: a channel the plan takes, one it cannot plan, a line that does not read.
enum class PlanFate { Planned, Refused, Unread };

// The mark a row's problem starts with, heard by a screen reader as well as seen ("⚠ Cannot be
// planned:"), marked for translation under the layout's context; empty for a planned channel.
const char* planFateMark(PlanFate fate);

// One row of grdPlan: a channel, or a line of the list that does not read ("Line 7" in the first
// cell). The last cell holds why the row cannot be planned, whole, after its fate's mark. The N are
// those a choice of the row puts in the window's entry. The name is in the form a person is shown
// it (shownText), ready to show as plain text.
struct PlanRow {
    std::array<std::string, kPlanColumns> cells;
    std::optional<int> receiveN;
    std::optional<int> transmitN;
    PlanFate fate = PlanFate::Planned;
    friend bool operator==(const PlanRow&, const PlanRow&) = default;
};

struct PlanDialogView {
    std::array<std::string, kPlanFields> fields;
    std::array<std::size_t, kPlanChoices> choices{}; // each an index into its items
    std::array<bool, kPlanFlags> flags{};            // chkInvert, chkNearest, chkSkipUnfit
    std::vector<PlanRow> rows;                       // grdPlan
    // lblResult: one line, the rows counted, and what the plan gives or why it cannot be saved, in
    // the user's language.
    std::string result;
    bool saveImage = false; // cmdSaveImage
    bool saveTable = false; // cmdSaveTable
    // Why each save is off, in the words of the result line; empty while it is on.
    std::string imageOff;
    std::string tableOff;
};

// What a save writes.
enum class PlanOutput { Image, Table };

// The file error boxes: %1 the file, %2 why.
inline constexpr const char* kCannotRead = QT_TRANSLATE_NOOP("Layout", "Cannot read %1: %2");
inline constexpr const char* kCannotSave = QT_TRANSLATE_NOOP("Layout", "Cannot save %1: %2");
// A save over the file the channels were read from would destroy it: %1 the file.
inline constexpr const char* kSaveOverInput = QT_TRANSLATE_NOOP(
    "Layout", "Cannot save over %1: the channels were read from it; choose another file");
// What Import… offers.
inline constexpr const char* kListFiles =
    QT_TRANSLATE_NOOP("Layout", "Channel lists (*.csv *.txt);;All files (*)");

// What "Open image…" does, in order, as the window rules' effects are carried out: a box is modal,
// so the effects after it wait until it is closed, and those after a question are carried out only
// when it is answered Replace.
enum class PlanEffectKind {
    // Ask for an image file for each title in `texts`, in order: one image of whole jam words, or
    // the J1-J8 half and then the J9-J16 half; then hand them to imagesChosen. Cancelled, nothing.
    ChooseImages,
    Message, // a warning box: `texts[0]`, then `detail` as it stands (the problems, one a line)
    Ask,     // a question, `texts[0]`, answered Replace (`texts[1]`) or Cancel (`texts[2]`)
    // txtChannels holds `detail` from now on, as if typed; the saves are named after the file
    // `texts[0]` (listNamed), the image it came from (its low half's, of two)
    SetList,
};

// The texts are in the user's language; `detail` is shown as it is.
struct PlanEffect {
    PlanEffectKind kind = PlanEffectKind::Message;
    std::vector<std::string> texts;
    std::string detail;
    friend bool operator==(const PlanEffect&, const PlanEffect&) = default;
};
using PlanEffects = std::vector<PlanEffect>;

// An image file as the user chose it: its name, as a message names it, and its bytes.
using PlanImageFile = plan::ImageFile;

class PlanDialog {
public:
    explicit PlanDialog(SharedLoopFields loopFields = std::make_shared<LoopFields>());

    // Opens, or comes back to the front, for the window in `mode`; the loop's fields as the other
    // dialog may have left them.
    const PlanDialogView& open(Mode mode);
    // The window's mode changed while the plan is open.
    const PlanDialogView& modeChanged(Mode mode);
    // The user's language changed: the view's sentences said again, in it.
    const PlanDialogView& languageChanged();

    const PlanDialogView& edited(PlanField field, std::string_view text);
    const PlanDialogView& chosen(PlanChoice choice, std::size_t item);
    const PlanDialogView& flagged(PlanFlag flag, bool on);
    // The list came from a file of this name (empty: typed or pasted), after which saves are named.
    void listNamed(std::string_view fileName);
    // Import… or a file dropped on the list: the question to ask before the list the user typed or
    // edited gives way to the file's, answered Replace to go on; nothing when there is no such list
    // (empty, or as a file gave it).
    [[nodiscard]] std::optional<PlanEffect> beforeImport() const;
    // A save written whole: the result line says where, "Saved marine.hex, 704 bytes", until the
    // next change.
    const PlanDialogView& saved(std::string_view fileName, std::size_t bytes);

    // A row chosen (double click or Return): its receive N, or its transmit N when the transmit
    // side was chosen, in the window's mode; nothing for a row without that N.
    [[nodiscard]] std::optional<NInMode> rowChosen(std::size_t row, bool transmit) const;

    // What Choose loop… chooses a loop for: the list as the plan reads it (numbered and shifted as
    // the fields say), the transmit offset and the receive offset as typed; or why the fields give
    // no list. The loop's own fields are left out: the chooser finds them.
    [[nodiscard]] LoopQuestion loopQuestion() const;
    // A loop chosen in Choose loop…: its Reference, Prescaler and Offset put in as if typed.
    const PlanDialogView& loopChosen(const LoopFields& loop);

    // The bytes a save writes, exactly corvell-jam's for the same settings; empty while the plan
    // cannot be saved.
    [[nodiscard]] std::string bytes(PlanOutput output) const;
    // The file name's suffix for what a save writes: "hex", "srec", "bin" or "csv".
    [[nodiscard]] std::string_view suffix(PlanOutput output) const;
    // The name a save suggests, after the list's file: marine.csv gives marine.hex and
    // marine-plan.csv, and with a Byte half marine-low.hex or marine-high.hex; a typed list
    // channels.hex and channels-plan.csv.
    [[nodiscard]] std::string fileName(PlanOutput output) const;

    // cmdOpenImage clicked: the files to ask for, or why the image cannot be read with the fields
    // as they are (the channels' frequencies come through the loop, so the Reference is needed).
    [[nodiscard]] PlanEffects openImage() const;
    // The files asked for, in the order asked: the list they hold in place of txtChannels' text,
    // after asking when that is not empty; or every problem of theirs, the list left as it was.
    [[nodiscard]] PlanEffects imagesChosen(std::span<const PlanImageFile> files) const;

    [[nodiscard]] const PlanDialogView& view() const { return view_; }

private:
    void update();

    SharedLoopFields loopFields_;
    Mode mode_ = 2;
    std::string listName_;
    bool listEdited_ = false; // the list holds text the user typed or edited
    PlanDialogView view_;
    // The plan as the last edit checked it, for the table and for the image: a save writes it as
    // it is, while the view says the save is on. Kept from edit to edit, its room taken over by
    // the next check.
    std::optional<plan::CheckedPlan> table_;
    std::optional<plan::CheckedPlan> image_;
};

} // namespace corvell::rules
