/*
 * Puts together the whole help text from two fixed blocks, the usage and the formats, with the
 * options listed between them from the settings table. The table is gone through twice, so that
 * the options that need an image stand under a heading of their own. Marks in a row's help are
 * filled in mostly from that same row, so a changed default or a changed list of words shows up
 * without an edit here. The fixed blocks are not filled in from anything and have to be kept in
 * step by hand.
 */
#include "cli/help.h"

#include "plan/plan.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvell::cli {
namespace {

// Printed as it stands, wrapped by hand: an option, a limit or an exit status named here has to be
// changed here as well as in the code. The empty line at its end sets it off from the heading that
// helpText adds.
constexpr std::string_view kUsage =
    R"(Usage: corvell-jam [--mode 2|4|5|8|10 | --k KaKbKc] [--format FORMAT] N|FROM-TO ...
       corvell-jam --ref F [--prescaler P] [--offset F] [--nearest] [--shift F]
                   [--tx-offset F] [OPTIONS] F|FROM:TO:STEP ...
       corvell-jam --ref F --channels FILE [OPTIONS]
       corvell-jam --ref F --from-n [OPTIONS] N|FROM-TO ...
       corvell-jam --from-image IMAGE [--ref F ...] [OPTIONS]
       corvell-jam --from-image IMAGE --find-settings [--fill BYTE] [--size BYTES]
       corvell-jam --compare [--ref F ...] [OPTIONS] A B

Prints how to wire a five-section divide-by-N counter chip so that it divides by N:
the levels of Ka, Kb and Kc, the preset, the remainder, the digit each section holds,
and the level of each jam input J1 to J16. Each argument is one N or an inclusive
range FROM-TO; rows come out in argument order. N runs from 1 to 15999, and only up
to 9999 in modes 5 and 10. Nothing is written unless every N can be set.

With --ref the counter sits in a phase-locked loop: the oscillator runs at
VCO = P x N x ref, and the channel at VCO - offset. Each argument is then a channel
frequency F or a channel plan FROM:TO:STEP (FROM, FROM+STEP, ... up to TO, TO
included when it is on the grid), and N = (F + offset) / (P x ref) exactly.
A frequency is a decimal number, then k or K, M or G if wanted, then Hz if wanted:
145.5M, 12.5kHz, 5000. A lowercase m is refused: it is mega to some, milli to others.

--channels reads a radio's channel list: a memory CSV as programming tools export
it (a header line; Frequency in MHz, and Location, Name, Duplex +, -, split or off
and Offset where given), the receive/transmit CSV other tools export (a first
column of channel numbers without a name, Receive Frequency, Transmit Frequency,
Offset Frequency, Offset Direction Plus, Minus or Simplex, Name) or a plain list (a
frequency or FROM:TO:STEP a line, then a name if wanted; # starts a comment). A
memory CSV that lost its header line is refused. Every bad line is named as
FILE:LINE: reason (the first 20, then how many more), nothing is written, and the
exit status is 2.
A channel that transmits (--shift, or a Duplex) gets a transmit row after its
receive one, its N worked out with --tx-offset. Every channel the chip cannot take
is named the same way, with what would take it; --skip-unfit writes the others.

--from-image reads an image back: each cell's jam word gives its N in the mode,
and with --ref each N its channel frequency, exactly. Give the mode and the image
options the image was written with. A cell that holds only the fill byte holds no
channel; a channel whose transmit cell does holds none only receives. Out comes a
memory CSV that --channels reads back into the same image (without --ref, each
channel's N each way), or with --format text, csv, json, hex or svg the plan's
table. A cell that holds no setting of the mode is named as IMAGE: 0xADDRESS:
reason, a record that does not read as IMAGE:LINE: reason, and the exit status is 2;
--skip-unfit names such cells and leaves their channels out.

--compare tells whether two files hold the same channels: each is a channel list,
planned into its image with the options given, or an image of whole jam words,
read back with them (told apart by their content, as --from-image tells image
formats apart; record order, record length and format never matter). Each
channel that differs is named, with --ref in frequency (what the radio tunes to,
so images written for different loops can hold the same channels; a loop option
given twice is A's, then B's), else in N; then how many are the same, the bytes
that differ outside the channels' cells, and whether B can be burnt over A
without erasing (every changed bit goes from 1 to 0), else where to erase. A
byte an image does not give counts as the fill. --format csv writes a row a
finding, json one object. The exit status is 0 when every channel is the same, 1
when one differs, 2 when a side cannot be read.

)";

// Fixed text like the usage, so the columns, keys and exit statuses named here must follow what
// the writers and the program do. It begins without an empty line and ends with a single line end;
// helpText adds the gap before it.
constexpr std::string_view kFormats =
    R"(Formats:
  text  for one row, a block with everything the window shows, each jam input with
        its pin, the section and bit it feeds, and its level (H or L), and with --ref
        the frequency chain above it; for several, a header line and one aligned line
        per row; for channels with names or transmit frequencies, the channel chart:
        a line per channel with its name, both frequencies and N, and both errors
  csv   a header row, then per row: n,mode,ka,kb,kc,preset,remainder,d1,...,d5,
        j1,...,j16 (d1 is the 1st section's digit; levels 0 or 1); with --ref first
        channel,frequency_hz,vco_hz,achieved_hz,error_hz,error_ppm (frequencies in
        Hz, exact; error = achieved - wanted; ppm rounded to three decimals), and
        after channel name,direction (rx or tx) for channels with names or
        transmit frequencies
  json  JSON Lines: per row one object with n, mode, ka, kb, kc, preset, remainder,
        digits (1st to 5th section) and jams (J1 to J16, 0 or 1); with --ref also the
        six keys of csv
  hex   per row: N, a space, the jam word in four hex digits (J1 bit 0, J16 bit 15)
  ihex  an Intel HEX EPROM image: the jam word of channel C at byte address 2C, low
        byte (J1-J8) first, or with --byte the chosen byte at address C; without
        --ref, the channel of N = FROM + i in a single range FROM-TO is i; with
        --tx-line K, the transmit data at the same address plus 2^K. 16 data
        bytes a record, then the end record.
  srec  the same image as Motorola S-records: S1, S2 or S3 records as the last
        address needs, then the count (S5 or S6) and start (S9, S8 or S7) records
  bin   the same image as raw bytes; refused when standard output is a terminal
  svg   a wiring sheet to print, pages A4 and Letter both hold, dated today (UTC) or
        by SOURCE_DATE_EPOCH: for one row the chip with each input wired to the
        HIGH or LOW rail and a box to tick; for several, a chart of every row's
        levels, the channels --skip-unfit leaves out listed with their reason

Exit status: 0 done, also when the reader stops early (as with | head);
1 an N, a channel or a Ka Kb Kc combination the chip cannot take, with --compare a
channel that differs, with --find-settings no setting the image reads under; 2 a
wrong command line, a bad channel list or a bad image; 3 the output could not be
written; 4 done with --skip-unfit, which left channels out.
)";

// Where each option's description starts; a name and value that reach it put the description on
// the next line.
constexpr std::size_t kDescriptionColumn = 20;

// What a missing option means, said so.
std::string markedDefault(std::string_view value) {
    // The wording is set in this one place for both the word lists and the {default} mark: "2"
    // becomes "2 (the default)".
    return std::string(value) + " (the default)";
}

// The row's words, its default marked: "2 (the default), 4, 5, 8 or 10".
std::string wordsWithDefault(const plan::SettingRow& option) {
    // Copied into strings of their own, because the table's words are only views and the marked
    // one grows.
    std::vector<std::string> items(option.words.begin(), option.words.end());
    for (std::string& item : items) {
        // The row's empty field is the value a missing option stands for. When none of the words
        // equals it, the list comes out without a mark.
        if (item == option.empty) {
            item = markedDefault(item);
        }
    }
    return plan::listed(items);
}

// The prescalers the loop chooser tries without --prescaler: "1 2 4 ... 128".
std::string usualPrescalers() {
    // The space goes before each number but the first, so none is left at the end.
    std::string text;
    for (const std::int64_t p : kUsualPrescalers) {
        text += (text.empty() ? "" : " ") + std::to_string(p);
    }
    return text;
}

// The row's help with its words and its default in their places.
std::string described(const plan::SettingRow& option) {
    // Works on a copy, as the marks are replaced in place and the table cannot be changed.
    std::string help(option.help);
    // All four texts are worked out for each row, whether its help uses them or not, so a row
    // without words hands plan::listed an empty list. The marks are filled in this order, and a
    // later one is also found inside text that an earlier one put in. The first pair spells out
    // its type because the list's type is deduced from it.
    for (const auto& [mark, said] :
         {std::pair<std::string_view, std::string>{"{values}", wordsWithDefault(option)},
          {"{default}", markedDefault(option.empty)},
          {"{largest}", std::to_string(option.largest)},
          {"{usual}", usualPrescalers()}}) {
        // Only the first place of a mark is filled, so a help text may use each mark once; a
        // second would be printed as it is. A help without the mark stays unchanged. With 17 as
        // the largest, "up to {largest}" becomes "up to 17".
        if (const std::size_t at = help.find(mark); at != std::string::npos) {
            help.replace(at, mark.size(), said);
        }
    }
    return help;
}

void addOption(std::string& text, const plan::SettingRow& option) {
    // The text already holds everything before this option, so the width of its name and value is
    // measured from here.
    const std::size_t start = text.size();
    text += "  ";
    text += option.option;
    // An option without a value gets no space after its name.
    if (!option.value.empty()) {
        text += ' ';
        text += option.value;
    }
    // "  --ref F" is 9 characters long, so 11 spaces bring it to column 20. "  --from-image IMAGE"
    // is exactly 20, which would leave no space before the description, so the description starts
    // on the next line, at the same column.
    if (text.size() - start < kDescriptionColumn) {
        text.append(kDescriptionColumn - (text.size() - start), ' ');
    } else {
        text += '\n';
        text.append(kDescriptionColumn, ' ');
    }
    // The help brings its own line breaks, and after each one the indent is added so that the next
    // line starts under the first. A help text should therefore not end in a line break, which
    // would leave a line of spaces only.
    for (const char c : described(option)) {
        text += c;
        if (c == '\n') {
            text.append(kDescriptionColumn, ' ');
        }
    }
    text += '\n';
}

// Adds one of two groups, in the table's order: with forImages the rows that need an image,
// without it all the others. Each row falls into exactly one group, so the two calls in helpText
// list every option once, also one whose needs are of a new kind.
void addOptions(std::string& text, bool forImages) {
    for (const plan::SettingRow& option : plan::kSettings) {
        if ((option.needs == plan::SettingNeeds::Image) == forImages) {
            addOption(text, option);
        }
    }
}

} // namespace

// The order of the parts is set here. Each option ends its own line, so the single line end before
// the second heading and the one before the formats each make an empty line.
std::string helpText() {
    std::string text(kUsage);
    text += "Options:\n";
    addOptions(text, false);
    text += "\nEPROM image options (ihex, srec, bin, and --from-image):\n";
    addOptions(text, true);
    text += '\n';
    text += kFormats;
    return text;
}

} // namespace corvell::cli
