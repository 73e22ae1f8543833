#pragma once
// 64 x 64 -> 128-bit multiply and 128 / 64-bit divide, the two whole-number
// steps that extended arithmetic is built on. The compiler's 128-bit integer
// and the x86-64 divide where there are; plain 64-bit code everywhere else.
#include <bit>
#include <cstdint>

namespace kx::wide {

struct U128 {
    std::uint64_t hi;
    std::uint64_t lo;
};

// The same two operations in 64-bit arithmetic only: the fallback, and what
// the tests compare the fast forms with on every platform.
namespace portable {

constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) noexcept {
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// (hi * 2^64 + lo) / d with hi < d, so that the quotient fits 64 bits:
// schoolbook division in 32-bit digits on a normalised divisor.
constexpr std::uint64_t Divide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d,
                               std::uint64_t& remainder) noexcept {
    const int shift = std::countl_zero(d);
    d <<= shift;
    if (shift) {
        hi = (hi << shift) | (lo >> (64 - shift));
        lo <<= shift;
    }
    const std::uint64_t d1 = d >> 32, d0 = d & 0xFFFFFFFFu;
    // One 32-bit quotient digit of (u * 2^32 + next) / d, u < d.
    auto digit = [&](std::uint64_t u, std::uint64_t next, std::uint64_t& rest) {
        std::uint64_t q = u / d1, r = u % d1;
        while ((q >> 32) || q * d0 > ((r << 32) | next)) {
            --q;
            r += d1;
            if (r >> 32) break;
        }
        rest = (u << 32) + next - q * d;  // modulo 2^64: the true rest is below d
        return q;
    };
    std::uint64_t r1 = 0, r0 = 0;
    const std::uint64_t q1 = digit(hi, lo >> 32, r1);
    const std::uint64_t q0 = digit(r1, lo & 0xFFFFFFFFu, r0);
    remainder = r0 >> shift;
    return (q1 << 32) | q0;
}

}  // namespace portable

#if defined(__SIZEOF_INT128__)

inline U128 Multiply(std::uint64_t a, std::uint64_t b) noexcept {
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

#else

inline U128 Multiply(std::uint64_t a, std::uint64_t b) noexcept { return portable::Multiply(a, b); }

#endif

inline std::uint64_t Divide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder) noexcept {
#if defined(__x86_64__)
    // The processor's 128 / 64 divide, one instruction (hi < d, so the
    // quotient fits): the compiler cannot know that and calls its general
    // 128-bit division routine, which takes several times as long.
    std::uint64_t q, r;
    __asm__("divq %[d]" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), [d] "r"(d) : "cc");
    remainder = r;
    return q;
#elif defined(__SIZEOF_INT128__) && !defined(_MSC_VER)
    // Not with the Microsoft toolchain: clang-cl has __int128, but its divide
    // calls __udivti3, which the Microsoft runtime does not supply.
    const unsigned __int128 n = static_cast<unsigned __int128>(hi) << 64 | lo;
    const auto q = static_cast<std::uint64_t>(n / d);
    remainder = lo - q * d;  // modulo 2^64
    return q;
#else
    return portable::Divide(hi, lo, d, remainder);
#endif
}

// What DivideByReciprocal needs for a divisor d >= 2^63:
// floor((2^128 - 1) / d) - 2^64.
constexpr std::uint64_t Reciprocal(std::uint64_t d) noexcept {
    std::uint64_t remainder = 0;
    return portable::Divide(~d, ~std::uint64_t{0}, d, remainder);
}

// (hi * 2^64 + lo) / d for hi < d and d >= 2^63 with v = Reciprocal(d): two
// multiplications and a correction in place of a divide (Moeller and
// Granlund, "Improved division by invariant integers", 2011, algorithm 4).
// The first correction, taken about as often as not, is made with a mask.
inline std::uint64_t DivideByReciprocal(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t v,
                                        std::uint64_t& remainder) noexcept {
    const U128 p = Multiply(v, hi);
    const std::uint64_t q0 = p.lo + lo;
    std::uint64_t q1 = p.hi + hi + (q0 < p.lo) + 1;
    std::uint64_t r = lo - q1 * d;  // modulo 2^64
    const std::uint64_t mask = std::uint64_t{0} - (r > q0);
    q1 += mask;
    r += mask & d;
    if (r >= d) [[unlikely]] {
        ++q1;
        r -= d;
    }
    remainder = r;
    return q1;
}

}  // namespace kx::wide
