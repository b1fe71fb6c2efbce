// The plain list reader: one frequency or band per line, optionally followed by a name.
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

// The band and the name after it.
PlainLine splitContent(std::string_view text) {
    const std::size_t end = std::min(text.find_first_of(", \t"), text.size());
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
    const BandReading band = readBand(parts.band);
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
