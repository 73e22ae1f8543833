// Number text: the parse and format tables, the floating-point environment
// around a parse, and exactness checked against big-integer arithmetic.
#include "core/numbertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/conversions.h"
#include "core/numbertext_internal.h"
#include "tests/support/test_data.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <iconv.h>
#endif
#include "tests/support/text.h"

namespace kx {
namespace {

std::u16string Widen(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// The extended values nearest some decimals, each derived once: the
// decimal as a power of two times a significand in [1, 2), the biased
// exponent, and the significand's 64 bits with the first bits after them.
// 10^500 = 1.95078 * 2^1660, 0x3fff + 1660 = 0x467b; 1.95078 * 2^63 = 0xf9b2ff649b8695d7.71a.. rounds down
constexpr Extended kTenToThe500 = Extended::FromBits(0x467b, 0xf9b2ff649b8695d7u);
// 1e-4 = 1.6384 * 2^-14, 0x3fff - 14 = 0x3ff1; 1.6384 * 2^63 = 0xd1b71758e219652b.d3c.. rounds up
constexpr Extended kOneTenThousandth = Extended::FromBits(0x3ff1, 0xd1b71758e219652cu);
// 1.2345e-4 = 1.0113 * 2^-13, 0x3fff - 13 = 0x3ff2; 1.0113 * 2^63 = 0x81725b672ee3425a.17a.. rounds down
constexpr Extended k1_2345e_4 = Extended::FromBits(0x3ff2, 0x81725b672ee3425au);
// 1e-5 = 1.31072 * 2^-17, 0x3fff - 17 = 0x3fee; 1.31072 * 2^63 = 0xa7c5ac471b478423.0fc.. rounds down
constexpr Extended kOneHundredThousandth = Extended::FromBits(0x3fee, 0xa7c5ac471b478423u);
// 1.524 = 1.524 * 2^0, 0x3fff + 0 = 0x3fff; 1.524 * 2^63 = 0xc3126e978d4fdf3b.645.. rounds down
constexpr Extended k1_524 = Extended::FromBits(0x3fff, 0xc3126e978d4fdf3bu);
// 25.4 = 1.5875 * 2^4, 0x3fff + 4 = 0x4003; 1.5875 * 2^63 = 0xcb33333333333333.333.. rounds down
constexpr Extended k25_4 = Extended::FromBits(0x4003, 0xcb33333333333333u);

// ------------------------------------------------------------------ parsing

struct ParseCase {
    const char* name;
    std::u16string text;
    char16_t separator;
    std::optional<Extended> value;  // nothing: the parse fails
};

class ParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, GivesTheValueOrTheFailureQuotingTheText) {
    const ParseCase& c = GetParam();
    const TFormatSettings format = WithSeparator(c.separator);
    if (c.value) {
        const Extended v = StrToFloat(c.text, format);
        EXPECT_TRUE(SameBits(v, *c.value)) << "got " << Hex(v) << ", want " << Hex(*c.value);
    } else {
        try {
            const Extended v = StrToFloat(c.text, format);
            ADD_FAILURE() << "parsed as " << Hex(v);
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"'" + c.text + u"' is not a valid floating point value")
                << Narrow(e.Message());
        }
    }
}

const std::optional<Extended> kFails;

// A value in hex is the extended nearest the decimal, derived on the line
// above it: decimal = m * 2^e with 1 <= m < 2 gives the biased exponent
// 0x3fff + e and the significand m * 2^63 rounded to a whole number
// (nearest, ties to even; the hex digits after the point show the way).

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTable,
    testing::Values(
        ParseCase{"TrailingZerosOfTheFractionCount", u"1.00", u'.', 1.0},
        ParseCase{"TheEmptyTextFails", u"", u'.', kFails},
        ParseCase{"ASignAloneFails", u"-", u'.', kFails},
        ParseCase{"APlusAloneFails", u"+", u'.', kFails},
        ParseCase{"OnlyBlanksFail", u"   ", u'.', kFails},
        ParseCase{"BlanksAroundTheNumberAreSkipped", u"  12 ", u'.', 12.0},
        ParseCase{"ATabIsNotABlank", u"\t12", u'.', kFails},
        ParseCase{"ANoBreakSpaceIsNotABlank", u"\u00A012", u'.', kFails},
        ParseCase{"APlusSignIsTaken", u"+5", u'.', 5.0},
        ParseCase{"MinusZeroIsNegativeZero", u"-0", u'.', -0.0},
        ParseCase{"TheSeparatorAloneIsZero", u".", u'.', 0.0},
        ParseCase{"ASignAndTheSeparatorIsZero", u"-.", u'.', -0.0},
        ParseCase{"ASeparatorMayEndTheDigits", u"5.", u'.', 5.0},
        ParseCase{"ASeparatorMayStartTheDigits", u".5", u'.', 0.5},
        ParseCase{"AnExponentLetterWithoutDigitsIsExponentZero", u"1e", u'.', 1.0},
        ParseCase{"AnExponentSignWithoutDigitsIsExponentZero", u"1E+", u'.', 1.0},
        ParseCase{"AMinusExponentSignWithoutDigitsIsExponentZero", u"1e-", u'.', 1.0},
        ParseCase{"APositiveExponentScales", u"2e3", u'.', 2000.0},
        // 2e-3 = 1.024 * 2^-9, 0x3fff - 9 = 0x3ff6; 1.024 * 2^63 = 0x83126e978d4fdf3b.645.. rounds down
        ParseCase{"ANegativeExponentScales", u"2E-3", u'.', Extended::FromBits(0x3ff6, 0x83126e978d4fdf3bu)},
        ParseCase{"AnExponentNeedsDigitsBeforeIt", u"e5", u'.', kFails},
        ParseCase{"ABlankBeforeTheExponentFails", u"1 e5", u'.', kFails},
        ParseCase{"ABlankAfterTheSignFails", u"- 5", u'.', kFails},
        ParseCase{"ACommaIsNotTheSeparatorHere", u"1,5", u'.', kFails},
        ParseCase{"GroupingIsNotAccepted", u"1,000", u'.', kFails},
        ParseCase{"ABlankInsideTheNumberFails", u"1 000", u'.', kFails},
        ParseCase{"HexadecimalIsNotAccepted", u"0x10", u'.', kFails},
        ParseCase{"ACurrencySignIsNotAccepted", u"$10", u'.', kFails},
        ParseCase{"InfinityIsNotAWord", u"INF", u'.', kFails},
        ParseCase{"NotANumberIsNotAWord", u"NAN", u'.', kFails},
        ParseCase{"AFractionalExponentFails", u"1e5.5", u'.', kFails},
        ParseCase{"TwoSeparatorsFail", u"1..2", u'.', kFails},
        ParseCase{"TwoSignsFail", u"--1", u'.', kFails},
        ParseCase{"MixedSignsFail", u"+-1", u'.', kFails},
        ParseCase{"ExponentLeadingZerosAreDigits", u"1e00000000001", u'.', 10.0},
        ParseCase{"AnExponentOf500IsTakenWhole", u"1e0500", u'.', kTenToThe500},
        // 10^4932 = 1.68105 * 2^16383, 0x3fff + 16383 = 0x7ffe; 1.68105 * 2^63 = 0xd72cb2a95c7ef6cc.e81.. rounds up
        ParseCase{"TheLargestPowerOfTenParses", u"1e4932", u'.', Extended::FromBits(0x7ffe, 0xd72cb2a95c7ef6cdu)},
        ParseCase{"APowerBeyondTheExtendedRangeFails", u"1e4933", u'.', kFails},
        ParseCase{"TheLargestExponentTakenStillOverflows", u"1e4999", u'.', kFails},
        ParseCase{"AFourthExponentDigitIsLeftOver", u"1e5000", u'.', kFails},
        ParseCase{"AFourthNegativeExponentDigitIsLeftOver", u"1e-5000", u'.', kFails},
        ParseCase{"APowerBelowTheRangeIsZero", u"1e-4999", u'.', 0.0},
        ParseCase{"DigitsThatOverflowBeforeTheExponentFail", u"1" + std::u16string(4933, u'0') + u"e-10", u'.',
                  kFails},
        ParseCase{"AFifthNegativeExponentDigitIsLeftOver", u"1e-49990", u'.', kFails},
        ParseCase{"ManyFractionDigitsScaleToZero", u"0." + std::u16string(6000, u'0') + u"1", u'.', 0.0},
        // 15e-32 = 1.52118 * 2^-103, 0x3fff - 103 = 0x3f98; 1.52118 * 2^63 = 0xc2b60cc270e5fb6e.c16.. rounds up
        ParseCase{"ManyFractionDigitsStillScale", u"0." + std::u16string(30, u'0') + u"15", u'.', Extended::FromBits(0x3f98, 0xc2b60cc270e5fb6fu)},
        // exponent field 0, units of 2^-16445: 1e-4940 / 2^-16445 = 0x663278e62.1bb.. rounds down
        ParseCase{"ASubnormalResultIsKept", u"1e-4940", u'.', Extended::FromBits(0x0000, 0x0000000663278e62u)},
        ParseCase{"ANulCodeUnitFails", std::u16string{u'1', u'\0', u'2'}, u'.', kFails},
        ParseCase{"ALoneSurrogateFails", std::u16string{u'1', char16_t(0xD800)}, u'.', kFails},
        ParseCase{"FullWidthDigitsAreNotDigits", u"\uFF11", u'.', kFails},
        ParseCase{"TheCommaSeparatorReadsAFraction", u"1,5", u',', 1.5},
        ParseCase{"TheDotFailsWhenTheSeparatorIsAComma", u"1.5", u',', kFails},
        ParseCase{"TheCommaSeparatorAloneIsZero", u",", u',', 0.0},
        ParseCase{"TheArabicSeparatorReadsAFraction", u"1\u066B5", u'\u066B', 1.5},
        ParseCase{"TheDotFailsWhenTheSeparatorIsArabic", u"1.5", u'\u066B', kFails}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// --------------------------------------------------------------- formatting

struct FormatCase {
    const char* name;
    Extended value;
    char16_t separator;
    const char16_t* text;
};

class FormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesFifteenSignificantDigits) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Narrow(FloatToStr(c.value, WithSeparator(c.separator))), Narrow(c.text)) << Hex(c.value);
}

// The values in hex are derived as in the parse table.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatTable,
    testing::Values(
        FormatCase{"ZeroIsZero", 0.0, u'.', u"0"},
        FormatCase{"NegativeZeroIsZero", -0.0, u'.', u"0"},
        FormatCase{"AWholeNumberHasNoSeparator", 1000.0, u'.', u"1000"},
        FormatCase{"AHalf", 0.5, u'.', u"0.5"},
        FormatCase{"OneThirdRoundsDown", Extended(1.0) / 3.0, u'.', u"0.333333333333333"},
        FormatCase{"TwoThirdsRoundUp", Extended(2.0) / 3.0, u'.', u"0.666666666666667"},
        FormatCase{"TheSmallestPlainValue", kOneTenThousandth, u'.', u"0.0001"},
        FormatCase{"PlainWithLeadingZeros", k1_2345e_4, u'.', u"0.00012345"},
        FormatCase{"BelowOneTenThousandthIsScientific", kOneHundredThousandth, u'.', u"1E-5"},
        FormatCase{"FifteenDigitsStayPlain", 123456789012345.0, u'.', u"123456789012345"},
        FormatCase{"AnExactHalfAtTheFifteenthDigitGoesUp", 123456789012344.5, u'.', u"123456789012345"},
        FormatCase{"RoundingUpCanReachTenToTheFifteen", 999999999999999.5, u'.', u"1E15"},
        FormatCase{"TenToTheFifteenIsScientific", 1e15, u'.', u"1E15"},
        FormatCase{"SixteenDigitsAreRounded", 1234567890123456.0, u'.', u"1.23456789012346E15"},
        // 756 units below the nearest 1e-4 (...652c): 9.9999999999999999499..e-5, sixteen nines, rounds up
        FormatCase{"RoundingUpCanReachOneTenThousandth", Extended::FromBits(0x3ff1, 0xd1b71758e2196238u), u'.', u"0.0001"},
        FormatCase{"ANegativeValueHasAMinus", -k1_524, u'.', u"-1.524"},
        // 10^313 = 1.6976 * 2^1039, 0x3fff + 1039 = 0x440e; 1.6976 * 2^63 = 0xd94ad8b1c7380874.183.. rounds down
        FormatCase{"BeyondTheDoubleRange", Extended::FromBits(0x440e, 0xd94ad8b1c7380874u), u'.', u"1E313"},
        // 9.98e-206 = 1.00128 * 2^-681, 0x3fff - 681 = 0x3d56; 1.00128 * 2^63 = 0x802a1901f1940d97.d09.. rounds up
        FormatCase{"ANegativeExponent", Extended::FromBits(0x3d56, 0x802a1901f1940d98u), u'.', u"9.98E-206"},
        FormatCase{"TheLargestExtended", Extended::Max(), u'.', u"1.18973149535723E4932"},
        FormatCase{"TheSmallestNormalExtended", Extended::MinNormal(), u'.', u"3.36210314311209E-4932"},
        // exponent field 0, 2^62 units of 2^-16445: 2^-16383, half the smallest normal
        FormatCase{"BelowTheSmallestNormalIsZero", Extended::FromBits(0x0000, 0x4000000000000000u), u'.', u"0"},
        // sign bit and exponent field 0, 2^58 units of 2^-16445: -2^-16387
        FormatCase{"ANegativeSubnormalIsZero", Extended::FromBits(0x8000, 0x0400000000000000u), u'.', u"0"},
        FormatCase{"Infinity", Extended::Infinity(), u'.', u"INF"},
        FormatCase{"NegativeInfinity", -Extended::Infinity(), u'.', u"-INF"},
        FormatCase{"NotANumber", Extended::QuietNaN(), u'.', u"NAN"},
        FormatCase{"TheCommaSeparatorIsWritten", k25_4, u',', u"25,4"},
        // 1.5e-7 = 1.25829 * 2^-23, 0x3fff - 23 = 0x3fe8; 1.25829 * 2^63 = 0xa10fafa06c1bb20d.2de.. rounds down
        FormatCase{"TheCommaSeparatorInScientific", Extended::FromBits(0x3fe8, 0xa10fafa06c1bb20du), u',', u"1,5E-7"},
        FormatCase{"TheArabicSeparatorIsWritten", k25_4, u'\u066B',
                   u"25\u066B4"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The separator in every layout: below 1, plain with a fraction, whole,
// scientific with and without a fraction. Values in hex: decimal = m * 2^e
// with 1 <= m < 2, biased exponent 0x3fff + e, significand m * 2^63 rounded
// (the hex digits after the point show the way).
INSTANTIATE_TEST_SUITE_P(
    Separators, FormatTable,
    testing::Values(
        FormatCase{"AHalfWithAComma", 0.5, u',', u"0,5"},
        FormatCase{"ANegativeHalfWithAComma", -0.5, u',', u"-0,5"},
        FormatCase{"TheSmallestPlainValueWithAComma", kOneTenThousandth, u',', u"0,0001"},
        FormatCase{"LeadingZerosWithAComma", k1_2345e_4, u',', u"0,00012345"},
        FormatCase{"ANegativeFractionWithAComma", -k1_524, u',', u"-1,524"},
        FormatCase{"AWholeNumberHasNoComma", 1000.0, u',', u"1000"},
        FormatCase{"FifteenWholeDigitsHaveNoComma", 123456789012345.0, u',', u"123456789012345"},
        FormatCase{"ScientificWithAPositiveExponentAndAComma", 1234567890123456.0, u',', u"1,23456789012346E15"},
        FormatCase{"ScientificWithOneDigitHasNoComma", kOneHundredThousandth, u',', u"1E-5"},
        FormatCase{"AHalfWithTheArabicSeparator", 0.5, u'\u066B', u"0\u066B5"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------ the examples in the headers

// The examples in the comments of numbertext.h and numbertext_internal.h
// (a comment line indented by three spaces or more), each line as it stands
// beside what it says in code: a line changed or gone from a header, or one
// the table does not hold, fails; so does a line the code does not bear out.
void Parses(std::u16string_view text, Extended want, char16_t separator = u'.') {
    try {
        const Extended got = StrToFloat(text, WithSeparator(separator));
        EXPECT_TRUE(SameBits(got, want)) << Narrow(text) << ": got " << Hex(got) << ", want " << Hex(want);
    } catch (const EConvertError& failure) {
        ADD_FAILURE() << Narrow(failure.Message());
    }
}

void Refused(std::u16string_view text, char16_t separator = u'.') {
    EXPECT_THROW(StrToFloat(text, WithSeparator(separator)), EConvertError) << Narrow(text);
}

void Formats(Extended value, std::u16string_view want) {
    EXPECT_EQ(Narrow(FloatToStr(value, WithSeparator(u'.'))), Narrow(want)) << Hex(value);
}

struct HeaderExample {
    const char* header;
    const char* line;  // as it stands after "//"
    void (*holds)();
};

const HeaderExample kHeaderExamples[] = {
    {"numbertext.h", R"(   "  12 " -> 12      "1e" -> 1      "-." -> -0      "1e0500" -> 10^500)",
     [] {
         Parses(u"  12 ", 12.0);
         Parses(u"1e", 1.0);
         Parses(u"-.", -0.0);
         Parses(u"1e0500", kTenToThe500);
     }},
    {"numbertext.h", R"(   "1e4933", "1e5000", "1 e5", "\t12", "" -> EConvertError)",
     [] {
         for (const char16_t* text : {u"1e4933", u"1e5000", u"1 e5", u"\t12", u""}) Refused(text);
     }},
    {"numbertext.h", R"(   With "," as separator: "1,5" -> 1.5   "1.5" -> EConvertError)",
     [] {
         Parses(u"1,5", 1.5, u',');
         Refused(u"1.5", u',');
     }},
    {"numbertext.h", R"(   1000 -> "1000"   0.0001 -> "0.0001"   0.00001 -> "1E-5"   1e15 -> "1E15")",
     [] {
         Formats(1000.0, u"1000");
         Formats(kOneTenThousandth, u"0.0001");
         Formats(kOneHundredThousandth, u"1E-5");
         Formats(1e15, u"1E15");
     }},
    {"numbertext.h", R"(   123456789012344.5 -> "123456789012345" (a half at the 15th digit goes up))",
     [] { Formats(123456789012344.5, u"123456789012345"); }},
    {"numbertext.h", R"(   999999999999999.5 -> "1E15"   -1.524 -> "-1.524")",
     [] {
         Formats(999999999999999.5, u"1E15");
         Formats(-k1_524, u"-1.524");
     }},
    {"numbertext.h", R"(   below the smallest normal extended -> "0"   infinity -> "INF")",
     [] {
         // exponent field 0, units of 2^-16445: the largest (2^63 - 1 units),
         // 2^-16387 (2^58 units) and the smallest (1 unit) subnormal
         for (const std::uint64_t units : {0x7fffffffffffffffull, 0x0400000000000000ull, 0x0000000000000001ull})
             Formats(Extended::FromBits(0x0000, units), u"0");
         Formats(Extended::Infinity(), u"INF");
     }},
    {"numbertext_internal.h", R"(   the extended nearest 25.4 -> {254000000000000000, 2})",
     [] {
         const EighteenDigits got = DecimalDigits(k25_4);
         EXPECT_EQ(got.Digits, 254000000000000000u);
         EXPECT_EQ(got.Exponent, 2);
     }},
    {"numbertext_internal.h", R"(   10^28 -> {0x813f3978f8940984, 30}   10^-1 -> {0xcccccccccccccccc, -67})",
     [] {
         const PowerOfTenBits ten28 = PowerOfTenBelow(28), tenth = PowerOfTenBelow(-1);
         EXPECT_EQ(ten28.Significand, 0x813f3978f8940984u);
         EXPECT_EQ(ten28.Exponent, 30);
         EXPECT_EQ(tenth.Significand, 0xccccccccccccccccu);
         EXPECT_EQ(tenth.Exponent, -67);
     }},
};

TEST(NumberText, HeaderExamplesHold) {
    for (const char* header : {"numbertext.h", "numbertext_internal.h"}) {
        std::string_view text = TestData(header);
        ASSERT_FALSE(text.empty()) << header << " is not compiled in";
        std::vector<std::string_view> written;  // the header's example lines
        for (int number = 1; !text.empty(); ++number) {
            std::string_view line = text.substr(0, text.find('\n'));
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            if (line.ends_with('\r')) line.remove_suffix(1);  // a checkout with CRLF line ends
            const std::size_t comment = line.find("//   ");
            if (comment == std::string_view::npos || line.find_first_not_of(' ') != comment ||
                line.find_first_not_of(' ', comment + 2) == std::string_view::npos)
                continue;
            written.push_back(line.substr(comment + 2));
            const bool known = std::ranges::any_of(kHeaderExamples, [&](const HeaderExample& e) {
                return e.header == std::string_view(header) && e.line == written.back();
            });
            EXPECT_TRUE(known) << header << ":" << number << ": an example the test does not check: " << line;
        }
        for (const HeaderExample& e : kHeaderExamples) {
            if (e.header != std::string_view(header)) continue;
            EXPECT_TRUE(std::ranges::find(written, std::string_view(e.line)) != written.end())
                << header << " no longer has the example //" << e.line;
            SCOPED_TRACE(std::string(header) + ": //" + e.line);
            e.holds();
        }
    }
}

// ------------------------------------------------------------ the separator

TEST(NumberText, SeparatorFromTheLocaleIsOneCodeUnitOrTheDot) {
    EXPECT_EQ(DecimalSeparatorFromLocale(","), u',');
    EXPECT_EQ(DecimalSeparatorFromLocale("."), u'.');
    EXPECT_EQ(DecimalSeparatorFromLocale("\xD9\xAB"), u'\u066B');      // Arabic decimal separator
    EXPECT_EQ(DecimalSeparatorFromLocale(""), u'.');                   // empty
    const char emptyInZeros[] = {'\0', '\0', '\0'};  // nothing after it to make it look long
    EXPECT_EQ(DecimalSeparatorFromLocale(emptyInZeros), u'.');
    EXPECT_EQ(DecimalSeparatorFromLocale(nullptr), u'.');
    EXPECT_EQ(DecimalSeparatorFromLocale(",,"), u'.');                 // two characters
    EXPECT_EQ(DecimalSeparatorFromLocale("\xF0\x9F\x98\x80"), u'.');  // needs two code units
    EXPECT_EQ(DecimalSeparatorFromLocale("\xC0\xAC"), u'.');          // overlong ","
    EXPECT_EQ(DecimalSeparatorFromLocale("\xD9"), u'.');              // cut short
    EXPECT_EQ(DecimalSeparatorFromLocale("\xED\xA0\x80"), u'.');      // a surrogate
}

// POSIX takes the user's locale from the environment; Windows from the
// regional settings, which a test cannot set for its own process.
#ifndef _WIN32
TEST(NumberText, GetFormatSettingsFollowsTheEnvironmentAndLeavesTheCLocale) {
    const TFormatSettings saved = FormatSettings;
    const char* old = std::getenv("LC_ALL");
    const std::string oldAll = old ? old : "";
    setenv("LC_ALL", "C", 1);
    FormatSettings.DecimalSeparator = u',';
    GetFormatSettings();
    EXPECT_EQ(FormatSettings.DecimalSeparator, u'.');
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    if (old)
        setenv("LC_ALL", oldAll.c_str(), 1);
    else
        unsetenv("LC_ALL");
    FormatSettings = saved;
}
#endif

// A locale's symbol is in its own codeset: "·" is one byte (B7) in
// ISO-8859-1 and two (C2 B7) in UTF-8, and either is the one character.
// The locales are built for the test with the C library's localedef, from
// en_US with the decimal point replaced.
#if defined(__linux__) && defined(__GLIBC__)
TEST(NumberText, GetFormatSettingsReadsTheSymbolInTheLocalesOwnCodeset) {
    char folder[] = "/tmp/kxlocaleXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    struct Case {
        const char* codeset;
        const char* point;  // as localedef names it
        char16_t separator;
    };
    const Case cases[] = {
        {"ISO-8859-1", "<U00B7>", u'\u00B7'},
        {"UTF-8", "<U00B7>", u'\u00B7'},
        {"ISO-8859-1", "<U002C>", u','},
        {"ISO-8859-15", "<U20AC>", u'\u20AC'},  // the euro sign is the byte A4 there
    };
    const TFormatSettings saved = FormatSettings;
    const char* oldAll = std::getenv("LC_ALL");
    const std::string keptAll = oldAll ? oldAll : "";
    int built = 0, unconvertible = 0;
    for (const Case& c : cases) {
        // A C library without the codeset's converter (a cross build's under
        // an emulator, which has no gconv modules) reads no such locale.
        if (const iconv_t converter = iconv_open("WCHAR_T", c.codeset); converter == iconv_t(-1)) {
            ++unconvertible;
            continue;
        } else {
            iconv_close(converter);
        }
        const std::string source = dir + "/source";
        {
            std::FILE* f = std::fopen(source.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fprintf(f, "LC_IDENTIFICATION\ncopy \"en_US\"\nEND LC_IDENTIFICATION\n");
            for (const char* category : {"LC_CTYPE", "LC_COLLATE", "LC_TIME", "LC_MONETARY", "LC_MESSAGES",
                                         "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT"})
                std::fprintf(f, "%s\ncopy \"en_US\"\nEND %s\n", category, category);
            std::fprintf(f, "LC_NUMERIC\ndecimal_point \"%s\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n",
                         c.point);
            std::fclose(f);
        }
        // A name of its own each: the C library keeps a locale it has loaded.
        const std::string name = "x" + std::to_string(&c - cases) + "_XX." + c.codeset;
        const std::string command = "localedef -c -f " + std::string(c.codeset) + " -i " + source + " " + dir +
                                    "/" + name + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) continue;
        ++built;
        setenv("LOCPATH", dir.c_str(), 1);
        setenv("LC_ALL", name.c_str(), 1);
        FormatSettings.DecimalSeparator = u'?';
        GetFormatSettings();
        EXPECT_EQ(int(FormatSettings.DecimalSeparator), int(c.separator)) << c.codeset << " " << c.point;
        EXPECT_STREQ(std::localeconv()->decimal_point, ".") << "LC_NUMERIC left changed";
        unsetenv("LOCPATH");
    }
    if (oldAll)
        setenv("LC_ALL", keptAll.c_str(), 1);
    else
        unsetenv("LC_ALL");
    FormatSettings = saved;
    std::system(("rm -rf " + dir).c_str());
    if (built == 0) GTEST_SKIP() << "localedef could not build a locale (Debian packages libc-bin and locales)";
    EXPECT_EQ(built + unconvertible, int(std::size(cases)));
}
#endif

// ------------------------------------------------- floating-point environment

// The arithmetic is done in whole numbers; where the processor has a
// floating-point state of its own that a caller could set, check that it is
// neither read nor changed.
#if defined(__x86_64__) && defined(__GLIBC__)

// What a process starts with: 64-bit significand, nearest, all masked, no flags.
void StartUpState() { std::fesetenv(FE_DFL_ENV); }

struct FpState {
    std::uint16_t control;
    std::uint16_t flags;
    std::uint32_t mxcsr;
};

FpState ReadState() {
    std::fenv_t env;
    std::fegetenv(&env);
    std::fesetenv(&env);  // fegetenv masks x87 exceptions on the way
    return {env.__control_word, static_cast<std::uint16_t>(env.__status_word & 0x3F), env.__mxcsr};
}

struct Environment {
    const char* name;
    void (*enter)();
};

// Each parse, format and conversion must leave the caller's state exactly as
// it was, and compute the same digits whatever that state is.
class FloatingPointEnvironment : public testing::TestWithParam<Environment> {
protected:
    void SetUp() override {
        std::fegetenv(&saved_);
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    void TearDown() override { std::fesetenv(&saved_); }

private:
    std::fenv_t saved_;
};

TEST_P(FloatingPointEnvironment, IsUnchangedAndDoesNotChangeTheResults) {
    const TFormatSettings dot = WithSeparator(u'.');
    const std::u16string texts[] = {u"1.5", u"0.1", u"1e4933", u"abc", u"1e-4999", u"1e4932", u"1e-4940"};
    // Reference results under the start-up state.
    std::vector<std::optional<Extended>> expected;
    for (const auto& t : texts) {
        try {
            expected.push_back(StrToFloat(t, dot));
        } catch (const EConvertError&) {
            expected.push_back(std::nullopt);
        }
    }
    const std::u16string third = FloatToStr(Extended(1.0) / 3.0, dot);

    GetParam().enter();
    const FpState before = ReadState();
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        std::optional<Extended> got;
        try {
            got = StrToFloat(texts[i], dot);
        } catch (const EConvertError&) {
        }
        const FpState after = ReadState();
        EXPECT_EQ(after.control, before.control) << Narrow(texts[i]);
        EXPECT_EQ(after.flags, before.flags) << Narrow(texts[i]);
        EXPECT_EQ(after.mxcsr, before.mxcsr) << Narrow(texts[i]);
        ASSERT_EQ(got.has_value(), expected[i].has_value()) << Narrow(texts[i]);
        if (got) {
            EXPECT_TRUE(SameBits(*got, *expected[i])) << Narrow(texts[i]) << ": " << Hex(*got);
        }
    }
    const std::u16string formatted = FloatToStr(Extended(1.0) / 3.0, dot);
    EXPECT_THROW(ConvertUnits(LinearUnits, u"1E308", 3, 0, dot), EOverflow);
    const std::u16string converted = ConvertUnits(PressureUnits, u"1.0", 4, 2, dot).ResultText;
    const FpState after = ReadState();
    std::feclearexcept(FE_ALL_EXCEPT);
    ::fedisableexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(after.control, before.control);
    EXPECT_EQ(after.flags, before.flags);
    EXPECT_EQ(after.mxcsr, before.mxcsr);
    EXPECT_EQ(formatted, third);
    EXPECT_EQ(converted, u"51.715124026073");
}

INSTANTIATE_TEST_SUITE_P(
    CallerStates, FloatingPointEnvironment,
    testing::Values(
        Environment{"StartUpState", [] { StartUpState(); }},
        Environment{"FlagsAlreadyRaised",
                    [] {
                        StartUpState();
                        std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW | FE_DIVBYZERO);
                    }},
        Environment{"DoublePrecisionRoundingUpward",
                    [] {
                        std::uint16_t cw = 0x037F & ~0x0300;  // 53-bit significand
                        cw |= 0x0200;
                        __asm__ volatile("fldcw %0" : : "m"(cw));
                        std::fesetround(FE_UPWARD);
                    }},
        Environment{"OverflowAndInvalidTrapsUnmasked",
                    [] {
                        StartUpState();
                        ::feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
                    }}),
    [](const testing::TestParamInfo<Environment>& info) { return std::string(info.param.name); });

#endif

// ---------------------------------------------------- exactness, by integers

// Non-negative whole numbers of any size, just enough to compare exactly.
class Big {
public:
    explicit Big(std::uint64_t v = 0) {
        if (v) w_.push_back(static_cast<std::uint32_t>(v));
        if (v >> 32) w_.push_back(static_cast<std::uint32_t>(v >> 32));
    }
    Big& Mul(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& x : w_) {
            carry += static_cast<std::uint64_t>(x) * m;
            x = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) w_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
        return *this;
    }
    Big& Add(std::uint32_t a) {
        std::uint64_t carry = a;
        for (std::size_t i = 0; carry && i < w_.size(); ++i) {
            carry += w_[i];
            w_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) w_.push_back(static_cast<std::uint32_t>(carry));
        return *this;
    }
    Big& MulPow10(int n) {
        for (; n >= 9; n -= 9) Mul(1000000000u);
        while (n-- > 0) Mul(10);
        return *this;
    }
    Big& Shl(int n) {
        for (; n >= 31; n -= 31) Mul(1u << 31);
        if (n > 0) Mul(1u << n);
        return *this;
    }
    friend Big Times(const Big& a, const Big& b) {
        Big r;
        r.w_.assign(a.w_.size() + b.w_.size(), 0);
        for (std::size_t i = 0; i < a.w_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.w_.size(); ++j) {
                carry += static_cast<std::uint64_t>(a.w_[i]) * b.w_[j] + r.w_[i + j];
                r.w_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            r.w_[i + b.w_.size()] = static_cast<std::uint32_t>(carry);
        }
        r.Trim();
        return r;
    }
    // How many bits it takes: 2^(Bits() - 1) <= value < 2^Bits().
    int Bits() const {
        return w_.empty() ? 0 : static_cast<int>(32 * w_.size()) - std::countl_zero(w_.back());
    }
    // The 64 bits from bit `low` up.
    std::uint64_t Bits64(int low) const {
        std::uint64_t r = 0;
        for (int i = 63; i >= 0; --i) {
            const int bit = low + i;
            const std::size_t word = static_cast<std::size_t>(bit) / 32;
            r = r << 1 | (word < w_.size() ? (w_[word] >> (bit % 32)) & 1 : 0);
        }
        return r;
    }
    friend int Compare(const Big& a, const Big& b) {
        if (a.w_.size() != b.w_.size()) return a.w_.size() < b.w_.size() ? -1 : 1;
        for (std::size_t i = a.w_.size(); i-- > 0;)
            if (a.w_[i] != b.w_[i]) return a.w_[i] < b.w_[i] ? -1 : 1;
        return 0;
    }

private:
    void Trim() {
        while (!w_.empty() && w_.back() == 0) w_.pop_back();
    }
    std::vector<std::uint32_t> w_;
};

// A positive normal extended as q * 2^s with 2^63 <= q < 2^64.
void Split(Extended v, std::uint64_t& q, int& s) {
    q = v.Significand();
    s = v.BiasedExponent() - Extended::kBias - 63;
}

// The neighbour of a positive normal value, one unit up or down.
Extended Step(Extended x, int direction) {
    std::uint64_t q = x.Significand();
    int e = x.BiasedExponent();
    if (direction > 0 && ++q == 0) q = Extended::kIntegerBit, ++e;
    if (direction < 0 && q-- == Extended::kIntegerBit) q = ~std::uint64_t{0}, --e;
    return Extended::FromBits(static_cast<std::uint16_t>(e), q);
}

// Compares a * 2^as with b * 2^bs.
int CompareScaled(Big a, int as, Big b, int bs) {
    const int low = std::min(as, bs);
    a.Shl(as - low);
    b.Shl(bs - low);
    return Compare(a, b);
}

// With N below 10^19 and |k| at most 27 only the last step rounds, so the
// parse must give the correctly rounded value of N * 10^k.
TEST(NumberTextExactness, ShortDecimalsParseCorrectlyRounded) {
    std::mt19937_64 random(20240601);
    const TFormatSettings dot = WithSeparator(u'.');
    for (int i = 0; i < 3000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::uint64_t n = 0;
        std::string text;
        for (int d = 0; d < digits; ++d) {
            const int digit = static_cast<int>(random() % 10);
            n = n * 10 + digit;
            text += static_cast<char>('0' + digit);
        }
        if (n == 0) continue;
        const int k = static_cast<int>(random() % 55) - 27;
        // Some of the digits go after the separator; the exponent makes up for them.
        const int fraction = static_cast<int>(random() % (digits + 1));
        text.insert(text.size() - fraction, ".");
        text += "e" + std::to_string(k + fraction);
        const Extended v = StrToFloat(Widen(text), dot);

        // The exact value is num / 10^-k (k < 0) or num; v = q * 2^s must lie
        // within half a unit of it (a quarter below when q is 2^63, where the
        // spacing halves), a tie going to the even q. Times 4 * den, all whole:
        //   (4q - 2 or 4q - 1) * den * 2^s <= 4 * num <= (4q + 2) * den * 2^s
        Big num(n);
        if (k > 0) num.MulPow10(k);
        num.Shl(2);
        std::uint64_t q;
        int s;
        Split(v, q, s);
        const bool bottom = q == (1ull << 63);
        Big low = Big(q - 1).Mul(4).Add(bottom ? 3 : 2);
        Big high = Big(q).Mul(4).Add(2);
        if (k < 0) {
            low.MulPow10(-k);
            high.MulPow10(-k);
        }
        const int lowCmp = CompareScaled(low, s, num, 0);
        const int highCmp = CompareScaled(num, 0, high, s);
        const bool even = (q & 1) == 0;
        EXPECT_TRUE(lowCmp < 0 || (lowCmp == 0 && (even || bottom))) << text << " -> " << Hex(v);
        EXPECT_TRUE(highCmp < 0 || (highCmp == 0 && even)) << text << " -> " << Hex(v);
    }
}

// The cut powers of ten that decide a value's decimal exponent, for every n
// they are given for: S * 2^E <= 10^n < (S + 1) * 2^E, equality only where
// 10^n is exact in 64 bits (n = 0..27).
TEST(NumberTextExactness, PowersOfTenAreCutExactly) {
    Big power(1);  // 10^n, n = 0, 1, ...
    for (int n = 0; n <= 4955; ++n, power.Mul(10)) {
        const PowerOfTenBits p = PowerOfTenBelow(n);
        const int low = power.Bits() - 64;
        ASSERT_EQ(p.Significand, power.Bits64(low)) << "10^" << n;
        ASSERT_EQ(p.Exponent, low) << "10^" << n;
    }
    power = Big(10);  // 10^m for 10^-m, m = 1, 2, ...
    for (int m = 1; m <= 4956; ++m, power.Mul(10)) {
        // 10^-m = 1 / 10^m against S * 2^E (E < 0): S * 10^m <= 2^-E < (S + 1) * 10^m,
        // neither side being a power of two.
        const PowerOfTenBits p = PowerOfTenBelow(-m);
        ASSERT_GE(p.Significand, 1ull << 63) << "10^-" << m;
        ASSERT_LE(Times(Big(p.Significand), power).Bits(), -p.Exponent) << "10^-" << m;
        ASSERT_GT(Times(Big(p.Significand).Add(1), power).Bits(), -p.Exponent) << "10^-" << m;
    }
}

// DecimalDigits must find the exponent E exactly and D within one unit of
// x * 10^(18 - E); the powers of ten themselves and their neighbours are the
// values where a guessed exponent goes wrong.
TEST(NumberTextExactness, EighteenDigitsAreExact) {
    std::mt19937_64 random(777);
    std::vector<Extended> values;
    for (int i = 0; i < 300; ++i) {
        const auto exponent = static_cast<std::uint16_t>(Extended::kBias + static_cast<int>(random() % 6000) - 3000);
        values.push_back(Extended::FromBits(exponent, random() | (1ull << 63)));
    }
    // The parsed powers lie within a unit or two of the exact ones; three
    // units either side take in the correctly rounded power and its neighbours.
    auto around = [&](int n) {
        const Extended p = StrToFloat(Widen("1e" + std::to_string(n)), WithSeparator(u'.'));
        Extended up = p, down = p;
        values.push_back(p);
        for (int i = 0; i < 3; ++i) {
            values.push_back(up = Step(up, +1));
            values.push_back(down = Step(down, -1));
        }
    };
    for (int i = 0; i < 60; ++i) around(static_cast<int>(random() % 9863) - 4931);
    for (int n = -45; n <= 45; ++n) around(n);

    for (const Extended x : values) {
        if (!(x >= Extended::MinNormal()) || !x.IsFinite()) continue;
        const EighteenDigits d = DecimalDigits(x);
        ASSERT_GE(d.Digits, 100000000000000000u) << Hex(x);
        ASSERT_LT(d.Digits, 1000000000000000000u) << Hex(x);
        std::uint64_t q;
        int s;
        Split(x, q, s);
        const int p = 18 - d.Exponent;
        // x * 10^p against D - 1 and D + 1, and x against 10^(E-1) and 10^E.
        auto compareWith = [&](std::uint64_t whole, int power) {  // x vs whole * 10^power
            Big left(q), right(whole);
            if (power >= 0)
                right.MulPow10(power);
            else
                left.MulPow10(-power);
            return CompareScaled(left, s, right, 0);
        };
        // Just below a power of ten D may round up to 10^18 and become 10^17, E + 1.
        if (d.Digits != 100000000000000000u) {
            EXPECT_GE(compareWith(1, d.Exponent - 1), 0) << Hex(x) << " E=" << d.Exponent;
        }
        EXPECT_LT(compareWith(1, d.Exponent), 0) << Hex(x) << " E=" << d.Exponent;
        EXPECT_GE(compareWith(d.Digits - 1, -p), 0) << Hex(x) << " D=" << d.Digits;
        EXPECT_LE(compareWith(d.Digits + 1, -p), 0) << Hex(x) << " D=" << d.Digits;
    }
}

}  // namespace
}  // namespace kx
