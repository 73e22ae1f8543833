#include "core/softstarters.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "tests/support/golden.h"
#include "tests/support/text.h"

namespace {

using kx::FindStarterSize;
using kx::SelectStarters;
using kx::StarterFamily;
using kx::StarterSize;

// Flattens a size row to plain strings, so that one comparison covers all five fields and a
// failure prints them readably. The order here is the order in which every expected Row below is
// written.
std::vector<std::string> Fields(const StarterSize& s) {
    return {Ascii(s.Model), Ascii(s.Enclosure), Ascii(s.Height), Ascii(s.Width), Ascii(s.Depth)};
}

using Row = std::vector<std::string>;
// Five empty strings rather than an empty vector, because vectors of different length never
// compare equal.
const Row kNone = {"", "", "", "", ""};

struct SelectCase {
    const char* name;
    // Both are zero-based row indices, not kilowatts: rating 1 is the 1.5KW row and rating 18 the
    // 150KW row.
    int application, rating;
    Row rdv7, qtre, hpk5;
};

class StarterSelection : public ::testing::TestWithParam<SelectCase> {};

TEST_P(StarterSelection, GivesModelAndSizesPerFamily) {
    const SelectCase& c = GetParam();
    const kx::StarterSelection s = SelectStarters(c.application, c.rating);
    // The result is indexed by family in the fixed order RDV7, QTRe, HPK5, which the members of
    // SelectCase follow.
    EXPECT_EQ(Fields(s[0]), c.rdv7);
    EXPECT_EQ(Fields(s[1]), c.qtre);
    EXPECT_EQ(Fields(s[2]), c.hpk5);
}

// To trace the first case: application 1 has duty column 3, so rating 1 reads cell 1 * 4 + 3 = 7
// of each model table. That cell is empty for QTRe, which gives kNone. A code that has no size
// row, such as QTRe011, still comes back as the model, with the four size fields empty. Rating 19
// is a valid index although its caption is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarterSelection,
    ::testing::Values(
        SelectCase{"FirstSelectionBallMillAt1_5KW", 1, 1,
                   {"RDV70018", "IP42", "380mm", "185mm", "180mm"}, kNone,
                   {"HPK5-0023B", "IP20", "295mm", "156mm", "192mm"}},
        SelectCase{"SubmersiblePumpAt150KWReachesLastSizeRow", 28, 18,
                   {"RDV70253", "IP42", "425mm", "390mm", "275mm"}, kNone,
                   {"HPK5-0255B", "IP00", "620mm", "430mm", "296mm"}},
        SelectCase{"SubmersiblePumpAt11KWHasAQTReModelWithoutSizes", 28, 7,
                   {"RDV70034", "IP42", "380mm", "185mm", "180mm"}, {"QTRe011", "", "", "", ""},
                   {"HPK5-0023B", "IP20", "295mm", "156mm", "192mm"}},
        SelectCase{"AgitatorAt30KWHasAnHPK5ModelWithoutSizes", 0, 11,
                   {"RDV70088", "IP42", "380mm", "185mm", "250mm"}, kNone, {"HPK5-0096B", "", "", "", ""}},
        SelectCase{"DutyOneAt90KWFindsLastQTReRow", 7, 16,
                   {"RDV70202", "IP42", "425mm", "270mm", "275mm"},
                   {"QTRe110", "IP20", "240mm", "202mm", "214mm"},
                   {"HPK5-0200B", "IP20", "438mm", "282mm", "250mm"}},
        SelectCase{"DutyZeroAt110KWFindsLastQTReRow", 28, 17,
                   {"RDV70238", "IP42", "425mm", "270mm", "275mm"},
                   {"QTRe110", "IP20", "240mm", "202mm", "214mm"},
                   {"HPK5-0220B", "IP20", "438mm", "282mm", "250mm"}},
        SelectCase{"DutyThreeAt90KWHasNoRDV7", 1, 16, kNone, kNone,
                   {"HPK5-0255B", "IP00", "620mm", "430mm", "296mm"}},
        SelectCase{"UnlistedRowAtDutyZero", 28, 19, kNone, kNone,
                   {"HPK5-0350B", "IP00", "620mm", "430mm", "296mm"}},
        SelectCase{"UnlistedRowAtDutyThreeReachesLastHPK5SizeRow", 1, 19, kNone, kNone,
                   {"HPK5-0500B", "IP00", "620mm", "430mm", "296mm"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StarterSelectionEmpties, FollowTheDutyColumnAndRating) {
    for (int app = 0; app < static_cast<int>(kx::ApplicationDuty.size()); ++app)
        for (int rating = 0; rating < 19; ++rating) {
            SCOPED_TRACE(testing::Message() << "application " << app << ", rating " << rating);
            const int duty = kx::ApplicationDuty[app].DutyColumn;
            const kx::StarterSelection s = SelectStarters(app, rating);
            EXPECT_EQ(s[1].Model.empty(), duty >= 2 || rating == 18 || (rating == 17 && duty == 1));
            EXPECT_EQ(s[0].Model.empty(), (rating == 16 && duty == 3) || (rating == 17 && duty >= 2) ||
                                              (rating == 18 && duty >= 1));
            EXPECT_FALSE(s[2].Model.empty());
            for (const StarterSize& r : s) {
                if (r.Model.empty()) {
                    EXPECT_EQ(Fields(r), kNone);
                }
            }
        }
}

TEST(StarterSelectionRange, OutsideIndicesAreRefusedWithAClearMessage) {
    // Valid indices are 0 to 38 for the application and 0 to 19 for the rating, so 39 and 20 are
    // the first values past the end. The near misses must be named with their number in the
    // message; for the INT_MIN and INT_MAX cases naming the right argument is enough.
    const struct {
        int application, rating;
        const char* mentions;
    } cases[] = {{-1, 0, "application index -1"}, {39, 0, "application index 39"}, {INT_MIN, 0, "application"},
                 {INT_MAX, 0, "application"},      {0, -1, "rating index -1"},      {28, 20, "rating index 20"},
                 {1, 20, "rating index 20"},       {0, INT_MAX, "rating"},          {0, INT_MIN, "rating"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "application " << c.application << ", rating " << c.rating);
        try {
            SelectStarters(c.application, c.rating);
            // ADD_FAILURE does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const kx::ERangeError& e) {
            EXPECT_NE(Ascii(e.Message()).find(c.mentions), std::string::npos) << Ascii(e.Message());
        }
    }
    // The family is an index as well: 3 lies just past the three families and must be refused even
    // though the model code exists.
    EXPECT_THROW(FindStarterSize(static_cast<StarterFamily>(3), u"RDV70018"), kx::ERangeError);
}

// The comparison is by exact length and case: a space, a missing digit or a trailing NUL makes
// another code. The view of length 9 holds the eight characters of RDV70018 plus the NUL, which a
// comparison stopping at the terminator would wrongly match.
TEST(FindStarterSize, MatchesExactlyAndOnlyWithinItsFamily) {
    const struct {
        StarterFamily family;
        std::u16string_view model;
        const char* enclosure;  // nullptr: no row
    } cases[] = {
        {StarterFamily::RDV7, u"RDV70018", "IP42"},
        {StarterFamily::RDV7, u"RDV70253", "IP42"},  // last row
        {StarterFamily::QTRe, u"QTRe110", "IP20"},   // last row
        {StarterFamily::HPK5, u"HPK5-0500B", "IP00"},  // last row
        {StarterFamily::HPK5, u"HPK5-0255B", "IP00"},
        {StarterFamily::RDV7, u"", nullptr},
        {StarterFamily::RDV7, u"rdv70018", nullptr},
        {StarterFamily::RDV7, u" RDV70018", nullptr},
        {StarterFamily::RDV7, u"RDV70018 ", nullptr},
        {StarterFamily::RDV7, u"RDV7001", nullptr},
        {StarterFamily::RDV7, std::u16string_view(u"RDV70018\0", 9), nullptr},
        {StarterFamily::RDV7, u"QTRe007", nullptr},
        {StarterFamily::QTRe, u"QTRe011", nullptr},
        {StarterFamily::HPK5, u"HPK5-0096B", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Ascii(c.model));
        const auto row = FindStarterSize(c.family, c.model);
        // Has to be an ASSERT: if a row turned up where none is expected, the enclosure check
        // below would compare against a null pointer.
        ASSERT_EQ(row.has_value(), c.enclosure != nullptr);
        if (row) {
            EXPECT_EQ(Ascii(row->Model), Ascii(c.model));
            EXPECT_EQ(Ascii(row->Enclosure), c.enclosure);
        }
    }
}

// Properties the data is known to have; a slip while copying a table breaks one.
int CodeNumber(std::u16string_view code) {  // the last run of digits
    // For HPK5-0096B, end is 8 (the 6) and begin is 4 (the dash), so the substring is 0096 and the
    // result 96; the 5 in the prefix is left out. The code must contain a digit, otherwise
    // std::stoi throws, so callers skip empty cells first.
    auto end = code.find_last_of(u"0123456789");
    auto begin = code.find_last_not_of(u"0123456789", end);
    return std::stoi(Ascii(code.substr(begin + 1, end - begin)));
}

struct Family {
    const char* name;
    kx::StarterRatingRow::Models kx::StarterRatingRow::*models;
    std::span<const StarterSize> sizes;

    std::u16string_view Model(std::size_t rating, std::size_t duty) const {
        return (kx::StarterRatings[rating].*models)[duty];
    }
};
const Family kFamilies[] = {{"RDV7", &kx::StarterRatingRow::RDV7Models, kx::RDV7Sizes},
                            {"QTRe", &kx::StarterRatingRow::QTReModels, kx::QTReSizes},
                            {"HPK5", &kx::StarterRatingRow::HPK5Models, kx::HPK5Sizes}};

TEST(StarterTables, ModelsGrowWithDutyAndRatingAndEmptiesComeLast) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        for (int r = 0; r < static_cast<int>(kx::StarterRatings.size()); ++r)
            for (int d = 0; d < kx::kDutyColumns; ++d) {
                SCOPED_TRACE(testing::Message() << "row " << r << ", duty " << d);
                const auto here = f.Model(r, d);
                if (d > 0) {
                    const auto left = f.Model(r, d - 1);
                    if (left.empty()) {
                        EXPECT_TRUE(here.empty());
                    } else if (!here.empty()) {
                        EXPECT_LE(CodeNumber(left), CodeNumber(here));
                    }
                }
                if (!here.empty() && r > 0)
                    for (int above = r - 1; above >= 0; --above)
                        if (!f.Model(above, d).empty()) {
                            EXPECT_LE(CodeNumber(f.Model(above, d)), CodeNumber(here));
                            break;
                        }
            }
    }
}

TEST(StarterTables, SizeRowsAreUniqueAndCoverAllButTwoCodes) {
    std::set<std::string> without;
    std::map<std::string, int> lastRow;
    for (const Family& f : kFamilies) {
        std::set<std::string> codes;
        for (const StarterSize& s : f.sizes) {
            EXPECT_FALSE(s.Model.empty()) << f.name;
            EXPECT_TRUE(codes.insert(Ascii(s.Model)).second) << Ascii(s.Model);
            EXPECT_FALSE(s.Enclosure.empty() || s.Height.empty() || s.Width.empty() || s.Depth.empty())
                << Ascii(s.Model);
        }
        for (std::size_t r = 0; r < kx::StarterRatings.size(); ++r)
            for (std::size_t d = 0; d < kx::kDutyColumns; ++d) {
                const std::string code = Ascii(f.Model(r, d));
                if (code.empty()) continue;
                if (!codes.count(code)) without.insert(code);
                lastRow[code] = std::max(lastRow[code], static_cast<int>(r));
            }
    }
    EXPECT_EQ(without, (std::set<std::string>{"QTRe011", "HPK5-0096B"}));
    EXPECT_EQ(lastRow["HPK5-0500B"], 19);
    const Family& hpk5 = kFamilies[2];
    EXPECT_EQ(hpk5.Model(19, 3), u"HPK5-0500B");
    for (std::size_t r = 0; r < 19; ++r)
        for (std::size_t d = 0; d < kx::kDutyColumns; ++d) EXPECT_NE(hpk5.Model(r, d), u"HPK5-0500B");
}

TEST(StarterTables, ApplicationRecords) {
    for (int app = 0; app < static_cast<int>(kx::ApplicationDuty.size()); ++app) {
        const kx::ApplicationRecord& r = kx::ApplicationDuty[app];
        EXPECT_GE(r.DutyColumn, 0);
        EXPECT_LE(r.DutyColumn, 3);
        EXPECT_EQ(r.DutyColumn == 0, app == 28) << app;  // only "Pump - Submersible"
        EXPECT_EQ(r.Second, app == 0 ? 3 : 4) << app;
        EXPECT_EQ(r.Third, 0) << app;
    }
}

// The lists show the rows' captions in row order, so a caption must stand in
// the row it names: two rows swapped, or a caption moved, break these.
TEST(StarterTables, EachApplicationCaptionStandsInItsRow) {
    const golden::GoldenFile data = golden::Load("softstarters.txt");
    const std::vector<golden::Row>& expected = golden::Rows(data, "ApplicationDuty", 5);
    ASSERT_EQ(expected.size(), kx::ApplicationDuty.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_TRUE(golden::Holds(kx::ApplicationDuty[i].Caption, expected[i][1], "caption"));
        EXPECT_EQ(kx::ApplicationDuty[i].DutyColumn, golden::Integer(expected[i][2]));
    }
}

// With the codes that the lookup gives for the row: QTRe at duty column 0
// ("Pump - Submersible") and HPK5 at duty column 3 ("Ball Mill") tell every
// row from 7.5KW on apart; the rows above it hold the same codes.
TEST(StarterTables, EachRatingCaptionStandsInItsRow) {
    const golden::GoldenFile data = golden::Load("softstarters.txt");
    const std::vector<golden::Row>& qtre = golden::Rows(data, "QTReModels", 6);
    const std::vector<golden::Row>& hpk5 = golden::Rows(data, "HPK5Models", 6);
    ASSERT_EQ(qtre.size(), kx::StarterRatings.size());
    for (std::size_t r = 0; r < qtre.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const int rating = static_cast<int>(r);
        EXPECT_TRUE(golden::Holds(kx::StarterRatings[r].Caption, qtre[r][1], "caption"));
        EXPECT_TRUE(golden::Holds(SelectStarters(28, rating)[1].Model, qtre[r][2], "QTRe at duty 0"));
        EXPECT_TRUE(golden::Holds(SelectStarters(1, rating)[2].Model, hpk5[r][5], "HPK5 at duty 3"));
    }
}

}  // namespace
