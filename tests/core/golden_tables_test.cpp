// Every cell of the core's tables against golden data transcribed by hand
// (tests/data: units.txt, capacitors.txt, softstarters.txt), so that a slip
// in one code, size, symbol, caption or factor fails; the property tests
// beside this one pass with such a slip. Also the failure messages of
// messages.txt, compared whole.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/capacitors.h"
#include "core/conversions.h"
#include "core/numbertext.h"
#include "core/softstarters.h"
#include "tests/support/golden.h"
#include "tests/support/test_data.h"
#include "tests/support/text.h"

namespace {

using namespace golden;

// Walks each unit table in step with its golden rows, where cell 1 is the caption, cell 2 the
// symbol and cell 3 the factor in decimal. Captions and symbols go through Holds; the factor is
// first turned into a double. Cell mismatches are EXPECTs, so one run lists them together, while a
// wrong row count or an unreadable factor ends the test.
TEST(GoldenTables, UnitTablesCellByCell) {
    const GoldenFile golden = Load("units.txt");
    struct Family {
        const char* name;
        kx::UnitTable table;
    };
    const Family families[] = {{"LinearUnits", kx::LinearUnits}, {"AreaUnits", kx::AreaUnits},
                               {"VolumeUnits", kx::VolumeUnits}, {"MassUnits", kx::MassUnits},
                               {"TorqueUnits", kx::TorqueUnits}, {"PressureUnits", kx::PressureUnits}};
    for (const Family& f : families) {
        const std::vector<Row>& rows = Rows(golden, f.name, 4);
        // Must come ahead of the loop: r runs over the golden rows and also indexes f.table, so a
        // shorter table would be read past its end, and extra rows in a longer one would go
        // unchecked.
        ASSERT_EQ(f.table.size(), rows.size()) << f.name << " row count";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const kx::UnitEntry& entry = f.table[r];
            EXPECT_TRUE(Holds(entry.Caption, rows[r][1], Cell(f.name, r, "caption")));
            EXPECT_TRUE(Holds(entry.Symbol, rows[r][2], Cell(f.name, r, "symbol")));
            // The double nearest the decimal, bit for bit.
            const std::string& decimal = rows[r][3];
            double want = 0;
            // from_chars ignores the locale and takes no leading blank or plus sign. It stops at
            // the first character that does not fit, which is why both end and ec are kept for the
            // check below.
            const auto [end, ec] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), want);
            // Both halves are needed: "25.4x" reads as 25.4 with a clean ec, and only end, left at
            // the x, shows the leftover. An empty cell or a value out of range is caught by ec.
            ASSERT_TRUE(ec == std::errc{} && end == decimal.data() + decimal.size())
                << Cell(f.name, r, "factor") << ": \"" << decimal << "\" is not a decimal";
            // 64 is enough: %.17g takes at most 24 characters, the sixteen hex digits and the text
            // around them 24 more, and the terminator one, 49 in all.
            char shown[64];
            std::snprintf(shown, sizeof shown, "%.17g (bits %016llx)", entry.Factor,
                          static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(entry.Factor)));
            // Comparing the bits also tells 0.0 from -0.0, which == on doubles would take as
            // equal.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(entry.Factor), std::bit_cast<std::uint64_t>(want))
                << Cell(f.name, r, "factor") << " holds " << shown << ", not the double nearest " << decimal;
        }
    }
}

// The three golden code tables share the rows of CapacitorRatings. Each golden code is held
// against the stored row and then against the answer of LookupCapacitors for the same row and
// column, so a lookup that picks the wrong cell fails even where the stored tables are right.
TEST(GoldenTables, CapacitorTablesCellByCell) {
    const GoldenFile golden = Load("capacitors.txt");

    const std::vector<Row>& poles = Rows(golden, "CapacitorPoleCaptions", 2);
    ASSERT_EQ(kx::CapacitorPoleCaptions.size(), poles.size()) << "CapacitorPoleCaptions item count";
    for (std::size_t i = 0; i < poles.size(); ++i) {
        EXPECT_TRUE(
            Holds(kx::CapacitorPoleCaptions[i], poles[i][1], "CapacitorPoleCaptions item " + std::to_string(i)));
    }

    // Each slot is read two ways: the rating rows and the lookup.
    struct Slot {
        const char* name;
        // Pointers to members let one loop serve the three slots: codes picks the array inside a
        // rating row, choice the field of the lookup's answer that must hold the same code.
        kx::CapacitorRatingRow::Codes kx::CapacitorRatingRow::*codes;
        std::u16string_view kx::CapacitorChoice::*choice;
    };
    const Slot slots[] = {
        {"Capacitor1Table", &kx::CapacitorRatingRow::Capacitor1Table, &kx::CapacitorChoice::Capacitor1},
        {"Capacitor2Table", &kx::CapacitorRatingRow::Capacitor2Table, &kx::CapacitorChoice::Capacitor2},
        {"Capacitor3Table", &kx::CapacitorRatingRow::Capacitor3Table, &kx::CapacitorChoice::Capacitor3},
    };
    constexpr std::size_t columns = kx::kCapacitorColumns;
    // The width comes from the code under test, so it is pinned here. Otherwise the loops would
    // follow a changed constant; with 5, a golden row has 2 + 5 = 7 cells.
    ASSERT_EQ(columns, 5u);
    for (const Slot& s : slots) {
        const std::vector<Row>& rows = Rows(golden, s.name, 2 + columns);
        ASSERT_EQ(kx::CapacitorRatings.size(), rows.size()) << s.name << " row count (CapacitorRatings)";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const kx::CapacitorRatingRow& rating = kx::CapacitorRatings[r];
            // Each of the three golden tables carries the captions, so the one caption of a rating
            // row is compared once per slot.
            EXPECT_TRUE(Holds(rating.Caption, rows[r][1], Cell("CapacitorRatings", r, "caption")));
            for (std::size_t c = 0; c < columns; ++c) {
                // The codes start after cell 0 and the caption: column 0 is cell 2 and column 4 is
                // cell 6, the last.
                const std::string& want = rows[r][2 + c];
                const std::string col = "col " + std::to_string(c);
                // The parentheses are needed because [] binds tighter than .*, so without them
                // s.codes itself would be subscripted.
                EXPECT_TRUE(Holds((rating.*s.codes)[c], want, Cell(s.name, r, col) + " (CapacitorRatings)"));
                const kx::CapacitorChoice choice = kx::LookupCapacitors(static_cast<int>(r), static_cast<int>(c));
                EXPECT_TRUE(Holds(choice.*s.choice, want, Cell(s.name, r, col) + " (LookupCapacitors)"));
            }
        }
    }
}

// Compares the records in order, since their position is the application number that
// SelectStarters takes. The duty column in cell 2 is also what StarterModelTablesCellByCell uses
// to choose the model it expects.
TEST(GoldenTables, ApplicationDutyRecordByRecord) {
    const GoldenFile golden = Load("softstarters.txt");
    const std::vector<Row>& rows = Rows(golden, "ApplicationDuty", 5);
    ASSERT_EQ(kx::ApplicationDuty.size(), rows.size()) << "ApplicationDuty record count";
    for (std::size_t a = 0; a < rows.size(); ++a) {
        const kx::ApplicationRecord& record = kx::ApplicationDuty[a];
        EXPECT_TRUE(Holds(record.Caption, rows[a][1], Cell("ApplicationDuty", a, "caption")));
        EXPECT_EQ(record.DutyColumn, Integer(rows[a][2])) << Cell("ApplicationDuty", a, "duty column");
        EXPECT_EQ(record.Second, Integer(rows[a][3])) << Cell("ApplicationDuty", a, "second integer");
        EXPECT_EQ(record.Third, Integer(rows[a][4])) << Cell("ApplicationDuty", a, "third integer");
    }
}

TEST(GoldenTables, StarterModelTablesCellByCell) {
    const GoldenFile golden = Load("softstarters.txt");
    // The duty column is taken from the golden rows, not from kx::ApplicationDuty, so a wrong
    // column in the code cannot shift the expectation along with the answer.
    const std::vector<Row>& applications = Rows(golden, "ApplicationDuty", 5);

    // Each family is read two ways: the rating rows, and the selection for
    // every application of duty column d.
    struct Family {
        const char* name;
        kx::StarterRatingRow::Models kx::StarterRatingRow::*models;
        std::size_t result;  // position in SelectStarters' answer
    };
    const Family families[] = {
        {"RDV7Models", &kx::StarterRatingRow::RDV7Models, 0},
        {"QTReModels", &kx::StarterRatingRow::QTReModels, 1},
        {"HPK5Models", &kx::StarterRatingRow::HPK5Models, 2},
    };
    constexpr std::size_t duties = kx::kDutyColumns;
    // Pins the width that sizes the golden rows: two leading cells and four duty columns make 6.
    ASSERT_EQ(duties, 4u);
    for (const Family& f : families) {
        const std::vector<Row>& rows = Rows(golden, f.name, 2 + duties);
        ASSERT_EQ(kx::StarterRatings.size(), rows.size()) << f.name << " row count (StarterRatings)";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const kx::StarterRatingRow& rating = kx::StarterRatings[r];
            EXPECT_TRUE(Holds(rating.Caption, rows[r][1], Cell("StarterRatings", r, "caption")));
            for (std::size_t d = 0; d < duties; ++d) {
                const std::string& want = rows[r][2 + d];
                const std::string col = "duty " + std::to_string(d);
                EXPECT_TRUE(Holds((rating.*f.models)[d], want, Cell(f.name, r, col) + " (StarterRatings)"));
            }
            for (std::size_t a = 0; a < applications.size(); ++a) {
                const int d = Integer(applications[a][2]);
                // Guards the index 2 + d below: d = 4 would read cell 6 of a six-cell row, and d =
                // -1 would take the caption for a model. The cast keeps the comparison signed, so
                // a negative d is not turned into a large unsigned number.
                ASSERT_TRUE(d >= 0 && d < static_cast<int>(duties)) << "ApplicationDuty row " << a;
                // The application comes first and the rating second. An application of duty column
                // 2 must give the model in cell 4 of golden row r.
                const kx::StarterSelection s = kx::SelectStarters(static_cast<int>(a), static_cast<int>(r));
                EXPECT_TRUE(Holds(s[f.result].Model, rows[r][2 + d],
                                  Cell(f.name, r, "duty " + std::to_string(d)) + " (SelectStarters, application " +
                                      std::to_string(a) + ")"));
            }
        }
    }
}

TEST(GoldenTables, StarterSizeTablesCellByCell) {
    const GoldenFile golden = Load("softstarters.txt");
    struct Family {
        const char* name;
        // A span gives the three size tables one type whatever their lengths, and only views their
        // rows.
        std::span<const kx::StarterSize> sizes;
    };
    const Family families[] = {
        {"RDV7Sizes", kx::RDV7Sizes}, {"QTReSizes", kx::QTReSizes}, {"HPK5Sizes", kx::HPK5Sizes}};
    for (const Family& f : families) {
        const std::vector<Row>& rows = Rows(golden, f.name, 6);
        ASSERT_EQ(f.sizes.size(), rows.size()) << f.name << " row count";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const kx::StarterSize& s = f.sizes[r];
            EXPECT_TRUE(Holds(s.Model, rows[r][1], Cell(f.name, r, "model")));
            EXPECT_TRUE(Holds(s.Enclosure, rows[r][2], Cell(f.name, r, "enclosure")));
            EXPECT_TRUE(Holds(s.Height, rows[r][3], Cell(f.name, r, "height")));
            EXPECT_TRUE(Holds(s.Width, rows[r][4], Cell(f.name, r, "width")));
            EXPECT_TRUE(Holds(s.Depth, rows[r][5], Cell(f.name, r, "depth")));
        }
    }
}

// Each family's record names its own tables, so the panel a family's
// answer goes to shows that family's name and lines.
TEST(GoldenTables, StarterFamiliesAndSpeedCaptions) {
    const GoldenFile golden = Load("softstarters.txt");
    const std::vector<Row>& rows = Rows(golden, "StarterFamilies", 4);
    ASSERT_EQ(kx::StarterFamilies.size(), rows.size()) << "StarterFamilies record count";
    const kx::StarterRatingRow::Models kx::StarterRatingRow::*models[] = {
        &kx::StarterRatingRow::RDV7Models, &kx::StarterRatingRow::QTReModels, &kx::StarterRatingRow::HPK5Models};
    // Start addresses, in the order of StarterFamilies like the member pointers above. The check
    // on them asks for the very table, so a copy with equal contents would fail.
    const kx::StarterSize* sizes[] = {kx::RDV7Sizes.data(), kx::QTReSizes.data(), kx::HPK5Sizes.data()};
    for (std::size_t f = 0; f < rows.size(); ++f) {
        const kx::StarterFamilyRecord& family = kx::StarterFamilies[f];
        // A family's StarterFamily is its position: under it FindStarterSize reads this record's rows.
        const auto first = kx::FindStarterSize(static_cast<kx::StarterFamily>(f), family.Sizes.front().Model);
        // The result is tested before it is dereferenced, as the lookup may find nothing. The
        // data() pointers must match too: the model found has to view the same characters as this
        // record's first row, not merely read alike.
        EXPECT_TRUE(first && first->Model.data() == family.Sizes.front().Model.data())
            << Cell("StarterFamilies", f, "family");
        EXPECT_TRUE(Holds(family.Name, rows[f][1], Cell("StarterFamilies", f, "family")));
        EXPECT_TRUE(Holds(family.Control, rows[f][2], Cell("StarterFamilies", f, "first feature line")));
        // The golden cell is a std::string, so this compares characters, and the cell must read
        // exactly "yes" or "no".
        EXPECT_EQ(family.InternalBypass ? "yes" : "no", rows[f][3]) << Cell("StarterFamilies", f, "internal bypass");
        EXPECT_EQ(family.Models, models[f]) << Cell("StarterFamilies", f, "model table");
        EXPECT_EQ(family.Sizes.data(), sizes[f]) << Cell("StarterFamilies", f, "size rows");
    }
    const std::vector<Row>& speeds = Rows(golden, "StarterSpeedCaptions", 2);
    ASSERT_EQ(kx::StarterSpeedCaptions.size(), speeds.size()) << "StarterSpeedCaptions item count";
    for (std::size_t i = 0; i < speeds.size(); ++i)
        EXPECT_TRUE(Holds(kx::StarterSpeedCaptions[i], speeds[i][1], Cell("StarterSpeedCaptions", i, "item")));
}

// The golden message of this failure: the row of [Messages] keyed by name.
std::u16string Message(std::string_view name) {
    const GoldenFile golden = Load("messages.txt");
    const auto it = golden.find("Messages");
    if (it == golden.end()) throw std::runtime_error("no table [Messages] in messages.txt");
    for (const Row& row : it->second) {
        // Rows of another width are passed over, and the first match wins. The text is returned by
        // value because golden ends with this call.
        if (row.size() == 2 && row[0] == name) return Text(row[1]);
    }
    // Throwing fails the calling test, where an empty result would pass for a golden message.
    throw std::runtime_error("no message \"" + std::string(name) + "\" in messages.txt");
}

TEST(GoldenMessages, ParseFailureQuotesTheTextAsPassed) {
    const std::u16string pattern = Message("parse");
    const std::size_t hole = pattern.find(u"%s");
    // Has to stop the test: replace at npos would throw std::out_of_range.
    ASSERT_NE(hole, std::u16string::npos) << "the parse message has no %s";
    // The empty text, blanks around a bad tail, a non-ASCII character, a lone
    // surrogate, and a text that itself reads like a format.
    const std::u16string_view texts[] = {u"", u"  1x ", u"1\u00B75", u"2\xD800", u"%s"};
    for (const std::u16string_view text : texts) {
        // A fresh copy for each text, because hole is an offset into the unfilled pattern.
        std::u16string want = pattern;
        // Replaces by position, once, so the text "%s" stays in the expected message as it is;
        // formatting the quoted text a second time would give something else.
        want.replace(hole, 2, text);
        try {
            (void)kx::StrToFloat(text, WithSeparator(u'.'));
            ADD_FAILURE() << "\"" << Narrow(text) << "\" parsed";
        } catch (const kx::EConvertError& e) {
            // Compares the UTF-16 units themselves, so the lone surrogate counts as passed; Narrow
            // serves only to print them.
            EXPECT_TRUE(e.Message() == want)
                << "for \"" << Narrow(text) << "\": \"" << Narrow(e.Message()) << "\", not \"" << Narrow(want) << "\"";
        }
    }
}

// The text has to parse, and it can: 1E308 is below the largest double, about 1.8E308, so the
// failure belongs to the conversion. Only EOverflow is caught; another exception leaves the body
// and fails the test. This message has no hole to fill and is compared as it stands.
TEST(GoldenMessages, OverflowOfAConversion) {
    const std::u16string want = Message("overflow");
    // 1E308 km is 1E314 mm, beyond the largest double.
    try {
        (void)kx::ConvertUnits(kx::LinearUnits, u"1E308", 3, 0, WithSeparator(u'.'));
        ADD_FAILURE() << "1E308 km to mm did not overflow";
    } catch (const kx::EOverflow& e) {
        EXPECT_TRUE(e.Message() == want) << "\"" << Narrow(e.Message()) << "\", not \"" << Narrow(want) << "\"";
    }
}

}  // namespace
