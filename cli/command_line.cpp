#include "cli/command_line.h"

#include "cli/arguments.h"
#include "cli/compare_command.h"
#include "cli/file_text.h"
#include "cli/image_command.h"
#include "cli/loop_command.h"
#include "cli/operands.h"
#include "cli/option_checks.h"
#include "cli/option_values.h"
#include "plan/plan.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvell::cli {
namespace {

// The console tool's advice names its options as they are typed: "--prescaler 4", "--nearest".
std::optional<std::string> optionNamed(plan::Setting setting, std::string_view value) {
    const plan::SettingRow& row = plan::settingRow(setting);
    std::string text(row.option);
    if (!value.empty()) {
        text += ' ';
        text += value;
    }
    return text;
}

// A line of the report where the channel is: "FILE:LINE: " for a list's, the program's name for
// an argument's.
std::string reportLine(const Request& request, std::int64_t line, const std::string& text) {
    if (line > 0) {
        return problemLine(request.channels.source, {line, text}) + '\n';
    }
    return "corvell-jam: " + text + '\n';
}

// The checked plan's refused channels, as the console tool reports them: the first twenty named
// where they are ("FILE:LINE: channel 7 (145 MHz) refused: ..."), the rest counted, each line
// ended; empty when none was refused.
std::string refusalReport(const plan::CheckedPlan& check, const Request& request) {
    std::string report;
    for (const plan::Refusal& refusal : check.refusals) {
        report +=
            reportLine(request, refusal.line, plan::refusalLine(refusal, request, optionNamed));
    }
    if (const auto more = check.refused - static_cast<std::int64_t>(check.refusals.size());
        more > 0) {
        const std::string what = more == 1 ? " more channel refused" : " more channels refused";
        report += request.channels.source.empty()
                      ? reportLine(request, 0, "and " + std::to_string(more) + what)
                      : request.channels.source + ": and " + std::to_string(more) + what + '\n';
    }
    return report;
}

// "corvell-jam: channels 1, 2, 3, 4 and 5 all get receive N 3872", a line for each shared N.
std::string sharedReport(const plan::CheckedPlan& check) {
    std::string report;
    for (const plan::SharedN& shared : check.shared) {
        report += reportLine(check.request, 0, plan::sharedNLine(shared, check.channels));
    }
    return report;
}

// The last line of a plan whose unfit channels and unread lines were left out: "58 of 60
// channels written; 2 skipped, 1 line that does not read skipped", ended.
std::string skippedLine(const plan::CheckedPlan& check) {
    const std::int64_t written = check.count() - check.refused;
    const std::size_t unread = check.request.channels.problems.size();
    std::string line = "corvell-jam: " + std::to_string(written) + " of " +
                       std::to_string(check.count()) +
                       (check.count() == 1 ? " channel" : " channels") + " written; ";
    if (check.refused > 0) {
        line += std::to_string(check.refused) + " skipped" + (unread > 0 ? ", " : "");
    }
    if (unread > 0) {
        line += std::to_string(unread) +
                (unread == 1 ? " line that does not read" : " lines that do not read") + " skipped";
    }
    return line + '\n';
}

std::optional<std::string> outputOf(const Words& words) {
    const std::optional<std::string_view> output = words.value(plan::Setting::Output);
    return output ? std::optional<std::string>(*output) : std::nullopt;
}

} // namespace

Failure planFailure(const plan::CheckedPlan& check, const Request& request) {
    std::string message = refusalReport(check, request);
    int status = kExitRefused;
    if (check.planRefusal) {
        message += reportLine(request, 0,
                              plan::refusalLine(*check.planRefusal, request, optionNamed) +
                                  std::string(kUsageHint));
        status = kExitUsage;
    }
    message.pop_back(); // the line end the program adds to every message
    return {status, std::move(message), true};
}

namespace {

// Writing over a file being read would destroy it: the output may be no input, under any name.
std::optional<Failure> refuseOutputOverInput(const Words& words) {
    const std::optional<std::string_view> output = words.value(plan::Setting::Output);
    if (!output || *output == "-") {
        return std::nullopt;
    }
    std::vector<std::string_view> inputs;
    if (const std::optional<std::string_view> list = words.value(plan::Setting::Channels)) {
        inputs.push_back(*list);
    }
    if (const auto images = words.every.find(kFromImage); images != words.every.end()) {
        inputs.insert(inputs.end(), images->second.begin(), images->second.end());
    }
    if (words.has(plan::Setting::Compare)) { // its two sides are its operands
        inputs.insert(inputs.end(), words.operands.begin(), words.operands.end());
    }
    for (const std::string_view input : inputs) {
        if (input != "-" && sameRegularFile(std::string(*output), std::string(input))) {
            return usage(optionOf(plan::Setting::Output) + ' ' + std::string(*output) +
                         " is the input " + std::string(input) +
                         ": write the output to another file");
        }
    }
    return std::nullopt;
}

// --skip-unfit that leaves out every channel: an image of nothing but the fill, or a table of no
// row, is no plan, so nothing is written.
Failure nothingLeft(const plan::CheckedPlan& check) {
    std::string message = refusalReport(check, check.request) + skippedLine(check);
    message.pop_back(); // the line end the program adds to every message
    return {kExitRefused, std::move(message), true};
}

} // namespace

Failure usage(const std::string& what) {
    return {kExitUsage, what + std::string(kUsageHint)};
}

void writeCommand(const Command& command, plan::OutputBuffer& out) {
    if (command.comparison) {
        writeComparison(*command.comparison, command.request, out);
    } else if (command.found) {
        writeFoundSettings(*command.found, out);
    } else if (command.loops) {
        writeLoopChoices(*command.loops, command.request.format, out);
    } else if (command.image && command.writesImageList) {
        plan::writeImageList(*command.image, command.request.loop.has_value(), out);
    } else {
        plan::writePlan(command.plan, out);
    }
}

int writtenStatus(const Command& command) {
    return command.comparison && !command.comparison->differences.empty() ? kExitDiffer : 0;
}

Parsed parseCommandLine(std::span<const char* const> args, std::optional<ListText> standardInput) {
    std::variant<Words, Info, Failure> sorted = sortArguments(args);
    if (const auto* info = std::get_if<Info>(&sorted)) {
        return *info;
    }
    if (auto* failure = std::get_if<Failure>(&sorted)) {
        return std::move(*failure);
    }
    const Words& words = std::get<Words>(sorted);
    if (words.has(plan::Setting::FindSettings) && !words.has(kFromImage)) {
        return usage(optionOf(plan::Setting::FindSettings) + " goes with " +
                     std::string(kFromImage));
    }
    if (std::optional<Failure> failure = refuseOutputOverInput(words)) {
        return std::move(*failure);
    }
    Command command;
    std::optional<Failure> failure;
    if (words.has(plan::Setting::Compare)) {
        failure = readCompareCommand(words, command, standardInput);
    } else if (words.has(plan::Setting::ChooseLoop)) {
        failure = readLoopCommand(words, command, standardInput);
    } else if (words.has(kFromImage)) {
        failure = readImageCommand(words, command, standardInput);
    } else {
        failure = readOptions(words, command.request);
        if (!failure) {
            failure = readOperands(words, command.request, standardInput);
        }
    }
    if (failure) {
        return std::move(*failure);
    }
    // A comparison, the loops chosen, the list an image holds and the settings it reads under are
    // written as they were found: no plan to check.
    if (command.comparison || command.loops || command.writesImageList || command.found) {
        command.output = outputOf(words);
        return command;
    }
    command.plan = plan::check(command.request);
    if (!command.plan.writable()) {
        return planFailure(command.plan, command.request);
    }
    if (command.plan.refused > 0 && command.plan.refused == command.plan.count()) {
        return nothingLeft(command.plan);
    }
    command.sharedReport += sharedReport(command.plan);
    if (command.plan.refused > 0 || !command.request.channels.problems.empty()) {
        command.skippedReport =
            problemReport(command.request.channels) + refusalReport(command.plan, command.request);
        command.skippedSummary = skippedLine(command.plan);
    }
    command.output = outputOf(words);
    return command;
}

} // namespace corvell::cli
