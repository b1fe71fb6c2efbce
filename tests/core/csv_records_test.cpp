/*
 * Feeds whole texts to the CSV reader and compares the fields, starting line and problem of each
 * record it returns. allRecords drains the reader into a list, which the test then walks side by
 * side with the expected one. A broken record is still returned, with the fields read up to the
 * fault and a message, and reading goes on at the next line if there is one.
 */
#include "core/csv_records.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace corvell {
namespace {

struct Expected {
    std::vector<std::string> fields;
    std::int64_t line;
    std::string problem;
};

std::vector<CsvRecord> allRecords(std::string_view text, char separator) {
    std::vector<CsvRecord> records;
    CsvRecords reader(text, separator);
    // The same record object goes into each call of next, so its contents are copied into the list
    // before the following call can change them. A record with a problem does not end the loop.
    for (CsvRecord record; reader.next(record);) {
        records.push_back(record);
    }
    return records;
}

TEST(CsvRecords, FieldsLinesAndProblemsOfEachRecord) {
    const std::string kNeverEnds = "a quoted field starts on this line and never ends";
    const std::string kAfterQuote = "a quoted field must end at a comma or at the end of the line";
    const std::string kAfterSemicolonQuote =
        "a quoted field must end at a semicolon or at the end of the line";
    const struct {
        const char* name;
        std::string text;
        std::vector<Expected> records;
        // Rows that leave this out are read with a comma.
        char separator = ',';
    } cases[] = {
        {"nothing", "", {}},
        {"one field", "a", {{{"a"}, 1, ""}}},
        {"LF", "a,b\nc,d\n", {{{"a", "b"}, 1, ""}, {{"c", "d"}, 2, ""}}},
        {"CRLF", "a,b\r\nc,d\r\n", {{{"a", "b"}, 1, ""}, {{"c", "d"}, 2, ""}}},
        {"CRLF, no last line end", "a\r\nb\r", {{{"a"}, 1, ""}, {{"b"}, 2, ""}}},
        {"a CR inside a line stays", "a\rb,c\r,d", {{{"a\rb", "c\r", "d"}, 1, ""}}},
        {"empty fields", ",,\n\n", {{{"", "", ""}, 1, ""}, {{""}, 2, ""}}},
        {"quoted comma and quote",
         "\"Repeater, North\",\"The \"\"Hill\"\"\"\n",
         {{{"Repeater, North", "The \"Hill\""}, 1, ""}}},
        {"empty quoted field", "\"\",x", {{{"", "x"}, 1, ""}}},
        {"a quoted field spans lines, the next record starts later",
         "1,\"two\nlines\"\r\n2,\"three\r\nmore\nlines\"\n3,x\n",
         {{{"1", "two\nlines"}, 1, ""},
          {{"2", "three\r\nmore\nlines"}, 3, ""},
          {{"3", "x"}, 6, ""}}},
        {"a quote inside a plain field is a character",
         "5\" speaker,x",
         {{{"5\" speaker", "x"}, 1, ""}}},
        {"text after a closing quote spoils its line only",
         "\"a\"b,c\nd\n",
         {{{"a"}, 1, kAfterQuote}, {{"d"}, 2, ""}}},
        {"CR then text after a closing quote", "\"a\"\rb\n", {{{"a"}, 1, kAfterQuote}}},
        {"a quote that never closes takes the rest",
         "a\n\"b,c\nd\ne\n",
         {{{"a"}, 1, ""}, {{"b,c\nd\ne\n"}, 2, kNeverEnds}}},
        // Saved where numbers take a decimal comma: a comma is a field's own character there.
        {"semicolons",
         "Name;Frequency\r\n\"a; b\";145,5\r\nc,d;\"1\"\"\";\n",
         {{{"Name", "Frequency"}, 1, ""}, {{"a; b", "145,5"}, 2, ""}, {{"c,d", "1\"", ""}, 3, ""}},
         CsvRecords::kSemicolon},
        {"text after a closing quote, semicolons",
         "\"a\",b\nc;d\n",
         {{{"a"}, 1, kAfterSemicolonQuote}, {{"c", "d"}, 2, ""}},
         CsvRecords::kSemicolon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CsvRecord> records = allRecords(c.text, c.separator);
        // The loop indexes both lists with the same i, so unequal lengths must stop the test
        // first. The count also proves that a final line end opens no extra record, while a blank
        // line does count as one.
        ASSERT_EQ(records.size(), c.records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(records[i].fields, c.records[i].fields);
            EXPECT_EQ(records[i].line, c.records[i].line);
            EXPECT_EQ(records[i].problem, c.records[i].problem);
        }
    }
}

} // namespace
} // namespace corvell
