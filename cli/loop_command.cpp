/*
 * Reads what a loop must satisfy, has the loops that fit chosen, and writes them as text, CSV or
 * JSON. readLoopCommand checks the options, fills the limits, reads the channels and only then
 * calls chooseLoops, which needs both. writeLoopChoices later cuts the rows to the number shown,
 * asks which columns apply, and hands both to one of three writers. The writers share column
 * numbers that index kLoopColumnTable and a row's cells alike.
 */
#include "cli/loop_command.h"

#include "cli/operands.h"
#include "cli/option_checks.h"
#include "cli/option_values.h"
#include "core/loop_table.h"
#include "plan/plan.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvell::cli {
namespace {

using plan::Setting;

// Why an option's value is no frequency, named by its option.
Failure notAFrequency(Setting setting, FrequencyStatus status, std::string_view text) {
    // QT_TRANSLATE_NOOP only marks the pattern for the translation tools and leaves the string as
    // it is.
    return usage(plan::problemNamed(
        plan::settingRow(setting).option,
        {QT_TRANSLATE_NOOP("Wording", "%1: %2"), typedFrequencyMessage(status, text), {}}));
}

// Every value the option was given, each read as a frequency of the kind.
std::optional<Failure> readFrequencies(const Words& words, Setting setting, FrequencyKind kind,
                                       std::vector<Frequency>& into) {
    // An option that was not given leaves the vector as the limits came with it, so their defaults
    // stay in force.
    const auto every = words.every.find(plan::settingRow(setting).option);
    if (every == words.every.end()) {
        return std::nullopt;
    }
    // Cleared only once a value is known to be given, so typed values replace the defaults and do
    // not join them.
    into.clear();
    for (const std::string_view text : every->second) {
        const FrequencyReading reading = readTypedFrequency(text, kind);
        if (reading.status != FrequencyStatus::Ok) {
            return notAFrequency(setting, reading.status, text);
        }
        into.push_back(reading.value);
    }
    return std::nullopt;
}

// Follows readFrequencies, defaults included, but each value is a whole-number prescaler with its
// own reader and message.
std::optional<Failure> readPrescalers(const Words& words, LoopChoiceLimits& limits) {
    const auto every = words.every.find(plan::settingRow(Setting::Prescaler).option);
    if (every == words.every.end()) {
        return std::nullopt;
    }
    limits.prescalers.clear();
    for (const std::string_view text : every->second) {
        const std::optional<std::int64_t> p = readPrescaler(text);
        if (!p) {
            return usage(plan::problemNamed(
                plan::settingRow(Setting::Prescaler).option,
                {QT_TRANSLATE_NOOP("Wording", "%1: %2"), prescalerMessage(text), {}}));
        }
        limits.prescalers.push_back(*p);
    }
    return std::nullopt;
}

// When the option is absent, the option table's text for an empty value is read in its place and
// passes the same checks as a typed one. Zero is refused, so the limit is at least 1.
std::optional<Failure> readReferenceDivider(const Words& words, LoopChoiceLimits& limits) {
    const plan::SettingRow& row = plan::settingRow(Setting::RefDivider);
    const std::string_view text = words.value(row.option).value_or(row.empty);
    const std::optional<std::int64_t> largest =
        plan::wholeNumber(text, std::numeric_limits<std::int64_t>::max());
    if (!largest || *largest < 1) {
        return usage(std::string(row.option) + " takes a whole number from 1 up, not " +
                     quoted(text));
    }
    limits.referenceDivider = *largest;
    return std::nullopt;
}

// The chooser's own options into the limits.
std::optional<Failure> readLimits(const Words& words, LoopCommand& loops) {
    LoopChoiceLimits& limits = loops.limits;
    std::vector<Frequency> maxInput;
    // The braced list calls all five readers, left to right, before the loop looks at the first
    // result. A failure therefore does not stop the later readers, but the earliest one in the
    // list is the one returned.
    for (std::optional<Failure> failure :
         {readFrequencies(words, Setting::Offset, FrequencyKind::Signed, limits.offsets),
          readFrequencies(words, Setting::Crystal, FrequencyKind::Positive, limits.crystals),
          readFrequencies(words, Setting::MaxInput, FrequencyKind::Positive, maxInput),
          readPrescalers(words, limits), readReferenceDivider(words, limits)}) {
        if (failure) {
            return failure;
        }
    }
    // Each --max-input value given must read as a frequency, but only the last one counts. With
    // none, the limit keeps its default.
    if (!maxInput.empty()) {
        limits.maxInput = maxInput.back();
    }
    loops.all = words.has(Setting::All);
    return std::nullopt;
}

// The channels and the transmit side, as a plan reads them.
std::optional<Failure> readChannels(const Words& words, Command& command,
                                    std::optional<ListText> standardInput) {
    Request& request = command.request;
    // These two are read even when they were not given, and the format has to be in the request
    // before the check below.
    for (const Setting setting : {Setting::Format, Setting::TxOffset}) {
        if (std::optional<Failure> failure = readOption(words, setting, request)) {
            return failure;
        }
    }
    if (request.format != Format::Text && request.format != Format::Csv &&
        request.format != Format::Json) {
        return usage(optionOf(Setting::ChooseLoop) + " writes " + formatsWriting(false));
    }
    // A channel list is numbered and shifted while it is read, so the shift and the first channel
    // must be in the request before the operands are.
    for (const Setting setting : {Setting::Shift, Setting::FirstChannel}) {
        if (words.has(setting)) {
            if (std::optional<Failure> failure = readOption(words, setting, request)) {
                return failure;
            }
        }
    }
    // Channel frequencies, not N: the operands go through a loop, which the chooser finds.
    request.loop.emplace();
    return readOperands(words, request, standardInput);
}

// Two passes: the cells are all made first, to find each column's width, and then written. widths
// is indexed by a column's number in the table, not by its place in columns, so entries for hidden
// columns stay 0 and unused.
void writeText(std::span<const LoopChoice> rows, const std::vector<std::size_t>& columns,
               plan::OutputBuffer& out) {
    std::vector<LoopCells> cells;
    cells.reserve(rows.size());
    std::array<std::size_t, kLoopColumns> widths{};
    for (const std::size_t c : columns) {
        widths[c] = kLoopColumnTable[c].text.size();
    }
    for (const LoopChoice& row : rows) {
        cells.push_back(loopCells(row, true));
        for (const std::size_t c : columns) {
            widths[c] = std::max(widths[c], cells.back()[c].size());
        }
    }
    // cellOf gives the text for a column number, so the header and the rows share the same
    // padding: the column's width plus two spaces, and none after the last column.
    const auto line = [&](auto cellOf) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string_view cell = cellOf(columns[i]);
            out.add(cell);
            if (i + 1 < columns.size()) {
                out.addRepeated(' ', widths[columns[i]] - cell.size() + 2);
            }
        }
        out.add('\n');
    };
    line([](std::size_t c) { return kLoopColumnTable[c].text; });
    for (const auto& row : cells) {
        // The view points into cells, which outlives the call.
        line([&row](std::size_t c) { return std::string_view(row[c]); });
    }
}

// The header and the rows go through the same columns in the same order, which keeps them aligned.
// Cells are written as they come, without quoting, so their text has to stay free of commas and
// line ends.
void writeCsv(std::span<const LoopChoice> rows, const std::vector<std::size_t>& columns,
              plan::OutputBuffer& out) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out.add(i == 0 ? "" : ",");
        out.add(kLoopColumnTable[columns[i]].csv);
    }
    out.add('\n');
    for (const LoopChoice& row : rows) {
        const LoopCells cells = loopCells(row, false);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            out.add(i == 0 ? "" : ",");
            out.add(cells[columns[i]]);
        }
        out.add('\n');
    }
}

// An array of objects; the frequencies as strings, which a fraction needs.
void writeJson(std::span<const LoopChoice> rows, const std::vector<std::size_t>& columns,
               plan::OutputBuffer& out) {
    out.add('[');
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const LoopCells cells = loopCells(rows[r], false);
        // The separator goes before each object, not after it, so no comma is left behind the last
        // one.
        out.add(r == 0 ? "\n  {" : ",\n  {");
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const LoopColumn& column = kLoopColumnTable[columns[i]];
            out.add(i == 0 ? "\"" : ", \"");
            out.add(column.csv);
            // column.number decides the quotes on both sides of the cell, so this line and the
            // closing one must test the same flag.
            out.add(column.number ? "\": " : "\": \"");
            out.add(cells[columns[i]]);
            out.add(column.number ? "" : "\"");
        }
        out.add('}');
    }
    // With no rows the bracket closes at once and the output is "[]"; otherwise it gets a line of
    // its own.
    out.add(rows.empty() ? "]\n" : "\n]\n");
}

} // namespace

// command.loops is set before anything is checked, so it holds a value even when a Failure is
// returned. Each step runs only if the ones before it succeeded.
std::optional<Failure> readLoopCommand(const Words& words, Command& command,
                                       std::optional<ListText> standardInput) {
    LoopCommand& loops = command.loops.emplace();
    std::optional<Failure> failure = checkLoopOptions(words);
    if (!failure) {
        failure = readLimits(words, loops);
    }
    if (!failure) {
        failure = readChannels(words, command, standardInput);
    }
    if (failure) {
        return failure;
    }
    loops.choices = chooseLoops(command.request.channels, loops.limits);
    // The words were valid but no loop fits, so this exits as refused, with the chooser's own
    // reason, and not as a usage error.
    if (loops.choices.rows.empty()) {
        return Failure{kExitRefused, loops.choices.reason};
    }
    return std::nullopt;
}

void writeLoopChoices(const LoopCommand& loops, Format format, plan::OutputBuffer& out) {
    std::span<const LoopChoice> rows = loops.choices.rows;
    // Without --all only the first kLoopsShown rows are written, in whichever format. Shortening
    // the span leaves the stored choices whole.
    if (!loops.all && rows.size() > kLoopsShown) {
        rows = rows.first(kLoopsShown);
    }
    const std::vector<std::size_t> columns = loopColumnsShown(loops.limits);
    switch (format) {
    case Format::Csv:
        writeCsv(rows, columns, out);
        break;
    case Format::Json:
        writeJson(rows, columns, out);
        break;
    // readChannels lets only Text, Csv and Json through, so for a command it has read the default
    // means text.
    default:
        writeText(rows, columns, out);
        break;
    }
}

} // namespace corvell::cli
