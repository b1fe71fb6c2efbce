// Why the chip cannot take a channel, or a plan as a whole, as values: the cause and the figures
// that show it, never words. Each face words a refusal itself, naming its own settings (the
// console tool its options, the plan window its fields' captions) through refusalReason.
#pragma once

#include "core/loop_plan.h"
#include "core/modes_taking.h"
#include "plan/request.h"
#include "plan/settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corvell::plan {

enum class Direction { Receive, Transmit };

enum class Cause {
    // A channel's own.
    NoN,           // the loop gives the channel no N to use: plan.status says why
    BetweenN,      // it lies between two N, and the nearer was not asked for
    PastMaxError,  // it lies between two N, and the nearer is further off than the limit
    ModeCannot,    // its N (the nearer with nearest) is one the mode cannot take: check says why
    PastFrequency, // the channel an N gives passes the largest frequency
    PastImage,     // its address is past the 4 GiB an image holds
    PastMemory,    // its address is past the memory's size
    // The plan's as a whole, over the channels that fit.
    TransmitNeedsLine, // the plan transmits and the image has no transmit line
    TransmitLineLow,   // the transmit line is not above every receive address
};

constexpr bool isPlanCause(Cause cause) {
    return cause == Cause::TransmitNeedsLine || cause == Cause::TransmitLineLow;
}

struct Refusal {
    Cause cause = Cause::NoN;
    Direction direction = Direction::Receive;
    std::int64_t channel = 0;
    std::int64_t line = 0;           // where the list gives the channel; 0 for an argument
    std::optional<Frequency> wanted; // the frequency asked for; none for an N
    std::optional<Channel> source;   // the channel as asked for, both ways; none for an N
    ChannelPlan plan;                // NoN, BetweenN, PastMaxError, ModeCannot
    std::int64_t n = 0;              // ModeCannot, PastFrequency, PastMaxError
    CalcOutcome check = CalcOutcome::Settings; // ModeCannot
    // PastImage, PastMemory: the channel's address; TransmitLineLow: the highest receive one,
    // channel's.
    std::uint64_t address = 0;
    std::uint64_t smallestSize = 0; // PastMemory: the smallest memory that holds the plan
    unsigned lowestLine = 0;        // Transmit*: the lowest transmit line that fits
    ModeSet modesTakingPlan;        // ModeCannot: the modes that take every channel of the plan
};

// Why the chip cannot take N written as text, for a refusal's line: "mode 2 takes N up to 15999".
std::string nRefusalReason(std::string_view text, CalcOutcome outcome, const Request& request);

// The refusal in one line without its place: "channel 3 (145.6 MHz) refused: N 16000: mode 2
// takes N up to 15999; ...; --prescaler 2 takes it". Advice names the settings as names does,
// and only those it names; tried, it works.
std::string refusalLine(const Refusal& refusal, const Request& request, SettingNamer names);

// A channel's refusal without the channel before it, for a side of a table row: "N 16000: mode 2
// takes N up to 15999". With advice, what would take it, as refusalLine has it.
std::string refusalReason(const Refusal& refusal, const Request& request, SettingNamer names,
                          bool advice);

} // namespace corvell::plan
