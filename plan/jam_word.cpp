#include "plan/jam_word.h"

#include "core/wording.h"

#include <array>
#include <cstddef>

namespace corvell::plan {
namespace {

// A digit over 9, by section: the second to fifth sections hold a decimal digit each.
constexpr std::array<const char*, 6> kDigitOver9{
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("Wording", "the second section's digit is %1, over 9"),
    QT_TRANSLATE_NOOP("Wording", "the third section's digit is %1, over 9"),
    QT_TRANSLATE_NOOP("Wording", "the fourth section's digit is %1, over 9"),
    QT_TRANSLATE_NOOP("Wording", "the fifth section's digit is %1, over 9"),
};

} // namespace

std::uint16_t jamWord(const JamSettings& settings) {
    unsigned word = 0;
    for (std::size_t j = 0; j < settings.jams.size(); ++j) {
        word |= static_cast<unsigned>(settings.jams[j] != 0) << j;
    }
    return static_cast<std::uint16_t>(word);
}

WordReading nOfJamWord(std::uint16_t word, Mode mode) {
    // Each section's digit from the inputs the mode gives it, by section 1 to 5: J5 to J16 carry
    // the second to fourth sections' digits, four inputs each, and J1 to J4 the first section's
    // count and above it the fifth section's digit, split where the mode splits them. A word is
    // read for every cell of an image, so the split is worked out from the mode's row rather
    // than input by input.
    const int firstJams = findMode(mode)->firstSectionJams;
    const unsigned shared = word & 0xfU;
    const std::array<int, 6> digits{0,
                                    static_cast<int>(shared & ((1U << firstJams) - 1U)),
                                    static_cast<int>((word >> 4U) & 0xfU),
                                    static_cast<int>((word >> 8U) & 0xfU),
                                    static_cast<int>((word >> 12U) & 0xfU),
                                    static_cast<int>(shared >> firstJams)};
    for (std::size_t section = 2; section < digits.size(); ++section) {
        if (digits[section] > 9) {
            return {0, said(kDigitOver9[section], {std::to_string(digits[section])})};
        }
    }
    if (digits[1] >= mode) {
        return {0,
                said(QT_TRANSLATE_NOOP("Wording",
                                       "the first section's count is %1; mode %2 counts 0 to %3"),
                     {std::to_string(digits[1]), std::to_string(mode), std::to_string(mode - 1)})};
    }
    const int preset = 1000 * digits[5] + 100 * digits[4] + 10 * digits[3] + digits[2];
    const int n = mode * preset + digits[1];
    switch (checkN(n, mode)) {
    case CalcOutcome::Settings:
        return {n, {}};
    case CalcOutcome::NoDivisor:
        return {0, said(QT_TRANSLATE_NOOP("Wording",
                                          "every section holds 0, which divides by nothing"))};
    case CalcOutcome::Over15999:
    case CalcOutcome::Over9999:
    case CalcOutcome::ModeError:
        break;
    }
    return {0, said(QT_TRANSLATE_NOOP("Wording", "N %1: %2"),
                    {std::to_string(n), overLimitReason(mode)})};
}

} // namespace corvell::plan
