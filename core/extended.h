#pragma once
// The extended value: the 80-bit floating-point format (sign, 15-bit exponent
// with bias 16383, 64-bit significand whose integer bit is stored), computed
// with whole numbers only. Each operation rounds once to 64 significant bits,
// to nearest with ties to even, with gradual underflow and infinity on
// overflow, so the digits are the same on every processor and no hardware
// floating-point state is read or changed.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <compare>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Where long double is this very format (x86 with GCC or Clang), values
// convert to and from it exactly.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && (defined(__x86_64__) || defined(__i386__))
#define KX_X87_LONG_DOUBLE 1
#endif

namespace kx {

class Extended {
public:
    static constexpr int kBias = 16383;
    // The sign, over the biased exponent: -1.0 is 0xbfff, 0x8000 | 0x3fff.
    static constexpr std::uint16_t kSignBit = 0x8000;
    // Every exponent bit: the exponent of infinity and not-a-number, and the
    // mask that takes the biased exponent from under the sign.
    static constexpr std::uint16_t kMaxExponent = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;
    // The top fraction bit, set in a quiet not-a-number: QuietNaN's
    // significand is 0xc000000000000000, the integer bit and this.
    static constexpr std::uint64_t kQuietBit = 0x4000000000000000u;

    constexpr Extended() noexcept = default;  // +0

    // Exactly the value of d: every double is an extended value.
    constexpr Extended(double d) noexcept : Extended(FromDouble(d)) {}  // NOLINT: widening, exact
    // An integer would go through double and lose bits past 53 (2^64 - 59
    // would become 2^64): whole numbers come in through FromInteger.
    template <class Integer>
        requires std::is_integral_v<Integer>
    Extended(Integer) = delete;

    // The value with this encoding: the sign in bit 15 of signExponent, the
    // biased exponent in bits 0-14. Takes only encodings the format defines:
    // exponent 0 with the integer bit clear (zero, subnormal); exponents 1 to
    // 32766 with it set; 32767 with it set (infinity, not-a-number).
    static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) noexcept {
        Extended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }

    // Any 80-bit pattern, read as the x87 reads it: a pseudo-denormal (exponent
    // 0, integer bit set) is the normal value it stands for; an unnormal, a
    // pseudo-infinity and a pseudo-NaN are not numbers.
    static constexpr Extended FromAnyBits(std::uint16_t signExponent, std::uint64_t significand) noexcept {
        const std::uint16_t exponent = signExponent & kMaxExponent;
        const bool integerBit = (significand & kIntegerBit) != 0;
        if (exponent == 0 && integerBit) return FromBits(signExponent | 1, significand);
        if (exponent != 0 && !integerBit) return FromBits(signExponent | kMaxExponent, kIntegerBit | kQuietBit);
        return FromBits(signExponent, significand);
    }

    static constexpr Extended FromInteger(std::uint64_t n) noexcept {
        if (n == 0) return {};
        const int zeros = std::countl_zero(n);
        return FromBits(static_cast<std::uint16_t>(kBias + 63 - zeros), n << zeros);
    }

    static constexpr Extended FromDouble(double d) noexcept {
        const auto bits = std::bit_cast<std::uint64_t>(d);
        const auto sign = static_cast<std::uint16_t>((bits >> 48) & kSignBit);  // bit 63 to bit 15
        const int exponent = static_cast<int>((bits >> 52) & kDoubleMaxExponent);
        std::uint64_t fraction = bits & kDoubleFraction;
        if (exponent == kDoubleMaxExponent)
            return FromBits(sign | kMaxExponent, fraction ? kIntegerBit | kQuietBit | fraction << 11 : kIntegerBit);
        if (exponent == 0) {
            if (fraction == 0) return FromBits(sign, 0);
            const int zeros = std::countl_zero(fraction);  // at least 12
            return FromBits(static_cast<std::uint16_t>(sign | (kBias - 1022 - (zeros - 11))), fraction << zeros);
        }
        return FromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias)), kIntegerBit | fraction << 11);
    }

    static constexpr Extended Infinity() noexcept { return FromBits(kMaxExponent, kIntegerBit); }
    static constexpr Extended QuietNaN() noexcept { return FromBits(kMaxExponent, kIntegerBit | kQuietBit); }
    static constexpr Extended Max() noexcept { return FromBits(kMaxExponent - 1, ~std::uint64_t{0}); }
    static constexpr Extended MinNormal() noexcept { return FromBits(1, kIntegerBit); }

    // A finite non-zero magnitude as significand * 2^(exponent - kBias - 63),
    // both whole, the significand's top bit set: a subnormal is normalised
    // and gets an exponent below 1.
    struct Unpacked {
        int exponent;
        std::uint64_t significand;
    };
    constexpr Unpacked Unpack() const noexcept {
        const int e = BiasedExponent();
        if (e != 0) return {e, significand_};
        const int zeros = std::countl_zero(significand_);
        return {1 - zeros, significand_ << zeros};
    }

    constexpr std::uint16_t SignExponent() const noexcept { return signExponent_; }
    constexpr std::uint64_t Significand() const noexcept { return significand_; }
    constexpr int BiasedExponent() const noexcept { return signExponent_ & kMaxExponent; }
    constexpr bool Negative() const noexcept { return (signExponent_ & kSignBit) != 0; }
    constexpr bool IsNaN() const noexcept { return BiasedExponent() == kMaxExponent && significand_ != kIntegerBit; }
    constexpr bool IsInfinite() const noexcept {
        return BiasedExponent() == kMaxExponent && significand_ == kIntegerBit;
    }
    constexpr bool IsFinite() const noexcept { return BiasedExponent() != kMaxExponent; }
    constexpr bool IsZero() const noexcept { return BiasedExponent() == 0 && significand_ == 0; }

    constexpr Extended operator-() const noexcept { return FromBits(signExponent_ ^ kSignBit, significand_); }
    constexpr Extended Abs() const noexcept { return FromBits(signExponent_ & kMaxExponent, significand_); }

    // Rounded to the nearest double, ties to even; beyond the double range an
    // infinity, below it a subnormal double or zero.
    double ToDouble() const noexcept;
    explicit operator double() const noexcept { return ToDouble(); }

#if KX_X87_LONG_DOUBLE
    static Extended FromLongDouble(long double v) noexcept {
        unsigned char raw[10];
        std::memcpy(raw, &v, 10);
        std::uint64_t significand;
        std::uint16_t signExponent;
        std::memcpy(&significand, raw, 8);
        std::memcpy(&signExponent, raw + 8, 2);
        return FromAnyBits(signExponent, significand);
    }
    long double ToLongDouble() const noexcept {
        long double v = 0;
        std::memcpy(&v, &significand_, 8);
        std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &signExponent_, 2);
        return v;
    }
#endif

    friend Extended operator*(Extended a, Extended b) noexcept;
    // a / b for a normal b whose significand's reciprocal is known beforehand
    // (wide::Reciprocal), as for the powers of ten: the same result as a / b,
    // with two multiplications in place of the divide.
    friend Extended DivideByKnown(Extended a, Extended b, std::uint64_t reciprocal) noexcept;
    friend Extended operator/(Extended a, Extended b) noexcept;
    Extended& operator*=(Extended b) noexcept { return *this = *this * b; }
    Extended& operator/=(Extended b) noexcept { return *this = *this / b; }

    // IEEE comparison: -0 equals +0, a NaN is unordered.
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) noexcept {
        if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
        if (a.Negative() != b.Negative())
            return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
        // Same sign: the encodings order the magnitudes.
        const std::partial_ordering magnitude = a.BiasedExponent() != b.BiasedExponent()
                                                    ? a.BiasedExponent() <=> b.BiasedExponent()
                                                    : a.significand_ <=> b.significand_;
        return a.Negative() ? 0 <=> magnitude : magnitude;
    }
    friend constexpr bool operator==(Extended a, Extended b) noexcept { return (a <=> b) == 0; }

private:
    // The double's fields under its sign: 11 exponent bits (all ones for
    // infinity and not-a-number) over 52 fraction bits.
    static constexpr int kDoubleMaxExponent = 0x7FF;
    static constexpr std::uint64_t kDoubleFraction = 0x000FFFFFFFFFFFFFu;

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

namespace detail {

constexpr std::uint64_t kHalf = 0x8000000000000000u;  // the top bit of the bits below a significand

// Round to nearest, ties to even: whether kept goes up by one unit, given the
// bits cut off below it (rest; its top bit weighs half a unit). The answer is
// the carry out of one addition, so no branch depends on the value.
constexpr bool RoundsUp(std::uint64_t kept, std::uint64_t rest) noexcept {
    const std::uint64_t sum = rest + (kHalf - 1 + (kept & 1));
    return sum < rest;
}

// A 64-bit significand whose sum carried out of the top (2^64 + sum): one
// bit more before the point. The bit shifted out joins rest, and rest keeps
// whether anything below it was set.
constexpr void Renormalize(std::uint64_t& sum, std::uint64_t& rest, int& exponent) noexcept {
    rest = (sum << 63) | (rest >> 1) | (rest & 1);
    sum = (sum >> 1) | Extended::kIntegerBit;
    ++exponent;
}

// sum (top bit set) rounded by rest, nearest even; rounding up from all ones
// gives 2^63 at the next exponent.
constexpr std::uint64_t Round(std::uint64_t sum, std::uint64_t rest, int& exponent) noexcept {
    const std::uint64_t rounded = sum + RoundsUp(sum, rest);
    const bool carry = rounded < sum;
    exponent += carry;
    return rounded | static_cast<std::uint64_t>(carry) << 63;
}

Extended AccumulateDigitGeneral(Extended n, unsigned digit) noexcept;

// Where the inline digit step applies: 2^60 <= n (so that n * 10 is at
// least 2^63 and one unit of it at least 1) and far enough below the top of
// the range that no step overflows.
constexpr bool InDigitRange(int biasedExponent) noexcept {
    return biasedExponent >= Extended::kBias + 60 && biasedExponent < Extended::kMaxExponent - 8;
}

// n * 10 rounded, for n in the digit range, on n's significand s: 10s / 8 =
// s + s / 4, so u = s + floor(s / 4) with the quarter s mod 4 left over.
// When u carries out of 64 bits, ten times s has 4 bits above the low word
// instead of 3 and the kept bits are u / 2. Both forms are made and one is
// chosen, so nothing waits for a branch; adds and shifts only, which is
// quicker than the multiply.
constexpr void TimesTen(int& exponent, std::uint64_t& significand) noexcept {
    const std::uint64_t s = significand;
    const std::uint64_t u = s + (s >> 2);
    const bool four = u < s;
    const std::uint64_t kept = four ? (u >> 1) | Extended::kIntegerBit : u;
    const std::uint64_t rest = four ? (u << 63) | ((s & 3) << 61) : (s & 3) << 62;
    // Rounding up never carries out of the top: all ones in the top 64 bits
    // of 10s would need 2^67 - 8 <= 10s < 2^67 (10s stays below 2^68 - 16),
    // where the only multiple of ten is 2^67 - 8, which is exact.
    significand = kept + RoundsUp(kept, rest);
    exponent += 3 + four;
}

}  // namespace detail

// One digit taken into a whole number: n * 10, rounded, then + digit,
// rounded. n is not negative; digit is 0 to 9.
//
// Inline, and without a branch that the digits decide, for the values a long
// digit run passes through (2^60 on): that loop is most of a long parse.
inline Extended AccumulateDigit(Extended n, unsigned digit) noexcept {
    int exponent = n.BiasedExponent();
    if (!detail::InDigitRange(exponent)) [[unlikely]]
        return detail::AccumulateDigitGeneral(n, digit);
    std::uint64_t significand = n.Significand();
    detail::TimesTen(exponent, significand);
    // + digit. One unit of n * 10 is 2^spacing, spacing >= 0; from spacing 5
    // on the digit is below half a unit and changes nothing, as the shifts
    // below give without a test.
    const int spacing = std::min(exponent - Extended::kBias - 63, 63);
    const std::uint64_t d = digit;
    std::uint64_t rest = (d << 1) << (63 - spacing);  // the digit's bits below a unit
    std::uint64_t sum = significand + (d >> spacing);
    if (sum < significand) [[unlikely]]
        detail::Renormalize(sum, rest, exponent);
    sum = detail::Round(sum, rest, exponent);
    return Extended::FromBits(static_cast<std::uint16_t>(exponent), sum);
}

// AccumulateDigit(n, digit) for an n from 2^65 on, where no digit changes
// the result (one unit of n * 10 is at least 32, so a digit is below half of
// it): n * 10, rounded. What a long digit run costs per digit once past its
// first twenty or so.
inline Extended AccumulateLostDigit(Extended n) noexcept {
    int exponent = n.BiasedExponent();
    if (!detail::InDigitRange(exponent)) [[unlikely]]
        return detail::AccumulateDigitGeneral(n, 0);
    std::uint64_t significand = n.Significand();
    detail::TimesTen(exponent, significand);
    return Extended::FromBits(static_cast<std::uint16_t>(exponent), significand);
}

// 0 <= y < 2^64 rounded to a whole number, ties to even.
std::uint64_t RoundToInteger(Extended y) noexcept;

}  // namespace kx
