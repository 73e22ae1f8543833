#include "core/exactcompare.h"

#include <cstdint>

#include "core/numbertext.h"
#include "core/numbertext_internal.h"
#include "core/powers_of_ten.h"
#include "core/wide.h"

namespace kx {

// 10^n = 10^(28 j) * 10^r: the 128-bit cut of the one times the exact 64-bit
// significand of the other. The cut is off by less than one unit of its 128
// bits, so the 192-bit product by less than 2^64 (2^65 once normalised),
// which moves its top 64 bits only when the 128 bits below them lie that
// close to the next unit; tools/gen_powers_of_ten.py checks that they never
// do for the n the format asks about, and the tests check every result.
PowerOfTenBits PowerOfTenBelow(int n) noexcept {
    using detail::kPowersOfTen1;
    using detail::kPowersOfTen28;
    using detail::kPowersOfTen28First;
    const int j = (n >= 0 ? n : n - 27) / 28;  // floor(n / 28)
    const detail::PowerOfTenCut& big = kPowersOfTen28[j - kPowersOfTen28First];
    const Extended::Unpacked small = kPowersOfTen1[n - 28 * j].Unpack();
    const wide::U128 low = wide::Multiply(big.lo, small.significand);
    const wide::U128 high = wide::Multiply(big.hi, small.significand);
    const std::uint64_t middle = low.hi + high.lo;
    std::uint64_t top = high.hi + (middle < low.hi);
    // The product of two significands with their top bits set has its top bit at 191 or 190.
    const int shift = top >> 63 ? 0 : 1;
    top = (top << shift) | (middle >> 63 >> (1 - shift));
    return {top, big.exponent + small.exponent - Extended::kBias - 63 + 128 - shift};
}

namespace detail {

bool AtLeastPowerOfTen(Extended x, int n) noexcept {
    if (n >= 0 && n <= 27) return x >= kPowersOfTen1[n];  // 10^0..10^27 are exact
    // Otherwise 10^n lies strictly between two neighbours S * 2^E and
    // (S + 1) * 2^E, so x = M * 2^e reaches it exactly when it lies above
    // the lower one.
    const PowerOfTenBits p = PowerOfTenBelow(n);
    const Extended::Unpacked u = x.Unpack();
    const int e = u.exponent - Extended::kBias - 63;
    return e != p.Exponent ? e > p.Exponent : u.significand > p.Significand;
}

}  // namespace detail
}  // namespace kx
