#include "jam_word.h"

#include <array>
#include <cstddef>

namespace corvell::plan {
namespace {

constexpr std::array<const char*, 6> kSectionNames{"",      "first",  "second",
                                                   "third", "fourth", "fifth"};

} // namespace

std::uint16_t jamWord(const JamSettings& settings) {
    unsigned word = 0;
    for (std::size_t j = 0; j < settings.jams.size(); ++j) {
        word |= static_cast<unsigned>(settings.jams[j] != 0) << j;
    }
    return static_cast<std::uint16_t>(word);
}

WordReading nOfJamWord(std::uint16_t word, Mode mode) {
    // Each section's digit gathered from the inputs the mode gives it, by section 1 to 5.
    std::array<int, 6> digits{};
    for (int j = 1; j <= kJamInputs; ++j) {
        const JamPlace place = *jamPlace(mode, j);
        const auto level = static_cast<int>((word >> static_cast<unsigned>(j - 1)) & 1U);
        digits[static_cast<std::size_t>(place.section)] |= level << place.bit;
    }
    for (std::size_t section = 2; section < digits.size(); ++section) {
        if (digits[section] > 9) {
            return {0, std::string("the ") + kSectionNames[section] + " section's digit is " +
                           std::to_string(digits[section]) + ", over 9"};
        }
    }
    if (digits[1] >= mode) {
        return {0, "the first section's count is " + std::to_string(digits[1]) + "; mode " +
                       std::to_string(mode) + " counts 0 to " + std::to_string(mode - 1)};
    }
    const int preset = 1000 * digits[5] + 100 * digits[4] + 10 * digits[3] + digits[2];
    const int n = mode * preset + digits[1];
    switch (checkN(n, mode)) {
    case CalcOutcome::Settings:
        return {n, {}};
    case CalcOutcome::NoDivisor:
        return {0, "every section holds 0, which divides by nothing"};
    case CalcOutcome::Over15999:
    case CalcOutcome::Over9999:
    case CalcOutcome::ModeError:
        break;
    }
    return {0, "N " + std::to_string(n) + ": " + overLimitReason(mode)};
}

} // namespace corvell::plan
