#include "rules/plan_dialog.h"

#include "core/channel_list.h"
#include "core/frequency.h"
#include "core/loop_plan.h"
#include "core/translatable.h"
#include "core/transmit.h"
#include "core/utf8_text.h"
#include "core/wording.h"
#include "plan/plan.h"
#include "rules/form.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

namespace corvell::rules {
namespace {

constexpr const char* kColumnTitles[kPlanColumns] = {
    QT_TRANSLATE_NOOP("Layout", "Channel"),  QT_TRANSLATE_NOOP("Layout", "Name"),
    QT_TRANSLATE_NOOP("Layout", "Receive"),  QT_TRANSLATE_NOOP("Layout", "RX N"),
    QT_TRANSLATE_NOOP("Layout", "RX error"), QT_TRANSLATE_NOOP("Layout", "Transmit"),
    QT_TRANSLATE_NOOP("Layout", "TX N"),     QT_TRANSLATE_NOOP("Layout", "TX error"),
    QT_TRANSLATE_NOOP("Layout", "Problem"),
};

// A table of a million channels is no use to read; the plan is still checked and saved whole.
constexpr std::size_t kMostRows = 100'000;

constexpr const char* kTypeChannels =
    QT_TRANSLATE_NOOP("Layout", "Type, paste or import the channel list");

// Two clauses of a row's problem, the second adding to the first.
constexpr const char* kJoined = QT_TRANSLATE_NOOP("Wording", "%1; %2");

// A text the plan library words (a refusal) goes in whole, as it is.
constexpr const char* kAsItIs = "%1";

// The result line: the rows counted, then what the plan gives or why a save is off, each of its
// texts said in the user's language, a refusal or a line that does not read put in whole.
std::string inWords(const char* text, std::initializer_list<std::string_view> parts = {}) {
    return saidIn(layout::kLayoutContext, text, parts);
}

constexpr const char* kOneChannel = QT_TRANSLATE_NOOP("Layout", "1 channel");
constexpr const char* kChannelCount = QT_TRANSLATE_NOOP("Layout", "%1 channels");
constexpr const char* kRefusedCount = QT_TRANSLATE_NOOP("Layout", ", %1 cannot be planned");
constexpr const char* kSaved = QT_TRANSLATE_NOOP("Layout", "Saved %1, %2 bytes");
constexpr const char* kSkippedCount =
    QT_TRANSLATE_NOOP("Layout", ", %1 cannot be planned and are left out of the saves");
constexpr const char* kSharedCount =
    QT_TRANSLATE_NOOP("Layout", ", %1 get an N that channels of other frequencies get too");
constexpr const char* kOneUnread = QT_TRANSLATE_NOOP("Layout", ", 1 line does not read");
constexpr const char* kUnreadCount = QT_TRANSLATE_NOOP("Layout", ", %1 lines do not read");
constexpr const char* kOneUnreadSkipped =
    QT_TRANSLATE_NOOP("Layout", ", 1 line does not read and is left out of the saves");
constexpr const char* kUnreadSkippedCount =
    QT_TRANSLATE_NOOP("Layout", ", %1 lines do not read and are left out of the saves");
constexpr const char* kImageCovers = QT_TRANSLATE_NOOP("Layout", "; the image covers %1 bytes");
constexpr const char* kNothingSaved = QT_TRANSLATE_NOOP("Layout", "Nothing can be saved: %1");
constexpr const char* kImageOff = QT_TRANSLATE_NOOP("Layout", "Save image… is off: %1");
constexpr const char* kSentenceEnd = QT_TRANSLATE_NOOP("Layout", ". ");
constexpr const char* kNumbersItsOwn = QT_TRANSLATE_NOOP(
    "Layout", "First channel numbers plain lists; this list numbers its channels itself");

// A row's marks: a text, not a colour, so that a screen reader says them too.
constexpr const char* kRefusedMark = QT_TRANSLATE_NOOP("Layout", "⚠ Cannot be planned:");
constexpr const char* kUnreadMark = QT_TRANSLATE_NOOP("Layout", "⚠ Does not read:");
// A channel the plan takes on an N that channels of other frequencies get too: still planned, so
// its fate's mark is none, and its problem starts with this mark itself.
constexpr const char* kSharedMark = QT_TRANSLATE_NOOP("Layout", "⚠ Shares its N:");

// What a typed list's saves are named after.
constexpr std::string_view kTypedListName = "channels";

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
constexpr const char* kReplaceEditedList =
    QT_TRANSLATE_NOOP("Layout", "Replace the channel list you typed or edited with the file's?");
constexpr const char* kReplace = QT_TRANSLATE_NOOP("Layout", "Replace");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("Layout", "Cancel");

std::size_t index(PlanField field) {
    return static_cast<std::size_t>(field);
}

// A field as a sentence names it: by its caption, in the user's language.
std::string captionOf(plan::Setting setting) {
    return inUserLanguage(layout::kLayoutContext, plan::settingRow(setting).caption);
}

// The plan's advice names its fields by their captions: "Prescaler 4", "Transmit address line
// 13"; where the advice stands a letter in for any value (--help's "K"), the caption alone, as a
// letter beside a field reads like one of the chip's inputs. A setting the plan has no field for
// is not offered.
std::optional<std::string> fieldNamed(plan::Setting setting, std::string_view value) {
    const plan::SettingRow& row = plan::settingRow(setting);
    const bool field = std::find(kPlanFieldSettings.begin(), kPlanFieldSettings.end(), setting) !=
                           kPlanFieldSettings.end() ||
                       std::find(kPlanFlagSettings.begin(), kPlanFlagSettings.end(), setting) !=
                           kPlanFlagSettings.end();
    if (!field) {
        return std::nullopt;
    }
    const std::string caption = inUserLanguage(layout::kLayoutContext, row.caption);
    return value.empty() || value == row.value ? caption : caption + " " + std::string(value);
}

// The request the fields ask for, without its list; why a field does not read, named by its
// caption.
std::optional<std::string> readFields(const PlanDialogView& view, Mode mode, PlanOutput output,
                                      plan::Request& request) {
    const auto read = [&](plan::Setting setting,
                          std::string_view text) -> std::optional<std::string> {
        const std::optional<plan::ValueProblem> problem = plan::readSetting(setting, text, request);
        return problem ? std::optional(plan::problemNamed(captionOf(setting), *problem))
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
    for (std::size_t f = 0; f < kPlanFlags; ++f) {
        const plan::Setting setting = kPlanFlagSettings[f];
        const bool imageOnly = plan::settingRow(setting).needs == plan::SettingNeeds::Image;
        if (view.flags[f] && !(imageOnly && output == PlanOutput::Table)) {
            plan::readSetting(setting, "", request);
        }
    }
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
    return std::nullopt;
}

// The list's text read into the request, numbered and shifted as the fields say.
void readList(std::string_view text, plan::Request& request) {
    request.channels = readChannelList("", text, {request.firstChannel, request.shift});
}

// The first of what keeps the plan from a save: a line of the list that does not read, a channel
// refused, or the plan as a whole; the result line counts the rest.
std::string refusalLine(const plan::CheckedPlan& check) {
    const plan::Request& request = check.request;
    const ChannelList& list = request.channels;
    if (!list.problems.empty() && !plan::leavesOutUnreadLines(request)) {
        return problemLine(list.source, list.problems.front());
    }
    if (check.refusals.empty() || request.skipUnfit) {
        return plan::refusalLine(*check.planRefusal, request, fieldNamed);
    }
    const plan::Refusal& first = check.refusals.front();
    std::string line = plan::refusalLine(first, request, fieldNamed);
    if (first.line > 0) {
        line = problemLine(list.source, {first.line, line});
    }
    return line;
}

// How many channels get an N that channels of other frequencies get too, each counted once.
std::size_t sharingChannels(const plan::CheckedPlan& check) {
    std::vector<bool> sharing(check.channels.size());
    for (const plan::SharedN& shared : check.shared) {
        for (const std::uint32_t channel : shared.channels) {
            sharing[channel] = true;
        }
    }
    return static_cast<std::size_t>(std::count(sharing.begin(), sharing.end(), true));
}

// "60 channels, 14 cannot be planned, 5 get an N that channels of other frequencies get too, 2
// lines do not read"
std::string counted(const plan::CheckedPlan& check) {
    const plan::Request& request = check.request;
    std::string line = check.count() == 1 ? inWords(kOneChannel)
                                          : inWords(kChannelCount, {std::to_string(check.count())});
    if (check.refused > 0) {
        line += inWords(request.skipUnfit ? kSkippedCount : kRefusedCount,
                        {std::to_string(check.refused)});
    }
    if (const std::size_t shared = sharingChannels(check); shared > 0) {
        line += inWords(kSharedCount, {std::to_string(shared)});
    }
    const std::size_t unread = request.channels.problems.size();
    const bool leftOut = plan::leavesOutUnreadLines(request);
    if (unread == 1) {
        line += inWords(leftOut ? kOneUnreadSkipped : kOneUnread);
    } else if (unread > 1) {
        line += inWords(leftOut ? kUnreadSkippedCount : kUnreadCount, {std::to_string(unread)});
    }
    return line;
}

// One way of a channel: its N and that N's error, or why the plan cannot use it in the row's
// problem, as a save would refuse it.
void setWay(const plan::Row& way, std::uint32_t refused, const plan::CheckedPlan& check,
            std::string& nCell, std::string& errorCell, std::optional<int>& n, PlanRow& row,
            const char* wayName) {
    if (refused != plan::CheckedChannel::kTaken) {
        // No N and no error: why is whole in the row's problem, each way named when the channel
        // transmits. What would take it is worked out over the whole plan, once, for the result
        // line's first refusal.
        nCell = errorCell = "-";
        std::string& problem = row.cells[kProblemColumn];
        const std::string why =
            said(wayName,
                 {plan::refusalReason(check.reason(refused), check.request, fieldNamed, false)});
        problem = problem.empty() ? why : said(kJoined, {problem, why});
        row.fate = PlanFate::Refused;
        return;
    }
    nCell = std::to_string(way.n);
    errorCell = formatWithUnit(way.tuning.error);
    n = way.n;
}

// The problem of each channel that shares its N with channels of other frequencies, by its place
// in the plan: its mark, then each N it shares; empty for the others.
std::vector<std::string> sharedProblems(const plan::CheckedPlan& check) {
    std::vector<std::string> problems;
    if (check.shared.empty()) {
        return problems;
    }
    problems.resize(check.channels.size());
    for (const plan::SharedN& shared : check.shared) {
        const std::string line = plan::sharedNLine(shared, check.channels);
        for (const std::uint32_t channel : shared.channels) {
            std::string& problem = problems[channel];
            problem = problem.empty() ? inWords(kSharedMark).append(" ").append(line)
                                      : said(kJoined, {problem, line});
        }
    }
    return problems;
}

PlanRow channelRow(const plan::CheckedChannel& channel, const plan::CheckedPlan& check,
                   const std::string& shared) {
    PlanRow row;
    auto& c = row.cells;
    const plan::Row& receive = channel.receive;
    c[0] = std::to_string(receive.channel);
    // Shown once here for the window and the page alike: a name from a file is text, its control
    // characters visible rather than acting on the table.
    c[1] = shownText(receive.name);
    c[2] = formatWithUnit(receive.wanted);
    const char* receiveWay =
        channel.transmit ? QT_TRANSLATE_NOOP("Wording", "receive: %1") : kAsItIs;
    setWay(receive, channel.receiveRefused, check, c[3], c[4], row.receiveN, row, receiveWay);
    if (channel.transmit) {
        c[5] = formatWithUnit(channel.transmit->wanted);
        setWay(*channel.transmit, channel.transmitRefused, check, c[6], c[7], row.transmitN, row,
               QT_TRANSLATE_NOOP("Wording", "transmit: %1"));
    } else {
        c[5] = c[6] = c[7] = "-";
    }
    if (!shared.empty()) {
        std::string& problem = c[kProblemColumn];
        problem = problem.empty() ? shared : said(kJoined, {problem, shared});
    }
    return row;
}

PlanRow problemRow(const ListProblem& problem) {
    PlanRow row;
    row.cells[0] = problem.line > 0 ? said(QT_TRANSLATE_NOOP("Wording", "Line %1"),
                                           {std::to_string(problem.line)})
                                    : "";
    row.cells[kProblemColumn] = problem.reason;
    row.fate = PlanFate::Unread;
    return row;
}

// The channels and the lines that do not read, in the list's order, the list's own problems
// first, into rows: emptied first, its room kept from one edit to the next, so that a long list
// is neither moved nor allocated again on every key.
void fillRows(const plan::CheckedPlan& check, std::vector<PlanRow>& rows) {
    rows.clear();
    const ChannelList& list = check.request.channels;
    rows.reserve(std::min(kMostRows, check.channels.size()) + list.problems.size());
    const std::vector<std::string> shared = sharedProblems(check);
    const std::string none;
    auto problem = list.problems.begin();
    const auto problemsBefore = [&](std::int64_t line) {
        for (; problem != list.problems.end() && problem->line < line; ++problem) {
            rows.push_back(problemRow(*problem));
        }
    };
    for (std::size_t i = 0; i < check.channels.size(); ++i) {
        if (rows.size() >= kMostRows) {
            break;
        }
        const plan::CheckedChannel& channel = check.channels[i];
        problemsBefore(channel.receive.line);
        rows.push_back(channelRow(channel, check, shared.empty() ? none : shared[i]));
    }
    problemsBefore(std::numeric_limits<std::int64_t>::max());
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The effect's texts, marked under the layout's context, said in the user's language.
// The request checked into the plan kept from the last edit, whose room it takes over.
const plan::CheckedPlan& checked(plan::Request request, std::optional<plan::CheckedPlan>& kept) {
    if (!kept) {
        kept.emplace();
    }
    plan::checkInto(std::move(request), *kept);
    return *kept;
}

PlanEffect effect(PlanEffectKind kind, std::initializer_list<const char*> texts,
                  std::string detail = {}) {
    // The last line end is the box's to draw, not the text's.
    if (!detail.empty() && detail.back() == '\n') {
        detail.pop_back();
    }
    std::vector<std::string> words;
    for (const char* text : texts) {
        words.push_back(inWords(text));
    }
    return {kind, std::move(words), std::move(detail)};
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

const char* planFateMark(PlanFate fate) {
    switch (fate) {
    case PlanFate::Refused:
        return kRefusedMark;
    case PlanFate::Unread:
        return kUnreadMark;
    case PlanFate::Planned:
        break;
    }
    return "";
}

PlanDialog::PlanDialog(SharedLoopFields loopFields) : loopFields_(std::move(loopFields)) {
    for (std::size_t i = 0; i < kPlanFields; ++i) {
        view_.fields[i] = plan::settingRow(kPlanFieldSettings[i]).empty;
    }
    // Empty, as its option left out: a list that numbers its channels refuses any first channel.
    view_.fields[index(PlanField::FirstChannel)].clear();
}

const PlanDialogView& PlanDialog::open(Mode mode) {
    view_.fields[index(PlanField::Reference)] = loopFields_->reference;
    view_.fields[index(PlanField::Prescaler)] = loopFields_->prescaler;
    view_.fields[index(PlanField::Offset)] = loopFields_->offset;
    return modeChanged(mode);
}

const PlanDialogView& PlanDialog::languageChanged() {
    update();
    return view_;
}

const PlanDialogView& PlanDialog::modeChanged(Mode mode) {
    mode_ = mode;
    update();
    return view_;
}

const PlanDialogView& PlanDialog::edited(PlanField field, std::string_view text) {
    view_.fields[index(field)] = text;
    if (field == PlanField::Channels) {
        listEdited_ = !blank(text);
        if (!listEdited_) {
            listName_.clear(); // the next list is typed, until one is imported
        }
    }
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

const PlanDialogView& PlanDialog::flagged(PlanFlag flag, bool on) {
    view_.flags[static_cast<std::size_t>(flag)] = on;
    update();
    return view_;
}

void PlanDialog::listNamed(std::string_view fileName) {
    listName_ = fileName;
    listEdited_ = fileName.empty() && !blank(view_.fields[index(PlanField::Channels)]);
}

std::optional<PlanEffect> PlanDialog::beforeImport() const {
    if (!listEdited_) {
        return std::nullopt;
    }
    return effect(PlanEffectKind::Ask, {kReplaceEditedList, kReplace, kCancel});
}

const PlanDialogView& PlanDialog::saved(std::string_view fileName, std::size_t bytes) {
    view_.result = inWords(kSaved, {fileName, std::to_string(bytes)});
    return view_;
}

std::optional<NInMode> PlanDialog::rowChosen(std::size_t row, bool transmit) const {
    if (row >= view_.rows.size()) {
        return std::nullopt;
    }
    const std::optional<int> n = transmit ? view_.rows[row].transmitN : view_.rows[row].receiveN;
    return n ? std::optional(NInMode{*n, mode_}) : std::nullopt;
}

LoopQuestion PlanDialog::loopQuestion() const {
    LoopQuestion question;
    question.offset = view_.fields[index(PlanField::Offset)];
    const std::string& list = view_.fields[index(PlanField::Channels)];
    if (blank(list)) {
        question.problem = inWords(kTypeChannels);
        return question;
    }
    plan::Request request;
    for (const PlanField field : {PlanField::TxOffset, PlanField::Shift, PlanField::FirstChannel}) {
        const plan::Setting setting = kPlanFieldSettings[index(field)];
        const std::string& text = view_.fields[index(field)];
        if (text.empty()) {
            continue; // as the option left out
        }
        if (std::optional<plan::ValueProblem> problem = plan::readSetting(setting, text, request)) {
            question.problem = plan::problemNamed(captionOf(setting), *problem);
            return question;
        }
    }
    readList(list, request);
    const ChannelList& channels = request.channels;
    if (channels.numbersItsChannels && !view_.fields[index(PlanField::FirstChannel)].empty()) {
        question.problem = inWords(kNumbersItsOwn);
    } else if (!channels.problems.empty()) {
        question.problem = problemLine(channels.source, channels.problems.front());
    }
    question.channels = std::move(request.channels);
    question.transmitOffset = request.transmitOffset;
    return question;
}

const PlanDialogView& PlanDialog::loopChosen(const LoopFields& loop) {
    view_.fields[index(PlanField::Reference)] = loop.reference;
    view_.fields[index(PlanField::Prescaler)] = loop.prescaler;
    view_.fields[index(PlanField::Offset)] = loop.offset;
    *loopFields_ = loop;
    update();
    return view_;
}

std::string PlanDialog::bytes(PlanOutput output) const {
    const bool image = output == PlanOutput::Image;
    const std::optional<plan::CheckedPlan>& kept = image ? image_ : table_;
    if (!(image ? view_.saveImage : view_.saveTable) || !kept) {
        return {};
    }
    std::string bytes;
    plan::OutputBuffer out(bytes);
    plan::writePlan(*kept, out);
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

std::string PlanDialog::fileName(PlanOutput output) const {
    // The file's name without its folder and its last suffix.
    std::string_view stem = listName_;
    if (const std::size_t slash = stem.find_last_of("/\\"); slash != std::string_view::npos) {
        stem.remove_prefix(slash + 1);
    }
    if (const std::size_t dot = stem.rfind('.'); dot != std::string_view::npos && dot > 0) {
        stem = stem.substr(0, dot);
    }
    if (stem.empty()) {
        stem = kTypedListName;
    }
    if (output == PlanOutput::Table) {
        return std::string(stem) + "-plan." + std::string(suffix(output));
    }
    // Each half of the jam words goes to an EPROM of its own, so each gets a name of its own.
    const std::string_view half =
        planChoiceItems(PlanChoice::Byte)[view_.choices[static_cast<std::size_t>(PlanChoice::Byte)]]
            .value;
    return std::string(stem) + (half.empty() ? "" : "-" + std::string(half)) + "." +
           std::string(suffix(output));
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
                       problem ? plan::problemNamed(captionOf(plan::Setting::Reference), *problem)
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
    // The list takes the place of the user's: an image any of whose cells does not read is refused
    // whole, with every fault named, whatever Skip the channels that do not fit says.
    request.skipUnfit = false;
    const plan::ReadBack read = plan::readBack(files, request);
    if (read.result != plan::ReadResult::Channels) {
        return refused(read.report);
    }
    std::string list;
    plan::OutputBuffer out(list);
    plan::writeImageList(read.cells, true, out);
    out.flush();
    PlanEffects effects;
    if (!blank(view_.fields[index(PlanField::Channels)])) {
        effects.push_back(effect(PlanEffectKind::Ask, {kReplaceList, kReplace, kCancel}));
    }
    effects.push_back({PlanEffectKind::SetList, {files.front().name}, std::move(list)});
    return effects;
}

// Each save is checked with its own request: the table needs none of the image's fields, and the
// image refuses all the table would and more (a channel past the memory's end, a transmit bank
// inside the receive one).
void PlanDialog::update() {
    view_.saveImage = view_.saveTable = false;
    view_.imageOff.clear();
    view_.tableOff.clear();
    const auto off = [this](std::string why) {
        view_.rows.clear();
        view_.result = why;
        view_.imageOff = view_.tableOff = std::move(why);
    };
    if (view_.fields[index(PlanField::Reference)].empty()) {
        off(said(kTypeReference));
        return;
    }
    const std::string& list = view_.fields[index(PlanField::Channels)];
    if (blank(list)) {
        off(inWords(kTypeChannels));
        return;
    }
    plan::Request table;
    plan::Request image;
    if (std::optional<std::string> problem = readFields(view_, mode_, PlanOutput::Image, image)) {
        off(*problem);
        return;
    }
    readFields(view_, mode_, PlanOutput::Table, table);
    readList(list, table);
    if (table.channels.numbersItsChannels &&
        !view_.fields[index(PlanField::FirstChannel)].empty()) {
        off(inWords(kNumbersItsOwn));
        return;
    }
    const plan::CheckedPlan& tableCheck = checked(std::move(table), table_);
    fillRows(tableCheck, view_.rows);
    view_.result = counted(tableCheck);
    view_.saveTable = tableCheck.writable();
    if (!view_.saveTable) {
        view_.tableOff = view_.imageOff = inWords(kNothingSaved, {refusalLine(tableCheck)});
    } else {
        image.channels = tableCheck.request.channels; // read with the same numbering and shift
        const plan::CheckedPlan& imageCheck = checked(std::move(image), image_);
        view_.saveImage = imageCheck.writable();
        if (view_.saveImage) {
            view_.result += inWords(kImageCovers, {std::to_string(imageCheck.imageSize)});
            return;
        }
        view_.imageOff = inWords(kImageOff, {refusalLine(imageCheck)});
    }
    view_.result += inWords(kSentenceEnd) + view_.imageOff;
}

} // namespace corvell::rules
