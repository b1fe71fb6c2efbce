// corvell-jam: the chip's wiring for one N or whole tables of N, for scripts, spreadsheets and
// EPROM programmers. The same calculation as the window, with the same refusals.
#include "output_buffer.h"
#include "request.h"
#include "table.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using namespace corvell::cli;

constexpr std::string_view kHelp =
    R"(Usage: corvell-jam [--mode 2|4|5|8|10 | --k KaKbKc] [--format FORMAT] N|FROM-TO ...
       corvell-jam --ref F [--prescaler P] [--offset F] [--nearest] [OPTIONS]
                   F|FROM:TO:STEP ...
       corvell-jam --ref F --from-n [OPTIONS] N|FROM-TO ...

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

Options:
  --mode M          the first section's mode: 2 (the default), 4, 5, 8 or 10
  --k LLL           the mode set by the levels of Ka, Kb and Kc instead,
                    such as 110 for mode 10 (Ka high, Kb high, Kc low)
  --format FORMAT   text (the default), csv, json, hex, ihex, srec or bin
  --ref F           the loop's reference (comparison) frequency
  --prescaler P     with --ref: the prescaler in front of the counter, 1 (the default) up
  --offset F        with --ref: VCO minus channel, signed (-10.7M for low-side
                    injection), 0 by default
  --nearest         with --ref: a channel between two N takes the nearer (of two
                    equally near, the lower), with its error; without it, refused
  --from-n          with --ref: the arguments are N and FROM-TO, each row with the
                    channel frequency that N gives
  --first-channel C the first row's channel number, 0 (the default) up; the rows of
                    all arguments are numbered on from it
  --help            this text
  --version         the version

EPROM image options (ihex, srec, bin):
  --byte low|high   one byte per channel, J1-J8 (low) or J9-J16 (high), at the
                    channel's address; without it, the 16-bit jam word at twice it
  --address binary|bcd
                    the channel number as it is (the default), or its decimal digits
                    as the address (channel 23 at 0x23) for a BCD channel switch
  --invert          every data bit complemented, for jam inputs behind inverters
  --fill BYTE       the byte at every address without a channel: 0xFF (the default)
  --size BYTES      the memory's size (2K, 8192, ...): the image covers 0 to BYTES-1,
                    and a channel past it is refused; without it, up to the last channel

Formats:
  text  for one row, a block with everything the window shows, each jam input with
        its pin, the section and bit it feeds, and its level (H or L), and with --ref
        the frequency chain above it; for several, a header line and one aligned line
        per row
  csv   a header row, then per row: n,mode,ka,kb,kc,preset,remainder,d1,...,d5,
        j1,...,j16 (d1 is the 1st section's digit; levels 0 or 1); with --ref first
        channel,frequency_hz,vco_hz,achieved_hz,error_hz,error_ppm (frequencies in
        Hz, exact; error = achieved - wanted; ppm rounded to three decimals)
  json  JSON Lines: per row one object with n, mode, ka, kb, kc, preset, remainder,
        digits (1st to 5th section) and jams (J1 to J16, 0 or 1); with --ref also the
        six keys of csv
  hex   per row: N, a space, the jam word in four hex digits (J1 bit 0, J16 bit 15)
  ihex  an Intel HEX EPROM image: the jam word of channel C at byte address 2C, low
        byte (J1-J8) first (channel C is FROM + C for one range FROM-TO); with --byte,
        one byte at address C. 16 data bytes a record, then the end record.
  srec  the same image as Motorola S-records: S1, S2 or S3 records as the last
        address needs, then the count (S5 or S6) and start (S9, S8 or S7) records
  bin   the same image as raw bytes; refused when standard output is a terminal

Exit status: 0 done, also when the reader stops early (as with | head);
1 an N, a channel or a Ka Kb Kc combination the chip cannot take; 2 a wrong command
line; 3 the output could not be written.
)";

void complain(std::string_view message) {
    const std::string line = "corvell-jam: " + std::string(message) + "\n";
    // Nothing more can be done when even standard error cannot be written.
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
}

// A reader that closes the pipe has all it wanted; any other failed write loses output.
int finish(OutputBuffer& out) {
    if (out.flush() || out.error() == EPIPE) {
        return 0;
    }
    complain(std::string("cannot write the output: ") + std::strerror(out.error()));
    return kExitWriteError;
}

int run(const Parsed& parsed) {
    if (const auto* failure = std::get_if<Failure>(&parsed)) {
        complain(failure->message);
        return failure->status;
    }
    // Raw bytes on a terminal would only garble it.
    if (const auto* request = std::get_if<Request>(&parsed);
        request != nullptr && request->format == Format::Bin && ::isatty(STDOUT_FILENO) == 1) {
        complain("--format bin writes raw bytes: send them to a file or a pipe, not to a "
                 "terminal; try 'corvell-jam --help'");
        return kExitUsage;
    }
    OutputBuffer out(STDOUT_FILENO);
    if (const auto* info = std::get_if<Info>(&parsed)) {
        out.add(*info == Info::Help ? kHelp : "corvell-jam " CORVELL_VERSION "\n");
    } else {
        writeTable(std::get<Request>(parsed), out);
    }
    return finish(out);
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe shows up as a failed write, so that it can end the program quietly.
    std::signal(SIGPIPE, SIG_IGN);
    const std::span<char*> all(argv, static_cast<std::size_t>(argc));
    const std::vector<const char*> args(all.begin() + 1, all.end());
    return run(parseCommandLine(args));
}
