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
#include "tests/support/text.h"

namespace kx::operands {
namespace {

using x87ref::Same;
using x87ref::SameDouble;

// Gives the double's raw bits as 16 hex digits, so 1.0 shows as 3ff0000000000000. Values that
// decimal text could blur, such as 0.0 and -0.0 or two neighbouring doubles, stay distinct in a
// failure message.
std::string ShowDouble(double d) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(d)));
    return buf;
}

// Counts mismatches and reports the first few.
class Mismatches {
public:
    void Add(const std::string& what) {
        // The count goes up even when nothing is printed: calls that find 0 to 9 report their
        // text, later ones only add to the total.
        if (count_++ < 10) ADD_FAILURE() << what;
    }
    // Runs when the test's scope ends, after its loop, so the total covers the whole stream.
    ~Mismatches() { EXPECT_EQ(count_, 0) << "operand pairs that differ from the x87"; }

private:
    int count_ = 0;
};

// Each pair depends on all the draws before it, so a failing pair comes up again only by running
// the stream from its seed with i counting up from 0.
TEST(ExtendedAgainstX87, Multiply) {
    Random r(kMultiplySeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = MultiplyOperands(r, i);
        const Extended got = o.a * o.b, want = x87ref::Multiply(o.a, o.b);
        if (!Same(got, want)) bad.Add(Hex(o.a) + " * " + Hex(o.b) + " = " + Hex(got) + ", x87 " + Hex(want));
    }
}

// Where i % 64 is 3 the divisor is zero, which makes 15625 of the million pairs.
TEST(ExtendedAgainstX87, Divide) {
    Random r(kDivideSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = DivideOperands(r, i);
        const Extended got = o.a / o.b, want = x87ref::Divide(o.a, o.b);
        if (!Same(got, want)) bad.Add(Hex(o.a) + " / " + Hex(o.b) + " = " + Hex(got) + ", x87 " + Hex(want));
    }
}

TEST(ExtendedAgainstX87, DigitStep) {
    Random r(kDigitStepSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = DigitStepOperands(r, i);
        // The stream draws n from 0 to 9, so the cast to unsigned loses nothing.
        const auto digit = static_cast<unsigned>(o.n);
        const Extended got = AccumulateDigit(o.a, digit), want = x87ref::DigitStep(o.a, digit);
        if (!Same(got, want))
            bad.Add(Hex(o.a) + " * 10 + " + std::to_string(digit) + " = " + Hex(got) + ", x87 " + Hex(want));
    }
}

TEST(ExtendedAgainstX87, ScaleByPowerOfTen) {
    Random r(kScaleSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = ScaleOperands(r, i);
        // The power runs from -5119 to 5119, so both directions of scaling are covered.
        const Extended got = ScaleByPowerOfTen(o.a, o.n), want = x87ref::Scale(o.a, o.n);
        if (!Same(got, want))
            bad.Add(Hex(o.a) + " * 10^" + std::to_string(o.n) + " = " + Hex(got) + ", x87 " + Hex(want));
    }
}

TEST(ExtendedAgainstX87, RoundToDouble) {
    Random r(kRoundToDoubleSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Extended x = RoundToDoubleOperands(r, i).a;
        const double got = x.ToDouble(), want = x87ref::ToDouble(x);
        if (!SameDouble(got, want)) bad.Add(Hex(x) + " -> " + ShowDouble(got) + ", x87 " + ShowDouble(want));
        // And back: every double is an extended value.
        const Extended back = Extended(want), backWant = x87ref::FromDouble(want);
        // The way back starts from want, not got, so a wrong rounding above can't cause a second
        // mismatch here.
        if (!Same(back, backWant)) bad.Add(ShowDouble(want) + " -> " + Hex(back) + ", x87 " + Hex(backWant));
    }
}

TEST(ExtendedAgainstX87, RoundToInteger) {
    Random r(kRoundToIntegerSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Extended y = RoundToIntegerOperands(r, i).a;
        // The largest operand has exponent kBias + 63 and all significand bits set, which is 2^64
        // - 1 and already whole, so the result fits in 64 bits.
        const std::uint64_t got = RoundToInteger(y), want = x87ref::RoundToInteger(y);
        if (got != want) bad.Add(Hex(y) + " -> " + std::to_string(got) + ", x87 " + std::to_string(want));
    }
}

TEST(ExtendedAgainstX87, Compare) {
    Random r(kCompareSeed);
    Mismatches bad;
    for (int i = 0; i < kPairs; ++i) {
        const Operands o = CompareOperands(r, i);
        const long double la = x87ref::L(o.a), lb = x87ref::L(o.b);
        const Extended a = o.a, b = o.b;
        // All six operators are checked because none stands in for another once a NaN is involved:
        // every 16th pair has one as a, and there only != holds.
        const bool same = (a < b) == (la < lb) && (a <= b) == (la <= lb) && (a == b) == (la == lb) &&
                          (a > b) == (la > lb) && (a >= b) == (la >= lb) && (a != b) == (la != lb);
        if (!same) bad.Add(Hex(a) + " against " + Hex(b));
    }
}

}  // namespace
}  // namespace kx::operands

#endif
