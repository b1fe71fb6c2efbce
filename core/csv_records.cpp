/*
 * Steps through separated text one record at a time, with pos_ and line_ carrying the place from
 * one call of next to the following one. next picks the quoted or the plain reader by a field's
 * first character, then endField moves past what follows the field and tells whether another one
 * comes. A problem ends the record early, leaving in it the fields read so far.
 */
#include "core/csv_records.h"

#include "core/wording.h"

#include <algorithm>
#include <array>

namespace corvell {

bool CsvRecords::next(CsvRecord& record) {
    if (pos_ >= text_.size()) {
        return false;
    }
    record.fields.clear();
    record.line = line_;
    record.problem.clear();
    bool more = true;
    while (more) {
        // The field is added before anything is read, so the text "a," gives a second, empty
        // field, and an empty line gives a record of one empty field.
        std::string& field = record.fields.emplace_back();
        if (pos_ < text_.size() && text_[pos_] == '"') {
            readQuoted(record, field);
        } else {
            readPlain(field);
        }
        more = record.problem.empty() && endField(record);
    }
    return true;
}

// Copies up to each quote in turn: a doubled one adds a single quote and goes on, any other ends
// the field with pos_ just behind it.
void CsvRecords::readQuoted(CsvRecord& record, std::string& field) {
    ++pos_;
    for (;;) {
        const std::size_t quote = text_.find('"', pos_);
        // Without a closing quote the count is huge, and substr cuts it to the rest of the text.
        const std::string_view part = text_.substr(pos_, quote - pos_);
        for (const char c : part) {
            line_ += c == '\n' ? 1 : 0;
        }
        field += part;
        if (quote == std::string_view::npos) {
            pos_ = text_.size();
            record.problem = said(
                QT_TRANSLATE_NOOP("Wording", "a quoted field starts on this line and never ends"));
            return;
        }
        pos_ = quote + 1;
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            return;
        }
        field += '"';
        ++pos_;
    }
}

void CsvRecords::readPlain(std::string& field) {
    const std::array<char, 2> ends{separator_, '\n'};
    const std::size_t end = std::min(
        text_.find_first_of(std::string_view(ends.data(), ends.size()), pos_), text_.size());
    field = text_.substr(pos_, end - pos_);
    pos_ = end;
    // The CR of a CRLF line end.
    if (!field.empty() && field.back() == '\r' && (end == text_.size() || text_[end] == '\n')) {
        field.pop_back();
    }
}

bool CsvRecords::endField(CsvRecord& record) {
    if (pos_ < text_.size() && text_[pos_] == '\r') {
        ++pos_;
    }
    if (pos_ >= text_.size()) {
        return false;
    }
    const char c = text_[pos_];
    if (c == separator_ || c == '\n') {
        ++pos_;
        line_ += c == '\n' ? 1 : 0;
        return c == separator_;
    }
    // Only a quoted field gets here, as in "a"b, since readPlain stops at a separator, an LF or
    // the end.
    record.problem = said(
        decimalComma()
            ? QT_TRANSLATE_NOOP("Wording",
                                "a quoted field must end at a semicolon or at the end of the line")
            : QT_TRANSLATE_NOOP("Wording",
                                "a quoted field must end at a comma or at the end of the line"));
    skipLine();
    return false;
}

void CsvRecords::skipLine() {
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    line_ += end == std::string_view::npos ? 0 : 1;
}

} // namespace corvell
