#include "core/numbertext.h"

#include <array>
#include <clocale>
#include <string>

#include "core/wide.h"

namespace kx {

namespace {
#include "core/powers_of_ten.inc"

// The reciprocals of the powers' significands, for dividing by them with
// multiplications (wide::DivideByReciprocal); made while compiling.
template <std::size_t N>
constexpr std::array<std::uint64_t, N> Reciprocals(const Extended (&powers)[N]) {
    std::array<std::uint64_t, N> r{};
    for (std::size_t i = 0; i < N; ++i) r[i] = wide::Reciprocal(powers[i].Significand());
    return r;
}
constexpr auto kReciprocals1 = Reciprocals(kPowersOfTen1);
constexpr auto kReciprocals32 = Reciprocals(kPowersOfTen32);
constexpr auto kReciprocals512 = Reciprocals(kPowersOfTen512);

// Below 10^-5120 every parsed value is zero: the three steps cannot reach it.
constexpr long kScaleLimit = 5120;

bool AtLeastPowerOfTen(Extended x, int n) noexcept {
    if (n >= 0 && n <= 27) return x >= kPowersOfTen1[n];  // 10^0..10^27 are exact
    // Otherwise 10^n lies strictly between two neighbours S * 2^E and
    // (S + 1) * 2^E, so x = M * 2^e reaches it exactly when it lies above
    // the lower one.
    const PowerOfTenBits p = PowerOfTenBelow(n);
    const Extended::Unpacked u = x.Unpack();
    const int e = u.exponent - Extended::kBias - 63;
    return e != p.Exponent ? e > p.Exponent : u.significand > p.Significand;
}

bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// Writes the fifteen digits of 10^14 <= v < 10^15, two at a time from a
// table and in two independent halves: one long chain of divisions by ten
// was most of the formatting time.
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

}  // namespace

TFormatSettings FormatSettings;

// ------------------------------------------------------------- number format

char16_t DecimalSeparatorFromLocale(const char* s) {
    if (s == nullptr) return u'.';
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    std::uint32_t cp;
    int more;
    if (p[0] < 0x80) {
        cp = p[0];
        more = 0;
    } else if ((p[0] & 0xE0) == 0xC0) {
        cp = p[0] & 0x1F;
        more = 1;
    } else if ((p[0] & 0xF0) == 0xE0) {
        cp = p[0] & 0x0F;
        more = 2;
    } else {
        return u'.';  // four-byte forms need two code units; the rest is not UTF-8
    }
    if (cp == 0 && more == 0) return u'.';  // empty symbol
    for (int i = 1; i <= more; ++i) {
        if ((p[i] & 0xC0) != 0x80) return u'.';
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (p[more + 1] != 0) return u'.';  // longer than one character
    const std::uint32_t least[] = {0, 0x80, 0x800};
    if (cp < least[more] || (cp >= 0xD800 && cp <= 0xDFFF)) return u'.';  // overlong or surrogate
    return static_cast<char16_t>(cp);
}

void GetFormatSettings() {
    // Ask the C library for the locale the environment names, then put the
    // process's own LC_NUMERIC back: printf and friends keep working in "C".
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = current ? current : "C";
    char16_t separator = u'.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr)
        separator = DecimalSeparatorFromLocale(std::localeconv()->decimal_point);
    std::setlocale(LC_NUMERIC, saved.c_str());
    FormatSettings.DecimalSeparator = separator;
}

// ------------------------------------------------------------------- parsing

namespace {

[[gnu::always_inline]] inline Extended Scale(Extended v, int power) {
    const unsigned m = power < 0 ? -static_cast<unsigned>(power) : static_cast<unsigned>(power);
    const unsigned low = m % 32, middle = (m / 32) % 16, high = m / 512;
    if (power > 0) {
        if (low) v = v * kPowersOfTen1[low];
        if (middle) v = v * kPowersOfTen32[middle];
        if (high) v = v * kPowersOfTen512[high];
    } else {
        if (low) v = DivideByKnown(v, kPowersOfTen1[low], kReciprocals1[low]);
        if (middle) v = DivideByKnown(v, kPowersOfTen32[middle], kReciprocals32[middle]);
        if (high) v = DivideByKnown(v, kPowersOfTen512[high], kReciprocals512[high]);
    }
    return v;
}

[[noreturn]] void ThrowConvertError(std::u16string_view text) {
    std::u16string message;
    message.reserve(text.size() + 40);
    message += u'\'';
    message += text;
    message += u"' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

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
            for (; p != end && IsDigit(*p); ++p) {
                if (whole > (UINT64_MAX - 9) / 10) {
                    n = Extended::FromInteger(whole);
                    stage = kExtended;
                    break;
                }
                whole = whole * 10 + (*p - u'0');
            }
        }
        if (stage == kExtended) {
            for (; p != end && IsDigit(*p); ++p) {
                if (n.BiasedExponent() >= Extended::kBias + 65) {
                    stage = kLost;
                    break;
                }
                n = AccumulateDigit(n, *p - u'0');
            }
        }
        if (stage == kLost)
            for (; p != end && IsDigit(*p); ++p) n = AccumulateLostDigit(n);
        stage_ = stage;
        whole_ = whole;
        n_ = n;
        return p;
    }

    Extended Value() const noexcept { return stage_ == kWhole ? Extended::FromInteger(whole_) : n_; }

private:
    enum Stage { kWhole, kExtended, kLost };
    Stage stage_ = kWhole;
    std::uint64_t whole_ = 0;
    Extended n_;
};

bool ParseNumber(std::u16string_view text, char16_t separator, Extended& value) noexcept {
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    while (p != end && *p == u' ') ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';

    DigitRun n;
    const char16_t* const digits = p;
    p = n.Take(p, end);
    bool any = p != digits;
    long fractionDigits = 0;
    if (p != end && *p == separator) {
        const char16_t* const fraction = ++p;
        any = true;
        p = n.Take(p, end);
        fractionDigits = p - fraction;
    }
    if (!any) return false;

    int exponent = 0;
    if (p != end && (*p == u'E' || *p == u'e')) {
        ++p;
        bool exponentNegative = false;
        if (p != end && (*p == u'+' || *p == u'-')) exponentNegative = *p++ == u'-';
        // Reading stops at 500 or more; a digit left over makes the text invalid.
        for (; p != end && IsDigit(*p) && exponent < 500; ++p) exponent = exponent * 10 + (*p - u'0');
        if (exponentNegative) exponent = -exponent;
    }
    while (p != end && *p == u' ') ++p;
    if (p != end) return false;

    // Overflow shows as an infinity.
    const Extended whole = n.Value();
    if (!whole.IsFinite()) return false;
    const long k = exponent - fractionDigits;
    const Extended v = k <= -kScaleLimit ? Extended() : Scale(whole, static_cast<int>(k));
    if (!v.IsFinite()) return false;
    value = negative ? -v : v;
    return true;
}

}  // namespace

Extended ScaleByPowerOfTen(Extended v, int power) { return Scale(v, power); }

Extended StrToFloat(std::u16string_view text, const TFormatSettings& format) {
    Extended value;
    if (!ParseNumber(text, format.DecimalSeparator, value)) ThrowConvertError(text);
    return value;
}

// ---------------------------------------------------------------- formatting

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
    Extended y = Scale(x, 18 - e);
    if (y >= highMore || (y > highLess && AtLeastPowerOfTen(x, e))) y = Scale(x, 18 - ++e);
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

}  // namespace

EighteenDigits DecimalDigits(Extended x) { return Digits(x); }

// 10^n = 10^(28 j) * 10^r: the 128-bit cut of the one times the exact 64-bit
// significand of the other. The cut is off by less than one unit of its 128
// bits, so the 192-bit product by less than 2^64 (2^65 once normalised),
// which moves its top 64 bits only when the 128 bits below them lie that
// close to the next unit; tools/gen_powers_of_ten.py checks that they never
// do for the n the format asks about, and the tests check every result.
PowerOfTenBits PowerOfTenBelow(int n) noexcept {
    const int j = (n >= 0 ? n : n - 27) / 28;  // floor(n / 28)
    const PowerOfTenCut& big = kPowersOfTen28[j - kPowersOfTen28First];
    const Extended::Unpacked small = kPowersOfTen1[n - 28 * j].Unpack();
    const wide::U128 low = wide::Multiply(big.lo, small.significand);
    const wide::U128 high = wide::Multiply(big.hi, small.significand);
    const std::uint64_t middle = low.hi + high.lo;
    std::uint64_t top = high.hi + (middle < low.hi);
    // The product of two significands with their top bits set has its top bit at 191 or 190.
    const int shift = top >> 63 ? 0 : 1;
    top = (top << shift) | (middle >> 63 >> (1 - shift));
    return {top, big.exponent + small.exponent - Extended::kBias - 63 + 128 - shift};
}

std::u16string FloatToStr(Extended value, const TFormatSettings& format) {
    if (value.IsNaN()) return u"NAN";
    const bool negative = value.Negative() && !value.IsZero();
    const Extended magnitude = value.Abs();
    if (magnitude.IsInfinite()) return negative ? u"-INF" : u"INF";
    if (magnitude < Extended::MinNormal()) return u"0";

    return LayoutDigits(negative, Digits(magnitude), format.DecimalSeparator);
}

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
}  // namespace kx
