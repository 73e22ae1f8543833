#pragma once
// Number text: the decimal separator, text -> extended value, extended value -> text.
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
// nearest even.
void SetFloatingPointState();

// Parses text; throws EConvertError. Leaves the floating-point environment
// as it found it.
Extended StrToFloat(std::u16string_view text, const TFormatSettings& format);

// General format with 15 significant digits. Never throws.
std::u16string FloatToStr(Extended value, const TFormatSettings& format);

}  // namespace kx
