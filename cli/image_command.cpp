/*
 * Turns the EPROM images given with --from-image back into channels, or into the settings an image
 * reads under. readImageCommand checks the words, then reads the files, then has them decoded, and
 * a Failure at one step stops the steps after it. The decoded cells end up in the Command, and
 * with --format they also fill the request, as a channel list when there is a loop and as N spans
 * when there is none. With --find-settings it leaves that path early and only fills command.found,
 * which writeFoundSettings prints as an aligned table.
 */
#include "cli/image_command.h"

#include "cli/file_text.h"
#include "cli/option_checks.h"
#include "cli/option_values.h"
#include "plan/plan.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace corvell::cli {
namespace {

using plan::Setting;

// The channels come from the image, so nothing may give them another way.
std::optional<Failure> refuseChannelsGiven(const Words& words) {
    // Both checks run before any file is opened, so a conflict in the words is reported even when
    // the image does not exist.
    if (!words.operands.empty()) {
        return usage(
            std::string(kFromImage) +
            " reads the channels from the image: give no channel frequency or N beside it");
    }
    if (const std::optional<Setting> other = excludedBeside(words, Setting::FromImage)) {
        return usage(optionOf(*other) + " does not go with " + std::string(kFromImage));
    }
    return std::nullopt;
}

// Without --format the request is left alone, and readImageCommand takes the same absence to mean
// that the image's own channel list is written. With it, the format has to be read into the
// request before isImage can test it, and the formats that are themselves images are refused.
std::optional<Failure> readTableFormat(const Words& words, Request& request) {
    if (!words.has(Setting::Format)) {
        return std::nullopt;
    }
    if (std::optional<Failure> failure = readOption(words, Setting::Format, request)) {
        return failure;
    }
    if (plan::isImage(request.format)) {
        return usage(std::string(kFromImage) +
                     " writes a channel list or the plan's table: " + formatsWriting(false));
    }
    return std::nullopt;
}

// The loop each N's frequency comes through, with --ref.
std::optional<Failure> readImageLoop(const Words& words, Request& request) {
    // Without the reference there is no loop for a prescaler or an offset to belong to, so the
    // first of the three that was given is refused by name instead of being silently dropped.
    if (!words.has(Setting::Reference)) {
        for (const Setting setting : {Setting::Prescaler, Setting::Offset, Setting::TxOffset}) {
            if (const std::string_view option = plan::settingRow(setting).option;
                words.has(option)) {
                return usage(std::string(option) + " goes with " + optionOf(Setting::Reference));
            }
        }
        return std::nullopt;
    }
    // Here readOption runs for all four settings whether or not they were given, the reference
    // first, and the first failure ends the reading.
    for (const Setting setting :
         {Setting::Reference, Setting::Offset, Setting::TxOffset, Setting::Prescaler}) {
        if (std::optional<Failure> failure = readOption(words, setting, request)) {
            return failure;
        }
    }
    return std::nullopt;
}

// Conflicts are looked for first, then the mode, the format, the image options and the loop are
// read in that order, and --skip-unfit last. One failure is returned, so the user sees the
// earliest problem in this order.
std::optional<Failure> readImageRequest(const Words& words, Request& request) {
    if (std::optional<Failure> failure = refuseChannelsGiven(words)) {
        return failure;
    }
    using Read = std::optional<Failure> (*)(const Words&, Request&);
    for (const Read read :
         {Read{readMode}, Read{readTableFormat}, Read{readImageOptions}, Read{readImageLoop}}) {
        if (std::optional<Failure> failure = read(words, request)) {
            return failure;
        }
    }
    if (words.has(Setting::SkipUnfit)) {
        return readOption(words, Setting::SkipUnfit, request);
    }
    return std::nullopt;
}

// One image of whole words, or the two halves of --byte low and high images, J1-J8 first: then
// each cell is one byte of each.
std::optional<Failure> checkHalves(const Words& words, std::span<const std::string_view> paths,
                                   const plan::Image& image) {
    // The count of paths decides the reading: one is a whole image, two are the halves, low before
    // high, and more are refused.
    if (paths.size() > 2) {
        return usage(std::string(kFromImage) +
                     " comes once for an image of whole jam words, or twice for the " +
                     optionOf(Setting::Byte) + " low image and then the " +
                     optionOf(Setting::Byte) + " high one");
    }
    if (paths.size() == 2) {
        // With two images their order already tells which half is which, so --byte beside them
        // could only repeat or contradict it.
        if (words.has(Setting::Byte)) {
            return usage("two images are the " + optionOf(Setting::Byte) +
                         " low image and then the " + optionOf(Setting::Byte) +
                         " high one: leave out " + optionOf(Setting::Byte));
        }
        // Standard input can be read through only once, so "-" may name one half but not both.
        if (paths[0] == "-" && paths[1] == "-") {
            return usage("only one image can come from standard input");
        }
    } else if (image.lane != plan::ByteLane::Word) {
        // kByteWords has no entry for Word, hence the index one lower than the lane; this branch
        // is reached only for another lane.
        return usage("a " + optionOf(Setting::Byte) + ' ' +
                     plan::kByteWords[static_cast<std::size_t>(image.lane) - 1] +
                     " image holds half of each jam word: give both halves, " +
                     std::string(kFromImage) + " LOW " + std::string(kFromImage) + " HIGH");
    }
    return std::nullopt;
}

// A report as a message: the line end is the program's to add.
Failure reported(std::string report) {
    // The report must end in its line end and so may not be empty: pop_back drops the last
    // character whatever it is.
    report.pop_back();
    return Failure{kExitUsage, std::move(report), true};
}

// Only 1 takes the singular: 1 gives "1 channel", while 0 gives "0 channels".
std::string count(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// The channels read: the request's list through the loop, or each N in the order of the cells.
void takeChannels(const plan::ImageCells& cells, const std::string& source, Request& request) {
    // With a loop the cells become a channel list, as if a file named source had been read.
    // Without one, each N becomes a span that starts and ends on itself: a cell with receive N 200
    // and transmit N 150 adds 200 to 200, then 150 to 150.
    if (request.loop) {
        request.channels = plan::channelListOf(cells, source);
        return;
    }
    for (const plan::ImageChannel& channel : cells.channels) {
        request.spans.push_back({channel.receiveN, channel.receiveN});
        if (channel.transmitN) {
            request.spans.push_back({*channel.transmitN, *channel.transmitN});
        }
    }
}

} // namespace

// Files keep the order of paths, which is how the low half stays ahead of the high one. Each entry
// is added before it is read, so after a failure files still holds the entry that failed.
std::optional<Failure> readImageFiles(std::span<const std::string_view> paths,
                                      std::optional<ListText> standardInput,
                                      std::vector<plan::ImageFile>& files) {
    for (const std::string_view path : paths) {
        plan::ImageFile& file = files.emplace_back(plan::ImageFile{std::string(path), {}});
        // The text handed in replaces standard input only for "-"; without it, "-" goes to
        // readFileText like any other name.
        if (file.name == "-" && standardInput) {
            file.content = standardInput->text;
        } else if (std::optional<Failure> failure = readFileText(
                       file.name, plan::kLargestImageFile, plan::imageTooLarge, file.content)) {
            return failure;
        }
    }
    return std::nullopt;
}

namespace {

// --find-settings: one image of whole jam words, read under every setting it could have been
// written with.
std::optional<Failure> findImageSettings(const Words& words, Command& command,
                                         std::optional<ListText> standardInput) {
    if (const std::optional<Setting> other = excludedBeside(words, Setting::FindSettings)) {
        return usage(optionOf(*other) + " does not go with " + optionOf(Setting::FindSettings) +
                     ", which finds the settings an image reads under");
    }
    if (std::optional<Failure> failure = refuseChannelsGiven(words)) {
        return failure;
    }
    const std::vector<std::string_view>& paths = words.every.at(kFromImage);
    // Two halves are not accepted here, unlike in the plain reading, so the search works on a
    // single image.
    if (paths.size() != 1) {
        return usage(optionOf(Setting::FindSettings) + " reads one image of whole jam words");
    }
    // These options must be read before the search, which is handed the request's image along with
    // the bytes.
    if (std::optional<Failure> failure = readImageOptions(words, command.request)) {
        return failure;
    }
    std::vector<plan::ImageFile> files;
    if (std::optional<Failure> failure = readImageFiles(paths, standardInput, files)) {
        return failure;
    }
    plan::ImageBytes image = plan::readImageBytes(files[0].content);
    // Any record that does not read ends the command, as settings found from part of an image
    // could be wrong.
    if (!image.problems.empty()) {
        return reported(plan::recordReport(files[0].name, std::move(image.problems)));
    }
    // The result is stored before it is tested, so an image that fits no settings leaves an empty
    // list in command.found, not an unset one.
    command.found = plan::findSettings(image, command.request.image);
    if (command.found->empty()) {
        return Failure{kExitRefused,
                       files[0].name + ": no mode, inversion, addressing or transmit line "
                                       "reads every cell with data",
                       true};
    }
    return std::nullopt;
}

} // namespace

// Needs --from-image among the words, since at() finds its paths below and throws when the key is
// absent.
std::optional<Failure> readImageCommand(const Words& words, Command& command,
                                        std::optional<ListText> standardInput) {
    if (words.has(Setting::FindSettings)) {
        return findImageSettings(words, command, standardInput);
    }
    Request& request = command.request;
    if (std::optional<Failure> failure = readImageRequest(words, request)) {
        return failure;
    }
    const std::vector<std::string_view>& paths = words.every.at(kFromImage);
    // checkHalves looks at the lane in request.image, so the request has to be read before this
    // call.
    if (std::optional<Failure> failure = checkHalves(words, paths, request.image)) {
        return failure;
    }
    std::vector<plan::ImageFile> files;
    if (std::optional<Failure> failure = readImageFiles(paths, standardInput, files)) {
        return failure;
    }
    plan::ReadBack read = plan::readBack(files, request);
    // Anything but channels is an error, and the notes go in front of the report in one message.
    // On success the notes are kept apart in sharedReport.
    if (read.result != plan::ReadResult::Channels) {
        return reported(read.notes + read.report);
    }
    command.sharedReport = std::move(read.notes);
    // Cells can be refused and the reading still succeed. With 98 channels read and 2 cells
    // refused the summary says "98 channels read; 2 cells skipped".
    if (read.cells.refused > 0) {
        command.skippedReport = std::move(read.report);
        command.skippedSummary =
            "corvell-jam: " +
            count(static_cast<std::int64_t>(read.cells.channels.size()), "channel", "channels") +
            " read; " + count(read.cells.refused, "cell", "cells") + " skipped\n";
    }
    command.writesImageList = !words.has(Setting::Format);
    if (!command.writesImageList) {
        // The request is filled from the cells before they are moved into the command below; the
        // other order would read a moved-from object.
        takeChannels(read.cells, read.source, request);
    }
    command.image = std::move(read.cells);
    return std::nullopt;
}

namespace {

// A cell of the found settings' table, a column each.
std::vector<std::string> settingsRow(const plan::FoundSettings& found) {
    // The seven entries must stay in the order of the header row in writeFoundSettings, which
    // pairs them by position alone.
    return {std::to_string(found.mode),
            found.invert ? "yes" : "no",
            plan::kAddressWords[static_cast<std::size_t>(found.addressing)],
            found.txLine ? std::to_string(*found.txLine) : "-",
            std::to_string(found.channels),
            std::to_string(found.lowestN) + '-' + std::to_string(found.highestN),
            found.transmits ? "yes" : "no"};
}

} // namespace

void writeFoundSettings(const std::vector<plan::FoundSettings>& found, plan::OutputBuffer& out) {
    std::vector<std::vector<std::string>> rows{
        {"mode", "invert", "address", "tx line", "channels", "N", "transmit bank"}};
    for (const plan::FoundSettings& settings : found) {
        rows.push_back(settingsRow(settings));
    }
    // The header is always the first row, so front() is valid even when nothing was found, and its
    // titles set the least width of each column.
    std::vector<std::size_t> widths(rows.front().size());
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            out.add(row[c]);
            if (c + 1 < row.size()) {
                // Pads to the column's width plus two spaces: "40" under "channels" gets 8 - 2 + 2
                // = 8 spaces. The last column is not padded, so lines carry no trailing blanks.
                out.addRepeated(' ', widths[c] - row[c].size() + 2);
            }
        }
        out.add('\n');
    }
}

} // namespace corvell::cli
