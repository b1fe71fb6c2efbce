// Arbitrary bytes as the entry, with every KCode and mode around the valid ones: the calculation
// must always answer, and every wiring it accepts must divide by exactly the N that was typed.
#include "core/counter_modes.h"
#include "core/jam_settings.h"
#include "tests/support/rebuild_n.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The entry's value when it is all ASCII digits, saturated well above the largest N.
long typedN(std::string_view entry) {
    long n = 0;
    for (const char c : entry) {
        n = n * 10 + (c - '0');
        if (n > 1000000) {
            return n;
        }
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvell;
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    for (int kCode = -1; kCode <= 8; ++kCode) {
        for (int mode = -1; mode <= 11; ++mode) {
            const CalcResult r = ComputeJamSettings(entry, kCode, mode);
            if (r.outcome != CalcOutcome::Settings) {
                continue;
            }
            const long n = typedN(entry);
            if (!isValidKCode(kCode) || findMode(mode) == nullptr || n < 1 ||
                n > findMode(mode)->largestN || nFromJams(r.settings, mode) != n ||
                mode * r.settings.preset + r.settings.remainder != n) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
