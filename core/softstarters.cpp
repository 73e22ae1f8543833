/*
 * Holds constant tables of soft starters and answers two questions from them: which model of each
 * family suits an application at a given rating, and what enclosure and dimensions a model code
 * has. A selection runs from the application's row to a duty column, from the rating's row and
 * that column to one code per family, and from each code to its size row. The family table ties
 * these together, pairing each family's column of codes with its own size rows, so one loop serves
 * all families. The tables are compile-time constants and the functions keep no state, so calls
 * may come in any order.
 */
#include "core/softstarters.h"

#include <array>
#include <span>
#include <string>

namespace kx {

// In the order of the application list.
constexpr auto ApplicationRows = std::to_array<ApplicationRecord>({
    {u"Agitator", 2, 3, 0},
    {u"Ball Mill", 3, 4, 0},
    {u"Band Saw", 3, 4, 0},
    {u"Centrifuge", 3, 4, 0},
    {u"Chipper Head", 3, 4, 0},
    {u"Circular Saw", 3, 4, 0},
    {u"Compressor - Reciprocating", 2, 4, 0},
    {u"Compressor - Screw", 1, 4, 0},
    {u"Cone Crusher", 1, 4, 0},
    {u"Conveyor - Belt", 3, 4, 0},
    {u"Conveyor - Roller", 1, 4, 0},
    {u"Conveyor - Screw", 1, 4, 0},
    {u"Crusher - Impact", 1, 4, 0},
    {u"De-barker", 1, 4, 0},
    {u"Edger", 1, 4, 0},
    {u"Fan - Axial", 1, 4, 0},
    {u"Fan - Centrifugal", 1, 4, 0},
    {u"Fan - Dust Extraction", 1, 4, 0},
    {u"Fan - High Pressure", 3, 4, 0},
    {u"Grinder", 1, 4, 0},
    {u"Hammer Mill", 3, 4, 0},
    {u"Hydraulic Power Pack", 1, 4, 0},
    {u"Jaw Crusher", 3, 4, 0},
    {u"Mixer", 3, 4, 0},
    {u"Palletiser", 3, 4, 0},
    {u"Planner", 2, 4, 0},
    {u"Press", 1, 4, 0},
    {u"Pump - Mono", 3, 4, 0},
    {u"Pump - Submersible", 0, 4, 0},
    {u"Pump - Centrifugal", 1, 4, 0},
    {u"Pump - Positive Displacement", 2, 4, 0},
    {u"Pump - Slurry", 3, 4, 0},
    {u"Roller Mill", 3, 4, 0},
    {u"Rotary Crusher", 1, 4, 0},
    {u"Sander", 2, 4, 0},
    {u"Separator", 3, 4, 0},
    {u"Shredder", 3, 4, 0},
    {u"Tumbler", 2, 4, 0},
    {u"Turntable", 2, 4, 0},
});
// The extern declaration in the header gives this span external linkage; a constexpr variable at
// namespace scope would otherwise be visible in this file alone. The array behind it stays
// private, and the span takes its length from it, so a new row needs no count changed elsewhere.
// Row order matters, because callers select by position.
constexpr std::span<const ApplicationRecord> ApplicationDuty = ApplicationRows;

// In the order of the rating list; each row's codes per family are for duty
// columns 0 to 3.
constexpr auto StarterRatingRows = std::to_array<StarterRatingRow>({
    {u"1.1KW", {u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018"},
     {u"QTRe007", u"QTRe007", u"", u""},
     {u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B"}},
    {u"1.5KW", {u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018"},
     {u"QTRe007", u"QTRe007", u"", u""},
     {u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B"}},
    {u"2.2KW", {u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018"},
     {u"QTRe007", u"QTRe007", u"", u""},
     {u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B"}},
    {u"3KW", {u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018"},
     {u"QTRe007", u"QTRe007", u"", u""},
     {u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B"}},
    {u"4KW", {u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018"},
     {u"QTRe007", u"QTRe007", u"", u""},
     {u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B"}},
    {u"5.5KW", {u"RDV70018", u"RDV70018", u"RDV70018", u"RDV70018"},
     {u"QTRe007", u"QTRe007", u"", u""},
     {u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B"}},
    {u"7.5KW", {u"RDV70018", u"RDV70018", u"RDV70034", u"RDV70034"},
     {u"QTRe007", u"QTRe007", u"", u""},
     {u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0023B", u"HPK5-0043B"}},
    {u"11KW", {u"RDV70034", u"RDV70034", u"RDV70034", u"RDV70034"},
     {u"QTRe011", u"QTRe015", u"", u""},
     {u"HPK5-0023B", u"HPK5-0043B", u"HPK5-0043B", u"HPK5-0043B"}},
    {u"15KW", {u"RDV70034", u"RDV70034", u"RDV70041", u"RDV70047"},
     {u"QTRe015", u"QTRe018", u"", u""},
     {u"HPK5-0043B", u"HPK5-0043B", u"HPK5-0043B", u"HPK5-0050B"}},
    {u"18.5KW", {u"RDV70041", u"RDV70041", u"RDV70047", u"RDV70067"},
     {u"QTRe018", u"QTRe022", u"", u""},
     {u"HPK5-0043B", u"HPK5-0043B", u"HPK5-0050B", u"HPK5-0053B"}},
    {u"22KW", {u"RDV70047", u"RDV70047", u"RDV70067", u"RDV70067"},
     {u"QTRe022", u"QTRe030", u"", u""},
     {u"HPK5-0043B", u"HPK5-0050B", u"HPK5-0053B", u"HPK5-0076B"}},
    {u"30KW", {u"RDV70067", u"RDV70067", u"RDV70088", u"RDV70096"},
     {u"QTRe030", u"QTRe037", u"", u""},
     {u"HPK5-0076B", u"HPK5-0076B", u"HPK5-0096B", u"HPK5-0100B"}},
    {u"37KW", {u"RDV70088", u"RDV70088", u"RDV70096", u"RDV70125"},
     {u"QTRe037", u"QTRe045", u"", u""},
     {u"HPK5-0076B", u"HPK5-0097B", u"HPK5-0100B", u"HPK5-0105B"}},
    {u"45KW", {u"RDV70088", u"RDV70096", u"RDV70125", u"RDV70141"},
     {u"QTRe045", u"QTRe055", u"", u""},
     {u"HPK5-0097B", u"HPK5-0100B", u"HPK5-0105B", u"HPK5-0145B"}},
    {u"55KW", {u"RDV70125", u"RDV70125", u"RDV70141", u"RDV70202"},
     {u"QTRe055", u"QTRe075", u"", u""},
     {u"HPK5-0105B", u"HPK5-0105B", u"HPK5-0145B", u"HPK5-0200B"}},
    {u"75KW", {u"RDV70141", u"RDV70202", u"RDV70202", u"RDV70238"},
     {u"QTRe075", u"QTRe090", u"", u""},
     {u"HPK5-0145B", u"HPK5-0170B", u"HPK5-0200B", u"HPK5-0220B"}},
    {u"90KW", {u"RDV70202", u"RDV70202", u"RDV70238", u""},
     {u"QTRe090", u"QTRe110", u"", u""},
     {u"HPK5-0170B", u"HPK5-0200B", u"HPK5-0220B", u"HPK5-0255B"}},
    {u"110KW", {u"RDV70238", u"RDV70238", u"", u""},
     {u"QTRe110", u"", u"", u""},
     {u"HPK5-0220B", u"HPK5-0220B", u"HPK5-0350B", u"HPK5-0350B"}},
    {u"150KW", {u"RDV70253", u"", u"", u""},
     {u"", u"", u"", u""},
     {u"HPK5-0255B", u"HPK5-0350B", u"HPK5-0350B", u"HPK5-0425B"}},
    {u"", {u"", u"", u"", u""},  // no list item
     {u"", u"", u"", u""},
     {u"HPK5-0350B", u"HPK5-0350B", u"HPK5-0425B", u"HPK5-0500B"}},
});
// The bound for a rating index is this span's length, so it takes in the last row, the one marked
// as having no list item.
constexpr std::span<const StarterRatingRow> StarterRatings = StarterRatingRows;

// The texts are views of string literals, so a copied row stays valid for the whole run of the
// program.
constexpr auto RDV7SizeRows = std::to_array<StarterSize>({
    {u"RDV70018", u"IP42", u"380mm", u"185mm", u"180mm"},
    {u"RDV70034", u"IP42", u"380mm", u"185mm", u"180mm"},
    {u"RDV70041", u"IP42", u"380mm", u"185mm", u"180mm"},
    {u"RDV70047", u"IP42", u"380mm", u"185mm", u"180mm"},
    {u"RDV70067", u"IP42", u"380mm", u"185mm", u"250mm"},
    {u"RDV70088", u"IP42", u"380mm", u"185mm", u"250mm"},
    {u"RDV70096", u"IP42", u"380mm", u"185mm", u"250mm"},
    {u"RDV70125", u"IP42", u"380mm", u"185mm", u"250mm"},
    {u"RDV70141", u"IP42", u"425mm", u"270mm", u"275mm"},
    {u"RDV70202", u"IP42", u"425mm", u"270mm", u"275mm"},
    {u"RDV70238", u"IP42", u"425mm", u"270mm", u"275mm"},
    {u"RDV70253", u"IP42", u"425mm", u"390mm", u"275mm"},
});
constexpr std::span<const StarterSize> RDV7Sizes = RDV7SizeRows;

// A code from the rating rows gets its dimensions only if it is spelled identically here. QTRe011
// is used at 11KW but has no row, so it is reported with its code alone.
constexpr auto QTReSizeRows = std::to_array<StarterSize>({
    {u"QTRe007", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe015", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe018", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe022", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe030", u"IP20", u"203mm", u"98mm", u"165mm"},
    {u"QTRe037", u"IP20", u"215mm", u"145mm", u"193mm"},
    {u"QTRe045", u"IP20", u"215mm", u"145mm", u"193mm"},
    {u"QTRe055", u"IP20", u"215mm", u"145mm", u"193mm"},
    {u"QTRe075", u"IP20", u"240mm", u"202mm", u"214mm"},
    {u"QTRe090", u"IP20", u"240mm", u"202mm", u"214mm"},
    {u"QTRe110", u"IP20", u"240mm", u"202mm", u"214mm"},
});
constexpr std::span<const StarterSize> QTReSizes = QTReSizeRows;

// Rows are found by code, not by position, so their order is free as long as no code occurs twice.
// The enclosure differs within this family: IP20 up to HPK5-0220B, IP00 from HPK5-0255B on.
constexpr auto HPK5SizeRows = std::to_array<StarterSize>({
    {u"HPK5-0023B", u"IP20", u"295mm", u"156mm", u"192mm"},
    {u"HPK5-0043B", u"IP20", u"295mm", u"156mm", u"192mm"},
    {u"HPK5-0050B", u"IP20", u"295mm", u"156mm", u"192mm"},
    {u"HPK5-0053B", u"IP20", u"295mm", u"156mm", u"192mm"},
    {u"HPK5-0076B", u"IP20", u"295mm", u"156mm", u"223mm"},
    {u"HPK5-0097B", u"IP20", u"295mm", u"156mm", u"223mm"},
    {u"HPK5-0100B", u"IP20", u"295mm", u"156mm", u"223mm"},
    {u"HPK5-0105B", u"IP20", u"295mm", u"156mm", u"223mm"},
    {u"HPK5-0145B", u"IP20", u"438mm", u"282mm", u"250mm"},
    {u"HPK5-0170B", u"IP20", u"438mm", u"282mm", u"250mm"},
    {u"HPK5-0200B", u"IP20", u"438mm", u"282mm", u"250mm"},
    {u"HPK5-0220B", u"IP20", u"438mm", u"282mm", u"250mm"},
    {u"HPK5-0255B", u"IP00", u"620mm", u"430mm", u"296mm"},
    {u"HPK5-0350B", u"IP00", u"620mm", u"430mm", u"296mm"},
    {u"HPK5-0425B", u"IP00", u"620mm", u"430mm", u"296mm"},
    {u"HPK5-0500B", u"IP00", u"620mm", u"430mm", u"296mm"},
});
constexpr std::span<const StarterSize> HPK5Sizes = HPK5SizeRows;

// Each entry must stand at the position of its StarterFamily value, since that value is used as
// the index. The second field is a pointer to member: it names which codes to read from a rating
// row without being tied to one row. A further family needs an enumerator, an entry here and a
// larger StarterSelection, whose length is fixed at 3.
constexpr std::array<StarterFamilyRecord, 3> StarterFamilies = {{
    {u"RDV7", &StarterRatingRow::RDV7Models, RDV7Sizes, u"Three Phase Control", false},
    {u"QTRe", &StarterRatingRow::QTReModels, QTReSizes, u"Two Phase Control", true},
    {u"HPK5", &StarterRatingRow::HPK5Models, HPK5Sizes, u"Three Phase Control", true},
}};

namespace {

// Linear search through one family's rows, so a code of another family is not found. The result is
// a copy of the row.
std::optional<StarterSize> SizeOf(const StarterFamilyRecord& family, std::u16string_view model) {
    for (const StarterSize& row : family.Sizes)
        if (row.Model == model) return row;  // rows are never empty, so "" matches nothing
    return std::nullopt;
}

}  // namespace

std::optional<StarterSize> FindStarterSize(StarterFamily family, std::u16string_view model) {
    // An enum class can hold a value outside its enumerators after a cast, so the number is
    // checked before it indexes the array.
    const int index = static_cast<int>(family);
    CheckIndex(u"Soft starter selection: family index", index, static_cast<int>(StarterFamilies.size()));
    return SizeOf(StarterFamilies[index], model);
}

StarterSelection SelectStarters(int application, int rating) {
    // Both indexes are checked before any table is read; if both are out of range, the application
    // is the one reported. The sizes are cast to int so that a negative index is compared as a
    // signed number.
    CheckIndex(u"Soft starter selection: application index", application, static_cast<int>(ApplicationDuty.size()));
    CheckIndex(u"Soft starter selection: rating index", rating, static_cast<int>(StarterRatings.size()));
    // This value indexes the four-element code arrays below without a further check, so every
    // application row must keep it within 0 to 3.
    const int duty = ApplicationDuty[application].DutyColumn;
    StarterSelection result{};
    for (std::size_t f = 0; f < StarterFamilies.size(); ++f) {
        const StarterFamilyRecord& family = StarterFamilies[f];
        // The parentheses are needed because [] binds tighter than .*; the member is picked from
        // the rating row first, then the duty column from it. Application 7 (Compressor - Screw)
        // has duty 1, and rating 7 (11KW) then gives RDV70034, QTRe015 and HPK5-0043B.
        const std::u16string_view model = (StarterRatings[rating].*family.Models)[duty];
        // A missing size row is not an error: the code is kept so that it can still be shown.
        // Application 28 (Pump - Submersible, duty 0) at 11KW yields QTRe011 with the other four
        // texts empty.
        result[f] = SizeOf(family, model).value_or(StarterSize{model, {}, {}, {}, {}});
    }
    return result;
}

}  // namespace kx
