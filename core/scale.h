#pragma once
// The value step that parsing and formatting share: magnitude * 10^power by
// the three-step rule (see ScaleByPowerOfTen in core/numbertext_internal.h). Inline,
// since it is most of both; internal to the core.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/extended.h"
#include "core/powers_of_ten.h"
#include "core/wide.h"

namespace kx::detail {

// The reciprocals of the powers' significands, for dividing by them with
// multiplications (wide::DivideByReciprocal); made while compiling.
template <std::size_t N>
constexpr std::array<std::uint64_t, N> Reciprocals(const Extended (&powers)[N]) {
    std::array<std::uint64_t, N> r{};
    for (std::size_t i = 0; i < N; ++i) r[i] = wide::Reciprocal(powers[i].Significand());
    return r;
}
inline constexpr auto kReciprocals1 = Reciprocals(kPowersOfTen1);
inline constexpr auto kReciprocals32 = Reciprocals(kPowersOfTen32);
inline constexpr auto kReciprocals512 = Reciprocals(kPowersOfTen512);

// |power| < 5120: multiply or divide by 10^(m mod 32), 10^(32 * ((m div 32)
// mod 16)), 10^(512 * (m div 512)), each step rounded.
[[gnu::always_inline]] inline Extended Scale(Extended v, int power) {
    const unsigned m = power < 0 ? -static_cast<unsigned>(power) : static_cast<unsigned>(power);
    const unsigned low = m % 32, middle = (m / 32) % 16, high = m / 512;
    if (power > 0) {
        if (low) v = v * kPowersOfTen1[low];
        if (middle) v = v * kPowersOfTen32[middle];
        if (high) v = v * kPowersOfTen512[high];
    } else {
        if (low) v = DivideByKnown(v, kPowersOfTen1[low], kReciprocals1[low]);
        if (middle) v = DivideByKnown(v, kPowersOfTen32[middle], kReciprocals32[middle]);
        if (high) v = DivideByKnown(v, kPowersOfTen512[high], kReciprocals512[high]);
    }
    return v;
}

}  // namespace kx::detail
