#include "plan_dialog.h"

#include "channel_list.h"
#include "frequency.h"
#include "loop_plan.h"
#include "options.h"
#include "output_buffer.h"
#include "request.h"
#include "table.h"
#include "translatable.h"
#include "transmit.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <variant>

namespace corvell::rules {
namespace {

// The items' captions and the columns' titles are read as the layout's captions are, in its
// context.
constexpr PlanChoiceItem kFormats[] = {
    {QT_TRANSLATE_NOOP("Layout", "Intel HEX"), "ihex", "hex"},
    {QT_TRANSLATE_NOOP("Layout", "S-record"), "srec", "srec"},
    {QT_TRANSLATE_NOOP("Layout", "Binary"), "bin", "bin"},
};
constexpr PlanChoiceItem kBytes[] = {{QT_TRANSLATE_NOOP("Layout", "Word"), ""},
                                     {QT_TRANSLATE_NOOP("Layout", "Low"), "low"},
                                     {QT_TRANSLATE_NOOP("Layout", "High"), "high"}};
constexpr PlanChoiceItem kAddresses[] = {{QT_TRANSLATE_NOOP("Layout", "Binary"), "binary"},
                                         {QT_TRANSLATE_NOOP("Layout", "BCD"), "bcd"}};

constexpr const char* kColumnTitles[kPlanColumns] = {
    QT_TRANSLATE_NOOP("Layout", "Channel"),  QT_TRANSLATE_NOOP("Layout", "Name"),
    QT_TRANSLATE_NOOP("Layout", "Receive"),  QT_TRANSLATE_NOOP("Layout", "RX N"),
    QT_TRANSLATE_NOOP("Layout", "RX error"), QT_TRANSLATE_NOOP("Layout", "Transmit"),
    QT_TRANSLATE_NOOP("Layout", "TX N"),     QT_TRANSLATE_NOOP("Layout", "TX error"),
};

// What the fields hold the first time the plan opens, the console tool's defaults; the loop's
// own come from the shared fields.
constexpr std::array<const char*, kPlanFields> kFirstFields{"", "", "",     "0", "",
                                                            "", "", "0xFF", ""};

// The fields that stand for an option of the console tool, left out while empty.
struct FieldOption {
    PlanField field;
    const char* option;
};
constexpr FieldOption kLoopOptions[] = {
    {PlanField::Reference, "--ref"}, {PlanField::Prescaler, "--prescaler"},
    {PlanField::Offset, "--offset"}, {PlanField::TxOffset, "--tx-offset"},
    {PlanField::Shift, "--shift"},
};
constexpr FieldOption kImageOptions[] = {
    {PlanField::TxLine, "--tx-line"},
    {PlanField::Fill, "--fill"},
    {PlanField::Size, "--size"},
};

// A table of a million channels is no use to read; the plan is still checked and saved whole.
constexpr std::size_t kMostRows = 100'000;

constexpr const char* kTypeChannels = "Type, paste or import the channel list";

std::size_t index(PlanField field) {
    return static_cast<std::size_t>(field);
}

// "--ref=12.5k": one word, so that a value with a sign is never taken for an option.
std::string optionWord(std::string_view option, std::string_view value) {
    return std::string(option) + "=" + std::string(value);
}

// The request the fields ask for, read by the console tool's readers with the list as standard
// input, its rows not yet checked; why it cannot be read.
std::optional<cli::Failure> readPlan(const std::vector<std::string>& args, std::string_view list,
                                     cli::Request& request) {
    std::vector<const char*> pointers;
    pointers.reserve(args.size());
    for (const std::string& arg : args) {
        pointers.push_back(arg.c_str());
    }
    std::variant<cli::Words, cli::Info, cli::Failure> sorted = cli::sortArguments(pointers);
    if (auto* failure = std::get_if<cli::Failure>(&sorted)) {
        return std::move(*failure);
    }
    // The plan never asks for --help or --version, so the words are all there is.
    return cli::readRequest(std::get<cli::Words>(sorted), request, cli::ListText{"", list});
}

// A refusal in one line, without the console tool's pointer to its --help, and with how many
// lines of the list do not read when there are more than the one it names.
std::string refusalLine(const cli::Failure& failure, const ChannelList& list) {
    std::string line = failure.message.substr(0, failure.message.find('\n'));
    if (line.ends_with(cli::kUsageHint)) {
        line.resize(line.size() - cli::kUsageHint.size());
    }
    if (list.problems.size() > 1) {
        line += " (" + std::to_string(list.problems.size()) + " lines do not read)";
    }
    return line;
}

std::string readyLine(const cli::Request& request) {
    std::int64_t channels = 0;
    for (const ChannelRun& run : request.channels.runs) {
        channels += run.receive.count;
    }
    return std::to_string(channels) + (channels == 1 ? " channel" : " channels") +
           "; the image covers " + std::to_string(request.image.size) + " bytes";
}

// One side of a channel: its N and that N's error, or why it has none. The N is given to the
// window whatever its mode: the entry refuses it there, as it would when typed.
void setSide(const ChannelPlan& plan, std::string& nCell, std::string& errorCell,
             std::optional<int>& n) {
    if (plan.status != PlanStatus::Whole && plan.status != PlanStatus::BetweenN) {
        nCell = "-";
        errorCell = channelProblem(plan);
        return;
    }
    const Tuning& tuning = nearestTuning(plan);
    nCell = std::to_string(tuning.n);
    errorCell = formatWithUnit(tuning.error);
    if (tuning.n <= std::numeric_limits<int>::max()) {
        n = static_cast<int>(tuning.n);
    }
}

PlanRow channelRow(const Channel& channel, const cli::Request& request) {
    const ChannelPlans plans = planBothWays(channel, *request.loop, request.transmitOffset);
    PlanRow row;
    auto& c = row.cells;
    c[0] = std::to_string(channel.number);
    c[1] = channel.name;
    c[2] = formatWithUnit(channel.receive);
    setSide(plans.receive, c[3], c[4], row.receiveN);
    if (plans.transmit) {
        c[5] = formatWithUnit(*channel.transmit);
        setSide(*plans.transmit, c[6], c[7], row.transmitN);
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
void fillRows(const cli::Request& request, std::vector<PlanRow>& rows) {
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

} // namespace

std::span<const PlanChoiceItem> planChoiceItems(PlanChoice choice) {
    switch (choice) {
    case PlanChoice::Format:
        return kFormats;
    case PlanChoice::Byte:
        return kBytes;
    case PlanChoice::Address:
        break;
    }
    return kAddresses;
}

std::span<const char* const> planColumnTitles() {
    return kColumnTitles;
}

PlanDialog::PlanDialog(SharedLoopFields loopFields) : loopFields_(std::move(loopFields)) {
    for (std::size_t i = 0; i < kPlanFields; ++i) {
        view_.fields[i] = kFirstFields[i];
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

std::vector<std::string> PlanDialog::arguments(PlanOutput output) const {
    const auto item = [this](PlanChoice choice) {
        return planChoiceItems(choice)[view_.choices[static_cast<std::size_t>(choice)]];
    };
    std::vector<std::string> args{optionWord("--mode", std::to_string(mode_))};
    for (const FieldOption& o : kLoopOptions) {
        if (const std::string& value = view_.fields[index(o.field)]; !value.empty()) {
            args.push_back(optionWord(o.option, value));
        }
    }
    args.emplace_back("--channels=-");
    if (output == PlanOutput::Table) {
        args.emplace_back("--format=csv");
        return args;
    }
    args.push_back(optionWord("--format", item(PlanChoice::Format).value));
    if (const std::string_view lane = item(PlanChoice::Byte).value; !lane.empty()) {
        args.push_back(optionWord("--byte", lane));
    }
    args.push_back(optionWord("--address", item(PlanChoice::Address).value));
    if (view_.invert) {
        args.emplace_back("--invert");
    }
    for (const FieldOption& o : kImageOptions) {
        if (const std::string& value = view_.fields[index(o.field)]; !value.empty()) {
            args.push_back(optionWord(o.option, value));
        }
    }
    return args;
}

std::string PlanDialog::bytes(PlanOutput output) const {
    if (!view_.save) {
        return {};
    }
    cli::Request request;
    std::optional<cli::Failure> failure =
        readPlan(arguments(output), view_.fields[index(PlanField::Channels)], request);
    if (!failure) {
        failure = cli::checkRows(request);
    }
    if (failure) {
        return {};
    }
    std::string bytes;
    cli::OutputBuffer out(bytes);
    cli::writeTable(request, out);
    out.flush();
    return bytes;
}

std::string_view PlanDialog::suffix(PlanOutput output) const {
    if (output == PlanOutput::Table) {
        return "csv";
    }
    return kFormats[view_.choices[static_cast<std::size_t>(PlanChoice::Format)]].suffix;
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
    if (list.find_first_not_of(" \t\r\n") == std::string::npos) {
        view_.rows.clear();
        view_.result = kTypeChannels;
        return;
    }
    cli::Request request;
    std::optional<cli::Failure> failure = readPlan(arguments(PlanOutput::Image), list, request);
    fillRows(request, view_.rows);
    if (!failure) {
        failure = cli::checkRows(request);
    }
    view_.save = !failure;
    view_.result = failure ? refusalLine(*failure, request.channels) : readyLine(request);
}

} // namespace corvell::rules
