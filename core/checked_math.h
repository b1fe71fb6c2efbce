// Whole-number arithmetic for the exact frequency figures, shared by reading and writing them and
// by planning the loop: powers of ten, magnitudes, and sums and products that leave 64 bits
// answered with nothing rather than wrapped. Internal to the core.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace corvell::checked {

using Int = std::int64_t;
using Unsigned = std::uint64_t;

inline constexpr std::array<Int, 19> kPowersOfTen = [] {
    std::array<Int, 19> powers{};
    Int p = 1;
    for (Int& power : powers) {
        power = p;
        p = p < std::numeric_limits<Int>::max() / 10 ? p * 10 : p;
    }
    return powers;
}();

constexpr Int powerOfTen(int exponent) {
    return kPowersOfTen[static_cast<std::size_t>(exponent)];
}

inline std::optional<Int> checkedAdd(Int a, Int b) {
    Int sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::nullopt : std::optional(sum);
}

inline std::optional<Int> checkedSub(Int a, Int b) {
    Int difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? std::nullopt : std::optional(difference);
}

inline std::optional<Int> checkedMul(Int a, Int b) {
    Int product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::nullopt : std::optional(product);
}

constexpr Unsigned magnitude(Int value) {
    return value < 0 ? Unsigned{0} - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
}

} // namespace corvell::checked
