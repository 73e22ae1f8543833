#include "core/conversions.h"

#include <string>

namespace kx {

// With LinearUnits, "2" from row 4 to row 5 gives 2 * 25.4 = 50.8 millimeters, then 50.8 / 304.8,
// about 0.1667, with the symbols of inch and foot.
ConversionResult ConvertUnits(UnitTable table, std::u16string_view text, int from, int to,
                              const TFormatSettings& format) {
    const int rows = static_cast<int>(table.size());
    using namespace std::string_view_literals;  // lengths known when compiling: this runs on every keystroke
    // Both checks come before any table access, since a span's operator[] checks nothing itself.
    // They also precede parsing, so a bad index is reported even when the text is no number.
    CheckIndex(u"From unit"sv, from, rows, u"the table's rows "sv);
    CheckIndex(u"To unit"sv, to, rows, u"the table's rows "sv);
    const Extended value = StrToFloat(text, format);
    // The product is rounded to a double on purpose: that rounding decides
    // the last digit shown and whether huge values overflow.
    const Extended product = (value * table[from].Factor).ToDouble();
    // Tested before the division, because a large target factor could not bring an infinite
    // product back into range.
    if (product.IsInfinite()) throw EOverflow(u"Floating point overflow");
    ConversionResult result;
    // The quotient keeps extended precision; only the product was cut to a double.
    result.ResultText = FloatToStr(product / table[to].Factor, format);
    result.FromSymbol = table[from].Symbol;
    result.ToSymbol = table[to].Symbol;
    return result;
}

}  // namespace kx
