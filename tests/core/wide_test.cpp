// The 64-bit-only multiply and divide, which platforms without a 128-bit
// integer or intrinsics run, against the fast forms of this platform.
#include "core/wide.h"

#include <gtest/gtest.h>

#include <random>

namespace kx::wide {
namespace {

TEST(Wide, PortableFormsAgreeWithTheFastOnes) {
    std::mt19937_64 random(99);
    const std::uint64_t edges[] = {0, 1, 2, 0xFFFFFFFFu, 0x100000000u, 0x8000000000000000u, 0x8000000000000001u,
                                   0xFFFFFFFF00000000u, 0xFFFFFFFFFFFFFFFEu, 0xFFFFFFFFFFFFFFFFu};
    auto pick = [&] { return random() % 4 == 0 ? edges[random() % std::size(edges)] : random() >> (random() % 64); };
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t a = pick(), b = pick();
        const U128 p = portable::Multiply(a, b), q = Multiply(a, b);
        ASSERT_EQ(p.hi, q.hi) << a << " * " << b;
        ASSERT_EQ(p.lo, q.lo) << a << " * " << b;

        std::uint64_t d = pick();
        if (d == 0) d = 1;
        const std::uint64_t hi = pick() % d, lo = pick();
        std::uint64_t r1 = 0, r2 = 0;
        const std::uint64_t q1 = portable::Divide(hi, lo, d, r1), q2 = Divide(hi, lo, d, r2);
        ASSERT_EQ(q1, q2) << hi << ":" << lo << " / " << d;
        ASSERT_EQ(r1, r2) << hi << ":" << lo << " / " << d;
    }
}

// Dividing with a reciprocal made beforehand, against the portable divide,
// for divisors with the top bit set (a significand's).
TEST(Wide, DivisionByAReciprocalAgreesWithTheDivide) {
    std::mt19937_64 random(2011);
    const std::uint64_t edges[] = {0x8000000000000000u, 0x8000000000000001u, 0xFFFFFFFFFFFFFFFFu,
                                   0xFFFFFFFFFFFFFFFEu, 0xC000000000000000u, 0xA000000000000000u};
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t d = i % 8 == 0 ? edges[random() % std::size(edges)] : random() | (1ull << 63);
        const std::uint64_t v = Reciprocal(d);
        const std::uint64_t hi = i % 5 == 0 ? d - 1 - random() % 3 : random() % d;
        const std::uint64_t lo = i % 7 == 0 ? ~std::uint64_t{0} - random() % 3 : random();
        std::uint64_t r1 = 0, r2 = 0;
        const std::uint64_t q1 = portable::Divide(hi, lo, d, r1), q2 = DivideByReciprocal(hi, lo, d, v, r2);
        ASSERT_EQ(q1, q2) << hi << ":" << lo << " / " << d;
        ASSERT_EQ(r1, r2) << hi << ":" << lo << " / " << d;
    }
}

}  // namespace
}  // namespace kx::wide
