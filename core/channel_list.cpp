/*
 * Turns a channel list's text into a ChannelList of runs and problems, and words those problems
 * for a report. readChannelList wraps the list in a ListReading, lets readInItsFormat pick a CSV
 * or plain reader, then puts the problems in line order. The readers share that one ListReading:
 * they draw channel numbers from it and hand back runs and refusals through it, so a bad line
 * becomes an entry in the list and reading can go on.
 */
#include "core/channel_list.h"

#include "core/list_reading.h"
#include "core/wording.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

namespace corvell {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first record that is not blank into first; false when there is none.
bool firstRecord(CsvRecords& records, CsvRecord& first) {
    // A record with a problem counts as found, since isBlank is false for it. The reader is left
    // just past the record returned, which is where readCsvList goes on reading.
    while (records.next(first)) {
        if (!isBlank(first)) {
            return true;
        }
    }
    return false;
}

// Reads the list in the format its first record that is not empty shows. A CSV's header tells
// its separator: split at commas, else at semicolons, as a spreadsheet saved where numbers take a
// decimal comma writes it.
void readInItsFormat(std::string_view text, ListReading& reading) {
    // Each separator gets a fresh reader from the top of the text. Split at commas,
    // "Location;Name;Frequency" is one field that matches no column, so the semicolon pass finds
    // the header.
    for (const char separator : {',', CsvRecords::kSemicolon}) {
        CsvRecords records(text, separator);
        CsvRecord first;
        if (firstRecord(records, first) && isCsvHeader(first)) {
            readCsvList(first, records, reading);
            return;
        }
    }
    CsvRecords records(text);
    CsvRecord first;
    if (firstRecord(records, first) && refuseWithoutHeader(first, reading)) {
        return;
    }
    readPlainList(text, reading);
}

} // namespace

std::optional<std::int64_t> ListReading::takeNumbers(std::int64_t line, std::int64_t count) {
    std::int64_t last = 0;
    // Adding count - 1 lets a run end exactly on the largest number. A refusal leaves nextNumber_
    // as it was, so a later, shorter run may still fit.
    if (!nextNumber_ || __builtin_add_overflow(*nextNumber_, count - 1, &last)) {
        refuse(line, said(QT_TRANSLATE_NOOP("Wording", "the channels would be numbered past %1"),
                          {std::to_string(std::numeric_limits<std::int64_t>::max())}));
        return std::nullopt;
    }
    const std::int64_t first = *nextNumber_;
    // An empty nextNumber_ means the largest number is taken; last + 1 would overflow there.
    nextNumber_ =
        last < std::numeric_limits<std::int64_t>::max() ? std::optional(last + 1) : std::nullopt;
    return first;
}

void ListReading::add(ChannelRun run) {
    // Runs are not sorted afterwards, unlike problems, so callers must add them in line order.
    list_->runs.push_back(std::move(run));
}

void ListReading::refuse(std::int64_t line, std::string reason) {
    list_->problems.push_back({line, std::move(reason)});
}

bool isBlank(const CsvRecord& record) {
    return record.problem.empty() &&
           std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return trimmed(field).empty(); });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool sameLetters(std::string_view a, std::string_view b) {
    // Texts of different lengths compare unequal. The casts matter because std::tolower is
    // undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

ChannelList readChannelList(std::string_view source, std::string_view text,
                            const ListOptions& options) {
    ChannelList list;
    list.source = source;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    ListReading reading(list, options);
    readInItsFormat(text, reading);
    // Reached by an empty text, or by a CSV header with no records after it.
    if (list.runs.empty() && list.problems.empty()) {
        reading.refuse(0, said(QT_TRANSLATE_NOOP("Wording", "the list holds no channel")));
    }
    // Problems may be refused out of line order; a stable sort keeps those of one line as they
    // were added.
    std::stable_sort(list.problems.begin(), list.problems.end(),
                     [](const ListProblem& a, const ListProblem& b) { return a.line < b.line; });
    return list;
}

std::string problemLine(std::string_view source, const ListProblem& problem) {
    const std::string line = std::to_string(problem.line);
    if (source.empty()) {
        return problem.line > 0
                   ? said(QT_TRANSLATE_NOOP("Wording", "Line %1: %2"), {line, problem.reason})
                   : problem.reason;
    }
    return problem.line > 0
               ? said(QT_TRANSLATE_NOOP("Wording", "%1:%2: %3"), {source, line, problem.reason})
               : said(QT_TRANSLATE_NOOP("Wording", "%1: %2"), {source, problem.reason});
}

std::string problemReport(const ChannelList& list) {
    std::string report;
    const std::size_t named = std::min(list.problems.size(), kProblemsNamed);
    for (std::size_t i = 0; i < named; ++i) {
        report += problemLine(list.source, list.problems[i]) + '\n';
    }
    if (const std::size_t more = list.problems.size() - named; more > 0) {
        const std::string left = more == 1
                                     ? said(QT_TRANSLATE_NOOP("Wording", "and 1 more bad line"))
                                     : said(QT_TRANSLATE_NOOP("Wording", "and %1 more bad lines"),
                                            {std::to_string(more)});
        report += problemLine(list.source, {0, left}) + '\n';
    }
    return report;
}

} // namespace corvell
