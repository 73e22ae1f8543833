// The results on the operand streams that the x87 test checks bit for bit
// (see extended_operands.h), folded into one number per operation. The
// numbers below are the x87's, so a processor without it computes the very
// same bits when they match.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <functional>
#include <type_traits>

#include "core/numbertext.h"
#include "core/numbertext_internal.h"
#include "tests/core/extended_operands.h"

namespace kx::operands {
namespace {

// Whole numbers come in through FromInteger only: through double they would
// lose the bits past 53 (2^64 - 59 would become 2^64).
static_assert(!std::is_constructible_v<Extended, std::uint64_t> && !std::is_constructible_v<Extended, int> &&
              !std::is_convertible_v<long long, Extended> && std::is_convertible_v<double, Extended>);

class Fold {
public:
    void Add(std::uint64_t v) { h_ = std::rotl((h_ ^ v) * 0x9E3779B97F4A7C15u, 27); }
    void Add(Extended x) {
        Add(x.SignExponent());
        Add(x.Significand());
    }
    std::uint64_t Value() const { return h_; }

private:
    std::uint64_t h_ = 0;
};

struct Stream {
    const char* name;
    std::uint64_t seed;
    std::function<void(Random&, int, Fold&)> step;
    std::uint64_t expected;
};

TEST(ExtendedGolden, EveryOperationGivesTheX87Bits) {
    const Stream streams[] = {
        {"multiply", kMultiplySeed, [](Random& r, int i, Fold& f) {
             const Operands o = MultiplyOperands(r, i);
             f.Add(o.a * o.b);
         }, 0xfd97c96c2223f2e2u},
        {"divide", kDivideSeed, [](Random& r, int i, Fold& f) {
             const Operands o = DivideOperands(r, i);
             f.Add(o.a / o.b);
         }, 0xbc009a2e88b985a5u},
        {"digit step", kDigitStepSeed, [](Random& r, int i, Fold& f) {
             const Operands o = DigitStepOperands(r, i);
             f.Add(AccumulateDigit(o.a, static_cast<unsigned>(o.n)));
         }, 0xd1b89c4925cef764u},
        {"scale", kScaleSeed, [](Random& r, int i, Fold& f) {
             const Operands o = ScaleOperands(r, i);
             f.Add(ScaleByPowerOfTen(o.a, o.n));
         }, 0xd1eca37b299546e0u},
        {"round to double", kRoundToDoubleSeed, [](Random& r, int i, Fold& f) {
             const double d = RoundToDoubleOperands(r, i).a.ToDouble();
             f.Add(std::bit_cast<std::uint64_t>(d));
             f.Add(Extended(d));
         }, 0xc7bdd62a9caae142u},
        {"round to integer", kRoundToIntegerSeed, [](Random& r, int i, Fold& f) {
             f.Add(RoundToInteger(RoundToIntegerOperands(r, i).a));
         }, 0xbe0c97ee66c1df99u},
        {"compare", kCompareSeed, [](Random& r, int i, Fold& f) {
             const Operands o = CompareOperands(r, i);
             const Extended a = o.a, b = o.b;
             f.Add(std::uint64_t{a < b} | std::uint64_t{a <= b} << 1 | std::uint64_t{a == b} << 2 |
                   std::uint64_t{a > b} << 3 | std::uint64_t{a >= b} << 4 | std::uint64_t{a != b} << 5);
         }, 0x5d4a0caad171f87fu},
    };
    for (const Stream& s : streams) {
        Random r(s.seed);
        Fold fold;
        for (int i = 0; i < kPairs; ++i) s.step(r, i, fold);
        EXPECT_EQ(fold.Value(), s.expected) << s.name << ": 0x" << std::hex << fold.Value();
    }
}

// The parse drops the digit step's addition from 2^65 on, where no digit
// can change the result; the digit stream above reaches that range only now
// and then, so here every digit on the values there, up to the top of the range.
TEST(ExtendedGolden, NoDigitCountsFrom2To65) {
    Random r(20261216);
    for (int i = 0; i < 20000; ++i) {
        const auto exponent = static_cast<std::uint16_t>(r.Between(Extended::kBias + 65, Extended::kMaxExponent - 1));
        const Extended n = Extended::FromBits(exponent, Significand(r));
        const Extended lost = AccumulateLostDigit(n);
        for (unsigned digit = 0; digit <= 9; ++digit) {
            const Extended step = AccumulateDigit(n, digit);
            ASSERT_TRUE(step.SignExponent() == lost.SignExponent() && step.Significand() == lost.Significand())
                << std::hex << n.SignExponent() << ":" << n.Significand() << " digit " << digit;
        }
    }
}

}  // namespace
}  // namespace kx::operands
