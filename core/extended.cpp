#include "core/extended.h"

#include <utility>

#include "core/wide.h"

namespace kx {

namespace {

using detail::RoundsUp;
constexpr int kMaxBiased = Extended::kMaxExponent;
using Unpacked = Extended::Unpacked;

constexpr std::uint16_t SignBit(bool negative) noexcept { return negative ? Extended::kSignBit : 0; }

// The x87's answer to an invalid operation: the quiet not-a-number, negative.
constexpr Extended kIndefinite =
    Extended::FromBits(Extended::kSignBit | kMaxBiased, Extended::kIntegerBit | Extended::kQuietBit);

// value * 2^-dist as its whole part and the bits shifted out, as rounding
// reads them: Extra is the first 64 bits below the point, its lowest bit
// also set for any nonzero bit further down, or for a nonzero extra given
// (bits that already lay below value). SoftFloat's shiftRightJam64Extra.
struct Shifted {
    std::uint64_t value;
    std::uint64_t extra;
};
constexpr Shifted ShiftRightJam(std::uint64_t value, std::uint64_t extra, int dist) noexcept {
    const std::uint64_t sticky = extra != 0;
    if (dist == 0) return {value, extra};
    if (dist < 64) return {value >> dist, (value << (64 - dist)) | sticky};
    return {0, (dist == 64 ? value : std::uint64_t{value != 0}) | sticky};
}

Extended Quiet(Extended nan) noexcept {
    return Extended::FromBits(nan.SignExponent(), nan.Significand() | Extended::kQuietBit);
}

// Rounds significand + extra / 2^64 (significand's top bit set) times
// 2^(exponent - 16383 - 63) to the format, nearest with ties to even. Only the
// top bit of extra and whether the rest is zero matter.
Extended RoundAndPack(bool negative, int exponent, std::uint64_t significand, std::uint64_t extra) noexcept {
    const std::uint16_t sign = SignBit(negative);
    if (exponent <= 0) {
        // Gradual underflow: fewer significant bits, rounded once at the
        // subnormal position. A carry into the integer bit makes the
        // smallest normal value.
        const Shifted s = ShiftRightJam(significand, extra, 1 - exponent);
        significand = s.value + RoundsUp(s.value, s.extra);
        return Extended::FromBits(sign | static_cast<std::uint16_t>(significand >> 63), significand);
    }
    significand = detail::Round(significand, extra, exponent);
    if (exponent >= kMaxBiased) return Extended::FromBits(sign | kMaxBiased, Extended::kIntegerBit);
    return Extended::FromBits(sign | static_cast<std::uint16_t>(exponent), significand);
}

// a + b for positive finite non-zero values.
Extended AddMagnitudes(Extended a, Extended b) noexcept {
    Unpacked x = a.Unpack(), y = b.Unpack();
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) std::swap(x, y);
    const auto [shifted, yExtra] = ShiftRightJam(y.significand, 0, x.exponent - y.exponent);
    std::uint64_t extra = yExtra;
    std::uint64_t sum = x.significand + shifted;
    int exponent = x.exponent;
    if (sum < x.significand) detail::Renormalize(sum, extra, exponent);
    return RoundAndPack(false, exponent, sum, extra);
}

}  // namespace

Extended operator*(Extended a, Extended b) noexcept {
    const bool negative = a.Negative() != b.Negative();
    if (!a.IsFinite() || !b.IsFinite()) [[unlikely]] {
        if (a.IsNaN()) return Quiet(a);
        if (b.IsNaN()) return Quiet(b);
        if (a.IsZero() || b.IsZero()) return kIndefinite;  // infinity times zero
        return Extended::FromBits(SignBit(negative) | kMaxBiased, Extended::kIntegerBit);
    }
    if (a.IsZero() || b.IsZero()) return Extended::FromBits(SignBit(negative), 0);
    const Unpacked x = a.Unpack(), y = b.Unpack();
    int exponent = x.exponent + y.exponent - (Extended::kBias - 1);
    wide::U128 p = wide::Multiply(x.significand, y.significand);
    if (!(p.hi >> 63)) {  // the product of two significands in [1, 2) is below 2
        p.hi = (p.hi << 1) | (p.lo >> 63);
        p.lo <<= 1;
        --exponent;
    }
    return RoundAndPack(negative, exponent, p.hi, p.lo);
}

namespace {

// a / b with divide(hi, lo, d, remainder) giving (hi * 2^64 + lo) / d for
// b's significand d, hi below it.
template <class Divide>
[[gnu::always_inline]] inline Extended Quotient(Extended a, Extended b, Divide divide) noexcept {
    const bool negative = a.Negative() != b.Negative();
    if (!a.IsFinite() || !b.IsFinite()) [[unlikely]] {
        if (a.IsNaN()) return Quiet(a);
        if (b.IsNaN()) return Quiet(b);
        if (!a.IsFinite() && !b.IsFinite()) return kIndefinite;
        if (!a.IsFinite()) return Extended::FromBits(SignBit(negative) | kMaxBiased, Extended::kIntegerBit);
        return Extended::FromBits(SignBit(negative), 0);  // finite over infinity
    }
    if (b.IsZero()) [[unlikely]] {
        if (a.IsZero()) return kIndefinite;
        return Extended::FromBits(SignBit(negative) | kMaxBiased, Extended::kIntegerBit);
    }
    if (a.IsZero()) return Extended::FromBits(SignBit(negative), 0);
    const Unpacked x = a.Unpack(), y = b.Unpack();
    // The dividend x * 2^64 when x < y, else x * 2^63 and one more in the
    // exponent, so that the quotient has 64 bits; chosen without a branch.
    const bool atLeast = x.significand >= y.significand;
    const int exponent = x.exponent - y.exponent + Extended::kBias - !atLeast;
    std::uint64_t remainder;
    const std::uint64_t quotient = divide(x.significand >> atLeast,
                                          (x.significand << 63) & (std::uint64_t{0} - atLeast), y.significand, remainder);
    // The bits after the quotient only as far as rounding needs them: more
    // or less than half a unit, or nothing. Never exactly half: that would
    // make 2 * dividend = (2 * quotient + 1) * divisor, where the dividend
    // (x * 2^64 or x * 2^63) holds at least 2^63 and an odd number times a
    // divisor below 2^64 holds fewer twos.
    const std::uint64_t extra = static_cast<std::uint64_t>(remainder != 0) << 62 |
                                static_cast<std::uint64_t>(remainder > y.significand - remainder) << 63;
    return RoundAndPack(negative, exponent, quotient, extra);
}

}  // namespace

Extended operator/(Extended a, Extended b) noexcept {
    return Quotient(a, b, [](std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder) {
        return wide::Divide(hi, lo, d, remainder);
    });
}

Extended DivideByKnown(Extended a, Extended b, std::uint64_t reciprocal) noexcept {
    return Quotient(a, b, [reciprocal](std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder) {
        return wide::DivideByReciprocal(hi, lo, d, reciprocal, remainder);
    });
}

double Extended::ToDouble() const noexcept {
    const std::uint64_t sign = static_cast<std::uint64_t>(Negative()) << 63;
    const int e = BiasedExponent();
    constexpr std::uint64_t kInfinity = static_cast<std::uint64_t>(kDoubleMaxExponent) << 52;
    if (e == kMaxExponent) {
        if (significand_ == kIntegerBit) return std::bit_cast<double>(sign | kInfinity);
        // Not a number: its top fraction bits, made quiet (the quiet bit
        // moves down to the double's with the rest).
        return std::bit_cast<double>(sign | kInfinity | (kQuietBit >> 11) | ((significand_ >> 11) & kDoubleFraction));
    }
    // Zero, and every extended subnormal, lie far below half the smallest double.
    if (e == 0) return std::bit_cast<double>(sign);
    const int unbiased = e - kBias;  // value = significand * 2^(unbiased - 63)
    if (unbiased > 1023) return std::bit_cast<double>(sign | kInfinity);
    // The double keeps 53 bits, fewer below its normal range.
    const int shift = unbiased >= -1022 ? 11 : -1011 - unbiased;
    const auto [kept, rest] = ShiftRightJam(significand_, 0, shift);
    std::uint64_t mantissa = kept + RoundsUp(kept, rest);
    if (unbiased < -1022)  // a carry into bit 52 makes the smallest normal double
        return std::bit_cast<double>(sign | mantissa);
    int exponent = unbiased + 1023;
    if (mantissa >> 53) {
        mantissa >>= 1;
        ++exponent;
    }
    if (exponent >= kDoubleMaxExponent) return std::bit_cast<double>(sign | kInfinity);
    return std::bit_cast<double>(sign | static_cast<std::uint64_t>(exponent) << 52 | (mantissa & kDoubleFraction));
}

// The digit step for the values the inline one leaves out: below 2^60 (the
// parse never hands over such a value, but the step is defined for all) and
// near or past the top of the range.
Extended detail::AccumulateDigitGeneral(Extended n, unsigned digit) noexcept {
    const Extended tens = n * Extended::FromInteger(10);
    if (digit == 0 || !tens.IsFinite()) return tens;
    if (tens.IsZero()) return Extended::FromInteger(digit);
    return AddMagnitudes(tens, Extended::FromInteger(digit));
}

std::uint64_t RoundToInteger(Extended y) noexcept {
    const int e = y.BiasedExponent();
    if (e == 0) return 0;  // zero, or a subnormal far below one half
    const int unbiased = e - Extended::kBias;
    if (unbiased >= 63) return unbiased == 63 ? y.Significand() : ~std::uint64_t{0};
    if (unbiased < -1) return 0;
    const auto [whole, rest] = ShiftRightJam(y.Significand(), 0, 63 - unbiased);  // by 1 to 64
    return whole + RoundsUp(whole, rest);
}

}  // namespace kx
