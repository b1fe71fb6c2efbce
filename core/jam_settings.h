// Turns a wanted N and a mode into the chip's wiring. The chip divides by
// N = mode * (1000 D5 + 100 D4 + 10 D3 + D2) + D1, where D1 is the count held by the first section
// and D2 to D5 the digits held by the second to fifth sections; each digit's bits go onto the jam
// inputs of its section, least significant bit on the lowest-numbered input.
#pragma once

#include "core/counter_modes.h"
#include "core/translatable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvell {

enum class CalcOutcome { ModeError, NoDivisor, Over15999, Over9999, Settings };

struct JamSettings {
    std::int16_t preset = 0;     // N / mode, rounded down
    std::int16_t remainder = 0;  // N mod mode: the count of the first section
    std::array<int, 5> digits{}; // D1 .. D5
    std::array<int, 16> jams{};  // J1 .. J16: 0 low, 1 high
    friend bool operator==(const JamSettings&, const JamSettings&) = default;
};

struct CalcResult {
    CalcOutcome outcome = CalcOutcome::NoDivisor;
    JamSettings settings; // meaningful only when outcome is Settings
};

// Pure and total: any entry text, any KCode and any mode give an answer. An entry counts as a
// divisor only when it is one or more ASCII decimal digits (leading zeros allowed); anything else
// asks for the divisor. A mode the chip does not have is refused like a bad KCode. The same as
// jamSettingsOfN(divisorOf(entry), kCode, mode).
CalcResult ComputeJamSettings(std::string_view entry, int kCode, int mode);

// The same calculation for N already a number, as the console tool has it after reading its
// arguments: any N, any KCode and any mode give an answer.
CalcResult jamSettingsOfN(std::int64_t n, int kCode, int mode);

// The N an entry asks for: its ASCII digits as a whole number, any value over the largest N read
// as the first one over it, so that it is refused alike; 0, which no mode takes, for an entry that
// is no divisor.
std::int64_t divisorOf(std::string_view entry);

// Whether the chip takes N in the mode, in the order the window checks: ModeError for a mode the
// chip does not have, NoDivisor below 1, Over15999, Over9999 over the mode's own limit, else
// Settings.
CalcOutcome checkN(std::int64_t n, int mode);

// Why an N over the mode's largest (Over15999 or Over9999) is refused, in the words every face
// uses: "mode 10 takes N up to 9999".
std::string overLimitReason(Mode mode);

// What the window tells the user when a request is refused; empty for Settings. These are the
// designed texts, in Italian, marked for translation under kRefusalContext; the window rules say
// them in the user's language.
struct RefusalMessage {
    std::string_view text;
    std::string_view title;
};

inline constexpr const char* kRefusalContext = "Refusal";

constexpr RefusalMessage refusalMessage(CalcOutcome outcome) {
    switch (outcome) {
    case CalcOutcome::ModeError:
        return {QT_TRANSLATE_NOOP("Refusal", "Errore dati MODE"),
                QT_TRANSLATE_NOOP("Refusal", "Errore MODE")};
    case CalcOutcome::NoDivisor:
        return {QT_TRANSLATE_NOOP("Refusal", "Inserire il valore del divisore"),
                QT_TRANSLATE_NOOP("Refusal", "Errore Divide-By-N")};
    case CalcOutcome::Over15999:
        return {QT_TRANSLATE_NOOP("Refusal", "Max. divisione = 15999"),
                QT_TRANSLATE_NOOP("Refusal", "Overflow")};
    case CalcOutcome::Over9999:
        return {QT_TRANSLATE_NOOP("Refusal", "Max. divisione = 9999\r\ncon MODE = 5 oppure 10"),
                QT_TRANSLATE_NOOP("Refusal", "Overflow")};
    case CalcOutcome::Settings:
        break;
    }
    return {};
}

// The value an overflowing entry is cut back to; 0 for the outcomes that cut nothing back.
constexpr int cutBackValue(CalcOutcome outcome) {
    switch (outcome) {
    case CalcOutcome::Over15999:
        return kLargestN;
    case CalcOutcome::Over9999:
        return kLargestNInEveryMode;
    case CalcOutcome::ModeError:
    case CalcOutcome::NoDivisor:
    case CalcOutcome::Settings:
        break;
    }
    return 0;
}

} // namespace corvell
