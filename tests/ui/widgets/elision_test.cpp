// The elision rule, measured in characters: what it keeps, what it leaves
// out, and when nothing fits.
#include <gtest/gtest.h>

#include "tests/ui/fixture.h"
#include "ui/widgets/Elision.h"

namespace {

struct ElisionCase {
    const char* text;
    int room;  // in characters
    const char* drawn;  // "" when no form fits
};

void PrintTo(const ElisionCase& c, std::ostream* os) { *os << c.text << " in " << c.room; }

class Elision : public ::testing::TestWithParam<ElisionCase> {};

TEST_P(Elision, KeepsSignIntegerDigitsAndExponent) {
    const ElisionCase& c = GetParam();
    const QString drawn =
        kx::ElideNumber(QString::fromUtf8(c.text), c.room, [](const QString& t) { return int(t.size()); });
    EXPECT_EQ(drawn, QString::fromUtf8(c.drawn));
}

INSTANTIATE_TEST_SUITE_P(
    Rule, Elision,
    ::testing::Values(
        ElisionCase{"1000", 4, "1000"},                                        // fits: whole
        ElisionCase{"-1.23456789012345E-26", 21, "-1.23456789012345E-26"},
        ElisionCase{"-1.23456789012345E-26", 20, "-1.234567890123…E-26"},    // "…" costs a digit
        ElisionCase{"-1.23456789012345E-26", 12, "-1.2345…E-26"},
        ElisionCase{"-1.23456789012345E-26", 7, "-1…E-26"},                  // the shortest
        ElisionCase{"-1.23456789012345E-26", 6, ""},
        ElisionCase{"1.5E+4932", 8, "1…E+4932"},
        ElisionCase{"1,23456789012345E-5", 9, "1,234…E-5"},                  // a comma decimal symbol
        ElisionCase{"2.5e+300", 7, "2…e+300"},                               // as typed, lower case
        ElisionCase{"-0.000123456789012345", 12, "-0.00012345…"},            // no exponent
        ElisionCase{"-123456789012345", 15, ""},                             // integer digits never go
        ElisionCase{"-123.45", 5, "-123…"},
        ElisionCase{"abcdef", 4, "abc…"},                                    // not a number
        ElisionCase{"-abc", 3, "-a…"}));

TEST(ShortestElision, LeavesOutTheWholeFraction) {
    EXPECT_EQ(kx::ShortestElision("-1.23456789012345E-26"), QString::fromUtf8("-1…E-26"));
    EXPECT_EQ(kx::ShortestElision("-123456789012345"), "-123456789012345");
}

}  // namespace
