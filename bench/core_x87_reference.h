// The number code as it was before the extended value became a type of its
// own: x87 long double under a saved and restored floating-point state, with
// its own grammar, digits and layout. Kept to measure the new code against
// (bench/) and as the reference that the parse and conversion fuzzers compare
// every value and text with (fuzz/); the results are the same digits.
#pragma once
#include <string>
#include <string_view>

#include "core/conversions.h"

#if KX_X87_LONG_DOUBLE

namespace kx::x87 {

long double StrToFloat(std::u16string_view text, const TFormatSettings& format);
std::u16string FloatToStr(long double value, const TFormatSettings& format);
ConversionResult ConvertUnits(UnitTable table, std::u16string_view text, int from, int to,
                              const TFormatSettings& format);

bool ParseNumber(std::u16string_view text, char16_t separator, long double& value) noexcept;
std::u16string FormatNumber(long double value, char16_t separator);
[[noreturn]] void ThrowConvertError(std::u16string_view text);

}  // namespace kx::x87

#endif
