#pragma once
// The digit step of parsing: the whole number that a text's digits make.
// Inline, since a long text spends most of its time here; internal to the core.
#include <cstdint>

#include "core/extended.h"

namespace kx::detail {

constexpr bool IsDecimalDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// The whole number N that all the digits of a text make, N * 10 + digit for
// each, in three stages: whole-number arithmetic while that is exact (below
// 2^64); then the extended digit step; and from 2^65 on, where no digit can
// change N any more, only the multiplication by ten. Each stage ends for good.
class DigitRun {
public:
    // Takes the digits from p on; returns where they end. The state lives in
    // locals while it runs, so that it stays in registers.
    [[gnu::always_inline]] const char16_t* Take(const char16_t* p, const char16_t* end) noexcept {
        Stage stage = stage_;
        std::uint64_t whole = whole_;
        Extended n = n_;
        if (stage == kWhole) {
            for (; p != end && IsDecimalDigit(*p); ++p) {
                if (whole > (UINT64_MAX - 9) / 10) {
                    n = Extended::FromInteger(whole);
                    stage = kExtended;
                    break;
                }
                whole = whole * 10 + (*p - u'0');
            }
        }
        if (stage == kExtended) {
            for (; p != end && IsDecimalDigit(*p); ++p) {
                if (n.BiasedExponent() >= Extended::kBias + 65) {
                    stage = kLost;
                    break;
                }
                n = AccumulateDigit(n, *p - u'0');
            }
        }
        if (stage == kLost)
            for (; p != end && IsDecimalDigit(*p); ++p) n = AccumulateLostDigit(n);
        stage_ = stage;
        whole_ = whole;
        n_ = n;
        return p;
    }

    // N; an infinity when the digits overflow.
    Extended Value() const noexcept { return stage_ == kWhole ? Extended::FromInteger(whole_) : n_; }

private:
    enum Stage { kWhole, kExtended, kLost };
    Stage stage_ = kWhole;
    std::uint64_t whole_ = 0;
    Extended n_;
};

}  // namespace kx::detail
