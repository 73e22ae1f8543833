#pragma once
// Number text: the decimal separator, text -> extended value, extended value -> text.
#include <cfenv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/failure.h"

namespace kx {

// The extended value is the x87 80-bit format: 64-bit significand with an
// explicit integer bit, 15-bit exponent with bias 16383. Every digit the
// program shows depends on it, so refuse to build where long double differs.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381,
              "long double must be the x87 80-bit extended format (x86-64 with GCC or Clang)");
using Extended = long double;

// A text that is not a number: "'<text>' is not a valid floating point value".
class EConvertError : public Failure {
public:
    using Failure::Failure;
};

struct TFormatSettings {
    char16_t DecimalSeparator = u'.';
};

// The process-wide number format. Callers read it at the moment of each call
// and pass it on; nothing keeps a copy of the separator.
extern TFormatSettings FormatSettings;

// Reads the user's decimal symbol from the C library's locale, as resolved
// from LC_ALL, LC_NUMERIC and LANG, into FormatSettings.
void GetFormatSettings();

// The separator for a locale's decimal point (UTF-8, as localeconv gives it):
// the symbol when it is exactly one UTF-16 code unit, else ".".
char16_t DecimalSeparatorFromLocale(const char* decimalPointUtf8);

// Sets the start-up floating-point state: 64-bit significand, round to
// nearest even. Exceptions stay masked: an unmasked x87 or SSE trap is a
// SIGFPE that kills the process from inside Qt, so the arithmetic tests its
// results itself and raises EConvertError or EOverflow instead.
void SetFloatingPointState();

// Runs a stretch of extended arithmetic under the rules above (64-bit
// significand, nearest even, every exception masked, so an overflow becomes
// an infinity that the code tests) whatever the caller set, and on leaving
// puts the caller's floating-point environment back exactly, flags included.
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

// Parses text; throws EConvertError. Leaves the floating-point environment
// as it found it.
//   "  12 " -> 12      "1e" -> 1      "-." -> -0      "1e0500" -> 10^500
//   "1e4933", "1e5000", "1 e5", "\t12", "" -> EConvertError
//   With "," as separator: "1,5" -> 1.5 and "1.5" -> EConvertError.
Extended StrToFloat(std::u16string_view text, const TFormatSettings& format);

// Raises the parse failure for text, with its message.
[[noreturn]] void ThrowConvertError(std::u16string_view text);

// The parse without the floating-point scope or the failure: for callers
// that already run inside a FloatingPointScope. False when text is invalid.
bool ParseNumber(std::u16string_view text, char16_t separator, Extended& value) noexcept;

// General format with 15 significant digits. Never throws.
//   1000 -> "1000"   0.0001 -> "0.0001"   0.00001 -> "1E-5"   1e15 -> "1E15"
//   123456789012344.5 -> "123456789012345" (a half at the 15th digit goes up)
//   999999999999999.5 -> "1E15"   -1.524 -> "-1.524"   below the smallest
//   normal extended -> "0"   infinity -> "INF"
std::u16string FloatToStr(Extended value, const TFormatSettings& format);

// FloatToStr without the floating-point scope, for callers that already run
// inside a FloatingPointScope.
std::u16string FormatNumber(Extended value, char16_t separator);

// The eighteen digits behind FloatToStr, for a positive normal magnitude:
// Digits is the integer D with 10^17 <= D < 10^18 and Exponent the E with
// magnitude ~= D * 10^(E - 18). E is first found exactly, 10^(E-1) <=
// magnitude < 10^E; when D then rounds up to 10^18 it becomes 10^17, E + 1.
//   25.4L (the extended nearest) -> {254000000000000000, 2}
struct EighteenDigits {
    std::uint64_t Digits;
    int Exponent;
};
EighteenDigits DecimalDigits(Extended magnitude);

// magnitude * 10^power (|power| < 5120) by the three-step rule: multiply or
// divide by 10^(m mod 32), 10^(32 * ((m div 32) mod 16)), 10^(512 * (m div 512)),
// each power correctly rounded, each step rounded.
Extended ScaleByPowerOfTen(Extended magnitude, int power);

}  // namespace kx
