#include "core/numbertext.h"

#include <array>
#include <clocale>
#include <string>

#include "core/wide.h"

namespace kx {

namespace {
#include "core/powers_of_ten.inc"

// Below 10^-5120 every parsed value is zero: the three steps cannot reach it.
constexpr long kScaleLimit = 5120;

// A positive normal value as significand * 2^exponent, both whole.
struct ExtendedBits {
    std::uint64_t significand;
    int exponent;
};

ExtendedBits BitsOf(Extended x) noexcept {
    return {x.Significand(), x.BiasedExponent() - Extended::kBias - 63};
}

// Exact comparison x >= 10^n for a positive normal x, by integers:
// x = M * 2^e against 10^n, both sides scaled to whole numbers. Only called
// when x lies within a few units of the last place of 10^n, so it is rare.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t v) {
        words_[0] = v;
        size_ = v ? 1 : 0;
    }

    void Multiply(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const wide::U128 p = wide::Multiply(words_[i], factor);
            const std::uint64_t low = p.lo + carry;
            carry = p.hi + (low < carry);
            words_[i] = low;
        }
        if (carry) words_[size_++] = carry;
    }

    void MultiplyByPowerOfTen(int n) {
        for (; n >= 19; n -= 19) Multiply(10000000000000000000u);
        std::uint64_t rest = 1;
        for (; n > 0; --n) rest *= 10;
        if (rest > 1) Multiply(rest);
    }

    void ShiftLeft(int bits) {
        const int wordShift = bits / 64, bitShift = bits % 64;
        if (size_ == 0) return;
        words_[size_] = 0;
        for (int i = size_; i >= 0; --i) {
            std::uint64_t w = words_[i] << bitShift;
            if (i > 0 && bitShift) w |= words_[i - 1] >> (64 - bitShift);
            words_[i + wordShift] = w;
        }
        for (int i = 0; i < wordShift; ++i) words_[i] = 0;
        size_ += wordShift + 1;
        while (size_ > 0 && words_[size_ - 1] == 0) --size_;
    }

    friend bool operator>=(const BigNatural& a, const BigNatural& b) {
        if (a.size_ != b.size_) return a.size_ > b.size_;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.words_[i] != b.words_[i]) return a.words_[i] > b.words_[i];
        return true;
    }

private:
    // 10^4951 * 2^64 or 2^16446 at most: about 16,600 bits.
    std::array<std::uint64_t, 280> words_;  // only words_[0, size_) are defined
    int size_;
};

bool AtLeastPowerOfTen(Extended x, int n) {
    if (n >= 0 && n <= 27) return x >= kPowersOfTen1[n];  // 10^0..10^27 are exact
    const ExtendedBits bits = BitsOf(x);
    const int e = bits.exponent;
    // Everyday magnitudes fit 128 bits: 10^-19..10^-1 and 10^28..10^38.
    auto powerOfTen = [](int k) {
        std::uint64_t p = 1;
        for (int i = 0; i < k; ++i) p *= 10;
        return p;
    };
    if (n >= -19 && n < 0 && e < 0 && e > -128) {
        // M * 10^-n >= 2^-e
        const wide::U128 p = wide::Multiply(bits.significand, powerOfTen(-n));
        const int shift = -e;
        return shift < 64 ? (p.hi != 0 || (p.lo >> shift) != 0) : (p.hi >> (shift - 64)) != 0;
    }
    if (n >= 28 && n <= 38 && e >= 0 && e <= 64) {
        // M * 2^e >= 10^19 * 10^(n - 19)
        const wide::U128 left = e == 0    ? wide::U128{0, bits.significand}
                                : e == 64 ? wide::U128{bits.significand, 0}
                                          : wide::U128{bits.significand >> (64 - e), bits.significand << e};
        const wide::U128 right = wide::Multiply(powerOfTen(19), powerOfTen(n - 19));
        return left.hi != right.hi ? left.hi > right.hi : left.lo >= right.lo;
    }
    BigNatural left(bits.significand), right(1);
    if (n >= 0)
        right.MultiplyByPowerOfTen(n);
    else
        left.MultiplyByPowerOfTen(-n);
    if (e >= 0)
        left.ShiftLeft(e);
    else
        right.ShiftLeft(-e);
    return left >= right;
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
        if (low) v = v / kPowersOfTen1[low];
        if (middle) v = v / kPowersOfTen32[middle];
        if (high) v = v / kPowersOfTen512[high];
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

bool ParseNumber(std::u16string_view text, char16_t separator, Extended& value) noexcept {
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    while (p != end && *p == u' ') ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';

    // N * 10 + digit is exact while N stays below 2^64, so whole-number
    // arithmetic gives the same N faster; extended takes over after that.
    std::uint64_t whole = 0;
    Extended n;
    bool big = false, any = false;
    long fractionDigits = 0;
    auto take = [&](char16_t c) {
        const unsigned digit = c - u'0';
        if (!big && whole <= (UINT64_MAX - 9) / 10) {
            whole = whole * 10 + digit;
        } else {
            if (!big) n = Extended::FromInteger(whole), big = true;
            n = AccumulateDigit(n, digit);
        }
    };
    for (; p != end && IsDigit(*p); ++p, any = true) take(*p);
    if (p != end && *p == separator) {
        ++p;
        any = true;
        for (; p != end && IsDigit(*p); ++p, ++fractionDigits) take(*p);
    }
    if (!any) return false;
    if (!big) n = Extended::FromInteger(whole);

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
    if (!n.IsFinite()) return false;
    const long k = exponent - fractionDigits;
    const Extended v = k <= -kScaleLimit ? Extended() : Scale(n, static_cast<int>(k));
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
    constexpr std::uint64_t low = 100000000000000000u, high = 1000000000000000000u;
    static constexpr Extended lowLess = Extended::FromInteger(low - 1), lowMore = Extended::FromInteger(low + 1);
    static constexpr Extended highLess = Extended::FromInteger(high - 1), highMore = Extended::FromInteger(high + 1);
    // 2^b <= x < 2^(b+1), so E is floor(b * log10(2)) + 1 or one more
    // (log10(2) * 2^32 ~ 1292913986); a guess off by one only costs a pass.
    const long long b = x.BiasedExponent() - Extended::kBias;
    int e = static_cast<int>((b * 1292913986LL) >> 32) + 1;
    Extended y;
    // The scaled value is within a third of a unit of exact at 10^18, so only
    // an x within a few units of the last place of a power of ten needs the
    // exact comparison. Each pass moves e towards the answer; it settles in two.
    for (int pass = 0; pass < 4; ++pass) {
        y = Scale(x, 18 - e);
        if (y >= highMore || (y > highLess && AtLeastPowerOfTen(x, e))) {
            ++e;
            continue;
        }
        if (y < lowLess || (y < lowMore && !AtLeastPowerOfTen(x, e - 1))) {
            --e;
            continue;
        }
        break;
    }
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
