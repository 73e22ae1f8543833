// Extended value -> text: the eighteen decimal digits of a value, and the
// general format's layout of them.
#include <cstdint>
#include <string>

#include "core/exactcompare.h"
#include "core/numbertext.h"
#include "core/numbertext_internal.h"
#include "core/scale.h"

namespace kx {

namespace {

[[gnu::always_inline]] inline EighteenDigits Digits(Extended x) {
    constexpr std::uint64_t high = 1000000000000000000u;
    static constexpr Extended highLess = Extended::FromInteger(high - 1), highMore = Extended::FromInteger(high + 1);
    // 2^b <= x < 2^(b+1), so E is floor(b * log10(2)) + 1 or one more. The
    // guess e is that first one, exactly, for every b of a normal value
    // (log10(2) * 2^32 ~ 1292913986 is cut, which would matter only for a b
    // with b * log10(2) within 2.3e-7 below a whole number; there is none), so
    // it is never too high and at most one step up is needed.
    const long long b = x.BiasedExponent() - Extended::kBias;
    int e = static_cast<int>((b * 1292913986LL) >> 32) + 1;
    // The scaled value is within a third of a unit of exact at 10^18, so only
    // an x within a few units of the last place of 10^e needs the exact
    // comparison.
    Extended y = detail::Scale(x, 18 - e);
    if (y >= highMore || (y > highLess && detail::AtLeastPowerOfTen(x, e))) y = detail::Scale(x, 18 - ++e);
    std::uint64_t d = RoundToInteger(y);
    if (d >= high) {
        // d / 10 rounded to a whole number, ties to even, in integers.
        const std::uint64_t r = d % 10;
        d /= 10;
        if (r > 5 || (r == 5 && (d & 1))) ++d;
        ++e;
    }
    return {d, e};
}

// Writes the fifteen digits of 10^14 <= v < 10^15, two at a time from a
// table and in two independent halves, so that no long chain of divisions by
// ten, each waiting for the last, holds up the formatting.
void WriteFifteenDigits(std::uint64_t v, char16_t* out) noexcept {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    auto pair = [&](unsigned r, char16_t* at) {
        at[0] = static_cast<char16_t>(kPairs[2 * r]);
        at[1] = static_cast<char16_t>(kPairs[2 * r + 1]);
    };
    auto high = static_cast<std::uint32_t>(v / 100000000u);  // 7 digits
    auto low = static_cast<std::uint32_t>(v % 100000000u);   // 8 digits
    for (int i = 3; i >= 0; --i, low /= 100) pair(low % 100, out + 7 + 2 * i);
    for (int i = 2; i >= 0; --i, high /= 100) pair(high % 100, out + 1 + 2 * i);
    out[0] = static_cast<char16_t>(u'0' + high);
}

// The general format's text for a nonzero magnitude's eighteen digits: the
// first fifteen, a 16th digit of 5 or more rounding away from zero, trailing
// zeros dropped; plain when 10^-4 <= magnitude < 10^15, else with an
// exponent. No arithmetic on the value: FloatToStr's layout, whatever found
// the digits.
std::u16string LayoutDigits(bool negative, EighteenDigits d, char16_t s) {
    // Fifteen digits: a 16th digit of 5 or more rounds away from zero.
    std::uint64_t digits = d.Digits / 1000;
    int e = d.Exponent;
    if ((d.Digits / 100) % 10 >= 5) ++digits;
    if (digits == 1000000000000000u) {  // the carry ran out of the first digit
        digits = 100000000000000u;
        ++e;
    }
    char16_t text[15];
    WriteFifteenDigits(digits, text);
    int n = 15;
    while (text[n - 1] == u'0') --n;

    char16_t out[32];
    int o = 0;
    if (negative) out[o++] = u'-';
    if (e > 15 || e < -3) {
        out[o++] = text[0];
        if (n > 1) {
            out[o++] = s;
            for (int i = 1; i < n; ++i) out[o++] = text[i];
        }
        out[o++] = u'E';
        int x = e - 1;
        if (x < 0) {
            out[o++] = u'-';
            x = -x;
        }
        char16_t exp[6];
        int k = 0;
        do {
            exp[k++] = static_cast<char16_t>(u'0' + x % 10);
            x /= 10;
        } while (x);
        while (k) out[o++] = exp[--k];
    } else if (e <= 0) {
        out[o++] = u'0';
        out[o++] = s;
        for (int i = 0; i < -e; ++i) out[o++] = u'0';
        for (int i = 0; i < n; ++i) out[o++] = text[i];
    } else {
        for (int i = 0; i < e; ++i) out[o++] = i < n ? text[i] : u'0';
        if (n > e) {
            out[o++] = s;
            for (int i = e; i < n; ++i) out[o++] = text[i];
        }
    }
    return std::u16string(out, o);
}

}  // namespace

EighteenDigits DecimalDigits(Extended x) { return Digits(x); }

std::u16string FloatToStr(Extended value, const TFormatSettings& format) {
    if (value.IsNaN()) return u"NAN";
    const bool negative = value.Negative() && !value.IsZero();
    const Extended magnitude = value.Abs();
    if (magnitude.IsInfinite()) return negative ? u"-INF" : u"INF";
    if (magnitude < Extended::MinNormal()) return u"0";

    return LayoutDigits(negative, Digits(magnitude), format.DecimalSeparator);
}

}  // namespace kx
