// What the CSV readers and the plain list reader share while they fill a channel list: the
// channel numbers handed out in order, the problems, and how a cell or a line is trimmed. Only
// channel_list.cpp and the readers include it.
#pragma once

#include "core/channel_list.h"
#include "core/csv_records.h"
#include "core/translatable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvell {

class ListReading {
public:
    ListReading(ChannelList& list, const ListOptions& options)
        : list_(&list), options_(&options), nextNumber_(options.firstChannel) {}

    [[nodiscard]] const ListOptions& options() const { return *options_; }

    // The first of count channel numbers handed out in order, or nothing (and the line refused)
    // when they would pass the largest number. A refused line takes no number.
    std::optional<std::int64_t> takeNumbers(std::int64_t line, std::int64_t count);

    void add(ChannelRun run);
    void refuse(std::int64_t line, std::string reason);

    // A CSV layout's; a list is taken for a plain one until a reader says otherwise.
    void setFormat(ListFormat format, bool numbersItsChannels) {
        list_->format = format;
        list_->numbersItsChannels = numbersItsChannels;
    }

private:
    ChannelList* list_;
    const ListOptions* options_;
    std::optional<std::int64_t> nextNumber_;
};

// A name is kept as the list writes it, and every output writes it as text: one that is no UTF-8
// refuses its line, as no format could write it without changing it.
inline constexpr const char* kNameNotUtf8 =
    QT_TRANSLATE_NOOP("Wording", "the name is not UTF-8 text");

// Without the spaces and tabs around it.
std::string_view trimmed(std::string_view text);

// A record that reads and holds nothing but spaces and tabs: a blank line, or a spreadsheet's row
// of empty cells.
bool isBlank(const CsvRecord& record);

// The same letters, whatever their case.
bool sameLetters(std::string_view a, std::string_view b);

// A plain list's first line starts with a frequency's digit or a comment's #; a CSV's header does
// not, and names a column of either layout.
bool isCsvHeader(const CsvRecord& record);

// Refuses the list, on the first record's line, when that record looks like a memory CSV's
// channel where its header should be: a whole number, then at least as many fields as the
// columns read, the third a frequency in MHz with its decimals. True when it did.
bool refuseWithoutHeader(const CsvRecord& first, ListReading& reading);

// Either CSV layout, as the header names its columns, from the record after the header on;
// header is the first record.
void readCsvList(const CsvRecord& header, CsvRecords& records, ListReading& reading);

// Every line of text.
void readPlainList(std::string_view text, ListReading& reading);

} // namespace corvell
