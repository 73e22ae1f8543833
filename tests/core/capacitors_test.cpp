/*
 * Checks that a rating row and a pole column give the right one, two or three capacitor codes, and
 * that an index outside the table is refused. Chosen cells are compared with literals. The whole
 * table is then walked for properties its cells must keep, partly through LookupCapacitors and
 * partly on CapacitorRatings itself, and its rows are compared with a golden file. The tests only
 * read and share no state, so their order does not matter.
 */
#include "core/capacitors.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/golden.h"
#include "tests/support/text.h"

namespace {

using kx::LookupCapacitors;

// Both indices count from 0, and pole is a column, not a number of poles: columns 0 to 3 are 2, 4,
// 6 and 8 poles, so {13, 3} is the last row at 8 poles.
struct LookupCase {
    const char* name;
    int rating, pole;
    // A slot the motor does not use is expected as an empty string.
    const char *first, *second, *third;
};

class CapacitorLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(CapacitorLookup, GivesTheThreeCodes) {
    const LookupCase& c = GetParam();
    const kx::CapacitorChoice choice = LookupCapacitors(c.rating, c.pole);
    EXPECT_EQ(Ascii(choice.Capacitor1), c.first);
    EXPECT_EQ(Ascii(choice.Capacitor2), c.second);
    EXPECT_EQ(Ascii(choice.Capacitor3), c.third);
}

// At rating 2 the 4-pole cell, flat position 2 * 5 + 1 = 11, holds KRA9-4 between two cells of
// KRA9-5, so a lookup that slips by one column fails. The case name becomes part of the test's
// name, where GoogleTest takes only letters, digits and underscores and no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapacitorLookup,
    ::testing::Values(
        LookupCase{"FirstSelectionHasOneCapacitor", 1, 1, "KRA9-2.5", "", ""},
        LookupCase{"FirstEntryOfTheTables", 0, 0, "KRA9-2.0", "", ""},
        LookupCase{"LargestMotorAtEightPolesHasThree", 13, 3, "KRE9-20", "KRE9-20", "KRE9-10"},
        LookupCase{"LargestMotorAtSixPolesHasTwo", 13, 2, "KRE9-20", "KRE9-20", ""},
        LookupCase{"Motor110KWAtSixPolesHasTwo", 11, 2, "KRE9-20", "KRE9-15", ""},
        LookupCase{"Motor132KWAtTwoPoles", 12, 0, "KRE9-20", "KRE9-12.5", ""},
        LookupCase{"Motor11KWAtFourPolesIsSmallerThanItsNeighbours", 2, 1, "KRA9-4", "", ""},
        LookupCase{"Motor11KWAtTwoPoles", 2, 0, "KRA9-5", "", ""},
        LookupCase{"Motor11KWAtSixPoles", 2, 2, "KRA9-5", "", ""},
        LookupCase{"Motor90KWAtTwoPolesHasOne", 10, 0, "KRE9-25", "", ""},
        LookupCase{"Motor90KWAtEightPolesHasOne", 10, 3, "KRE9-30", "", ""},
        LookupCase{"UnlistedFifthColumnIsItsOwnData", 11, 4, "KRE9-20", "KRE9-20", ""},
        LookupCase{"UnlistedFifthColumnOfTheLastRow", 13, 4, "KRE9-20", "KRE9-20", "KRE9-10"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pole or rating past its range must not wrap into the next row: (2, 5)
// would land on a real entry at flat position 15.
TEST(CapacitorLookupRange, OutsideIndicesAreRefusedWithAClearMessage) {
    // (13, 5) has no next row to wrap into: 13 * 5 + 5 = 70 is one past the last cell, 69. For the
    // INT_MIN and INT_MAX ratings the check has to come before any multiplication by 5 in int,
    // which would overflow.
    const struct {
        int rating, pole;
        const char* mentions;
    } cases[] = {{-1, 0, "rating index -1"}, {14, 0, "rating index 14"}, {0, -1, "pole index -1"},
                 {2, 5, "pole index 5"},     {13, 5, "pole index 5"},    {INT_MIN, 0, "rating"},
                 {INT_MAX, 0, "rating"},     {0, INT_MAX, "pole"},       {1, INT_MIN, "pole"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rating " << c.rating << ", pole " << c.pole);
        // ADD_FAILURE records and goes on, so one accepted index does not hide the cases after it.
        try {
            LookupCapacitors(c.rating, c.pole);
            ADD_FAILURE() << "no failure";
        } catch (const kx::ERangeError& e) {
            EXPECT_NE(Ascii(e.Message()).find(c.mentions), std::string::npos) << Ascii(e.Message());
        }
    }
}

// Properties the data is known to have; a slip while copying a table breaks one.
TEST(CapacitorTables, HoldOnlyTheTwoCodeSeries) {
    const std::set<std::string> known = {"KRA9-2.0", "KRA9-2.5", "KRA9-4",  "KRA9-5",    "KRA9-6.2",
                                         "KRA9-8",   "KRE9-8",   "KRE9-10", "KRE9-12.5", "KRE9-15",
                                         "KRE9-20",  "KRE9-25",  "KRE9-30"};
    using Slot = kx::CapacitorRatingRow::Codes kx::CapacitorRatingRow::*;
    // Pointers to data members let one loop visit all three tables. The order matters: slot 0 has
    // to be the first capacitor for the KRA9 check below.
    const Slot slots[] = {&kx::CapacitorRatingRow::Capacitor1Table, &kx::CapacitorRatingRow::Capacitor2Table,
                          &kx::CapacitorRatingRow::Capacitor3Table};
    for (std::size_t slot = 0; slot < std::size(slots); ++slot)
        for (std::size_t r = 0; r < kx::CapacitorRatings.size(); ++r)
            for (std::size_t c = 0; c < kx::kCapacitorColumns; ++c) {
                SCOPED_TRACE(testing::Message() << "slot " << slot + 1 << ", row " << r << ", column " << c);
                const std::string code = Ascii((kx::CapacitorRatings[r].*slots[slot])[c]);
                // An empty cell passes here; the next test checks that the first slot has none.
                if (code.empty()) continue;
                EXPECT_TRUE(known.count(code)) << code;
                // The small series fills the first four rows of the first slot and stands nowhere else.
                EXPECT_EQ(code.starts_with("KRA9-"), slot == 0 && r < 4);
            }
}

TEST(CapacitorTables, SecondAndThirdSlotsFillOnlyForTheLargestMotors) {
    for (int rating = 0; rating < static_cast<int>(kx::CapacitorRatings.size()); ++rating)
        for (int pole = 0; pole < kx::kCapacitorColumns; ++pole) {
            SCOPED_TRACE(testing::Message() << "rating " << rating << ", pole " << pole);
            const kx::CapacitorChoice choice = LookupCapacitors(rating, pole);
            EXPECT_FALSE(choice.Capacitor1.empty());
            // Comparing two bools checks both directions: a missing code at rating 11 fails, and
            // so does a stray one at rating 10.
            EXPECT_EQ(choice.Capacitor2.empty(), rating < 11);
            EXPECT_EQ(choice.Capacitor3.empty(), !(rating == 13 && pole >= 3));
        }
}

// The rating list shows the rows' captions in row order, so a caption must
// stand in the row it names: two rows swapped, or a caption moved, break
// this. The first capacitor at 2 and 8 poles and the second at 2 poles tell
// every row apart.
TEST(CapacitorTables, EachRatingCaptionStandsInItsRow) {
    const golden::GoldenFile data = golden::Load("capacitors.txt");
    const std::vector<golden::Row>& first = golden::Rows(data, "Capacitor1Table", 7);
    const std::vector<golden::Row>& second = golden::Rows(data, "Capacitor2Table", 7);
    // ASSERT and not EXPECT, because the loop indexes CapacitorRatings by the file's row count.
    ASSERT_EQ(first.size(), kx::CapacitorRatings.size());
    for (std::size_t r = 0; r < first.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const int rating = static_cast<int>(r);
        EXPECT_TRUE(golden::Holds(kx::CapacitorRatings[r].Caption, first[r][1], "caption"));
        // In a golden row, pole p stands in field p + 2, after the caption in field 1; field 5
        // below is therefore pole 3.
        EXPECT_TRUE(golden::Holds(LookupCapacitors(rating, 0).Capacitor1, first[r][2], "first at 2 poles"));
        EXPECT_TRUE(golden::Holds(LookupCapacitors(rating, 3).Capacitor1, first[r][5], "first at 8 poles"));
        EXPECT_TRUE(golden::Holds(LookupCapacitors(rating, 0).Capacitor2, second[r][2], "second at 2 poles"));
    }
}

}  // namespace
