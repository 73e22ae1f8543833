#pragma once
// The x87 as the reference that the core is checked and measured against,
// on x86 only, in two parts:
//
// - kx::x87ref, each operation of kx::Extended done in long double (64-bit
//   significand, nearest even, exceptions masked: the state a process
//   starts with) and read back exactly; header only. The differential tests
//   (tests/core) and the extended fuzzer compare the core's bits with it.
// - kx::x87, an independent implementation of the number code on the x87's
//   long double, under a saved and restored floating-point state, with its
//   own grammar, digits, layout and failure text, in x87_reference.cpp. Of
//   the core it takes only the types it answers in (the format settings,
//   the unit rows, the failure classes) and the index check; none of the
//   core's parsing, scaling, digits or layout. The parse, format and
//   conversion fuzzers compare every value and text with it, and the
//   benchmarks (bench/) measure the core beside it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/conversions.h"
#include "core/extended.h"

#if KX_X87_LONG_DOUBLE

namespace kx::x87ref {

inline long double L(Extended x) { return x.ToLongDouble(); }
inline Extended X(long double v) { return Extended::FromLongDouble(v); }

inline Extended Multiply(Extended a, Extended b) { return X(L(a) * L(b)); }
inline Extended Divide(Extended a, Extended b) { return X(L(a) / L(b)); }
inline Extended DigitStep(Extended n, unsigned digit) { return X(L(n) * 10 + static_cast<long double>(digit)); }
inline double ToDouble(Extended x) { return static_cast<double>(L(x)); }
inline Extended FromDouble(double d) { return X(static_cast<long double>(d)); }
inline std::uint64_t RoundToInteger(Extended y) { return static_cast<std::uint64_t>(std::nearbyintl(L(y))); }

// The powers of ten the three-step scaling takes, as the C library reads
// "1e<n>" (correctly rounded): 10^0..10^31, 10^(32 * 0..15), 10^(512 * 0..9).
// The one table of both references.
struct PowersOfTen {
    long double one[32], thirtyTwo[16], fiveTwelve[10];
};
inline const PowersOfTen& Powers() {
    static const PowersOfTen p = [] {
        auto ten = [](int n) { return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr); };
        PowersOfTen made;
        for (int i = 0; i < 32; ++i) made.one[i] = ten(i);
        for (int i = 0; i < 16; ++i) made.thirtyTwo[i] = ten(32 * i);
        for (int i = 0; i < 10; ++i) made.fiveTwelve[i] = ten(512 * i);
        return made;
    }();
    return p;
}

// v * 10^power by the three steps, each power and each step rounded.
inline long double ScaleLong(long double v, int power) {
    const PowersOfTen& p = Powers();
    const unsigned m = power < 0 ? -static_cast<unsigned>(power) : static_cast<unsigned>(power);
    const unsigned low = m % 32, middle = (m / 32) % 16, high = m / 512;
    if (power > 0) {
        if (low) v *= p.one[low];
        if (middle) v *= p.thirtyTwo[middle];
        if (high) v *= p.fiveTwelve[high];
    } else {
        if (low) v /= p.one[low];
        if (middle) v /= p.thirtyTwo[middle];
        if (high) v /= p.fiveTwelve[high];
    }
    return v;
}

inline Extended Scale(Extended x, int power) { return X(ScaleLong(L(x), power)); }

// Same bits; any NaN matches any NaN (which NaN the x87 propagates is no
// concern of the core, which never makes one).
inline bool Same(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) return a.IsNaN() && b.IsNaN();
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

inline bool SameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    std::uint64_t x, y;
    std::memcpy(&x, &a, 8);
    std::memcpy(&y, &b, 8);
    return x == y;
}

}  // namespace kx::x87ref

namespace kx::x87 {

long double StrToFloat(std::u16string_view text, const TFormatSettings& format);
std::u16string FloatToStr(long double value, const TFormatSettings& format);
ConversionResult ConvertUnits(UnitTable table, std::u16string_view text, int from, int to,
                              const TFormatSettings& format);

bool ParseNumber(std::u16string_view text, char16_t separator, long double& value) noexcept;
std::u16string FormatNumber(long double value, char16_t separator);
[[noreturn]] void ThrowConvertError(std::u16string_view text);

}  // namespace kx::x87

#endif
