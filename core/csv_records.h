// The records of comma-separated text as spreadsheets and radio programming tools write it: fields
// split at commas, a record ended by LF or CRLF, and a field in double quotes that may hold
// commas, line ends and quotes written twice. A spreadsheet saved in a locale whose numbers take a
// decimal comma separates its fields with semicolons instead, and its numbers keep their commas.
// Each record knows the line it starts on, so that a record whose quoted field spans lines does not
// shift the lines named after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvell {

struct CsvRecord {
    std::vector<std::string> fields;
    std::int64_t line = 0; // the line the record starts on, from 1
    std::string problem;   // why the record does not read; empty when it does
};

class CsvRecords {
public:
    explicit CsvRecords(std::string_view text, char separator = ',')
        : text_(text), separator_(separator) {}

    // The fields are split at semicolons, as where a comma is a number's decimal one.
    [[nodiscard]] bool decimalComma() const { return separator_ == kSemicolon; }

    static constexpr char kSemicolon = ';';

    // The next record into record; false at the end of the text. A record that does not read
    // still ends at the end of its line, so the records after it read as written.
    bool next(CsvRecord& record);

private:
    void readQuoted(CsvRecord& record, std::string& field);
    void readPlain(std::string& field);
    // Past the separator or the line end after a field; true when it was the separator.
    bool endField(CsvRecord& record);
    void skipLine();

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    std::int64_t line_ = 1;
};

} // namespace corvell
