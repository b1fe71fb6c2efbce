#include "plan_dialog.h"

#include "channel_list.h"
#include "check.h"
#include "frequency.h"
#include "image_bytes.h"
#include "image_list.h"
#include "image_reading.h"
#include "loop_plan.h"
#include "output_buffer.h"
#include "refusal.h"
#include "rows.h"
#include "table.h"
#include "translatable.h"
#include "transmit.h"
#include "utf8_text.h"
#include "values.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace corvell::rules {
namespace {

constexpr const char* kColumnTitles[kPlanColumns] = {
    QT_TRANSLATE_NOOP("Layout", "Channel"),  QT_TRANSLATE_NOOP("Layout", "Name"),
    QT_TRANSLATE_NOOP("Layout", "Receive"),  QT_TRANSLATE_NOOP("Layout", "RX N"),
    QT_TRANSLATE_NOOP("Layout", "RX error"), QT_TRANSLATE_NOOP("Layout", "Transmit"),
    QT_TRANSLATE_NOOP("Layout", "TX N"),     QT_TRANSLATE_NOOP("Layout", "TX error"),
};

// A table of a million channels is no use to read; the plan is still checked and saved whole.
constexpr std::size_t kMostRows = 100'000;

constexpr const char* kTypeChannels = "Type, paste or import the channel list";

// Open image…'s texts.
constexpr const char* kImageTitle = QT_TRANSLATE_NOOP("Layout", "Open image");
constexpr const char* kLowHalfTitle = QT_TRANSLATE_NOOP("Layout", "Open image: the J1–J8 half");
constexpr const char* kHighHalfTitle = QT_TRANSLATE_NOOP("Layout", "Open image: the J9–J16 half");
constexpr const char* kNeedsReference =
    QT_TRANSLATE_NOOP("Layout", "Type the Reference first: the channels' frequencies are worked "
                                "out from the N in the image through the loop.");
constexpr const char* kFieldDoesNotRead = QT_TRANSLATE_NOOP(
    "Layout", "The image is read with the plan's fields; this one does not read:");
constexpr const char* kImageRefused = QT_TRANSLATE_NOOP(
    "Layout", "The image gives no channel list; the channel list is left as it was.");
constexpr const char* kReplaceList =
    QT_TRANSLATE_NOOP("Layout", "Replace the channel list with the channels the image holds?");
constexpr const char* kReplace = QT_TRANSLATE_NOOP("Layout", "Replace");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("Layout", "Cancel");

std::size_t index(PlanField field) {
    return static_cast<std::size_t>(field);
}

// The plan's advice names its fields by their captions: "Prescaler 4", "Transmit line 13"; a
// setting the plan has no field for is not offered.
std::optional<std::string> fieldNamed(plan::Setting setting, std::string_view value) {
    const plan::SettingRow& row = plan::settingRow(setting);
    const bool field = std::find(kPlanFieldSettings.begin(), kPlanFieldSettings.end(), setting) !=
                       kPlanFieldSettings.end();
    if (!field) {
        return std::nullopt;
    }
    return std::string(row.caption) + (value.empty() ? "" : " " + std::string(value));
}

// The request the fields ask for, without its list; why a field does not read, named by its
// caption.
std::optional<std::string> readFields(const PlanDialogView& view, Mode mode, PlanOutput output,
                                      plan::Request& request) {
    const auto read = [&](plan::Setting setting,
                          std::string_view text) -> std::optional<std::string> {
        const std::optional<plan::ValueProblem> problem = plan::readSetting(setting, text, request);
        return problem
                   ? std::optional(plan::problemNamed(plan::settingRow(setting).caption, *problem))
                   : std::nullopt;
    };
    // The window's mode is always one the chip has.
    plan::readSetting(plan::Setting::Mode, std::to_string(mode), request);
    request.format = plan::Format::Csv;
    for (std::size_t c = 0; c < kPlanChoices && output == PlanOutput::Image; ++c) {
        const PlanChoiceItem& item = planChoiceItems(static_cast<PlanChoice>(c))[view.choices[c]];
        if (const std::string_view value = item.value; !value.empty()) {
            read(kPlanChoiceSettings[c], value);
        }
    }
    request.image.invert = view.invert;
    for (std::size_t f = 0; f < kPlanFields; ++f) {
        const plan::Setting setting = kPlanFieldSettings[f];
        const std::string& text = view.fields[f];
        // Both sides a view: a ternary of a string and a text would make a temporary string.
        const std::string_view value = text.empty()
                                           ? std::string_view(plan::settingRow(setting).empty)
                                           : std::string_view(text);
        const bool imageOnly = plan::settingRow(setting).needs == plan::SettingNeeds::Image;
        if (setting == plan::Setting::Channels || value.empty() ||
            (imageOnly && output == PlanOutput::Table)) {
            continue;
        }
        if (std::optional<std::string> problem = read(setting, value)) {
            return problem;
        }
    }
    request.loop->mode = mode;
    return std::nullopt;
}

// The list's text read into the request, numbered and shifted as the fields say.
void readList(std::string_view text, plan::Request& request) {
    request.channels = readChannelList("", text, {request.firstChannel, request.shift});
    request.chart = plan::isChart(request.channels);
}

// The first line of what keeps the plan from a save, with how many lines of the list do not
// read, or how many channels are refused, when there are more than the one it names.
std::string refusalLine(const plan::PlanCheck& check, const plan::Request& request) {
    const ChannelList& list = request.channels;
    if (!list.problems.empty()) {
        std::string line = problemLine(list.source, list.problems.front());
        if (list.problems.size() > 1) {
            line += " (" + std::to_string(list.problems.size()) + " lines do not read)";
        }
        return line;
    }
    if (check.refusals.empty()) {
        return plan::refusalLine(*check.planRefusal, request, fieldNamed);
    }
    const plan::Refusal& first = check.refusals.front();
    std::string line = plan::refusalLine(first, request, fieldNamed);
    if (first.line > 0) {
        line = problemLine(list.source, {first.line, line});
    }
    if (check.refused > 1) {
        line += " (" + std::to_string(check.refused) + " channels refused)";
    }
    return line;
}

std::string readyLine(const plan::Request& request) {
    std::int64_t channels = 0;
    for (const ChannelRun& run : request.channels.runs) {
        channels += run.receive.count;
    }
    return std::to_string(channels) + (channels == 1 ? " channel" : " channels") +
           "; the image covers " + std::to_string(request.image.size) + " bytes";
}

// One side of a channel: its N and that N's error, or why the plan cannot use it, as a save
// would refuse it.
void setSide(const ChannelPlan& side, const plan::Request& request, std::string& nCell,
             std::string& errorCell, std::optional<int>& n) {
    if (const std::optional<plan::Refusal> refusal = plan::sideRefusal(side, request)) {
        nCell = "-";
        errorCell = plan::refusalReason(*refusal, request, fieldNamed, false);
        return;
    }
    const Tuning& tuning = nearestTuning(side);
    nCell = std::to_string(tuning.n);
    errorCell = formatWithUnit(tuning.error);
    n = static_cast<int>(tuning.n);
}

PlanRow channelRow(const Channel& channel, const plan::Request& request) {
    const ChannelPlans plans = planBothWays(channel, *request.loop, request.transmitOffset);
    PlanRow row;
    auto& c = row.cells;
    c[0] = std::to_string(channel.number);
    // Shown once here for the window and the page alike: a name from a file is text, its control
    // characters visible rather than acting on the table.
    c[1] = shownText(channel.name);
    c[2] = formatWithUnit(channel.receive);
    setSide(plans.receive, request, c[3], c[4], row.receiveN);
    if (plans.transmit) {
        c[5] = formatWithUnit(*channel.transmit);
        setSide(*plans.transmit, request, c[6], c[7], row.transmitN);
    } else {
        c[5] = c[6] = c[7] = "-";
    }
    return row;
}

PlanRow problemRow(const ListProblem& problem) {
    PlanRow row;
    row.cells[0] = problem.line > 0 ? "Line " + std::to_string(problem.line) : "";
    row.cells[1] = problem.reason;
    return row;
}

// The channels and the lines that do not read, in the list's order, the list's own problems
// first, into rows: emptied first, its room kept from one edit to the next, so that a long list
// is neither moved nor allocated again on every key.
void fillRows(const plan::Request& request, std::vector<PlanRow>& rows) {
    rows.clear();
    if (!request.loop) {
        return; // the list is read only after the loop
    }
    const ChannelList& list = request.channels;
    std::int64_t channels = 0;
    for (const ChannelRun& run : list.runs) {
        channels += run.receive.count;
    }
    rows.reserve(std::min(kMostRows, static_cast<std::size_t>(channels)) + list.problems.size());
    auto problem = list.problems.begin();
    const auto problemsBefore = [&](std::int64_t line) {
        for (; problem != list.problems.end() && problem->line < line; ++problem) {
            rows.push_back(problemRow(*problem));
        }
    };
    for (const ChannelRun& run : list.runs) {
        problemsBefore(run.line);
        for (std::int64_t i = 0; i < run.receive.count && rows.size() < kMostRows; ++i) {
            rows.push_back(channelRow(channelOfRun(run, i), request));
        }
    }
    problemsBefore(std::numeric_limits<std::int64_t>::max());
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

PlanEffect effect(PlanEffectKind kind, std::vector<std::string> texts, std::string detail = {}) {
    // The last line end is the box's to draw, not the text's.
    if (!detail.empty() && detail.back() == '\n') {
        detail.pop_back();
    }
    return {kind, std::move(texts), std::move(detail)};
}

PlanEffects refused(std::string report) {
    return {effect(PlanEffectKind::Message, {kImageRefused}, std::move(report))};
}

} // namespace

std::span<const PlanChoiceItem> planChoiceItems(PlanChoice choice) {
    return plan::settingRow(kPlanChoiceSettings[static_cast<std::size_t>(choice)]).choices;
}

std::span<const char* const> planColumnTitles() {
    return kColumnTitles;
}

PlanDialog::PlanDialog(SharedLoopFields loopFields) : loopFields_(std::move(loopFields)) {
    for (std::size_t i = 0; i < kPlanFields; ++i) {
        view_.fields[i] = plan::settingRow(kPlanFieldSettings[i]).empty;
    }
}

const PlanDialogView& PlanDialog::open(Mode mode) {
    view_.fields[index(PlanField::Reference)] = loopFields_->reference;
    view_.fields[index(PlanField::Prescaler)] = loopFields_->prescaler;
    view_.fields[index(PlanField::Offset)] = loopFields_->offset;
    return modeChanged(mode);
}

const PlanDialogView& PlanDialog::modeChanged(Mode mode) {
    mode_ = mode;
    update();
    return view_;
}

const PlanDialogView& PlanDialog::edited(PlanField field, std::string_view text) {
    view_.fields[index(field)] = text;
    loopFields_->reference = view_.fields[index(PlanField::Reference)];
    loopFields_->prescaler = view_.fields[index(PlanField::Prescaler)];
    loopFields_->offset = view_.fields[index(PlanField::Offset)];
    update();
    return view_;
}

const PlanDialogView& PlanDialog::chosen(PlanChoice choice, std::size_t item) {
    view_.choices[static_cast<std::size_t>(choice)] =
        std::min(item, planChoiceItems(choice).size() - 1);
    update();
    return view_;
}

const PlanDialogView& PlanDialog::inverted(bool invert) {
    view_.invert = invert;
    update();
    return view_;
}

std::optional<NInMode> PlanDialog::rowChosen(std::size_t row, bool transmit) const {
    if (row >= view_.rows.size()) {
        return std::nullopt;
    }
    const std::optional<int> n = transmit ? view_.rows[row].transmitN : view_.rows[row].receiveN;
    return n ? std::optional(NInMode{*n, mode_}) : std::nullopt;
}

std::string PlanDialog::bytes(PlanOutput output) const {
    if (!view_.save) {
        return {};
    }
    plan::Request request;
    if (readFields(view_, mode_, output, request)) {
        return {};
    }
    readList(view_.fields[index(PlanField::Channels)], request);
    if (!request.channels.problems.empty() || !plan::checkPlan(request).writable()) {
        return {};
    }
    std::string bytes;
    plan::OutputBuffer out(bytes);
    plan::writeTable(request, out);
    out.flush();
    return bytes;
}

std::string_view PlanDialog::suffix(PlanOutput output) const {
    if (output == PlanOutput::Table) {
        return "csv";
    }
    return planChoiceItems(
               PlanChoice::Format)[view_.choices[static_cast<std::size_t>(PlanChoice::Format)]]
        .suffix;
}

// The Reference is checked first and on its own: without it no N in the image has a frequency, and
// its message says so whatever else the fields hold.
PlanEffects PlanDialog::openImage() const {
    const std::string& reference = view_.fields[index(PlanField::Reference)];
    plan::Request request;
    std::optional<plan::ValueProblem> problem;
    if (reference.empty() ||
        (problem = plan::readSetting(plan::Setting::Reference, reference, request))) {
        return {effect(PlanEffectKind::Message, {kNeedsReference},
                       problem ? plan::problemNamed(
                                     plan::settingRow(plan::Setting::Reference).caption, *problem)
                               : std::string())};
    }
    if (std::optional<std::string> field = readFields(view_, mode_, PlanOutput::Image, request)) {
        return {effect(PlanEffectKind::Message, {kFieldDoesNotRead}, *field)};
    }
    if (request.image.lane == plan::ByteLane::Word) {
        return {effect(PlanEffectKind::ChooseImages, {kImageTitle})};
    }
    return {effect(PlanEffectKind::ChooseImages, {kLowHalfTitle, kHighHalfTitle})};
}

// Read as corvell-jam --from-image reads the same files with the same options, and written as the
// memory CSV it writes, which the list reads back.
PlanEffects PlanDialog::imagesChosen(std::span<const PlanImageFile> files) const {
    PlanEffects asked = openImage();
    if (asked.front().kind != PlanEffectKind::ChooseImages) {
        return asked; // the fields changed since
    }
    if (files.size() != asked.front().texts.size()) {
        return {};
    }
    plan::Request request;
    readFields(view_, mode_, PlanOutput::Image, request);
    const plan::ReadBack read = plan::readBack(files, request);
    const std::string& refusal = !read.badRecords.empty() ? read.badRecords
                                 : read.cells.refused > 0 ? read.badCells
                                                          : read.noChannel;
    if (!refusal.empty()) {
        return refused(refusal);
    }
    std::string list;
    plan::OutputBuffer out(list);
    plan::writeImageList(read.cells, true, out);
    out.flush();
    PlanEffects effects;
    if (!blank(view_.fields[index(PlanField::Channels)])) {
        effects.push_back(effect(PlanEffectKind::Ask, {kReplaceList, kReplace, kCancel}));
    }
    effects.push_back({PlanEffectKind::SetList, {}, std::move(list)});
    return effects;
}

// The image's request is the one checked: it refuses all the table would and more (a channel
// past the memory's end, a transmit bank inside the receive one), and both are saved or neither.
void PlanDialog::update() {
    view_.save = false;
    if (view_.fields[index(PlanField::Reference)].empty()) {
        view_.rows.clear();
        view_.result = kTypeReference;
        return;
    }
    const std::string& list = view_.fields[index(PlanField::Channels)];
    if (blank(list)) {
        view_.rows.clear();
        view_.result = kTypeChannels;
        return;
    }
    plan::Request request;
    if (std::optional<std::string> problem = readFields(view_, mode_, PlanOutput::Image, request)) {
        view_.rows.clear();
        view_.result = *problem;
        return;
    }
    readList(list, request);
    fillRows(request, view_.rows); // in the list's order, before an image sorts its channels
    const plan::PlanCheck check = plan::checkPlan(request);
    view_.save = request.channels.problems.empty() && check.writable();
    view_.result = view_.save ? readyLine(request) : refusalLine(check, request);
}

} // namespace corvell::rules
