// The number code on the x87's long double, apart from the core, for the
// benchmarks and the fuzzers (see the header); not part of the program.
#include "tests/support/x87_reference.h"

#if KX_X87_LONG_DOUBLE

#include <cfenv>
#include <limits>

#include <array>
#include <clocale>
#include <cstring>
#include <string>
#include <xmmintrin.h>

namespace kx::x87 {

namespace {

using Extended = long double;

class FloatingPointScope {
public:
    FloatingPointScope() noexcept;
    ~FloatingPointScope();
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

    // Pins v to memory before the scope ends, so that the compiler cannot
    // move the arithmetic that computes it past the restore.
    template <class T>
    static void Settle(T& v) noexcept {
        __asm__ volatile("" : "+m"(v));
    }

private:
    std::uint16_t control_;
    std::uint32_t mxcsr_;
    bool flagsPending_;  // the caller had raised flags: restore the whole environment
    std::fenv_t env_;
};


// x87 control word: all six exceptions masked (bits 0-5), 64-bit precision
// (bits 8-9 = 11), round to nearest (bits 10-11 = 00).
constexpr std::uint16_t kX87Control = 0x037F;
// The six exception flags: bits 0-5 of the x87 status word and of MXCSR alike.
constexpr std::uint16_t kExceptionFlags = 0x003F;
// MXCSR: all exceptions masked (bits 7-12), round to nearest, no flush to zero.
constexpr std::uint32_t kMxcsr = 0x1F80;

std::uint16_t ReadX87Control() noexcept {
    std::uint16_t cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw) : : "memory");
    return cw;
}

void WriteX87Control(std::uint16_t cw) noexcept {
    __asm__ volatile("fldcw %0" : : "m"(cw) : "memory");
}

std::uint16_t ReadX87Status() noexcept {
    std::uint16_t sw;
    __asm__ volatile("fnstsw %0" : "=am"(sw) : : "memory");
    return sw;
}

void ClearX87Flags() noexcept { __asm__ volatile("fnclex" : : : "memory"); }

// The extended format's widths; the rest follows from them.
constexpr int kSignificandBits = 64;  // integer bit stored
constexpr int kExponentBias = 16383;  // 15-bit exponent
// Below 10^-5120 every parsed value is zero: the three steps cannot reach it.
constexpr long kScaleLimit = 5120;

struct ExtendedBits {
    std::uint64_t significand;
    int exponent;  // unbiased: value = significand * 2^(exponent - 63)
};

ExtendedBits BitsOf(Extended x) noexcept {
    unsigned char raw[sizeof(Extended)];
    std::memcpy(raw, &x, sizeof raw);
    ExtendedBits bits;
    std::memcpy(&bits.significand, raw, 8);
    std::uint16_t signExponent;
    std::memcpy(&signExponent, raw + 8, 2);
    bits.exponent = (signExponent & 0x7FFF) - kExponentBias;
    return bits;
}

// Exact comparison x >= 10^n for a positive normal x, by integers:
// x = M * 2^e against 10^n, both sides scaled to whole numbers. Only called
// when x lies within a few units of the last place of 10^n, so it is rare.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t v) {
        words_[0] = static_cast<std::uint32_t>(v);
        words_[1] = static_cast<std::uint32_t>(v >> 32);
        size_ = words_[1] ? 2 : (words_[0] ? 1 : 0);
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            carry += static_cast<std::uint64_t>(words_[i]) * factor;
            words_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) words_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void MultiplyByPowerOfTen(int n) {
        for (; n >= 9; n -= 9) Multiply(1000000000u);
        static constexpr std::uint32_t small[9] = {1, 10, 100, 1000, 10000, 100000,
                                                   1000000, 10000000, 100000000};
        if (n > 0) Multiply(small[n]);
    }

    void ShiftLeft(int bits) {
        const int wordShift = bits / 32, bitShift = bits % 32;
        if (size_ == 0) return;
        words_[size_] = 0;
        for (int i = size_; i >= 0; --i) {
            std::uint64_t w = static_cast<std::uint64_t>(words_[i]) << bitShift;
            if (i > 0 && bitShift) w |= words_[i - 1] >> (32 - bitShift);
            words_[i + wordShift] = static_cast<std::uint32_t>(w);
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
    std::array<std::uint32_t, 560> words_;  // only words_[0, size_) are defined
    int size_;
};

[[gnu::noinline]] bool AtLeastPowerOfTen(Extended x, int n) {
    if (n >= 0 && n <= 27) return x >= x87ref::Powers().one[n];  // 10^0..10^27 are exact
    const ExtendedBits bits = BitsOf(x);
    const int e = bits.exponent - (kSignificandBits - 1);
    // Everyday magnitudes fit 128 bits: 10^-19..10^-1 and 10^28..10^38.
    using Wide = unsigned __int128;
    if (n >= -19 && n < 0 && e < 0 && e > -128) {
        Wide ten = 1;
        for (int i = 0; i < -n; ++i) ten *= 10;
        return (static_cast<Wide>(bits.significand) * ten) >> -e != 0;  // M * 10^-n >= 2^-e
    }
    if (n >= 28 && n <= 38 && e >= 0 && e <= 64) {
        Wide ten = 1;
        for (int i = 0; i < n; ++i) ten *= 10;
        return static_cast<Wide>(bits.significand) << e >= ten;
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

// Rounds 0 <= y < 2^63 to a whole number, ties to even: from 2^63 on the
// spacing of extended values is 1. Quicker than frndint.
Extended RoundToWhole(Extended y) noexcept {
    constexpr Extended shift = 0x1p63L;
    // Registers hold the full extended format, so the sum is rounded here
    // as it is formed.
    const Extended sum = y + shift;
    return sum - shift;
}

// A whole number 0 <= d < 2^63 as an integer. fistp with the current
// rounding (d is whole already) spares the two control-word loads that a
// C++ conversion, which truncates, costs on the x87.
std::uint64_t WholeToInteger(Extended d) noexcept {
    long long r;
    __asm__("fistpll %0" : "=m"(r) : "t"(d) : "st");
    return static_cast<std::uint64_t>(r);
}

}  // namespace


// ------------------------------------------------------------ floating point

// The core computes with x87 instructions only, so MXCSR is written only
// when the caller unmasked an SSE exception or changed its rounding, and put
// back only if something changed it.
FloatingPointScope::FloatingPointScope() noexcept {
    flagsPending_ = (ReadX87Status() & kExceptionFlags) != 0;
    if (flagsPending_) std::fegetenv(&env_);
    control_ = ReadX87Control();
    mxcsr_ = _mm_getcsr();
    if (control_ != kX87Control) WriteX87Control(kX87Control);
    if ((mxcsr_ & ~kExceptionFlags) != kMxcsr) _mm_setcsr(kMxcsr | (mxcsr_ & kExceptionFlags));
}

FloatingPointScope::~FloatingPointScope() {
    if (flagsPending_) {
        std::fesetenv(&env_);
        return;
    }
    ClearX87Flags();
    if (control_ != kX87Control) WriteX87Control(control_);
    if (_mm_getcsr() != mxcsr_) _mm_setcsr(mxcsr_);
}

// ------------------------------------------------------------------- parsing

namespace {

[[gnu::always_inline]] inline Extended Scale(Extended v, int power) { return x87ref::ScaleLong(v, power); }

}  // namespace

bool ParseNumber(std::u16string_view text, char16_t separator, Extended& value) noexcept {
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    while (p != end && *p == u' ') ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';

    // N * 10 + digit is exact while N stays below 2^64, so whole-number
    // arithmetic gives the same N faster; extended takes over after that.
    std::uint64_t whole = 0;
    Extended n = 0;
    bool big = false, any = false;
    long fractionDigits = 0;
    auto take = [&](char16_t c) {
        const unsigned digit = c - u'0';
        if (!big && whole <= (UINT64_MAX - 9) / 10) {
            whole = whole * 10 + digit;
        } else {
            if (!big) n = static_cast<Extended>(whole), big = true;
            n = n * 10 + static_cast<int>(digit);
        }
    };
    for (; p != end && IsDigit(*p); ++p, any = true) take(*p);
    if (p != end && *p == separator) {
        ++p;
        any = true;
        for (; p != end && IsDigit(*p); ++p, ++fractionDigits) take(*p);
    }
    if (!any) return false;
    if (!big) n = static_cast<Extended>(whole);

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

    // Overflow shows as an infinity: exceptions are masked, and testing the
    // value cannot be reordered by the compiler the way a flag test can.
    if (n > std::numeric_limits<Extended>::max()) return false;
    const long k = exponent - fractionDigits;
    Extended v = k <= -kScaleLimit ? 0 : Scale(n, static_cast<int>(k));
    if (v > std::numeric_limits<Extended>::max()) return false;
    value = negative ? -v : v;
    return true;
}

Extended StrToFloat(std::u16string_view text, const TFormatSettings& format) {
    Extended value = 0;
    bool ok;
    {
        FloatingPointScope scope;
        ok = ParseNumber(text, format.DecimalSeparator, value);
        FloatingPointScope::Settle(value);
    }
    if (!ok) ThrowConvertError(text);
    return value;
}

void ThrowConvertError(std::u16string_view text) {
    throw EConvertError(u"'" + std::u16string(text) + u"' is not a valid floating point value");
}

// ---------------------------------------------------------------- formatting

namespace {

// D with 10^17 <= D < 10^18 and E with x ~= D * 10^(E - 18), E exact.
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

[[gnu::always_inline]] inline EighteenDigits Digits(Extended x) {
    constexpr Extended low = 1e17L, high = 1e18L;
    // 2^b <= x < 2^(b+1), so E is floor(b * log10(2)) + 1 or one more. The
    // guess is taken in whole numbers (log10(2) * 2^32 ~ 1292913986), which
    // touches no SSE flag; a guess off by one would only cost another pass.
    const long long b = BitsOf(x).exponent;
    int e = static_cast<int>((b * 1292913986LL) >> 32) + 1;
    Extended y = 0;
    // The scaled value is within a third of a unit of exact at 10^18, so only
    // an x within a few units of the last place of a power of ten needs the
    // exact comparison. Each pass moves e towards the answer; it settles in two.
    for (int pass = 0; pass < 4; ++pass) {
        y = Scale(x, 18 - e);
        if (y >= high + 1 || (y > high - 1 && AtLeastPowerOfTen(x, e))) {
            ++e;
            continue;
        }
        if (y < low - 1 || (y < low + 1 && !AtLeastPowerOfTen(x, e - 1))) {
            --e;
            continue;
        }
        break;
    }
    std::uint64_t d = WholeToInteger(RoundToWhole(y));
    if (d >= 1000000000000000000u) {
        // d / 10 rounded to a whole number, ties to even, in integers.
        const std::uint64_t r = d % 10;
        d /= 10;
        if (r > 5 || (r == 5 && (d & 1))) ++d;
        ++e;
    }
    return {d, e};
}

}  // namespace

std::u16string FloatToStr(Extended value, const TFormatSettings& format) {
    FloatingPointScope scope;
    return FormatNumber(value, format.DecimalSeparator);
}

std::u16string FormatNumber(Extended value, char16_t s) {
    if (value != value) return u"NAN";
    const bool negative = value < 0;
    const Extended magnitude = negative ? -value : value;
    if (magnitude > std::numeric_limits<Extended>::max()) return negative ? u"-INF" : u"INF";
    if (magnitude < std::numeric_limits<Extended>::min()) return u"0";

    const EighteenDigits d = Digits(magnitude);
    // Fifteen significant digits, the sixteenth rounding half away from
    // zero (the seventeenth and eighteenth do not count), so that the value
    // is 0.digits * 10^e.
    std::uint64_t fifteen = d.digits / 1000 + (d.digits % 1000 >= 500);
    int e = d.exponent;
    if (fifteen > 999999999999999u) {
        fifteen /= 10;
        ++e;
    }
    std::u16string text(15, u'0');
    for (auto at = text.rbegin(); at != text.rend(); ++at, fifteen /= 10) *at = static_cast<char16_t>(u'0' + fifteen % 10);
    text.erase(text.find_last_not_of(u'0') + 1);  // the first digit is never 0
    // Plain from 10^-4 up to below 10^15; else one digit before the
    // separator and the power of ten after an E, with a minus and no plus.
    const bool plain = e >= -3 && e <= 15;
    int point = plain ? e : 1;  // how many digits go before the separator
    if (point <= 0) {
        text.insert(0, static_cast<std::size_t>(1 - point), u'0');
        point = 1;
    }
    if (text.size() < static_cast<std::size_t>(point)) text.resize(static_cast<std::size_t>(point), u'0');
    if (text.size() > static_cast<std::size_t>(point)) text.insert(text.begin() + point, s);
    if (!plain) {
        const std::string power = "E" + std::to_string(e - 1);
        text.append(power.begin(), power.end());
    }
    return negative ? u"-" + text : text;
}

ConversionResult ConvertUnits(UnitTable table, std::u16string_view text, int from, int to,
                              const TFormatSettings& format) {
    const int rows = static_cast<int>(table.size());
    CheckIndex(u"From unit", from, rows, u"the table's rows ");
    CheckIndex(u"To unit", to, rows, u"the table's rows ");
    const char16_t separator = format.DecimalSeparator;

    ConversionResult result;
    bool parsed, overflow = false;
    {
        FloatingPointScope scope;
        Extended value = 0;
        parsed = ParseNumber(text, separator, value);
        if (parsed) {
            const Extended product = value * table[from].Factor;
            const double rounded = static_cast<double>(product);
            constexpr double largest = std::numeric_limits<double>::max();
            overflow = !(product <= std::numeric_limits<Extended>::max() &&
                         product >= -std::numeric_limits<Extended>::max() && rounded <= largest &&
                         rounded >= -largest);
            FloatingPointScope::Settle(overflow);
            if (!overflow) {
                const Extended quotient = static_cast<Extended>(rounded) / table[to].Factor;
                result.ResultText = FormatNumber(quotient, separator);
            }
        }
    }
    if (!parsed) ThrowConvertError(text);
    if (overflow) throw EOverflow(u"Floating point overflow");
    result.FromSymbol = table[from].Symbol;
    result.ToSymbol = table[to].Symbol;
    return result;
}

}  // namespace kx::x87

#endif
