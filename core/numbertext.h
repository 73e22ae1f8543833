#pragma once
// Number text: the decimal separator, text -> extended value, extended value -> text.
// The one header callers include. Each job has its own file: the number
// format (formatsettings.cpp), parsing (strtofloat.cpp, with the digit run
// and the scaling shared as internal headers), digits and layout
// (floattostr.cpp) and the exact comparison with a power of ten
// (exactcompare.cpp).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/failure.h"

namespace kx {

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
// from LC_ALL, LC_NUMERIC and LANG, into FormatSettings: the symbol as one
// character of that locale's codeset ("·" is the byte B7 in ISO-8859-1 and
// C2 B7 in UTF-8), else ".".
void GetFormatSettings();

// The separator for a locale's decimal point (UTF-8, as localeconv gives it):
// the symbol when it is exactly one UTF-16 code unit, else ".".
char16_t DecimalSeparatorFromLocale(const char* decimalPointUtf8);

// Parses text; throws EConvertError.
//   "  12 " -> 12      "1e" -> 1      "-." -> -0      "1e0500" -> 10^500
//   "1e4933", "1e5000", "1 e5", "\t12", "" -> EConvertError
//   With "," as separator: "1,5" -> 1.5   "1.5" -> EConvertError
Extended StrToFloat(std::u16string_view text, const TFormatSettings& format);

// General format with 15 significant digits. Never throws.
//   1000 -> "1000"   0.0001 -> "0.0001"   0.00001 -> "1E-5"   1e15 -> "1E15"
//   123456789012344.5 -> "123456789012345" (a half at the 15th digit goes up)
//   999999999999999.5 -> "1E15"   -1.524 -> "-1.524"
//   below the smallest normal extended -> "0"   infinity -> "INF"
std::u16string FloatToStr(Extended value, const TFormatSettings& format);

// The eighteen digits behind FloatToStr, for a positive normal magnitude:
// Digits is the integer D with 10^17 <= D < 10^18 and Exponent the E with
// magnitude ~= D * 10^(E - 18). E is first found exactly, 10^(E-1) <=
// magnitude < 10^E; when D then rounds up to 10^18 it becomes 10^17, E + 1.
//   the extended nearest 25.4 -> {254000000000000000, 2}
struct EighteenDigits {
    std::uint64_t Digits;
    int Exponent;
};
EighteenDigits DecimalDigits(Extended magnitude);

// The general format's text for a nonzero magnitude's eighteen digits: the
// first fifteen, a 16th digit of 5 or more rounding away from zero, trailing
// zeros dropped; plain when 10^-4 <= magnitude < 10^15, else with an
// exponent. No arithmetic on the value: FloatToStr's layout, whatever found
// the digits.
std::u16string LayoutDigits(bool negative, EighteenDigits digits, char16_t separator);

// 10^n cut (not rounded) to 64 significant bits: Significand * 2^Exponent
// <= 10^n < (Significand + 1) * 2^Exponent, 2^63 <= Significand < 2^64, for
// -4956 <= n <= 4955. What the format compares a value with to find its
// decimal exponent exactly.
//   10^28 -> {0x813f3978f8940984, 30}   10^-1 -> {0xcccccccccccccccc, -67}
struct PowerOfTenBits {
    std::uint64_t Significand;
    int Exponent;
};
PowerOfTenBits PowerOfTenBelow(int n) noexcept;

// magnitude * 10^power (|power| < 5120) by the three-step rule: multiply or
// divide by 10^(m mod 32), 10^(32 * ((m div 32) mod 16)), 10^(512 * (m div 512)),
// each power correctly rounded, each step rounded.
Extended ScaleByPowerOfTen(Extended magnitude, int power);

}  // namespace kx
