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


inline constexpr Extended kPowersOfTen1[32] = {
    0x8000000000000000p-63L,  // 1e0 exact
    0xa000000000000000p-60L,  // 1e1 exact
    0xc800000000000000p-57L,  // 1e2 exact
    0xfa00000000000000p-54L,  // 1e3 exact
    0x9c40000000000000p-50L,  // 1e4 exact
    0xc350000000000000p-47L,  // 1e5 exact
    0xf424000000000000p-44L,  // 1e6 exact
    0x9896800000000000p-40L,  // 1e7 exact
    0xbebc200000000000p-37L,  // 1e8 exact
    0xee6b280000000000p-34L,  // 1e9 exact
    0x9502f90000000000p-30L,  // 1e10 exact
    0xba43b74000000000p-27L,  // 1e11 exact
    0xe8d4a51000000000p-24L,  // 1e12 exact
    0x9184e72a00000000p-20L,  // 1e13 exact
    0xb5e620f480000000p-17L,  // 1e14 exact
    0xe35fa931a0000000p-14L,  // 1e15 exact
    0x8e1bc9bf04000000p-10L,  // 1e16 exact
    0xb1a2bc2ec5000000p-7L,  // 1e17 exact
    0xde0b6b3a76400000p-4L,  // 1e18 exact
    0x8ac7230489e80000p+0L,  // 1e19 exact
    0xad78ebc5ac620000p+3L,  // 1e20 exact
    0xd8d726b7177a8000p+6L,  // 1e21 exact
    0x878678326eac9000p+10L,  // 1e22 exact
    0xa968163f0a57b400p+13L,  // 1e23 exact
    0xd3c21bcecceda100p+16L,  // 1e24 exact
    0x84595161401484a0p+20L,  // 1e25 exact
    0xa56fa5b99019a5c8p+23L,  // 1e26 exact
    0xcecb8f27f4200f3ap+26L,  // 1e27 exact
    0x813f3978f8940984p+30L,  // 1e28
    0xa18f07d736b90be5p+33L,  // 1e29
    0xc9f2c9cd04674edfp+36L,  // 1e30
    0xfc6f7c4045812296p+39L,  // 1e31
};

inline constexpr Extended kPowersOfTen32[16] = {
    0x8000000000000000p-63L,  // 1e0 exact
    0x9dc5ada82b70b59ep+43L,  // 1e32
    0xc2781f49ffcfa6d5p+149L,  // 1e64
    0xefb3ab16c59b14a3p+255L,  // 1e96
    0x93ba47c980e98ce0p+362L,  // 1e128
    0xb616a12b7fe617aap+468L,  // 1e160
    0xe070f78d3927556bp+574L,  // 1e192
    0x8a5296ffe33cc930p+681L,  // 1e224
    0xaa7eebfb9df9de8ep+787L,  // 1e256
    0xd226fc195c6a2f8cp+893L,  // 1e288
    0x81842f29f2cce376p+1000L,  // 1e320
    0x9fa42700db900ad2p+1106L,  // 1e352
    0xc4c5e310aef8aa17p+1212L,  // 1e384
    0xf28a9c07e9b09c59p+1318L,  // 1e416
    0x957a4ae1ebf7f3d4p+1425L,  // 1e448
    0xb83ed8dc0795a262p+1531L,  // 1e480
};

inline constexpr Extended kPowersOfTen512[10] = {
    0x8000000000000000p-63L,  // 1e0 exact
    0xe319a0aea60e91c7p+1637L,  // 1e512
    0xc976758681750c17p+3338L,  // 1e1024
    0xb2b8353b3993a7e4p+5039L,  // 1e1536
    0x9e8b3b5dc53d5de5p+6740L,  // 1e2048
    0x8ca554c020a1f0a6p+8441L,  // 1e2560
    0xf9895d25d88b5a8bp+10141L,  // 1e3072
    0xdd5dc8a2bf27f3f8p+11842L,  // 1e3584
    0xc46052028a20979bp+13543L,  // 1e4096
    0xae3511626ed559f0p+15244L,  // 1e4608
};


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
    if (n >= 0 && n <= 27) return x >= kPowersOfTen1[n];  // 10^0..10^27 are exact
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

[[gnu::always_inline]] inline Extended Scale(Extended v, int power) {
    const unsigned m = power < 0 ? -static_cast<unsigned>(power) : static_cast<unsigned>(power);
    const unsigned low = m % 32, middle = (m / 32) % 16, high = m / 512;
    if (power > 0) {
        if (low) v *= kPowersOfTen1[low];
        if (middle) v *= kPowersOfTen32[middle];
        if (high) v *= kPowersOfTen512[high];
    } else {
        if (low) v /= kPowersOfTen1[low];
        if (middle) v /= kPowersOfTen32[middle];
        if (high) v /= kPowersOfTen512[high];
    }
    return v;
}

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
