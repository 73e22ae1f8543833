// Text -> extended value, in three steps: the grammar reads the text, the
// digit run makes the whole number of its digits (core/digitrun.h), and the
// value is that number scaled by the power of ten the text implies
// (core/scale.h).
#include <string>

#include "core/digitrun.h"
#include "core/numbertext.h"
#include "core/numbertext_internal.h"
#include "core/scale.h"

namespace kx {

namespace {

using detail::DigitRun;
using detail::IsDecimalDigit;

// Below 10^-5120 every parsed value is zero: the three steps cannot reach it.
constexpr long kScaleLimit = 5120;

// Exponent digits are read while the exponent so far is below this, so that
// it stays far from the limits of an int: "0500" is read whole, as 0, 5, 50,
// 500; "5000" stops at 500 and leaves a digit, which makes the text invalid.
// The largest exponent read is 4999.
constexpr int kExponentReadLimit = 500;

[[noreturn]] void ThrowConvertError(std::u16string_view text) {
    std::u16string message;
    message.reserve(text.size() + 40);
    message += u'\'';
    message += text;
    message += u"' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

// What the grammar reads besides the digits themselves.
struct NumberParts {
    bool negative = false;
    long fractionDigits = 0;  // digits after the separator
    int exponent = 0;         // as written, -4999 to 4999 (kExponentReadLimit)
};

// The grammar: spaces, a sign, digits, the separator and more digits (a
// digit or the separator at least), E or e with a sign and digits (none is
// zero), spaces, and nothing else. The digits go to the digit run as they
// are read, so that the text is read once.
[[gnu::always_inline]] inline bool ReadGrammar(std::u16string_view text, char16_t separator, DigitRun& n,
                                               NumberParts& parts) noexcept {
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    while (p != end && *p == u' ') ++p;
    if (p != end && (*p == u'+' || *p == u'-')) parts.negative = *p++ == u'-';

    const char16_t* const digits = p;
    p = n.Take(p, end);
    bool any = p != digits;
    if (p != end && *p == separator) {
        const char16_t* const fraction = ++p;
        any = true;
        p = n.Take(p, end);
        parts.fractionDigits = p - fraction;
    }
    if (!any) return false;

    if (p != end && (*p == u'E' || *p == u'e')) {
        ++p;
        bool exponentNegative = false;
        if (p != end && (*p == u'+' || *p == u'-')) exponentNegative = *p++ == u'-';
        int exponent = 0;
        for (; p != end && IsDecimalDigit(*p) && exponent < kExponentReadLimit; ++p)
            exponent = exponent * 10 + (*p - u'0');
        parts.exponent = exponentNegative ? -exponent : exponent;
    }
    while (p != end && *p == u' ') ++p;
    return p == end;
}

// The value: the whole number of the digits times 10^(exponent - fraction
// digits), with the sign. Overflow, of the digits or of the scaling, shows as
// an infinity and makes the text invalid.
[[gnu::always_inline]] inline bool ValueOf(Extended whole, const NumberParts& parts, Extended& value) noexcept {
    if (!whole.IsFinite()) return false;
    const long k = parts.exponent - parts.fractionDigits;
    const Extended v = k <= -kScaleLimit ? Extended() : detail::Scale(whole, static_cast<int>(k));
    if (!v.IsFinite()) return false;
    value = parts.negative ? -v : v;
    return true;
}

}  // namespace

Extended StrToFloat(std::u16string_view text, const TFormatSettings& format) {
    DigitRun digits;
    NumberParts parts;
    Extended value;
    if (!ReadGrammar(text, format.DecimalSeparator, digits, parts) || !ValueOf(digits.Value(), parts, value))
        ThrowConvertError(text);
    return value;
}

Extended ScaleByPowerOfTen(Extended v, int power) { return detail::Scale(v, power); }

}  // namespace kx
