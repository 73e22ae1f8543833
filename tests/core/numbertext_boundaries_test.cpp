// Number text at its boundaries: where the digit run leaves whole numbers
// (2^64) and where further digits stop counting (2^65), the limits of the
// scale (10^4932 up, 10^-4951 and the cut at 10^-5120 down), the comma in
// parsing, the failure message, and eighteen digits just below 10^18. Where a row's bits
// are not derived on its line, they are the rule done exactly in rational
// arithmetic, by tools/exact_parse.py (python3 tools/exact_parse.py TEXT
// [SEPARATOR]); on x86 each row is also held against the x87 reference.
#include "core/numbertext.h"
#include "core/numbertext_internal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "tests/support/text.h"
#include "tests/support/x87_reference.h"

namespace kx {
namespace {

std::u16string Zeros(std::size_t n) { return std::u16string(n, u'0'); }

std::u16string Message(std::u16string_view text) {
    return u"'" + std::u16string(text) + u"' is not a valid floating point value";
}

// ------------------------------------------------------------------ parsing

struct BoundaryCase {
    const char* name;
    std::u16string text;
    char16_t separator;
    std::optional<Extended> value;  // nothing: the parse fails
};

const std::optional<Extended> kFails;

// A failing row is named by its sentence, not by its bytes.
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

class BoundaryParse : public testing::TestWithParam<BoundaryCase> {};

TEST_P(BoundaryParse, GivesTheValueBitForBitOrFailsQuotingTheText) {
    const BoundaryCase& c = GetParam();
    const TFormatSettings format = WithSeparator(c.separator);
    const std::string shown = Narrow(c.text.size() > 60 ? c.text.substr(0, 30) + u"..." + c.text.substr(c.text.size() - 20)
                                                        : c.text);
    if (c.value) {
        const Extended v = StrToFloat(c.text, format);
        EXPECT_TRUE(SameBits(v, *c.value)) << shown << ": got " << Hex(v) << ", want " << Hex(*c.value);
    } else {
        try {
            const Extended v = StrToFloat(c.text, format);
            ADD_FAILURE() << shown << " parsed as " << Hex(v);
        } catch (const EConvertError& e) {
            EXPECT_EQ(Narrow(e.Message()), Narrow(Message(c.text)));
        }
    }
#if KX_X87_LONG_DOUBLE
    // The x87 takes the same steps in long double: the expectation must agree with it.
    try {
        const Extended r = Extended::FromLongDouble(x87::StrToFloat(c.text, format));
        EXPECT_TRUE(c.value && SameBits(r, *c.value)) << shown << ": the x87 reference gives " << Hex(r);
    } catch (const EConvertError&) {
        EXPECT_FALSE(c.value) << shown << ": the x87 reference fails";
    }
#endif
}

std::string CaseName(const testing::TestParamInfo<BoundaryCase>& info) { return info.param.name; }

// Values are derived on the line above each row. A whole number N with
// 2^(63+e) <= N < 2^(64+e) has the biased exponent 0x3fff + 63 + e and
// the significand N / 2^e; one unit of it is 2^e. Each digit step is
// N = round(round(N * 10) + digit), nearest even.

// The whole-number stage holds N while N * 10 + 9 fits 64 bits: up to the
// nineteen digits 1844674407370955160. From 1844674407370955161 on, the
// twentieth digit is taken by an extended step, exact below 2^64 and
// rounding to units of 2 from 2^64 on.
INSTANTIATE_TEST_SUITE_P(
    PastTwoToThe64, BoundaryParse,
    testing::Values(
        // 2^64 - 7 = 0xfffffffffffffff9, 0x403e: the last twentieth digit taken in whole numbers
        BoundaryCase{"TheLastTwentiethDigitOfTheWholeNumbers", u"18446744073709551609", u'.',
                     Extended::FromBits(0x403e, 0xfffffffffffffff9u)},
        // 2^64 - 6 = 0xfffffffffffffffa: the first twentieth digit past them, still exact
        BoundaryCase{"TheFirstTwentiethDigitPastTheWholeNumbersIsExact", u"18446744073709551610", u'.',
                     Extended::FromBits(0x403e, 0xfffffffffffffffau)},
        // 2^64 - 1 = 0xffffffffffffffff, 0x403e
        BoundaryCase{"TwoToThe64LessOneIsExact", u"18446744073709551615", u'.',
                     Extended::FromBits(0x403e, 0xffffffffffffffffu)},
        // 2^64: 0x3fff + 64 = 0x403f, significand 2^63
        BoundaryCase{"TwoToThe64IsExact", u"18446744073709551616", u'.', Extended::FromBits(0x403f, 0x8000000000000000u)},
        // 2^64 + 1: halfway between 2^64 (significand ...00) and 2^64 + 2 (...01): the even 2^64
        BoundaryCase{"TwoToThe64PlusOneIsATieToEvenDown", u"18446744073709551617", u'.',
                     Extended::FromBits(0x403f, 0x8000000000000000u)},
        // 2^64 + 2 = 2 * (2^63 + 1): exact
        BoundaryCase{"TwoToThe64PlusTwoIsExact", u"18446744073709551618", u'.', Extended::FromBits(0x403f, 0x8000000000000001u)},
        // 2^64 + 3: halfway between 2^64 + 2 (...01) and 2^64 + 4 (...02): the even 2^64 + 4
        BoundaryCase{"TwoToThe64PlusThreeIsATieToEvenUp", u"18446744073709551619", u'.',
                     Extended::FromBits(0x403f, 0x8000000000000002u)},
        // leading zeros keep N at 0 and count for nothing: 2^64 + 1 as above
        BoundaryCase{"LeadingZerosDoNotMoveTheTie", Zeros(22) + u"18446744073709551617", u'.',
                     Extended::FromBits(0x403f, 0x8000000000000000u)},
        // (2^64 - 7) * 10 in [2^67, 2^68), units of 16: 0xa000000000000000 - 4.375 -> 0x9ffffffffffffffc, 0x4042
        BoundaryCase{"ATwentyFirstDigitRoundsToUnitsOfSixteen", u"184467440737095516090", u'.',
                     Extended::FromBits(0x4042, 0x9ffffffffffffffcu)},
        // N = 2^64, k = -1: 2^60 * 1.6, significand 0xcccccccccccccccc.ccc.. rounds up, 0x3fff + 60 = 0x403b
        BoundaryCase{"TwoToThe64TenthsIsScaledFromTheExactWhole", u"1844674407370955161.6", u'.',
                     Extended::FromBits(0x403b, 0xcccccccccccccccdu)},
        // N = 2^64 + 1 -> 2^64 (the tie above), then as the row above; the decimal
        // itself, 14757395258967641293.6 eighths, would round to ...ce
        BoundaryCase{"TheDigitStepTieIsTakenAheadOfTheScaling", u"1844674407370955161.7", u'.',
                     Extended::FromBits(0x403b, 0xcccccccccccccccdu)},
        // N = 2^64 + 3 -> 2^64 + 4; / 10 = 1844674407370955162 = 0xccccccccccccccd0 / 8, exact
        BoundaryCase{"TheTieUpwardsCarriesThroughTheScaling", u"1844674407370955161.9", u'.',
                     Extended::FromBits(0x403b, 0xccccccccccccccd0u)}),
    CaseName);

// From 2^65 on one unit of N * 10 is at least 32, so round(N * 10) + digit
// rounds back to round(N * 10): no digit counts. Below that, for N * 10 <
// 2^68 (N < 29514790517935282585.6), the unit is 16 and a digit of 8 or 9
// still moves N.
INSTANTIATE_TEST_SUITE_P(
    PastTwoToThe65, BoundaryParse,
    testing::Values(
        // N = 2^64; N * 10 = 0xa000000000000000 units of 16, exact; + 9 is over half a unit: ...01, 0x4042
        BoundaryCase{"ANineAfterTwoToThe64StillCounts", u"184467440737095516169", u'.',
                     Extended::FromBits(0x4042, 0xa000000000000001u)},
        // N = 2^64 + 2; N * 10 = 0xa000000000000001.4 units -> ...01; + 8 is half a unit: tie to the even ...02
        BoundaryCase{"AnEightAfterTwoToThe64BreaksATieUpwards", u"184467440737095516188", u'.',
                     Extended::FromBits(0x4042, 0xa000000000000002u)},
        // N = 2^64 + 1 -> 2^64; N * 10 = 0xa000000000000000 units; + 8: tie to the even ...00,
        // where the decimal itself (...178) is nearer ...01 (...176)
        BoundaryCase{"AnEightAfterTwoToThe64BreaksATieDownwards", u"184467440737095516178", u'.',
                     Extended::FromBits(0x4042, 0xa000000000000000u)},
        // N = 2.94e19 (even, exact); N * 10 = 2.94e20 < 2^68: 0xff011d2523cd8000 units of 16; + 9: ...8001
        BoundaryCase{"ANineCountsUpToTheTopOfTheSixteens", u"294000000000000000009", u'.',
                     Extended::FromBits(0x4042, 0xff011d2523cd8001u)},
        // N21 = 0xa000000000000001 * 16 (as above); * 10 = 0xc800000000000001.4 * 2^7 -> ...01, 0x3fff + 70 = 0x4045
        BoundaryCase{"TheCountedNineStaysInATwentySecondDigit", u"1844674407370955161690", u'.',
                     Extended::FromBits(0x4045, 0xc800000000000001u)},
        // N as in the first row, k = -1: 2^64 + 1.6 in units of 2 -> 2^64 + 2; the decimal itself,
        // 2^64 + 0.9, would round to 2^64
        BoundaryCase{"TheCountedNineShowsAfterTheScaling", u"18446744073709551616.9", u'.',
                     Extended::FromBits(0x403f, 0x8000000000000001u)},
        // N20 = ...585 is a tie (units of 2): the even ...584 = (2^68 - 16) / 10; * 10 = 2^68 - 16,
        // exact; + 9 over half of 16: 2^68; / 10 = 2^64 * 1.6 -> 0xcccccccccccccccd, 0x403f
        BoundaryCase{"ANineJustBelowTheLastSixteenCarriesToTwoToThe68", u"29514790517935282585.9", u'.',
                     Extended::FromBits(0x403f, 0xcccccccccccccccdu)},
        // N19 * 10 = 2^65 - 2, exact; + 3 = 2^65 + 1, in units of 4 from 2^65 on: 2^65, 0x3fff + 65 = 0x4040
        BoundaryCase{"CrossingTwoToThe65RoundsToUnitsOfFour", u"36893488147419103233", u'.',
                     Extended::FromBits(0x4040, 0x8000000000000000u)},
        // 2^65 + 2: halfway between 2^65 (...00) and 2^65 + 4 (...01): the even 2^65
        BoundaryCase{"CrossingTwoToThe65OnATieGoesToEven", u"36893488147419103234", u'.',
                     Extended::FromBits(0x4040, 0x8000000000000000u)},
        // 2^65 + 3 -> 2^65 + 4
        BoundaryCase{"CrossingTwoToThe65RoundsUp", u"36893488147419103235", u'.', Extended::FromBits(0x4040, 0x8000000000000001u)},
        // 2^65 + 7 -> 2^65 + 8
        BoundaryCase{"CrossingTwoToThe65WithANine", u"36893488147419103239", u'.', Extended::FromBits(0x4040, 0x8000000000000002u)},
        // N = 2^65: N * 10 = 0xa000000000000000 units of 32; + 9 is below half a unit: unchanged, 0x4043
        BoundaryCase{"ANineAfterTwoToThe65IsLost", u"368934881474191032329", u'.', Extended::FromBits(0x4043, 0xa000000000000000u)},
        // N = 2^65 + 4: N * 10 = 0xa000000000000001.4 units of 32 -> ...01; + 9 lost
        BoundaryCase{"ANineAfterTwoToThe65PlusFourIsLost", u"368934881474191032359", u'.',
                     Extended::FromBits(0x4043, 0xa000000000000001u)},
        // N = 2^65, then three lost nines: 2^65 * 1000 = 2^68 * 125, exact: 0xfa << 56, 0x3fff + 74 = 0x4049
        BoundaryCase{"LostDigitsStillMultiplyByTen", u"36893488147419103232999", u'.',
                     Extended::FromBits(0x4049, 0xfa00000000000000u)}),
    CaseName);

// The scale k = exponent - fraction digits: from -5119 on the three steps
// divide; at -5120 and below the value is zero, whatever N is. The bits of
// the nonzero rows are the rule's steps done exactly in rational arithmetic
// (each power correctly rounded, each step rounded to 64 bits with
// subnormals), and the x87 reference gives the same.
INSTANTIATE_TEST_SUITE_P(
    TheUnderflowCut, BoundaryParse,
    testing::Values(
        // N = 10^80, k = -4999: 10^-4919, normal (above 3.4e-4932)
        BoundaryCase{"ALongerRunOfDigitsLiftsATinyExponent", u"1" + Zeros(80) + u"e-4999", u'.',
                     Extended::FromBits(0x002a, 0xad20f3b49645151au)},
        // N = 10^220, k = -4999 - 120 = -5119: 10^-4899
        BoundaryCase{"AScaleOfMinus5119IsStillDivided", u"1" + Zeros(100) + u"." + Zeros(120) + u"e-4999", u'.',
                     Extended::FromBits(0x006c, 0xeaa2172c69b3b3d3u)},
        // k = -5120: zero, though N * 10^k is 10^-4899
        BoundaryCase{"AScaleOfMinus5120IsZero", u"1" + Zeros(100) + u"." + Zeros(121) + u"e-4999", u'.', 0.0},
        // N = 10^4920, k = -5119: 10^-199
        BoundaryCase{"AHugeWholeNumberScaledByMinus5119", u"1" + Zeros(4800) + u"." + Zeros(120) + u"e-4999", u'.',
                     Extended::FromBits(0x3d69, 0xf4f1b4d515acb940u)},
        // k = -5120: zero, though N * 10^k is 10^-199
        BoundaryCase{"AHugeWholeNumberScaledByMinus5120IsZero", u"1" + Zeros(4800) + u"." + Zeros(121) + u"e-4999", u'.',
                     0.0},
        // N = 10^200, k = -5119: 10^-4919, four units from the short text's (the first row) by the steps' roundings
        BoundaryCase{"TrailingZerosTakeTheScaleTo5119", u"0." + Zeros(4918) + u"1" + Zeros(200), u'.',
                     Extended::FromBits(0x002a, 0xad20f3b49645151eu)},
        // one trailing zero more: k = -5120, zero
        BoundaryCase{"OneMoreTrailingZeroCutsToZero", u"0." + Zeros(4918) + u"1" + Zeros(201), u'.', 0.0},
        // the sign stays on the value below the range
        BoundaryCase{"ANegativeValueNearTheCutKeepsItsSign", u"-0." + Zeros(4918) + u"1" + Zeros(200), u'.',
                     Extended::FromBits(0x802a, 0xad20f3b49645151eu)},
        // k = -4931: 10^-4931, still normal: 1.7 * 2^-16380, 0x0002
        BoundaryCase{"ATinyNormalValueInPlainDigits", u"0." + Zeros(4930) + u"1", u'.',
                     Extended::FromBits(0x0002, 0xbe5b66ecbce0b7b1u)},
        // 10^-4951 is 0.27 units of 2^-16445, below half of one: zero
        BoundaryCase{"BelowHalfTheSmallestSubnormalIsZero", u"0." + Zeros(4950) + u"1", u'.', 0.0}),
    CaseName);

// The largest finite value is (2^64 - 1) * 2^16320 = 1.18973149535723176502e4932;
// the smallest subnormal 2^-16445 = 3.64519953188247460253e-4951. Bits
// derived as for the cut above, unless derived on the row.
INSTANTIATE_TEST_SUITE_P(
    TheExponentLimits, BoundaryParse,
    testing::Values(
        // what FloatToStr writes for the largest value reads back below it:
        // 1.18973149535723e4932 = (2^64 - 27368) * 2^16320, ...9518
        BoundaryCase{"TheLargestValueAsWrittenReadsBack", u"1.18973149535723E4932", u'.',
                     Extended::FromBits(0x7ffe, 0xffffffffffff9518u)},
        // the largest value's own digits: three units below it by the steps' roundings
        BoundaryCase{"TheLargestValuesDigitsParse", u"1.18973149535723176502e4932", u'.',
                     Extended::FromBits(0x7ffe, 0xfffffffffffffffcu)},
        // beyond half a unit above the largest (…76505e4932), rounded back to it by the steps
        BoundaryCase{"JustPastTheLargestRoundsBackToIt", u"1.1897314953572317651e4932", u'.',
                     Extended::FromBits(0x7ffe, 0xffffffffffffffffu)},
        BoundaryCase{"JustPastTheLargestNegative", u"-1.1897314953572317651e4932", u'.',
                     Extended::FromBits(0xfffe, 0xffffffffffffffffu)},
        BoundaryCase{"FurtherPastTheLargestFails", u"1.189731495357231766e4932", u'.', kFails},
        BoundaryCase{"TheNextFifteenDigitTextFails", u"1.18973149535724e4932", u'.', kFails},
        // an exponent of 4933 less one fraction digit: k = 4932, 10^4932 as for "1e4932"
        BoundaryCase{"FractionDigitsBringAnExponentOf4933Back", u"0.1e4933", u'.',
                     Extended::FromBits(0x7ffe, 0xd72cb2a95c7ef6cdu)},
        // 2^-16382 = 3.36210314311209350626268e-4932, the smallest normal: exponent field 1
        BoundaryCase{"TheSmallestNormal", u"3.36210314311209350626e-4932", u'.', Extended::MinNormal()},
        // 0.71 units of 2^-16445 below it: the largest subnormal, 2^63 - 1 units
        BoundaryCase{"JustBelowTheSmallestNormalIsSubnormal", u"3.362103143112093506e-4932", u'.',
                     Extended::FromBits(0x0000, 0x7fffffffffffffffu)},
        // 3.6e-4951 is 0.988 units: one unit
        BoundaryCase{"TheSmallestSubnormal", u"3.6e-4951", u'.', Extended::FromBits(0x0000, 1)},
        BoundaryCase{"TheSmallestNegativeSubnormal", u"-3.6e-4951", u'.', Extended::FromBits(0x8000, 1)},
        // half a unit is 1.82259976594123730126e-4951; just below it: zero, just above: one unit
        BoundaryCase{"JustBelowHalfAUnitIsZero", u"1.8225997659412373e-4951", u'.', 0.0},
        BoundaryCase{"JustAboveHalfAUnitIsOneUnit", u"1.8225997659412374e-4951", u'.', Extended::FromBits(0x0000, 1)},
        // one and a half units is 5.4677992978237119038e-4951: 1.4979 units -> 1, 1.5006 units -> 2
        BoundaryCase{"BelowOneAndAHalfUnitsIsOne", u"5.46e-4951", u'.', Extended::FromBits(0x0000, 1)},
        BoundaryCase{"AboveOneAndAHalfUnitsIsTwo", u"5.47e-4951", u'.', Extended::FromBits(0x0000, 2)}),
    CaseName);

// With "," the grammar is the same, the comma in the place of the point.
INSTANTIATE_TEST_SUITE_P(
    TheCommaSeparator, BoundaryParse,
    testing::Values(
        BoundaryCase{"ACommaMayStartTheDigits", u",5", u',', 0.5},
        BoundaryCase{"ACommaMayEndTheDigits", u"5,", u',', 5.0},
        BoundaryCase{"ASignAndACommaIsNegativeZero", u"-,", u',', -0.0},
        BoundaryCase{"ACommaFractionTakesAnExponent", u"1,5e3", u',', 1500.0},
        // the comma of "1,000" is the separator here, not grouping
        BoundaryCase{"ThreeZerosAfterTheCommaAreAFraction", u"1,000", u',', 1.0},
        BoundaryCase{"ASecondCommaFails", u"1,5,5", u',', kFails},
        BoundaryCase{"ThePointFailsEvenWithAnExponent", u"1.5e3", u',', kFails}),
    CaseName);

// -------------------------------------------------------- failure messages

struct MessageCase {
    const char* name;
    std::u16string text;
    char16_t separator;
    const char16_t* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class FailureMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(FailureMessage, QuotesTheWholeTextAsPassed) {
    const MessageCase& c = GetParam();
    try {
        const Extended v = StrToFloat(c.text, WithSeparator(c.separator));
        ADD_FAILURE() << Narrow(c.text) << " parsed as " << Hex(v);
    } catch (const EConvertError& e) {
        EXPECT_EQ(Narrow(e.Message()), Narrow(c.message));
        EXPECT_EQ(e.Message().size(), std::u16string_view(c.message).size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FailureMessage,
    testing::Values(
        MessageCase{"BlanksOnBothSidesAreKept", u"  1x  ", u'.', u"'  1x  ' is not a valid floating point value"},
        MessageCase{"ASingleBlankIsQuoted", u" ", u'.', u"' ' is not a valid floating point value"},
        MessageCase{"ThePointUnderTheCommaIsQuotedWithItsBlanks", u" 1.5 ", u',',
                    u"' 1.5 ' is not a valid floating point value"},
        MessageCase{"AnotherSeparatorIsQuotedAsItIs", u"0\u066B5", u',', u"'0\u066B5' is not a valid floating point value"},
        MessageCase{"AnOverflowQuotesTheTrailingBlank", u"1e4933 ", u'.', u"'1e4933 ' is not a valid floating point value"},
        MessageCase{"ASignAloneWithBlanksIsQuoted", u" - ", u'.', u"' - ' is not a valid floating point value"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// ------------------------------------------- eighteen digits below 10^18

// 10^18 = 0xde0b6b3a76400000 * 2^(59 - 63): one unit of its exponent is 1/16,
// so k units below it is exactly 10^18 - k/16, and the eighteen digits are
// that value itself, rounded (the scale by 10^0 is no step). From k = 9 to
// 15 it lies between 10^18 - 1 and 10^18 - 1/2, where the digits stay
// 999999999999999999 with E = 18: the exponent is raised only for a value
// that reaches 10^18 or rounds up to it.
struct BelowPowerCase {
    const char* name;
    unsigned unitsBelow;
    std::uint64_t digits;
    int exponent;
};

class EighteenDigitsBelowAPower : public testing::TestWithParam<BelowPowerCase> {};

TEST_P(EighteenDigitsBelowAPower, KeepTheExponentUnlessTheyRoundUpToIt) {
    const BelowPowerCase& c = GetParam();
    const Extended x = Extended::FromBits(0x403a, 0xde0b6b3a76400000u - c.unitsBelow);
    const EighteenDigits d = DecimalDigits(x);
    EXPECT_EQ(d.Digits, c.digits) << Hex(x);
    EXPECT_EQ(d.Exponent, c.exponent) << Hex(x);
    EXPECT_EQ(FloatToStr(x, WithSeparator(u'.')), u"1E18") << Hex(x);  // fifteen digits round up either way
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EighteenDigitsBelowAPower,
    testing::Values(
        // 10^18 - 1/16 rounds to 10^18, which is 10^17 with E one more.
        BelowPowerCase{"OneUnitBelowRoundsUpToThePower", 1, 100000000000000000u, 19},
        // 10^18 - 1/2: a tie, to the even 10^18.
        BelowPowerCase{"HalfBelowIsATieToThePower", 8, 100000000000000000u, 19},
        // 10^18 - 9/16 rounds down, below the power: E stays 18.
        BelowPowerCase{"JustPastHalfBelowKeepsTheExponent", 9, 999999999999999999u, 18},
        BelowPowerCase{"FifteenSixteenthsBelowKeepsTheExponent", 15, 999999999999999999u, 18},
        // 10^18 - 3/2: a tie between ...998 and ...999, to the even ...998.
        BelowPowerCase{"OneAndAHalfBelowIsATieToEven", 24, 999999999999999998u, 18}),
    [](const testing::TestParamInfo<BelowPowerCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------- long texts against the x87

#if KX_X87_LONG_DOUBLE
// Texts of 18 to 40 digits, where the digit steps round, with the separator
// anywhere or nowhere and exponents small and large, against the x87 taking
// the same steps in long double: the same bits or the same failure, and the
// same text when written back with the same separator.
TEST(LongTextsAgainstTheX87, ParseAndFormatAlike) {
    std::mt19937_64 random(0x4b5854455854u);
    auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    int mismatches = 0;
    auto report = [&](const std::u16string& text, const std::string& what) {
        if (++mismatches <= 10) ADD_FAILURE() << Narrow(text) << ": " << what;
    };
    for (int i = 0; i < 4000; ++i) {
        const char16_t separator = below(2) ? u'.' : u',';
        const TFormatSettings format = WithSeparator(separator);

        std::u16string digits;
        if (below(4) == 0) digits = Zeros(1 + below(6));
        // A third begin with a number from 2^64 to 2^65, where N first rounds.
        if (below(3) == 0) {
            unsigned __int128 n = (static_cast<unsigned __int128>(1) << 64) + random();
            std::u16string whole;
            for (; n; n /= 10) whole.insert(whole.begin(), static_cast<char16_t>(u'0' + static_cast<int>(n % 10)));
            digits += whole;
        }
        const std::size_t length = 18 + below(23);
        while (digits.size() < length) digits += static_cast<char16_t>(u'0' + below(10));
        if (below(3) != 0) digits.insert(below(static_cast<unsigned>(digits.size()) + 1), 1, separator);

        std::string exponent;
        switch (below(4)) {
        case 0: break;
        case 1: exponent = std::to_string(static_cast<int>(below(81)) - 40); break;
        case 2: exponent = std::to_string(static_cast<int>(below(9999)) - 4999); break;
        default: exponent = std::to_string(static_cast<int>(below(201)) + 4850); break;
        }
        if (!exponent.empty() && exponent[0] != '-') {
            const unsigned sign = below(3);
            if (sign) exponent.insert(0, 1, sign == 1 ? '-' : '+');
        }
        std::u16string text = (below(4) == 0 ? u"-" : u"") + digits;
        if (!exponent.empty()) text += (below(2) ? u"e" : u"E") + std::u16string(exponent.begin(), exponent.end());

        std::optional<Extended> mine;
        std::optional<long double> reference;
        std::u16string myMessage, referenceMessage;
        try {
            mine = StrToFloat(text, format);
        } catch (const EConvertError& e) {
            myMessage = e.Message();
        }
        try {
            reference = x87::StrToFloat(text, format);
        } catch (const EConvertError& e) {
            referenceMessage = e.Message();
        }
        if (mine.has_value() != reference.has_value()) {
            report(text, mine ? "parsed as " + Hex(*mine) + ", the reference fails" : "fails, the reference parses");
            continue;
        }
        if (!mine) {
            if (myMessage != referenceMessage) report(text, "message " + Narrow(myMessage));
            continue;
        }
        const Extended expected = Extended::FromLongDouble(*reference);
        if (!SameBits(*mine, expected)) {
            report(text, "got " + Hex(*mine) + ", the reference " + Hex(expected));
            continue;
        }
        const std::u16string written = FloatToStr(*mine, format), expectedText = x87::FloatToStr(*reference, format);
        if (written != expectedText) report(text, "written " + Narrow(written) + ", the reference " + Narrow(expectedText));
    }
    EXPECT_EQ(mismatches, 0);
}
#endif

}  // namespace
}  // namespace kx
