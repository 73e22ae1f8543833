// Whole conversions: parse, product rounded to a double, extended quotient,
// fifteen digits; the overflow, parse and index failures.
#include "core/conversions.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/text.h"

namespace kx {
namespace {

struct ConversionCase {
    const char* name;
    UnitTable table;
    const char16_t* text;
    int from;
    int to;
    char16_t separator;
    const char16_t* result;
    const char16_t* fromSymbol;
    const char16_t* toSymbol;
};

class ConversionTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTable, GivesTheTextAndBothSymbols) {
    const ConversionCase& c = GetParam();
    const ConversionResult r = ConvertUnits(c.table, c.text, c.from, c.to, WithSeparator(c.separator));
    EXPECT_EQ(Narrow(r.ResultText), Narrow(c.result));
    EXPECT_EQ(Narrow(r.FromSymbol), Narrow(c.fromSymbol));
    EXPECT_EQ(Narrow(r.ToSymbol), Narrow(c.toSymbol));
}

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
        ConversionCase{"InchesMercuryToInchesWater", PressureUnits, u"1", 1, 6, u'.', u"13.5954741811933",
                       u"\" Hg", u"\" H2O"},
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

// The eighteen digits behind the texts above: the quotient is the double
// product divided by the To factor in extended.
struct DigitsCase {
    const char* name;
    UnitTable table;
    int from;
    int to;
    std::uint64_t digits;
};

class QuotientDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(QuotientDigits, MatchTheExactDigitString) {
    const DigitsCase& c = GetParam();
    const double product = (Extended(1.0) * c.table[c.from].Factor).ToDouble();
    const Extended quotient = Extended(product) / c.table[c.to].Factor;
    EXPECT_EQ(DecimalDigits(quotient).Digits, c.digits);
}

INSTANTIATE_TEST_SUITE_P(
    Units, QuotientDigits,
    testing::Values(DigitsCase{"InchToMillimetre", LinearUnits, 4, 0, 253999999999999986u},
                    DigitsCase{"SquareMileToSquareMillimetre", AreaUnits, 9, 0, 258998811033600000u},
                    DigitsCase{"DyneCentimetreToNewtonMetre", TorqueUnits, 0, 2, 999999999999999955u},
                    DigitsCase{"NewtonMetreToPoundForceInch", TorqueUnits, 2, 4, 885074806522647323u},
                    DigitsCase{"PsiToMmMercury", PressureUnits, 4, 2, 517151240260730478u},
                    DigitsCase{"MillimetreToMile", LinearUnits, 0, 7, 621371192237333970u}),
    [](const testing::TestParamInfo<DigitsCase>& info) { return std::string(info.param.name); });

TEST(ConvertUnits, AProductBeyondTheDoubleRangeOverflows) {
    const TFormatSettings dot = WithSeparator(u'.');
    for (const char16_t* text : {u"1E308", u"-1E308", u"1e4932"}) {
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

TEST(ConvertUnits, ATextThatDoesNotParseGivesTheParseFailure) {
    try {
        ConvertUnits(PressureUnits, u"", 4, 2, WithSeparator(u'.'));
        ADD_FAILURE() << "converted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"'' is not a valid floating point value");
    }
    EXPECT_THROW(ConvertUnits(PressureUnits, u"1.5", 4, 2, WithSeparator(u',')), EConvertError);
}

TEST(ConvertUnits, ARowOutsideTheTableIsARangeError) {
    const TFormatSettings dot = WithSeparator(u'.');
    EXPECT_THROW(ConvertUnits(MassUnits, u"1", -1, 0, dot), ERangeError);
    EXPECT_THROW(ConvertUnits(MassUnits, u"1", 0, 4, dot), ERangeError);
    EXPECT_THROW(ConvertUnits(VolumeUnits, u"1", 11, 0, dot), ERangeError);
    try {
        ConvertUnits(MassUnits, u"x", 0, 4, dot);  // the index is checked before the text
        ADD_FAILURE() << "converted";
    } catch (const ERangeError& e) {
        EXPECT_STREQ(e.what(), "To unit 4 is outside the table's rows 0 to 3");
    }
}

}  // namespace
}  // namespace kx
