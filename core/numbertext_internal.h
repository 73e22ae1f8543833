#pragma once
// The steps behind the number text of core/numbertext.h, internal to the
// core: callers use StrToFloat and FloatToStr; the core's own files and the
// tests, which check each step apart, include this.
#include <cstdint>

#include "core/extended.h"

namespace kx {

// The eighteen digits behind FloatToStr, for a positive normal magnitude:
// Digits is the integer D with 10^17 <= D < 10^18 and Exponent the E with
// magnitude ~= D * 10^(E - 18). E is first found exactly, 10^(E-1) <=
// magnitude < 10^E; when D then rounds up to 10^18 it becomes 10^17, E + 1.
//   the extended nearest 25.4 -> {254000000000000000, 2}
struct EighteenDigits {
    std::uint64_t Digits;
    int Exponent;
};
EighteenDigits DecimalDigits(Extended magnitude);

// 10^n cut (not rounded) to 64 significant bits: Significand * 2^Exponent
// <= 10^n < (Significand + 1) * 2^Exponent, 2^63 <= Significand < 2^64, for
// -4956 <= n <= 4955. What the format compares a value with to find its
// decimal exponent exactly.
//   10^28 -> {0x813f3978f8940984, 30}   10^-1 -> {0xcccccccccccccccc, -67}
struct PowerOfTenBits {
    std::uint64_t Significand;
    int Exponent;
};
PowerOfTenBits PowerOfTenBelow(int n) noexcept;

// magnitude * 10^power (|power| < 5120) by the three-step rule: multiply or
// divide by 10^(m mod 32), 10^(32 * ((m div 32) mod 16)), 10^(512 * (m div 512)),
// each power correctly rounded, each step rounded.
Extended ScaleByPowerOfTen(Extended magnitude, int power);

}  // namespace kx
