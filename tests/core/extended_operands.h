#pragma once
// The operands on which kx::Extended is checked: for each operation the core
// uses, a stream of operand pairs, half of them near the edges that decide a
// rounding (ties at the 64th bit, the double and extended overflow and
// subnormal thresholds) and half anywhere. The same streams on every
// processor: the x87 test compares them with the hardware, the golden test
// with the x87's results folded into one number.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>
#include <utility>

#include "core/extended.h"

namespace kx::operands {

inline constexpr int kPairs = 1'000'000;
inline constexpr int kBias = Extended::kBias;

struct Operands {
    Extended a, b;
    int n;  // a digit or a power of ten
};

// xoshiro256**: fast, and the same operands on every run.
class Random {
public:
    explicit Random(std::uint64_t seed) {
        for (auto& w : s_) {
            seed += 0x9E3779B97F4A7C15u;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
            w = z ^ (z >> 31);
        }
    }
    std::uint64_t operator()() {
        const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return result;
    }
    // lo to hi, both included.
    int Between(int lo, int hi) { return lo + static_cast<int>((*this)() % static_cast<std::uint64_t>(hi - lo + 1)); }
    bool Coin() { return (*this)() & 1; }

private:
    std::uint64_t s_[4];
};

// A significand with the integer bit, shaped so that roundings land on or
// next to a tie: few significant bits, a single one after the top bits, runs
// of ones, or anything.
inline std::uint64_t Significand(Random& r) {
    const std::uint64_t top = Extended::kIntegerBit;
    const int k = r.Between(0, 63);
    switch (r.Between(0, 7)) {
    case 0:
        return top | (r() & ~((std::uint64_t{1} << k) - 1));  // low bits clear
    case 1:
        return top | (r() & ~((std::uint64_t{2} << k) - 1)) | (std::uint64_t{1} << k);  // one, then zeros
    case 2:
        return top | (r() | ((std::uint64_t{1} << k) - 1));  // low bits set
    case 3:
        return ~std::uint64_t{0} << (k / 2);
    case 4:
        return top + static_cast<std::uint64_t>(r.Between(0, 3));
    default:
        return top | r();
    }
}

// A value from its parts, written with braces: the draws in a braced list
// happen left to right, where a function's arguments may be drawn in any
// order, and the streams must be the same whatever the compiler.
struct Make {
    Make(bool negative, int biased, std::uint64_t significand) {
        if (biased <= 0) {  // below the normal range: a subnormal with the bits that remain
            const int shift = 1 - biased;
            value = Extended::FromBits(negative ? 0x8000 : 0, shift < 64 ? significand >> shift : 0);
        } else if (biased >= 0x7FFF) {
            value = negative ? -Extended::Infinity() : Extended::Infinity();
        } else {
            value = Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand);
        }
    }
    operator Extended() const { return value; }
    Extended value;
};

inline Extended Anywhere(Random& r, int lo = 1, int hi = 0x7FFE) {
    return Make{r.Coin(), r.Between(lo, hi), r.Coin() ? r() | Extended::kIntegerBit : Significand(r)};
}

// The result exponent of a product lands at target: a's exponent anywhere
// that allows it, b's making up the rest.
inline std::pair<int, int> ExponentsForProduct(Random& r, int target) {
    const int sum = target + kBias - 1;  // biased(a) + biased(b) - (bias - 1) = target
    const int a = r.Between(std::max(1, sum - 0x7FFE), std::min(0x7FFE, sum - 1));
    return {a, sum - a};
}

// An odd b and an a such that a * b ends in the given low 64 bits.
inline std::uint64_t InverseOdd(std::uint64_t b) {
    std::uint64_t x = b;  // Newton's iteration for b^-1 mod 2^64
    for (int i = 0; i < 6; ++i) x *= 2 - b * x;
    return x;
}

inline constexpr std::uint64_t kMultiplySeed = 1;
inline constexpr std::uint64_t kDivideSeed = 2;
inline constexpr std::uint64_t kDigitStepSeed = 3;
inline constexpr std::uint64_t kScaleSeed = 4;
inline constexpr std::uint64_t kRoundToDoubleSeed = 5;
inline constexpr std::uint64_t kRoundToIntegerSeed = 6;
inline constexpr std::uint64_t kCompareSeed = 7;

// Operands for a * b.
inline Operands MultiplyOperands(Random& r, int i) {
    Extended a, b;
    switch (i % 8) {
    case 0:
    case 1:
    case 2:
    case 3:
        a = Anywhere(r, kBias - 6000, kBias + 6000);
        b = Anywhere(r, kBias - 6000, kBias + 6000);
        break;
    case 4: {  // exact ties and near ties at the 64th bit
        const std::uint64_t sb = r() | 1 | Extended::kIntegerBit;
        const std::uint64_t lows[] = {0x8000000000000000u, 0x4000000000000000u, 0xC000000000000000u, 0, 1,
                                      ~std::uint64_t{0}};
        std::uint64_t low = lows[r.Between(0, 5)];
        low += static_cast<std::uint64_t>(r.Between(-2, 2));
        std::uint64_t sa = low * InverseOdd(sb);
        sa |= Extended::kIntegerBit;  // flips the low word by 2^63 at most: still an edge
        const auto [ea, eb] = ExponentsForProduct(r, r.Between(kBias - 3000, kBias + 3000));
        a = Make{r.Coin(), ea, sa};
        b = Make{r.Coin(), eb, sb};
        break;
    }
    case 5: {  // extended overflow
        const auto [ea, eb] = ExponentsForProduct(r, r.Between(0x7FFC, 0x8000));
        a = Make{r.Coin(), ea, Significand(r)};
        b = Make{r.Coin(), eb, Significand(r)};
        break;
    }
    case 6: {  // extended subnormal range, operands subnormal too
        const auto [ea, eb] = ExponentsForProduct(r, r.Between(-70, 3));
        a = Make{r.Coin(), ea - (r.Between(0, 3) == 0 ? r.Between(0, 70) : 0), Significand(r)};
        b = Make{r.Coin(), eb + r.Between(-2, 2), Significand(r)};
        break;
    }
    default: {  // by a double, next to the double's overflow and subnormal thresholds
        const int target = r.Coin() ? kBias + 1023 + r.Between(-1, 1) : kBias - 1022 - r.Between(-1, 54);
        const auto [ea, eb] = ExponentsForProduct(r, target);
        a = Make{r.Coin(), ea, Significand(r)};
        b = Extended(Make{r.Coin(), eb, Significand(r)}.value.ToDouble());
        break;
    }
    }
    return {a, b, 0};
}

// Operands for a / b.
inline Operands DivideOperands(Random& r, int i) {
    Extended a, b;
    auto exponents = [&](int target) {  // biased(a) - biased(b) + bias - 1 = target, give or take one
        const int diff = target - kBias + 1;
        const int ea = r.Between(std::max(1, 1 + diff), std::min(0x7FFE, 0x7FFE + diff));
        return std::pair<int, int>{ea, ea - diff};
    };
    switch (i % 8) {
    case 0:
    case 1:
    case 2:
    case 3:
        a = Anywhere(r, kBias - 6000, kBias + 6000);
        b = Anywhere(r, kBias - 6000, kBias + 6000);
        if (i % 64 == 3) b = Extended();  // division by zero
        break;
    case 4: {  // the remainder next to half the divisor: b odd, a = (b +- 1) / 2 * 2^-64 mod b
        const auto [ea, eb] = exponents(r.Between(kBias - 3000, kBias + 3000));
        std::uint64_t sb = 0, sa = 0;
        for (int tries = 0; tries < 8 && !(sa >> 63); ++tries) {
            sb = r() | 0xC000000000000001u;
            // 2^-64 mod b, by the extended Euclid on 128-bit integers.
            __int128 t0 = 0, t1 = 1, r0 = sb, r1 = static_cast<__int128>((~std::uint64_t{0} % sb + 1) % sb);
            while (r1 != 0) {
                const __int128 q = r0 / r1;
                std::tie(t0, t1) = std::make_pair(t1, t0 - q * t1);
                std::tie(r0, r1) = std::make_pair(r1, r0 - q * r1);
            }
            if (t0 < 0) t0 += sb;
            const unsigned __int128 half = (sb + static_cast<std::uint64_t>(r.Between(-1, 1) * 2 + 1)) / 2;
            sa = static_cast<std::uint64_t>(half * static_cast<unsigned __int128>(t0) % sb);
        }
        if (!(sa >> 63)) sa |= Extended::kIntegerBit;
        a = Make{r.Coin(), ea, sa};
        b = Make{r.Coin(), eb, sb};
        break;
    }
    case 5: {  // small divisors, as the powers of ten are
        const auto [ea, eb] = exponents(r.Between(-70, 0x8000));
        a = Make{r.Coin(), ea, Significand(r)};
        const std::uint64_t small = static_cast<std::uint64_t>(r.Between(1, 1 << 20)) | 1;
        b = Make{r.Coin(), eb, small << std::countl_zero(small)};
        break;
    }
    case 6: {  // extended overflow and subnormal range
        const auto [ea, eb] = exponents(r.Coin() ? r.Between(0x7FFC, 0x8000) : r.Between(-70, 3));
        a = Make{r.Coin(), ea, Significand(r)};
        b = Make{r.Coin(), eb, Significand(r)};
        break;
    }
    default: {  // by a double; subnormal operands
        a = Anywhere(r, kBias - 1100, kBias + 1100);
        b = Extended(Anywhere(r, kBias - 1100, kBias + 1100).ToDouble());
        if (r.Between(0, 3) == 0) a = Make{r.Coin(), -r.Between(0, 63), Significand(r)};
        break;
    }
    }
    return {a, b, 0};
}

// Operands for the digit step: a * 10 + n.
inline Operands DigitStepOperands(Random& r, int i) {
    Extended n;
    switch (i % 4) {
    case 0:
    case 1:  // past 2^64, where the whole-number path hands over
        n = Make{false, r.Between(kBias + 60, kBias + 200), r.Coin() ? r() | Extended::kIntegerBit : Significand(r)};
        break;
    case 2:  // spacing of 1 to 16: the added digit rounds, ties included
        n = Make{false, r.Between(kBias + 62, kBias + 67), Significand(r)};
        break;
    default:  // at the top of the range, infinity, small and tiny values
        switch (r.Between(0, 5)) {
        case 0:
            n = Make{false, r.Between(0x7FFA, 0x7FFE), Significand(r)};
            break;
        case 5:  // n * 10 just below 2^64: the digit carries into a new bit
            n = Extended::FromInteger((~std::uint64_t{0} - static_cast<std::uint64_t>(r.Between(0, 40))) / 10);
            break;
        case 1:
            n = Extended::Infinity();
            break;
        case 2:
            n = Extended();
            break;
        case 3:
            n = Make{false, r.Between(-64, 2), Significand(r)};
            break;
        default:
            n = Anywhere(r).Abs();
            break;
        }
    }
    const auto digit = static_cast<unsigned>(r.Between(0, 9));
    return {n, Extended(), static_cast<int>(digit)};
}

// Operands for a * 10^n by the three steps.
inline Operands ScaleOperands(Random& r, int i) {
    Extended x;
    int power;
    if (i % 2 == 0) {
        power = r.Coin() ? r.Between(-5119, 5119) : r.Between(-40, 40);
        x = Anywhere(r);
    } else {
        power = r.Between(-5119, 5119);
        // 10^power is about 2^(power * 3.32): aim the result at the top or
        // the bottom of the range.
        const int shift = static_cast<int>(power * 3.321928094887362);
        const int target = r.Coin() ? 0x7FFE - shift + r.Between(-3, 3) : 1 - shift + r.Between(-66, 3);
        x = Make{r.Coin(), std::clamp(target, -62, 0x7FFE), Significand(r)};
        if (r.Between(0, 7) == 0) power = (power / 32) * 32;  // a step skipped
    }
    return {x, Extended(), power};
}

// Operands for a rounded to a double (and that double back).
inline Operands RoundToDoubleOperands(Random& r, int i) {
    Extended x;
    switch (i % 4) {
    case 0:
    case 1:
        x = Anywhere(r, kBias - 1100, kBias + 1100);
        break;
    case 2:  // the double's overflow threshold, and its subnormal range down to half the smallest
        x = Make{r.Coin(), r.Coin() ? kBias + 1023 + r.Between(-1, 1) : kBias - 1022 - r.Between(-1, 55),
                 r.Coin() ? Significand(r) : ~std::uint64_t{0} << r.Between(0, 12)};
        break;
    default:
        switch (r.Between(0, 3)) {
        case 0:
            x = Anywhere(r);
            break;
        case 1:
            x = Make{r.Coin(), -r.Between(0, 63), Significand(r)};
            break;
        case 2:
            x = r.Coin() ? Extended::Infinity() : -Extended();
            break;
        default:  // a product as the conversion forms it
            x = Anywhere(r, kBias - 600, kBias + 600);
            x = x * Extended(Anywhere(r, kBias - 600, kBias + 600).ToDouble());
            break;
        }
    }
    return {x, Extended(), 0};
}

// Operands for a rounded to a whole number, 0 <= a < 2^64.
inline Operands RoundToIntegerOperands(Random& r, int i) {
    Extended y;
    if (i % 2 == 0) {
        y = Make{false, kBias + r.Between(-3, 63), r() | Extended::kIntegerBit};
    } else {
        // Halves exactly, a unit either side of them, and whole numbers.
        const int e = r.Between(-2, 63);
        std::uint64_t s = Significand(r);
        if (e >= 0 && e < 63) {
            const int point = 63 - e;  // bits below the binary point
            s &= ~((std::uint64_t{1} << point) - 1);
            if (r.Coin()) s |= std::uint64_t{1} << (point - 1);
            s += static_cast<std::uint64_t>(r.Between(-1, 1));
            s |= Extended::kIntegerBit;
        }
        y = r.Between(0, 15) ? Make{false, kBias + e, s} : Make{false, r.Between(-5, 10), s};
    }
    return {y, Extended(), 0};
}

// Operands for comparing a with b.
inline Operands CompareOperands(Random& r, int i) {
    const Extended a = i % 16 == 0 ? Extended::QuietNaN() : Anywhere(r, r.Coin() ? -40 : 1, 0x7FFF);
    Extended b;
    switch (i % 4) {
    case 0:
        b = Anywhere(r, -40, 0x7FFF);
        break;
    case 1:  // the same magnitude, either sign; zeros of both signs
        b = r.Coin() ? a : -a;
        if (r.Between(0, 3) == 0) b = r.Coin() ? Extended() : -Extended();
        break;
    default:  // a neighbour
        b = Extended::FromAnyBits(a.SignExponent(), a.Significand() + static_cast<std::uint64_t>(r.Between(-1, 1)));
        break;
    }
    return {a, b, 0};
}

}  // namespace kx::operands
