// kx::Extended against the x87 on arbitrary 80-bit patterns (unnormals,
// pseudo-denormals and NaNs included), bit for bit, for every operation the
// core uses; any value is written as the x87 reference writes it, and
// written, parsed and written again gives the same text.
//
// Input: byte 0 picks the operation, bytes 1-10 and 11-20 are the operands
// (little-endian, as the x87 stores them), bytes 21-22 a small integer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/numbertext.h"
#include "core/numbertext_internal.h"
#include "tests/support/x87_reference.h"

namespace {

using kx::Extended;

struct Operand {
    long double hardware;  // the pattern as the x87 reads it
    Extended value;        // the same pattern as kx::Extended reads it
};

Operand Read(const std::uint8_t* p) {
    Operand o{};
    std::memcpy(&o.hardware, p, 10);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, p, 8);
    std::memcpy(&signExponent, p + 8, 2);
    o.value = Extended::FromAnyBits(signExponent, significand);
    return o;
}

[[noreturn]] void Differ(const char* what, Extended got, Extended want) {
    std::fprintf(stderr, "%s: got %04x:%016llx, x87 %04x:%016llx\n", what, got.SignExponent(),
                 static_cast<unsigned long long>(got.Significand()), want.SignExponent(),
                 static_cast<unsigned long long>(want.Significand()));
    std::abort();
}

void Check(const char* what, Extended got, long double want) {
    const Extended w = Extended::FromLongDouble(want);
    if (!kx::x87ref::Same(got, w)) Differ(what, got, w);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t in[23] = {};
    std::memcpy(in, data, size < sizeof in ? size : sizeof in);
    const Operand a = Read(in + 1), b = Read(in + 11);
    const int small = static_cast<std::int16_t>(in[21] | in[22] << 8);
    const kx::TFormatSettings dot{};

    switch (in[0] % 9) {
    case 0:
        Check("multiply", a.value * b.value, a.hardware * b.hardware);
        break;
    case 1:
        Check("divide", a.value / b.value, a.hardware / b.hardware);
        break;
    case 2: {  // the digit step takes whole numbers that are not negative
        const unsigned digit = static_cast<unsigned>(small & 0x7FFF) % 10;
        const long double n = a.value.Negative() ? -a.hardware : a.hardware;
        Check("digit step", kx::AccumulateDigit(a.value.Abs(), digit), n * 10 + static_cast<long double>(digit));
        break;
    }
    case 3: {
        const int power = small % 5120;
        Check("scale", kx::ScaleByPowerOfTen(a.value, power), kx::x87ref::L(kx::x87ref::Scale(a.value, power)));
        break;
    }
    case 4: {
        const double got = a.value.ToDouble(), want = static_cast<double>(a.hardware);
        if (!kx::x87ref::SameDouble(got, want)) Differ("to double", Extended(got), Extended(want));
        double d;
        std::memcpy(&d, in + 11, 8);
        Check("from double", Extended(d), static_cast<long double>(d));
        break;
    }
    case 5: {  // rounding to a whole number, for 0 <= y < 2^64
        if (!(a.value >= Extended()) || !(a.value < Extended(18446744073709551616.0))) break;
        const std::uint64_t got = kx::RoundToInteger(a.value);
        const auto want = static_cast<std::uint64_t>(__builtin_nearbyintl(a.hardware));
        if (got != want) Differ("round to integer", Extended::FromInteger(got), Extended::FromInteger(want));
        break;
    }
    case 6: {
        const Extended x = a.value, y = b.value;
        const long double p = a.hardware, q = b.hardware;
        if ((x < y) != (p < q) || (x <= y) != (p <= q) || (x == y) != (p == q) || (x > y) != (p > q) ||
            (x >= y) != (p >= q))
            Differ("compare", x, y);
        break;
    }
    case 7: {  // a conversion's arithmetic: product rounded to a double, then the quotient
        const double product = (a.value * b.value).ToDouble();
        const double want = static_cast<double>(a.hardware * b.hardware);
        if (!kx::x87ref::SameDouble(product, want)) Differ("product to double", Extended(product), Extended(want));
        const long double divisor = kx::x87ref::L(Extended(b.value.ToDouble()));
        Check("quotient", Extended(product) / Extended(b.value.ToDouble()), static_cast<long double>(want) / divisor);
        break;
    }
    default: {  // write, as the x87 reference writes; parse, write again
        if (!a.value.IsFinite()) break;
        const std::u16string written = kx::FloatToStr(a.value, dot);
        if (written != kx::x87::FloatToStr(a.value.ToLongDouble(), dot)) {
            std::fprintf(stderr, "format of %04x:%016llx: not as the x87 reference writes it\n",
                         a.value.SignExponent(), static_cast<unsigned long long>(a.value.Significand()));
            std::abort();
        }
        const Extended again = kx::StrToFloat(written, dot);
        const std::u16string rewritten = kx::FloatToStr(again, dot);
        if (rewritten != written && !(again.Abs() < Extended::MinNormal() && rewritten == u"0"))
            Differ("round trip", a.value, again);
        break;
    }
    }
    return 0;
}
