// The plain list reader: one frequency or band per line, optionally followed by a name.
#include "core/band.h"
#include "core/frequency.h"
#include "core/list_reading.h"
#include "core/transmit.h"
#include "core/utf8_text.h"
#include "core/wording.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace corvell {
namespace {

struct PlainLine {
    std::string_view band;
    std::string_view name;
};

// The line without its comment, its line end and the white space around it.
std::string_view lineContent(std::string_view line) {
    line = trimmed(line.substr(0, line.find('#')));
    return line.ends_with('\r') ? trimmed(line.substr(0, line.size() - 1)) : line;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number's unit: a multiplier, hertz or both, in any case a frequency takes, or the same with
// the lower-case m a frequency refuses for a reason of its own ("mHz"). A bare m is a band's
// metres ("2m"), which a name may start with.
bool isUnit(std::string_view word) {
    if (word.starts_with('m') && word.size() == 1) {
        return false;
    }
    // Read as its upper-case twin, as the frequency reader takes it; "mHz" only to be refused.
    const std::string unit =
        word.starts_with('m') ? "M" + std::string(word.substr(1)) : std::string(word);
    return !unit.empty() &&
           readFrequency("1" + unit, FrequencyKind::Positive).status == FrequencyStatus::Ok;
}

// Where the unit after the comma at text[comma] starts when that comma is a number's decimal one
// rather than the one before a name: a digit before it, then digits and a unit after it, as
// "145,5M", "12,5kHz" or "145,5 MHz" write one; npos when it is none. Read as the comma before a
// name, it would make the channel a few hundred hertz.
std::size_t unitAfterDecimalComma(std::string_view text, std::size_t comma) {
    const std::size_t digitsEnd = text.find_first_not_of("0123456789", comma + 1);
    if (comma == 0 || !isDigit(text[comma - 1]) || digitsEnd == std::string_view::npos ||
        digitsEnd == comma + 1) {
        return std::string_view::npos;
    }
    const std::size_t unit = text.find_first_not_of(" \t", digitsEnd);
    const std::size_t unitEnd = std::min(text.find_first_of(", \t:", unit), text.size());
    return unit != std::string_view::npos && isUnit(text.substr(unit, unitEnd - unit))
               ? unit
               : std::string_view::npos;
}

// Where the band ends: at the first space, tab or comma that is not inside a number written with
// a decimal comma.
std::size_t bandEnd(std::string_view text) {
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find_first_of(", \t", from);
        if (end == std::string_view::npos) {
            return text.size();
        }
        from = text[end] == ',' ? unitAfterDecimalComma(text, end) : std::string_view::npos;
        if (from == std::string_view::npos) {
            return end;
        }
    }
}

// The band and the name after it.
PlainLine splitContent(std::string_view text) {
    const std::size_t end = bandEnd(text);
    std::string_view name = trimmed(text.substr(end));
    if (name.starts_with(',')) {
        name = trimmed(name.substr(1));
    }
    return {text.substr(0, end), name};
}

void readLine(std::int64_t line, std::string_view text, ListReading& reading) {
    const std::string_view channel = lineContent(text);
    if (channel.empty()) {
        return;
    }
    const PlainLine parts = splitContent(channel);
    // A decimal comma is read as typed, and a refusal says what the band was read as.
    const BandReading band =
        readBand(parts.band, parts.band.find(',') == std::string_view::npos ? BandText::AsWritten
                                                                            : BandText::AsTyped);
    if (!band.problem.empty()) {
        reading.refuse(line, band.problem);
        return;
    }
    const std::optional<Frequency> shift = reading.options().shift;
    if (std::string problem = shift ? bandTransmitProblem(band.band, *shift) : std::string();
        !problem.empty()) {
        reading.refuse(line, std::move(problem));
        return;
    }
    if (!isUtf8(parts.name)) {
        reading.refuse(line, said(kNameNotUtf8));
        return;
    }
    if (const std::optional<std::int64_t> first = reading.takeNumbers(line, band.band.count)) {
        reading.add({line, *first, std::string(parts.name), band.band, shift});
    }
}

} // namespace

void readPlainList(std::string_view text, ListReading& reading) {
    std::int64_t line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        readLine(line, text.substr(start, end - start), reading);
        start = end + 1;
    }
}

} // namespace corvell
