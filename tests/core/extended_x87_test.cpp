// kx::Extended against the x87 hardware, bit for bit: a million operand
// pairs for each operation the core uses (see extended_operands.h).
#include "tests/support/x87_reference.h"

#include <gtest/gtest.h>

#if KX_X87_LONG_DOUBLE

#include <cstdio>
#include <string>

#include "core/numbertext.h"
#include "core/numbertext_internal.h"
#include "tests/core/extended_operands.h"

namespace kx::operands {
namespace {

using x87ref::Same;
using x87ref::SameDouble;

std::string Show(Extended x) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04x:%016llx", x.SignExponent(), static_cast<unsigned long long>(x.Significand()));
    return buf;
}

std::string ShowDouble(double d) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(d)));
    return buf;
}

// Counts mismatches and reports the first few.
class Mismatches {
public:
    void Add(const std::string& what) {
        if (count_++ < 10) ADD_FAILURE() << what;
    }
    ~Mismatches() { EXPECT_EQ(count_, 0) << "operand pairs that differ from the x87"; }

private:
    int count_ = 0;
};

TEST(ExtendedAgainstX87, Multiply) {
    Random r(kMultiplySeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = MultiplyOperands(r, i);
        const Extended got = o.a * o.b, want = x87ref::Multiply(o.a, o.b);
        if (!Same(got, want)) bad.Add(Show(o.a) + " * " + Show(o.b) + " = " + Show(got) + ", x87 " + Show(want));
    }
}

TEST(ExtendedAgainstX87, Divide) {
    Random r(kDivideSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = DivideOperands(r, i);
        const Extended got = o.a / o.b, want = x87ref::Divide(o.a, o.b);
        if (!Same(got, want)) bad.Add(Show(o.a) + " / " + Show(o.b) + " = " + Show(got) + ", x87 " + Show(want));
    }
}

TEST(ExtendedAgainstX87, DigitStep) {
    Random r(kDigitStepSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = DigitStepOperands(r, i);
        const auto digit = static_cast<unsigned>(o.n);
        const Extended got = AccumulateDigit(o.a, digit), want = x87ref::DigitStep(o.a, digit);
        if (!Same(got, want))
            bad.Add(Show(o.a) + " * 10 + " + std::to_string(digit) + " = " + Show(got) + ", x87 " + Show(want));
    }
}

TEST(ExtendedAgainstX87, ScaleByPowerOfTen) {
    Random r(kScaleSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = ScaleOperands(r, i);
        const Extended got = ScaleByPowerOfTen(o.a, o.n), want = x87ref::Scale(o.a, o.n);
        if (!Same(got, want))
            bad.Add(Show(o.a) + " * 10^" + std::to_string(o.n) + " = " + Show(got) + ", x87 " + Show(want));
    }
}

TEST(ExtendedAgainstX87, RoundToDouble) {
    Random r(kRoundToDoubleSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Extended x = RoundToDoubleOperands(r, i).a;
        const double got = x.ToDouble(), want = x87ref::ToDouble(x);
        if (!SameDouble(got, want)) bad.Add(Show(x) + " -> " + ShowDouble(got) + ", x87 " + ShowDouble(want));
        // And back: every double is an extended value.
        const Extended back = Extended(want), backWant = x87ref::FromDouble(want);
        if (!Same(back, backWant)) bad.Add(ShowDouble(want) + " -> " + Show(back) + ", x87 " + Show(backWant));
    }
}

TEST(ExtendedAgainstX87, RoundToInteger) {
    Random r(kRoundToIntegerSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Extended y = RoundToIntegerOperands(r, i).a;
        const std::uint64_t got = RoundToInteger(y), want = x87ref::RoundToInteger(y);
        if (got != want) bad.Add(Show(y) + " -> " + std::to_string(got) + ", x87 " + std::to_string(want));
    }
}

TEST(ExtendedAgainstX87, Compare) {
    Random r(kCompareSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = CompareOperands(r, i);
        const long double la = x87ref::L(o.a), lb = x87ref::L(o.b);
        const Extended a = o.a, b = o.b;
        const bool same = (a < b) == (la < lb) && (a <= b) == (la <= lb) && (a == b) == (la == lb) &&
                          (a > b) == (la > lb) && (a >= b) == (la >= lb) && (a != b) == (la != lb);
        if (!same) bad.Add(Show(a) + " against " + Show(b));
    }
}

}  // namespace
}  // namespace kx::operands

#endif
