// A radio's channel list as a designer brings it: each channel's number, name, receive frequency
// and, where the radio transmits there, its transmit frequency. Read from the text alone (the
// caller reads the file), exactly, without binary floating point. Three formats, told apart by
// the first line that is not empty:
//
// - A CSV, as radio programming tools export a radio's channels: that line is a header naming
//   the columns, in any order and any case; it is taken for one when it does not start with a
//   digit or # and names one of the columns read here. Its fields are split at commas, or at
//   semicolons when split so the header names a column, as a spreadsheet saved where numbers take
//   a decimal comma writes it: then a comma in a frequency is its decimal comma ("146,520000").
//   Other columns are left alone, and so is a record whose every field is empty, as spreadsheets
//   pad lists with them. A shift does not apply: the columns already give each channel's transmit
//   frequency, and a shift given with a CSV is refused. A header naming neither Frequency nor
//   Receive Frequency is refused with the columns it names and those each layout needs. Two
//   layouts:
//   - A memory CSV, whose header names Frequency: the receive frequency in MHz, such as
//     146.520000. Location is the channel number; without it the channels are numbered in file
//     order from the first channel. Name is the channel's name. Duplex says where the channel
//     transmits: empty on its receive frequency, + or - at Frequency plus or minus Offset (MHz),
//     split at Offset itself, off nowhere. Without a Duplex column every channel is receive only.
//   - A receive/transmit CSV, whose header names Receive Frequency (MHz, such as 146.52000). Its
//     first column, when the header leaves it without a name, is the channel number (a priority
//     row such as P1 has none and is refused as one); otherwise the channels are numbered in file
//     order from the first channel. Name is the channel's name. Transmit Frequency (MHz) is the
//     channel's transmit frequency as written; where it is empty, Offset Direction says where
//     the channel transmits: Simplex on its receive frequency, Plus or Minus at the Offset
//     Frequency (written with its unit, such as 600 kHz or 5.00000 MHz) above or below it. A
//     channel with neither Transmit Frequency nor Offset Direction is receive only, unless it
//     gives an Offset Frequency, which says it transmits but not where: that record is refused.
// - A plain list: one channel per line, a frequency or a band FROM:TO:STEP written as on the
//   command line (band.h), then optionally a comma or white space and a name. A comma between
//   digits and a unit is a decimal comma, not the one before a name: "145,5M" and "145,5 MHz"
//   are 145.5 MHz, "145500000,2m calling" a channel named "2m calling". # starts a comment
//   and blank lines are skipped. The channels are numbered in order from the first channel, and
//   transmit, when a shift is given, that far from their receive frequencies. A first line that
//   looks like a memory CSV's record (a whole number, a name, a frequency in MHz with its
//   decimals and more fields) says the memory CSV lost its header line: the list is refused on
//   that line alone rather than read as 1 Hz channels.
//
// LF or CRLF end lines, and a UTF-8 byte order mark before the text is skipped. A name is kept as
// the list writes it, and must be UTF-8 text. Every line that does not read is named with its
// reason, and takes no channel number; the lines that read are kept. Pure; no exceptions.
#pragma once

#include "core/band.h"
#include "core/frequency.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvell {

enum class ListFormat { Plain, MemoryCsv, ReceiveTransmitCsv };

struct ListOptions {
    // The number of the first channel (from 0 up) where the list does not number its channels
    // itself.
    std::int64_t firstChannel = 0;
    // A repeater's shift: a plain list's channels transmit on their receive frequency + shift.
    std::optional<Frequency> shift;
};

// The channels one line gives: one for a memory CSV's record or a plain frequency, a band's
// worth for a plain FROM:TO:STEP, numbered on from firstNumber. Every number fits in 64 bits,
// and every transmit frequency is above zero.
struct ChannelRun {
    std::int64_t line = 0; // where it was read, from 1
    std::int64_t firstNumber = 0;
    std::string name;
    Band receive;
    std::optional<Frequency> shift; // the transmit frequency's distance; none for receive only
};

// One channel of a run; name refers to the run's.
struct Channel {
    std::int64_t line = 0;
    std::int64_t number = 0;
    std::string_view name;
    Frequency receive;
    std::optional<Frequency> transmit; // none: the channel only receives
};

constexpr Channel channelOfRun(const ChannelRun& run, std::int64_t i) {
    const Frequency receive = channelOfBand(run.receive, i);
    const std::optional<Frequency> transmit =
        run.shift ? std::optional(Frequency{receive.microhertz + run.shift->microhertz})
                  : std::nullopt;
    return {run.line, run.firstNumber + i, run.name, receive, transmit};
}

// Why a line does not read, or for line 0 why the list as a whole does not.
struct ListProblem {
    std::int64_t line = 0;
    std::string reason;
    friend bool operator==(const ListProblem&, const ListProblem&) = default;
};

// The runs and the problems each in line order, the list's own problems (line 0) first. A list
// with no problem has at least one channel.
struct ChannelList {
    std::string source; // the name the problems are reported under: a file's name, "-", or empty
    ListFormat format = ListFormat::Plain;
    // The list gives each channel its number itself: a memory CSV with a Location column, or a
    // receive/transmit CSV with its channel column. A first channel does not apply to it then.
    bool numbersItsChannels = false;
    std::vector<ChannelRun> runs;
    std::vector<ListProblem> problems;
};

ChannelList readChannelList(std::string_view source, std::string_view text,
                            const ListOptions& options);

// Calls visit(channel) for every channel of the list in order while it answers true.
template <class Visit> void forEachChannel(const ChannelList& list, Visit visit) {
    for (const ChannelRun& run : list.runs) {
        for (std::int64_t i = 0; i < run.receive.count; ++i) {
            if (!visit(channelOfRun(run, i))) {
                return;
            }
        }
    }
}

// How many problems a report names before it counts the rest.
inline constexpr std::size_t kProblemsNamed = 20;

// "SOURCE:LINE: reason", or "SOURCE: reason" for the list as a whole; no end of line. A list
// without a source's name, typed into a window, gives "Line LINE: reason", or the reason alone.
std::string problemLine(std::string_view source, const ListProblem& problem);

// The list's problems, one line each (each ended by a line end), the first kProblemsNamed of them
// named and the rest counted in a last line; empty for a list without problems.
std::string problemReport(const ChannelList& list);

} // namespace corvell
