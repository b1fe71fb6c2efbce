/*
 * Searches for the loops that can tune a whole channel list. For each receive offset,
 * oscillatorsOf reduces the channels to the greatest common divisor G of their VCO frequencies and
 * their extremes; addRows then tries multipliers k, prescalers and crystals against those few
 * figures, without going back to the channels. chooseLoops sorts the rows from all offsets
 * together. Ruled gathers, across the offsets, what stood in the way, and noLoopReason reads it
 * only when no row was found.
 */
#include "core/loop_choice.h"

#include "core/checked_math.h"
#include "core/jam_settings.h"
#include "core/wording.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

namespace corvell {
namespace {

using namespace checked;

// Products of a frequency and the loop's whole numbers pass 64 bits before they are divided down.
__extension__ using Wide = __int128;
__extension__ using WideUnsigned = unsigned __int128;

constexpr Int kMicrohertzPerHertz = 1'000'000;

// The loop body runs at least once, so zero is written as "0".
std::string digitsOf(WideUnsigned value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// Whether a fraction with this denominator ends as a decimal: no prime factor but 2 and 5.
bool endsAsDecimal(WideUnsigned denominator) {
    // The denominator must be above zero: zero is divisible by 2 for ever and the inner loop would
    // not end.
    for (const WideUnsigned factor : {2U, 5U}) {
        while (denominator % factor == 0) {
            denominator /= factor;
        }
    }
    return denominator == 1;
}

// With a = 0 this gives b, so formatExactHz turns a zero frequency into 0/1 and writes "0".
WideUnsigned gcdWide(WideUnsigned a, WideUnsigned b) {
    while (b != 0) {
        a = std::exchange(b, a % b);
    }
    return a;
}

// Lowest terms make equal frequencies equal member by member, which the sort in chooseLoops relies
// on when it compares references with !=.
ExactFrequency reduced(Int numerator, Int denominator) {
    const Int g = std::gcd(numerator, denominator);
    return {numerator / g, denominator / g};
}

// a < b for fractions with denominators above zero.
bool below(ExactFrequency a, ExactFrequency b) {
    // Cross-multiplying avoids rounding, and the product of two 64-bit figures needs the wide
    // type.
    return Wide{a.microhertz} * b.denominator < Wide{b.microhertz} * a.denominator;
}

// The oscillator frequencies of the list with one receive offset: their greatest common divisor,
// the smallest, and the largest with the channel it comes from.
struct Oscillators {
    // Zero until the first VCO is taken, so it also marks a list without channels.
    Int step = 0; // G
    Int smallest = 0;
    Int largest = 0;
    Channel largestOf;
    std::string problem; // a VCO not above zero or beyond 64 bits: no loop for this offset
};

// "FILE:LINE: channel 7, VCO 145 MHz", or without a line (a channel of the command line) only
// what follows it.
std::string channelPlace(const ChannelList& list, const Channel& channel, Frequency vco) {
    const std::string what = said(QT_TRANSLATE_NOOP("Wording", "channel %1, VCO %2"),
                                  {std::to_string(channel.number), formatWithUnit(vco)});
    return channel.line > 0 ? problemLine(list.source, {channel.line, what}) : what;
}

// Receive and transmit VCOs go into one divisor, since the same loop must reach both. VCOs of 145
// MHz and 145.0125 MHz give G = 12.5 kHz, hence N = 11600 and 11601 with k = 1.
Oscillators oscillatorsOf(const ChannelList& list, Frequency offset, Frequency transmitOffset) {
    Oscillators found;
    forEachChannel(list, [&](const Channel& channel) {
        const auto take = [&](Frequency f, Frequency away) {
            const std::optional<Int> vco = checkedAdd(f.microhertz, away.microhertz);
            if (!vco) {
                found.problem = channelPlace(list, channel, f) + ": " +
                                said(QT_TRANSLATE_NOOP("Wording", "its figures pass %1"),
                                     {largestFrequencyText()});
                return false;
            }
            if (*vco <= 0) {
                found.problem =
                    channelPlace(list, channel, {*vco}) + ": " +
                    said(QT_TRANSLATE_NOOP("Wording", "the VCO would run at %1, not above zero"),
                         {formatWithUnit({*vco})});
                return false;
            }
            // The first VCO must replace the initial zero, which min would otherwise keep. Below,
            // gcd(0, vco) is vco, so step needs no such case.
            found.smallest = found.step == 0 ? *vco : std::min(found.smallest, *vco);
            // Strictly greater, so among equal VCOs the first channel is the one named in a
            // reason.
            if (*vco > found.largest) {
                found.largest = *vco;
                found.largestOf = channel;
            }
            found.step = std::gcd(found.step, *vco);
            return true;
        };
        // A receive frequency that fails ends the test here, so its problem is not overwritten by
        // the transmit one.
        return take(channel.receive, offset) &&
               (!channel.transmit || take(*channel.transmit, transmitOffset));
    });
    return found;
}

// Asking about the largest N of a list is enough: checkN has only upper limits above 1, so a mode
// that takes it takes the smaller ones too.
std::vector<Mode> modesTaking(Int n) {
    std::vector<Mode> modes;
    for (const ModeRow& row : kModeRows) {
        if (checkN(n, row.mode) == CalcOutcome::Settings) {
            modes.push_back(row.mode);
        }
    }
    return modes;
}

// The R that gives reference from crystal, when it is whole and within the divider.
std::optional<Int> dividerOf(Frequency crystal, ExactFrequency reference, Int largest) {
    // R is crystal / reference, with the reference's denominator moved to the top to stay in whole
    // numbers. A 10 MHz crystal and a reference of 25000/3 Hz give R = 1200.
    const Wide scaled = Wide{crystal.microhertz} * reference.denominator;
    if (scaled % reference.microhertz != 0) {
        return std::nullopt;
    }
    const Wide r = scaled / reference.microhertz;
    // The range is tested while r is still wide, so the cast cannot cut it. A crystal at or below
    // zero fails the lower bound.
    return r >= 1 && r <= largest ? std::optional(static_cast<Int>(r)) : std::nullopt;
}

// Multiplying the limit by the prescaler, instead of dividing the VCO, keeps a fraction above the
// limit from being rounded away. Without a limit everything passes.
bool withinInput(Int vco, Int prescaler, const std::optional<Frequency>& maxInput) {
    return !maxInput || Wide{vco} <= Wide{maxInput->microhertz} * prescaler;
}

// What kept every loop out, past the step the oscillators share: the counter's top input, or the
// crystals.
struct Ruled {
    // Set as soon as one offset is in this state, and not cleared by a later one.
    bool byInput = false;               // every prescaler leaves the counter's input above its top
    bool anyStep = false;               // some k gives N the chip takes
    // Points into perOffset of chooseLoops, which is complete before addRows first runs, so the
    // address stays valid.
    const Oscillators* first = nullptr; // the offset that came closest
};

// Adds a row for each k, prescaler and, if given, crystal that fits. N grows with k while the
// prescaler changes only the reference, so the modes are worked out once per k.
void addRows(const Oscillators& vcos, Frequency offset, const LoopChoiceLimits& limits,
             std::vector<LoopChoice>& rows, Ruled& ruled) {
    if (vcos.step == 0) {
        return; // a list without channels
    }
    // The division is exact, as step divides every VCO taken.
    const Int least = vcos.largest / vcos.step; // the largest N with k = 1
    // Recorded before the limit is tested, so that noLoopReason has an offset to speak of even
    // when none passes. On a tie the earlier offset stays.
    if (ruled.first == nullptr || least < ruled.first->largest / ruled.first->step) {
        ruled.first = &vcos;
    }
    // A larger k only raises N, so when k = 1 is already too much there is nothing to try.
    if (least > kLargestN) {
        return;
    }
    ruled.anyStep = true;
    bool anyPrescaler = false;
    for (const Int p : limits.prescalers) {
        anyPrescaler = anyPrescaler || withinInput(vcos.largest, p, limits.maxInput);
    }
    ruled.byInput = ruled.byInput || !anyPrescaler;
    // With kLargestN at 15999 and least = 4000, k runs from 1 to 3, giving nMax 4000, 8000 and
    // 12000.
    for (Int k = 1; least * k <= kLargestN; ++k) {
        const Int nMax = least * k;
        const std::vector<Mode> modes = modesTaking(nMax);
        for (const Int p : limits.prescalers) {
            if (!withinInput(vcos.largest, p, limits.maxInput)) {
                continue;
            }
            // The reference G / (k * P) makes P * N * reference come back to the VCO when N = VCO
            // * k / G. With G = 25 kHz, k = 2 and P = 2 it is 6.25 kHz.
            LoopChoice row{reduced(vcos.step, k * p),
                           p,
                           modes,
                           vcos.smallest / vcos.step * k,
                           nMax,
                           reduced(vcos.largest, p),
                           std::nullopt,
                           0,
                           offset};
            // Any reference will do here, so the row keeps no crystal and r = 0.
            if (limits.crystals.empty()) {
                rows.push_back(std::move(row));
                continue;
            }
            for (const Frequency crystal : limits.crystals) {
                if (const std::optional<Int> r =
                        dividerOf(crystal, row.reference, limits.referenceDivider)) {
                    row.crystal = crystal;
                    row.r = *r;
                    // Copied, not moved: the next crystal reuses the same row and still reads its
                    // reference.
                    rows.push_back(row);
                }
            }
        }
    }
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

// Needs ruled.first set. The tests follow the order of addRows: N too large, then the counter's
// input, and what is left is the crystals.
std::string noLoopReason(const ChannelList& list, const LoopChoiceLimits& limits,
                         const Ruled& ruled) {
    const Oscillators& vcos = *ruled.first;
    const std::string place = channelPlace(list, vcos.largestOf, {vcos.largest});
    if (!ruled.anyStep) {
        return said(QT_TRANSLATE_NOOP("Wording",
                                      "no loop takes every channel: the oscillator frequencies "
                                      "share no step above %1, so N is at least %2 (%3); no mode "
                                      "takes N over %4"),
                    {formatWithUnit({vcos.step}), std::to_string(vcos.largest / vcos.step), place,
                     std::to_string(kLargestN)});
    }
    if (ruled.byInput) {
        std::vector<std::string> prescalers;
        for (const Int p : limits.prescalers) {
            prescalers.push_back(std::to_string(p));
        }
        // Rounded up below by testing the remainder, as adding top - 1 first could overflow. A VCO
        // of 145 MHz with a top input of 10 MHz needs a prescaler of 15.
        const Int top = limits.maxInput->microhertz;
        return said(QT_TRANSLATE_NOOP("Wording",
                                      "no loop takes every channel: with the prescalers %1 the "
                                      "counter's input stays above its top frequency %2 (%3 "
                                      "needs a prescaler of at least %4)"),
                    {joined(prescalers), formatWithUnit(*limits.maxInput), place,
                     std::to_string(vcos.largest / top + (vcos.largest % top != 0 ? 1 : 0))});
    }
    std::vector<std::string> crystals;
    for (const Frequency crystal : limits.crystals) {
        crystals.push_back(formatWithUnit(crystal));
    }
    return said(QT_TRANSLATE_NOOP("Wording",
                                  "no loop takes every channel: the reference must be %1 divided "
                                  "by a whole number and by the prescaler, and no crystal of %2 "
                                  "divided by an R from 1 to %3 gives one (%4)"),
                {formatWithUnit({vcos.step}), joined(crystals),
                 std::to_string(limits.referenceDivider), place});
}

// Each prescaler and crystal once, in increasing order: a value given twice is one candidate.
template <class T> void sortedOnce(std::vector<T>& values) {
    // std::unique drops only neighbouring repeats, so the sort must come first.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

} // namespace

// Turns microhertz into hertz by enlarging the denominator, in 128 bits because that product can
// pass 64. For 25000000000/3 microhertz the fraction becomes 25000000000/3000000, which reduces to
// 25000/3.
std::string formatExactHz(ExactFrequency f) {
    const WideUnsigned denominator = WideUnsigned(f.denominator) * kMicrohertzPerHertz;
    const WideUnsigned numerator = magnitude(f.microhertz);
    const WideUnsigned g = gcdWide(numerator, denominator);
    const WideUnsigned top = numerator / g;
    const WideUnsigned bottom = denominator / g;
    const std::string sign = f.microhertz < 0 ? "-" : "";
    // Must come before the digit loop below, which would never end on a recurring decimal.
    if (!endsAsDecimal(bottom)) {
        return sign + digitsOf(top) + '/' + digitsOf(bottom);
    }
    std::string text = sign + digitsOf(top / bottom);
    WideUnsigned rest = top % bottom;
    if (rest != 0) {
        text += '.';
    }
    // Long division, one decimal per turn. For 25/4 the rest is 1, giving 2 with rest 2, then 5
    // with rest 0: "6.25".
    for (; rest != 0; rest %= bottom) {
        rest *= 10;
        text += static_cast<char>('0' + static_cast<int>(rest / bottom));
    }
    return text;
}

LoopChoices chooseLoops(const ChannelList& list, const LoopChoiceLimits& given) {
    // A copy, because the candidates are sorted in place. The offsets are left as given, since
    // their order settles ties in the result.
    LoopChoiceLimits limits = given;
    sortedOnce(limits.prescalers);
    sortedOnce(limits.crystals);
    LoopChoices choices;
    std::vector<Oscillators> perOffset;
    perOffset.reserve(limits.offsets.size());
    for (const Frequency offset : limits.offsets) {
        perOffset.push_back(oscillatorsOf(list, offset, limits.transmitOffset));
    }
    Ruled ruled;
    for (std::size_t i = 0; i < perOffset.size(); ++i) {
        // An offset with a problem drops out alone; the others can still give loops.
        if (perOffset[i].problem.empty()) {
            addRows(perOffset[i], limits.offsets[i], limits, choices.rows, ruled);
        }
    }
    // The offsets keep the order given among loops alike otherwise: a stable sort.
    std::stable_sort(choices.rows.begin(), choices.rows.end(),
                     [](const LoopChoice& a, const LoopChoice& b) {
                         // The arguments are swapped to put the largest reference first.
                         if (a.reference != b.reference) {
                             return below(b.reference, a.reference);
                         }
                         return std::tuple(a.prescaler, a.crystal.value_or(Frequency{}), a.r) <
                                std::tuple(b.prescaler, b.crystal.value_or(Frequency{}), b.r);
                     });
    if (choices.rows.empty()) {
        // ruled.first stays null when no offset reached the search with a channel; the reason then
        // quotes the first offset's problem.
        choices.reason = ruled.first != nullptr
                             ? noLoopReason(list, limits, ruled)
                             : said(QT_TRANSLATE_NOOP("Wording", "no loop takes every channel: %1"),
                                    {perOffset.empty() ? "" : perOffset.front().problem});
    }
    return choices;
}

} // namespace corvell
