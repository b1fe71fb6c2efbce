/*
 * Turns two operands into two images, has them compared, and writes the result as text, CSV or
 * JSON. Reading checks the words first, fills one shared request, and copies it into a request for
 * each side with that side's own loop. It then reads both files and replaces a channel list with
 * the image its plan writes, so that the comparison sees images only. Writing comes after a
 * successful read: it takes the comparison left in the command, and the request for the format,
 * the fill and the inversion. The three writers go through the same differences and address
 * ranges.
 */
#include "cli/compare_command.h"

#include "cli/image_command.h"
#include "cli/list_file.h"
#include "cli/option_checks.h"
#include "cli/option_values.h"
#include "plan/image_placement.h"
#include "plan/values.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace corvell::cli {
namespace {

using plan::ChannelChange;
using plan::Setting;

// Taken from the settings table, so that the messages below spell the option as the command line
// does.
inline constexpr std::string_view kCompare = plan::settingRow(Setting::Compare).option;

// The loop's options, each given once for both sides or twice, for A and then for B.
inline constexpr std::array kSideOptions{Setting::Reference, Setting::Prescaler, Setting::Offset,
                                         Setting::TxOffset, Setting::Shift};

// The ranges the text names one by one; the rest it counts.
inline constexpr std::size_t kRangesNamed = 20;

// Each change's name in the CSV and the JSON, in the order of ChannelChange.
inline constexpr std::array<const char*, 6> kChangeNames{
    "only_in_a", "only_in_b", "receive", "transmit", "transmits_only_in_a", "transmits_only_in_b"};

// Refuses what the words alone can show to be wrong, before a file is opened. The steps after it
// count on these checks and do not repeat them.
std::optional<Failure> checkCompareWords(const Words& words) {
    if (const std::optional<Setting> other = excludedBeside(words, Setting::Compare)) {
        return usage(optionOf(*other) + " does not go with " + std::string(kCompare));
    }
    // Two operands exactly: the reading further down pairs files and sides by index and takes
    // elements 0 and 1 without looking at the size.
    if (words.operands.size() != 2) {
        return usage(std::string(kCompare) +
                     " compares two files, A and B: each a channel list or an image");
    }
    // Standard input can be read through only once, so "-" may stand for A or for B but not for
    // both.
    if (words.operands[0] == "-" && words.operands[1] == "-") {
        return usage("only one side can come from standard input");
    }
    // sideWords splits an option only when it has exactly two values, so a third would belong to
    // no side and is refused here. An option given once passes and serves both sides.
    for (const Setting setting : kSideOptions) {
        const auto every = words.every.find(plan::settingRow(setting).option);
        if (every != words.every.end() && every->second.size() > 2) {
            return usage(optionOf(setting) + " comes once for both sides, or twice: for A, then B");
        }
    }
    return std::nullopt;
}

// Reads the format, then narrows it to the three that have a writer here. writeComparison sends
// whatever is neither CSV nor JSON to the text writer, so another format let through at this point
// would come out as text without a word.
std::optional<Failure> readCompareFormat(const Words& words, Request& request) {
    if (std::optional<Failure> failure = readOption(words, Setting::Format, request)) {
        return failure;
    }
    if (request.format != Format::Text && request.format != Format::Csv &&
        request.format != Format::Json) {
        // The message takes the table's first three words by position, so it is right only while
        // those are the three formats the condition above lets through.
        return usage(std::string(kCompare) + " writes " + optionOf(Setting::Format) + ' ' +
                     plan::listed(std::vector<std::string>{
                         plan::kFormatWords[0], plan::kFormatWords[1], plan::kFormatWords[2]}));
    }
    return std::nullopt;
}

// The words side (0 for A, 1 for B) reads its loop from: a loop option given twice gives A its
// first value and B its second.
Words sideWords(const Words& words, std::size_t side) {
    // A copy for each side, so that A's values do not carry over into B's; an option given once
    // keeps the value it was copied with.
    Words own = words;
    for (const Setting setting : kSideOptions) {
        const std::string_view option = plan::settingRow(setting).option;
        // With --ref 10.24M --ref 5.12M the list has two values, so side 0 reads 10.24M and side 1
        // reads 5.12M. The size is checked before side is used as an index, and side must be 0 or
        // 1.
        if (const auto every = words.every.find(option);
            every != words.every.end() && every->second.size() == 2) {
            own.values[option] = every->second[side];
        }
    }
    return own;
}

// A list's plan as the image it writes, so that it is read back as an image is; a list the chip
// cannot take, or that does not read, cannot be compared.
std::optional<Failure> planList(plan::ImageFile& file, Request request) {
    // A list gives frequencies, and only a loop turns those into N. An image can be compared
    // without one, so this waits until the content is known to be a list and is not checked with
    // the words.
    if (!request.loop) {
        return usage(file.name + " holds a channel list: give " + optionOf(Setting::Reference) +
                     " for the loop its channels go through");
    }
    if (std::optional<Failure> failure = readListText(file.name, file.content, request)) {
        return failure;
    }
    // The request still carries the format the comparison is to be written in. It has to ask for
    // an image before the plan is checked, because what is checked here is whether the list can be
    // written as one.
    request.format = Format::Bin;
    const plan::CheckedPlan plan = plan::check(std::move(request));
    // The status is replaced because 1 means, for a comparison, that a channel differs. A list the
    // chip cannot take leaves nothing to compare, so it has to end with the status of a side that
    // cannot be read.
    if (!plan.writable()) {
        Failure failure = planFailure(plan, plan.request);
        failure.status = kExitUsage;
        return failure;
    }
    // From here the entry holds an image in place of the list's text, so the caller can treat both
    // sides alike.
    file = plan::imageOfPlan(plan, std::move(file.name));
    return std::nullopt;
}

// Both sides' requests: the command's mode and image options, each side's own loop.
std::optional<Failure> readSides(const Words& words, const Request& shared,
                                 std::array<Request, 2>& sides) {
    // The mode and image options must already be in shared, since each side starts as a copy of it
    // and only the loop and the first channel are read here.
    for (std::size_t side = 0; side < sides.size(); ++side) {
        sides[side] = shared;
        const Words own = sideWords(words, side);
        if (std::optional<Failure> failure = readLoopOptions(own, sides[side])) {
            return failure;
        }
        // Read from the common words and not from the side's own, as this is not one of the
        // options that may differ between A and B. When it is not given, the value copied from
        // shared stays.
        if (words.has(Setting::FirstChannel)) {
            if (std::optional<Failure> failure =
                    readOption(words, Setting::FirstChannel, sides[side])) {
                return failure;
            }
        }
    }
    return std::nullopt;
}

// A side's setting of a way, as the comparison weighs it: "160.85 MHz" or "N 1234".
std::string wayText(const plan::ImageChannel& channel, bool transmit, bool inFrequency) {
    // The transmit settings are optional and are read here without a check, so transmit may be
    // true only for a channel that transmits, and inFrequency only when the comparison was made in
    // frequency.
    if (inFrequency) {
        return formatWithUnit(transmit ? *channel.transmit : channel.receive);
    }
    return "N " + std::to_string(transmit ? *channel.transmitN : channel.receiveN);
}

// The same in a CSV or JSON: the frequency in hertz, exact, or N.
std::string wayValue(const plan::ImageChannel& channel, bool transmit, bool inFrequency) {
    // The same precondition as wayText: a side without a transmit way must not be asked for one.
    if (inFrequency) {
        return formatHz(transmit ? *channel.transmit : channel.receive);
    }
    return std::to_string(transmit ? *channel.transmitN : channel.receiveN);
}

// True for the two changes where both sides have the way and only its setting differs, so that
// both a and b may be read. For the other four, at least one side has no setting to show.
bool comparesWays(ChannelChange change) {
    return change == ChannelChange::Receive || change == ChannelChange::Transmit;
}

// The switch returns for the four changes that need no settings; the two that show both sides'
// settings break out of it to the end. It has no default, so a value added to ChannelChange needs
// its own case, or it would be worded as a receive difference.
std::string differenceLine(const plan::ChannelDifference& difference, bool inFrequency) {
    const std::string channel = "channel " + std::to_string(difference.channel) + ": ";
    // The place moved to is on the other side, so the caller passes that side's letter. Channel 3
    // of A found as channel 7 of B gives "channel 3: only in A, as channel 7 in B"; without
    // movedTo nothing is added.
    const auto moved = [&](const char* side) {
        return difference.movedTo ? std::string(", as channel ") +
                                        std::to_string(*difference.movedTo) + " in " + side
                                  : std::string();
    };
    switch (difference.change) {
    case ChannelChange::OnlyInA:
        return channel + "only in A" + moved("B");
    case ChannelChange::OnlyInB:
        return channel + "only in B" + moved("A");
    case ChannelChange::TransmitsOnlyInA:
        return channel + "transmits in A, not in B";
    case ChannelChange::TransmitsOnlyInB:
        return channel + "transmits in B, not in A";
    case ChannelChange::Receive:
    case ChannelChange::Transmit:
        break;
    }
    const bool transmit = difference.change == ChannelChange::Transmit;
    return channel + (transmit ? "transmit " : "receive ") +
           wayText(difference.a, transmit, inFrequency) + " in A, " +
           wayText(difference.b, transmit, inFrequency) + " in B";
}

// Both ends belong to the range, so equal ends mean a single byte, written as one address.
std::string rangeText(const plan::AddressRange& range) {
    return range.first == range.last
               ? plan::hexAddress(range.first)
               : plan::hexAddress(range.first) + " to " + plan::hexAddress(range.last);
}

// What the image's fill and inversion mean for burning over it, in a line.
std::string burningLine(const plan::Image& image) {
    // Burning turns a 1 into a 0 and only erasing turns it back, which decides both halves of the
    // line. Over a fill of 0xf0, the byte 0x30 can be burnt, but 0x0f cannot, as it needs 1s where
    // the fill already has 0s. The inversion then says which level of a jam input a 1 stands for,
    // and so which way an input may change.
    std::string line = "the fill " + plan::hexByte(image.fill);
    line += image.fill == 0xff
                ? " is an erased byte: a cell left at it takes a channel later without erasing"
                : " has bits at 0: a channel burnt later into a cell left at it needs erasing "
                  "wherever it has a 1 and the fill a 0";
    line += image.invert ? "; with " + optionOf(Setting::Invert) +
                               " a 1 bit is a jam input's low level: a channel changes without "
                               "erasing when its inputs only go from low to high"
                         : "; a 1 bit is a jam input's high level: a channel changes without "
                           "erasing when its inputs only go from high to low";
    return line;
}

// The singular is for exactly 1, so zero takes the plural: "0 channels".
std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// An empty list writes nothing, not even the lead. With 23 ranges, 20 get a line each and the last
// line says "and 3 more ranges"; the subtraction is unsigned, so it is done only once the size is
// known to be larger.
void writeRanges(const std::vector<plan::AddressRange>& ranges, const std::string& lead,
                 plan::OutputBuffer& out) {
    for (std::size_t i = 0; i < ranges.size() && i < kRangesNamed; ++i) {
        out.add(lead + rangeText(ranges[i]) + '\n');
    }
    if (ranges.size() > kRangesNamed) {
        out.add(lead + "and " + counted(ranges.size() - kRangesNamed, "more range", "more ranges") +
                '\n');
    }
}

void writeText(const plan::Comparison& comparison, const Request& request,
               plan::OutputBuffer& out) {
    for (const plan::ChannelDifference& difference : comparison.differences) {
        out.add(differenceLine(difference, comparison.inFrequency) + '\n');
    }
    // The second count is the number of lines written above. Five equal channels and one
    // difference give "5 channels the same, 1 differs".
    out.add(counted(static_cast<std::size_t>(comparison.same), "channel", "channels") +
            " the same, " + std::to_string(comparison.differences.size()) +
            (comparison.differences.size() == 1 ? " differs\n" : " differ\n"));
    writeRanges(comparison.otherBytes, "bytes outside the channels' cells differ at ", out);
    // The answer holds for burning B over A and can change when the operands are swapped: 0xff in
    // A and 0x0f in B burns, while the other way round needs erasing.
    if (comparison.toErase.empty()) {
        out.add("B burns over A without erasing: every bit it changes goes from 1 to 0\n");
    } else {
        out.add("B cannot be burnt over A without erasing: a bit goes from 0 to 1 in " +
                counted(comparison.toErase.size(), "range", "ranges") + '\n');
        writeRanges(comparison.toErase, "erase before burning: ", out);
    }
    out.add(burningLine(request.image) + '\n');
}

// A CSV row: what, channel, a, b, moved_to, count, first_address, last_address.
void addRow(plan::OutputBuffer& out, const std::array<std::string, 8>& fields) {
    // Fields are written as they are, without quoting, so a caller must not pass one that holds a
    // comma, a quote or a line end. Empty fields still get their comma, which keeps every row at
    // the header's eight columns.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out.add(i == 0 ? "" : ",");
        out.add(fields[i]);
    }
    out.add('\n');
}

// The two sides' values of a channel's difference: the way's settings, or A's transmit way for a
// channel only it transmits on, or B's.
std::pair<std::string, std::string> valuesOf(const plan::ChannelDifference& difference,
                                             bool inFrequency) {
    // An empty string stands for "no value": the CSV leaves the field empty and the JSON leaves
    // the key out. Where only one side transmits, only that side is read, because the other has no
    // transmit setting to take.
    if (comparesWays(difference.change)) {
        const bool transmit = difference.change == ChannelChange::Transmit;
        return {wayValue(difference.a, transmit, inFrequency),
                wayValue(difference.b, transmit, inFrequency)};
    }
    if (difference.change == ChannelChange::TransmitsOnlyInA) {
        return {wayValue(difference.a, true, inFrequency), {}};
    }
    if (difference.change == ChannelChange::TransmitsOnlyInB) {
        return {{}, wayValue(difference.b, true, inFrequency)};
    }
    // A channel that is on one side only has no pair of settings to show; its row says so by the
    // change's name and, where there is one, the channel it moved to.
    return {};
}

void writeCsv(const plan::Comparison& comparison, plan::OutputBuffer& out) {
    out.add("what,channel,a,b,moved_to,count,first_address,last_address\n");
    for (const plan::ChannelDifference& difference : comparison.differences) {
        const auto [a, b] = valuesOf(difference, comparison.inFrequency);
        // The change's number is the index into the names, so a value added to ChannelChange needs
        // a name in kChangeNames too, or this reads past the array.
        addRow(out, {kChangeNames[static_cast<std::size_t>(difference.change)],
                     std::to_string(difference.channel), a, b,
                     difference.movedTo ? std::to_string(*difference.movedTo) : "", "", "", ""});
    }
    // Both totals are written even when they are 0, and fill only the count column: five equal
    // channels give "same,,,,,5,,".
    addRow(out, {"same", "", "", "", "", std::to_string(comparison.same), "", ""});
    addRow(out, {"differ", "", "", "", "", std::to_string(comparison.differences.size()), "", ""});
    // Pointers, so that the lists are not copied. Unlike the text, the CSV gives every range a
    // row, however many there are; an empty list gives none.
    for (const auto& [what, ranges] : {std::pair{"other_bytes", &comparison.otherBytes},
                                       std::pair{"needs_erasing", &comparison.toErase}}) {
        for (const plan::AddressRange& range : *ranges) {
            addRow(out, {what, "", "", "", "", "", plan::hexAddress(range.first),
                         plan::hexAddress(range.last)});
        }
    }
}

// Addresses go out as strings, since JSON has no hexadecimal numbers. The list is not cut short as
// in the text, and an empty one is written as [].
void writeJsonRanges(const std::vector<plan::AddressRange>& ranges, plan::OutputBuffer& out) {
    out.add('[');
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        out.add(i == 0 ? R"({"first": ")" : R"(, {"first": ")");
        out.add(plan::hexAddress(ranges[i].first) + R"(", "last": ")" +
                plan::hexAddress(ranges[i].last) + R"("})");
    }
    out.add(']');
}

// One object; frequencies as strings in hertz, which a fraction needs, N as numbers.
void writeJson(const plan::Comparison& comparison, const Request& request,
               plan::OutputBuffer& out) {
    const bool tuned = comparison.inFrequency;
    const char* quote = tuned ? "\"" : "";
    out.add(std::string("{\n  \"compared_in\": \"") + (tuned ? "frequency" : "n") +
            "\",\n  \"channels\": [");
    for (std::size_t i = 0; i < comparison.differences.size(); ++i) {
        const plan::ChannelDifference& difference = comparison.differences[i];
        out.add(i == 0 ? "\n    {\"channel\": " : ",\n    {\"channel\": ");
        out.addNumber(difference.channel);
        out.add(std::string(R"(, "what": ")") +
                kChangeNames[static_cast<std::size_t>(difference.change)] + '"');
        const auto [a, b] = valuesOf(difference, tuned);
        // A side without a value loses its key. With N there are no quotes, so writing the key
        // anyway would leave nothing after the colon and break the JSON.
        for (const auto& [key, value] : {std::pair{"a", &a}, std::pair{"b", &b}}) {
            if (!value->empty()) {
                out.add(std::string(", \"") + key + "\": " + quote + *value + quote);
            }
        }
        if (difference.movedTo) {
            out.add(", \"moved_to\": " + std::to_string(*difference.movedTo));
        }
        out.add('}');
    }
    // Without differences the bracket closes on the line it was opened on, as []; otherwise it
    // gets a line of its own.
    out.add(comparison.differences.empty() ? "],\n  \"same\": " : "\n  ],\n  \"same\": ");
    out.addNumber(comparison.same);
    out.add(",\n  \"differ\": ");
    out.addNumber(static_cast<std::int64_t>(comparison.differences.size()));
    out.add(",\n  \"other_bytes\": ");
    writeJsonRanges(comparison.otherBytes, out);
    // Worked out from the same list that follows as needs_erasing, so the two cannot contradict
    // each other.
    out.add(std::string(",\n  \"burns_without_erasing\": ") +
            (comparison.toErase.empty() ? "true" : "false") + ",\n  \"needs_erasing\": ");
    writeJsonRanges(comparison.toErase, out);
    out.add(",\n  \"fill\": \"" + plan::hexByte(request.image.fill) +
            "\",\n  \"invert\": " + (request.image.invert ? "true" : "false") + "\n}\n");
}

} // namespace

// Stops at the first failure, and sets command.comparison only when both sides were read and
// compared; the request may by then be partly filled.
std::optional<Failure> readCompareCommand(const Words& words, Command& command,
                                          std::optional<ListText> standardInput) {
    Request& request = command.request;
    if (std::optional<Failure> failure = checkCompareWords(words)) {
        return failure;
    }
    using Read = std::optional<Failure> (*)(const Words&, Request&);
    // All three must be done before readSides copies the request, or what they read would be
    // missing from both sides.
    for (const Read read : {Read{readMode}, Read{readCompareFormat}, Read{readImageOptions}}) {
        if (std::optional<Failure> failure = read(words, request)) {
            return failure;
        }
    }
    std::array<Request, 2> sides;
    if (std::optional<Failure> failure = readSides(words, request, sides)) {
        return failure;
    }
    std::vector<plan::ImageFile> files;
    if (std::optional<Failure> failure = readImageFiles(words.operands, standardInput, files)) {
        return failure;
    }
    // The content decides, not the file's name, so either side, both or neither may be a list.
    // Each file is planned with the request of the same index, which ties the files to the order
    // of the operands.
    for (std::size_t side = 0; side < files.size(); ++side) {
        if (plan::holdsChannelList(files[side].content)) {
            if (std::optional<Failure> failure = planList(files[side], sides[side])) {
                return failure;
            }
        }
    }
    // The loops were read into the sides and not into the command's request, which takes A's here.
    // This has to come before sides[0] is moved from.
    request.loop = sides[0].loop;
    plan::Comparison comparison = plan::compare({std::move(files[0]), std::move(sides[0])},
                                                {std::move(files[1]), std::move(sides[1])});
    // When the sides do not come out as channels, the report is the message. It must end in a line
    // end, which is taken off here, so it must not be empty.
    if (comparison.result != plan::ReadResult::Channels) {
        comparison.report.pop_back(); // the line end the program adds to every message
        return Failure{kExitUsage, std::move(comparison.report), true};
    }
    command.comparison = std::move(comparison);
    return std::nullopt;
}

void writeComparison(const plan::Comparison& comparison, const Request& request,
                     plan::OutputBuffer& out) {
    // Text falls under the default; readCompareFormat has already refused the formats without a
    // writer.
    switch (request.format) {
    case Format::Csv:
        writeCsv(comparison, out);
        break;
    case Format::Json:
        writeJson(comparison, request, out);
        break;
    default:
        writeText(comparison, request, out);
        break;
    }
}

} // namespace corvell::cli
