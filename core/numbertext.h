#pragma once
// Number text: the decimal separator, text -> extended value, extended value -> text.
// The one header callers include. Each job has its own file: the number
// format (formatsettings.cpp), parsing (strtofloat.cpp, with the digit run
// and the scaling shared as internal headers), digits and layout
// (floattostr.cpp) and the exact comparison with a power of ten
// (exactcompare.cpp). The steps behind these, which the tests check one by
// one, are in core/numbertext_internal.h.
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

}  // namespace kx
