// Whole conversions: parse, product rounded to a double, extended quotient,
// fifteen digits; the overflow, parse and index failures.
#include "core/conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/numbertext_internal.h"
#include "tests/support/text.h"

namespace kx {
namespace {

// One whole conversion and what it must give. from and to are row numbers that mean something only
// together with table: row 2 is the metre in LinearUnits and the ounce in MassUnits. The pointers
// are to string literals, which last as long as the program, so GoogleTest can copy and keep the
// cases.
struct ConversionCase {
    const char* name;
    UnitTable table;
    const char16_t* text;
    int from;
    int to;
    // Serves both directions: with a comma, "1,5" inches are read and "38,1" mm written (1.5 *
    // 25.4 = 38.1).
    char16_t separator;
    const char16_t* result;
    const char16_t* fromSymbol;
    const char16_t* toSymbol;
};

// A failing case by its name, not its bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// Two suites, Units and EveryFactor, run on this one fixture, so a new row in either needs no new
// test body. Case names have to be unique only within their suite.
class ConversionTable : public testing::TestWithParam<ConversionCase> {};

// All three checks run even when the first fails. A wrong number beside two right symbols points
// to the parse, the factors or the arithmetic; wrong symbols point to the row numbers or the order
// of the table.
TEST_P(ConversionTable, GivesTheTextAndBothSymbols) {
    const ConversionCase& c = GetParam();
    const ConversionResult r = ConvertUnits(c.table, c.text, c.from, c.to, WithSeparator(c.separator));
    EXPECT_EQ(Narrow(r.ResultText), Narrow(c.result));
    // The symbols catch what the number cannot. Cu cm (row 1) and ml (row 6) convert one to one,
    // so the text 12345,678 would come out the same with these two rows exchanged; only the
    // symbols would differ.
    EXPECT_EQ(Narrow(r.FromSymbol), Narrow(c.fromSymbol));
    EXPECT_EQ(Narrow(r.ToSymbol), Narrow(c.toSymbol));
}

// Some rows stand at the edges of the double that holds the product. 1E308 bar still fits it, and
// the quotient, kept in extended precision, may then reach 1E313. 1E-320 is subnormal: doubles
// there are 2^-1074, about 4.94E-324, apart, the nearest is 2024 such steps, and that is written
// as 9.99988867182683E-321. 1E-400 KM makes a product of 1E-394, far less than half a step, so it
// becomes zero and is written as "0", with no failure.
INSTANTIATE_TEST_SUITE_P(
    Units, ConversionTable,
    testing::Values(
        ConversionCase{"MetresToMillimetres", LinearUnits, u"1.00", 2, 0, u'.', u"1000", u"M", u"mm"},
        ConversionCase{"SquareMetresToSquareMillimetres", AreaUnits, u"1.0", 2, 0, u'.', u"1000000", u"sq M",
                       u"sq mm"},
        ConversionCase{"CubicInchesToCubicCentimetres", VolumeUnits, u"1.0", 3, 1, u'.', u"16.387064", u"Cu inch",
                       u"Cu cm"},
        ConversionCase{"OuncesToGrams", MassUnits, u"1.0", 2, 0, u'.', u"28.34952", u"oz", u"gm"},
        ConversionCase{"NewtonMetresToPoundForceInches", TorqueUnits, u"1.0", 2, 4, u'.', u"8.85074806522647",
                       u"NM", u"lbf-in"},
        ConversionCase{"PsiToMmMercuryDropsATrailingZero", PressureUnits, u"1.0", 4, 2, u'.', u"51.715124026073",
                       u"PSI", u"mm Hg"},
        ConversionCase{"InchesToMillimetresCarryToTheThirdDigit", LinearUnits, u"1", 4, 0, u'.', u"25.4", u"\"",
                       u"mm"},
        ConversionCase{"MillimetresToInches", LinearUnits, u"1", 0, 4, u'.', u"0.0393700787401575", u"mm", u"\""},
        ConversionCase{"MilesToYards", LinearUnits, u"1", 7, 6, u'.', u"1760", u"mile", u"yd"},
        ConversionCase{"NauticalMilesToKilometres", LinearUnits, u"1", 8, 3, u'.', u"1.853184", u"nmile", u"KM"},
        ConversionCase{"NegativeFeetToMetres", LinearUnits, u"-5", 5, 2, u'.', u"-1.524", u"ft", u"M"},
        ConversionCase{"AcresToHectares", AreaUnits, u"1", 7, 8, u'.', u"0.40468564224", u"Acre", u"Hectare"},
        ConversionCase{"UsGallonsToLitres", VolumeUnits, u"1", 9, 7, u'.', u"3.785", u"US Gal", u"Litre"},
        ConversionCase{"SquareMilesToSquareMillimetres", AreaUnits, u"1", 9, 0, u'.', u"2589988110336",
                       u"sq Mile", u"sq mm"},
        ConversionCase{"MillimetresToMilesIsScientific", LinearUnits, u"1", 0, 7, u'.', u"6.21371192237334E-7",
                       u"mm", u"mile"},
        ConversionCase{"DyneCentimetresCarryOutOfTheFirstDigit", TorqueUnits, u"1", 0, 2, u'.', u"1E-7", u"d-cm",
                       u"NM"},
        ConversionCase{"NewtonMetresToDyneCentimetres", TorqueUnits, u"1", 2, 0, u'.', u"10000000", u"NM",
                       u"d-cm"},
        ConversionCase{"BarToNewtonsPerSquareMetre", PressureUnits, u"1", 0, 7, u'.', u"100000", u"bar",
                       u"N/sq M"},
        ConversionCase{"PoundForceInchesToOunceForceInches", TorqueUnits, u"1", 4, 3, u'.', u"15.9999954684183",
                       u"lbf-in", u"ozf-in"},
        ConversionCase{"AQuotientBeyondTheDoubleRangeIsShown", PressureUnits, u"1E308", 0, 7, u'.', u"1E313",
                       u"bar", u"N/sq M"},
        ConversionCase{"ARowToItselfGivesTheValueBack", LinearUnits, u"0.1", 2, 2, u'.', u"0.1", u"M", u"M"},
        ConversionCase{"ASubnormalProductKeepsFewerDigits", LinearUnits, u"1E-320", 0, 0, u'.',
                       u"9.99988867182683E-321", u"mm", u"mm"},
        ConversionCase{"AProductBelowTheDoubleRangeIsZero", LinearUnits, u"1E-400", 3, 0, u'.', u"0", u"KM",
                       u"mm"},
        ConversionCase{"TheCommaSeparatorReadsAndWrites", LinearUnits, u"1,5", 4, 0, u',', u"38,1", u"\"", u"mm"},
        ConversionCase{"TheCommaSeparatorInScientific", TorqueUnits, u"1,5", 0, 2, u',', u"1,5E-7", u"d-cm",
                       u"NM"}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// With the rows above, these use every row's factor of every table as From
// and as To, so a mistyped factor changes some text. Expected texts are exact
// results of the conversion rules, printed by
//   python3 tools/exact_conversions.py
// which also checks its model against the examples above.
INSTANTIATE_TEST_SUITE_P(
    EveryFactor, ConversionTable,
    testing::Values(
        ConversionCase{"AFathomIsSixFeet", LinearUnits, u"1", 9, 5, u'.', u"6", u"fathom", u"ft"},
        ConversionCase{"YardsToFathomsHalveTheCount", LinearUnits, u"-2.5", 6, 9, u'.', u"-1.25", u"yd", u"fathom"},
        ConversionCase{"CentimetresToNauticalMiles", LinearUnits, u"12345.678", 1, 8, u'.', u"0.0666187383443846",
                       u"cm", u"nmile"},
        ConversionCase{"KilometresToCentimetresWithAComma", LinearUnits, u"12345,678", 3, 1, u',', u"1234567800",
                       u"KM", u"cm"},
        ConversionCase{"ASquareFootIs144SquareInches", AreaUnits, u"1", 5, 4, u'.', u"144", u"sq ft", u"sq inch"},
        ConversionCase{"ASquareYardIsNineSquareFeet", AreaUnits, u"1", 6, 5, u'.', u"9", u"sq yd", u"sq ft"},
        ConversionCase{"SquareInchesToSquareCentimetres", AreaUnits, u"-2.5", 4, 1, u'.', u"-16.129", u"sq inch",
                       u"sq cm"},
        ConversionCase{"HectaresToAcres", AreaUnits, u"1", 8, 7, u'.', u"2.47105381467165", u"Hectare", u"Acre"},
        ConversionCase{"SquareKilometresToSquareMiles", AreaUnits, u"1", 3, 9, u'.', u"0.386102158542446", u"sq KM",
                       u"sq Mile"},
        ConversionCase{"SquareMillimetresToSquareMetres", AreaUnits, u"12345.678", 0, 2, u'.', u"0.012345678",
                       u"sq mm", u"sq M"},
        ConversionCase{"SquareCentimetresToSquareYardsWithAComma", AreaUnits, u"12345,678", 1, 6, u',',
                       u"1,47653080028382", u"sq cm", u"sq yd"},
        ConversionCase{"SquareMilesToSquareKilometres", AreaUnits, u"1", 9, 3, u'.', u"2.589988110336", u"sq Mile",
                       u"sq KM"},
        ConversionCase{"ACubicYardIs27CubicFeet", VolumeUnits, u"1", 5, 4, u'.', u"27", u"Cu yd", u"Cu ft"},
        ConversionCase{"CubicFeetToCubicInches", VolumeUnits, u"1", 4, 3, u'.', u"1728.00002489769", u"Cu ft",
                       u"Cu inch"},
        ConversionCase{"CubicMetresToCubicYards", VolumeUnits, u"1", 2, 5, u'.', u"1.30795060046894", u"Cu M",
                       u"Cu yd"},
        ConversionCase{"LitresToImperialGallons", VolumeUnits, u"1", 7, 10, u'.', u"0.219969248299088", u"Litre",
                       u"Imp Gal"},
        ConversionCase{"ImperialGallonsToPints", VolumeUnits, u"1", 10, 8, u'.', u"8.00000351950952", u"Imp Gal",
                       u"Pint"},
        ConversionCase{"PintsToUsGallons", VolumeUnits, u"-2.5", 8, 9, u'.', u"-0.37533751651255", u"Pint",
                       u"US Gal"},
        ConversionCase{"MillilitresToCubicMillimetres", VolumeUnits, u"-2.5", 6, 0, u'.', u"-2500", u"ml",
                       u"Cu mm"},
        ConversionCase{"ACubicCentimetreIsAMillilitre", VolumeUnits, u"12345,678", 1, 6, u',', u"12345,678",
                       u"Cu cm", u"ml"},
        ConversionCase{"CubicMillimetresToCubicMetres", VolumeUnits, u"12345.678", 0, 2, u'.', u"1.2345678E-5",
                       u"Cu mm", u"Cu M"},
        ConversionCase{"PoundsToOunces", MassUnits, u"1", 3, 2, u'.', u"15.9999887123309", u"lb", u"oz"},
        ConversionCase{"KilogramsToPounds", MassUnits, u"1", 1, 3, u'.', u"2.20462442018378", u"Kg", u"lb"},
        ConversionCase{"GramsToKilogramsWithAComma", MassUnits, u"12345,678", 0, 1, u',', u"12,345678", u"gm",
                       u"Kg"},
        ConversionCase{"KilogramForceMetresToPoundForceFeet", TorqueUnits, u"1", 1, 5, u'.', u"7.2330135755684",
                       u"Kgf-M", u"lbf-ft"},
        ConversionCase{"PoundForceFeetToKilogramForceMetres", TorqueUnits, u"12345.678", 5, 1, u'.',
                       u"1706.85121367684", u"lbf-ft", u"Kgf-M"},
        ConversionCase{"OunceForceInchesToNewtonMetres", TorqueUnits, u"-2.5", 3, 2, u'.', u"-0.01765388",
                       u"ozf-in", u"NM"},
        ConversionCase{"InchesMercuryToInchesWater", PressureUnits, u"1", 1, 6, u'.', u"13.5954741811933",
                       u"\" Hg", u"\" H2O"},
        ConversionCase{"MmMercuryToInchesMercury", PressureUnits, u"1", 2, 1, u'.', u"0.0393700822046996",
                       u"mm Hg", u"\" Hg"},
        ConversionCase{"KilopascalsToPsi", PressureUnits, u"1", 3, 4, u'.', u"0.145037199068298", u"kPa", u"PSI"},
        ConversionCase{"MmWaterToKilogramForcePerSquareMetre", PressureUnits, u"1", 5, 9, u'.',
                       u"0.999595983690112", u"mm H2O", u"kgf/sq M"},
        ConversionCase{"InchesWaterToMmWater", PressureUnits, u"-2.5", 6, 5, u'.', u"-63.5022104649293",
                       u"\" H2O", u"mm H2O"},
        ConversionCase{"NewtonsPerSquareMetreToKilopascals", PressureUnits, u"12345.678", 7, 3, u'.',
                       u"12.345678", u"N/sq M", u"kPa"},
        ConversionCase{"KilogramForcePerSquareCentimetreToBar", PressureUnits, u"1", 8, 0, u'.', u"0.981",
                       u"kgf/sq cm", u"bar"},
        ConversionCase{"KilogramForcePerSquareMetreToPerSquareCentimetreWithAComma", PressureUnits,
                       u"12345,678", 9, 8, u',', u"1,2345678", u"kgf/sq M", u"kgf/sq cm"}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// The eighteen digits behind six of the texts above: the extended quotient
// of input 1 (sign and exponent, significand), from the exact conversion
// rules by tools/exact_conversions.py, gives the digit string D, and the
// conversion gives the text.
struct DigitsCase {
    const char* name;
    UnitTable table;
    // There is no field for the input: the test converts "1" in each case, so the product is the
    // From factor itself.
    int from;
    int to;
    // The sign is the top bit and the other fifteen are the exponent with 16383 added. 0x4003 is
    // 16387, so the value lies from 2^4 up to 2^5, as 25.4 does; 0x3fe7 is 16359, for 2^-24 and
    // up, where 1E-7 lies.
    std::uint16_t signExponent;
    // All 64 bits, with the leading 1 stored: the value is significand / 2^63 times the power of
    // two. For 25.4 that is 1.5875 * 16. A double has 53 significant bits, so one widened to this
    // form ends in eleven zero bits.
    std::uint64_t significand;
    // Eighteen digits without a decimal point: 253999999999999986 stands for 25.39... here, but
    // would equally stand for 2539.... A wrong power of ten therefore shows only in text.
    std::uint64_t digits;
    // What is left of digits after rounding to fifteen and dropping trailing zeros.
    // 253999999999999|986 rounds up to 254000000000000 and gives "25.4". 999999999999999|955
    // rounds up to a 1 with fifteen zeros, one digit more, so the exponent rises from -8 to -7 and
    // the text is "1E-7".
    const char16_t* text;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay in the namespace
// of DigitsCase; elsewhere it would be passed over without an error.
void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }

class QuotientDigits : public testing::TestWithParam<DigitsCase> {};

// The two checks are independent and together narrow down a failure. The first starts from the
// stored bits and uses neither the table nor the parser, so it tests the digit generation alone.
// The second runs the whole conversion from text. If only the second fails, look at the parse, the
// factors, the division, or the rounding and layout of the text.
TEST_P(QuotientDigits, MatchTheDigitStringAndTheText) {
    const DigitsCase& c = GetParam();
    EXPECT_EQ(DecimalDigits(Extended::FromBits(c.signExponent, c.significand)).Digits, c.digits);
    EXPECT_EQ(Narrow(ConvertUnits(c.table, u"1", c.from, c.to, WithSeparator(u'.')).ResultText), Narrow(c.text));
}

// In the first three rows the divisor is 1, so the quotient keeps the bits of a double. In the
// last three the extended division rounds, and the low bits of the significand are in use: a
// quotient computed in double precision could not give these digits.
INSTANTIATE_TEST_SUITE_P(
    Units, QuotientDigits,
    testing::Values(
        // The double nearest 25.4, divided by 1: 25.39999999999999857891...
        DigitsCase{"InchToMillimetre", LinearUnits, 4, 0, 0x4003, 0xcb33333333333000u, 253999999999999986u, u"25.4"},
        // 2589988110336 is a double: the quotient by 1 is exact.
        DigitsCase{"SquareMileToSquareMillimetre", AreaUnits, 9, 0, 0x4028, 0x96c1d49000000000u,
                   258998811033600000u, u"2589988110336"},
        // The double nearest 1e-7, divided by 1: 9.99999999999999954748...e-8;
        // the carry runs out of the first digit.
        DigitsCase{"DyneCentimetreToNewtonMetre", TorqueUnits, 0, 2, 0x3fe7, 0xd6bf94d5e57a4000u,
                   999999999999999955u, u"1E-7"},
        // 1 over the double nearest 0.1129848, rounded to 64 bits.
        DigitsCase{"NewtonMetreToPoundForceInch", TorqueUnits, 2, 4, 0x4002, 0x8d9caa00d4871341u,
                   885074806522647323u, u"8.85074806522647"},
        // The double nearest 0.068947829 over the double nearest 0.0013332237;
        // the 15th digit is a zero that is dropped.
        DigitsCase{"PsiToMmMercury", PressureUnits, 4, 2, 0x4004, 0xcedc4979024536c8u, 517151240260730478u,
                   u"51.715124026073"},
        // 1 over 1609344, rounded to 64 bits.
        DigitsCase{"MillimetreToMile", LinearUnits, 0, 7, 0x3fea, 0xa6cc4d9dd19e102bu, 621371192237333970u,
                   u"6.21371192237334E-7"}),
    [](const testing::TestParamInfo<DigitsCase>& info) { return std::string(info.param.name); });

// A kilometre is 1000000 mm, so 1E308 of them makes a product of 1E314, past the largest double,
// about 1.8E308. 1e4932 is beyond a double before any multiplication but still within the extended
// range, whose end is near 1.19E4932. It therefore parses, and has to fail as an overflow and not
// as a text that is no number.
TEST(ConvertUnits, AProductBeyondTheDoubleRangeOverflows) {
    const TFormatSettings dot = WithSeparator(u'.');
    for (const char16_t* text : {u"1E308", u"-1E308", u"1e4932"}) {
        // Caught by hand and not with EXPECT_THROW, so that the message can be compared too.
        // ADD_FAILURE is reached only if nothing was thrown, and the loop then goes on to the next
        // text.
        try {
            ConvertUnits(LinearUnits, text, 3, 0, dot);
            ADD_FAILURE() << Narrow(text) << " converted";
        } catch (const EOverflow& e) {
            EXPECT_EQ(e.Message(), u"Floating point overflow") << Narrow(text);
        }
    }
    // The next conversion starts afresh.
    EXPECT_EQ(ConvertUnits(LinearUnits, u"1", 3, 0, dot).ResultText, u"1000000");
}

// The first check compares the full message, which must quote the caller's text between
// apostrophes; the second asks only for the type of the failure.
TEST(ConvertUnits, ATextThatDoesNotParseGivesTheParseFailure) {
    try {
        ConvertUnits(PressureUnits, u"", 4, 2, WithSeparator(u'.'));
        ADD_FAILURE() << "converted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"'' is not a valid floating point value");
    }
    // With a comma as the separator, a point is no part of a number. The whole text has to be
    // refused, not read as 1 up to the point or as 15 without it.
    EXPECT_THROW(ConvertUnits(PressureUnits, u"1.5", 4, 2, WithSeparator(u',')), EConvertError);
}

// The indices are the nearest ones outside: -1 before the first row, 4 after the four rows of
// MassUnits, and 11 after the eleven of VolumeUnits. Both the From and the To side are tried,
// since each needs its own check.
TEST(ConvertUnits, ARowOutsideTheTableIsARangeError) {
    const TFormatSettings dot = WithSeparator(u'.');
    EXPECT_THROW(ConvertUnits(MassUnits, u"1", -1, 0, dot), ERangeError);
    EXPECT_THROW(ConvertUnits(MassUnits, u"1", 0, 4, dot), ERangeError);
    EXPECT_THROW(ConvertUnits(VolumeUnits, u"1", 11, 0, dot), ERangeError);
    // Both arguments are wrong here, so the type of the failure shows which check ran first:
    // parsing "x" first would give EConvertError.
    try {
        ConvertUnits(MassUnits, u"x", 0, 4, dot);  // the index is checked before the text
        ADD_FAILURE() << "converted";
    } catch (const ERangeError& e) {
        // what() gives a C string, so EXPECT_STREQ is needed to compare characters and not
        // addresses. The message has to name the side at fault, the index given and the rows
        // allowed; the last is 3 because MassUnits has four rows.
        EXPECT_STREQ(e.what(), "To unit 4 is outside the table's rows 0 to 3");
    }
}

}  // namespace
}  // namespace kx
