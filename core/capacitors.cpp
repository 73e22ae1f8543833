/*
 * Holds the capacitor codes for each motor rating in one constant table and reads one choice out
 * of it. A lookup checks both indexes, picks the row by rating, then takes the same pole column
 * from each of the row's three slot tables. Nothing here changes after compilation, so calls share
 * no mutable state.
 */
#include "core/capacitors.h"

#include <array>
#include <string>

namespace kx {

// In the order of the rating list.
constexpr auto CapacitorRatingRows = std::to_array<CapacitorRatingRow>({
    {u"5.5KW", {u"KRA9-2.0", u"KRA9-2.0", u"KRA9-2.5", u"KRA9-4", u"KRA9-4"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"7.5KW", {u"KRA9-2.5", u"KRA9-2.5", u"KRA9-2.5", u"KRA9-5", u"KRA9-5"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"11KW", {u"KRA9-5", u"KRA9-4", u"KRA9-5", u"KRA9-6.2", u"KRA9-6.2"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"15KW", {u"KRA9-5", u"KRA9-5", u"KRA9-6.2", u"KRA9-8", u"KRA9-8"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"22KW", {u"KRE9-8", u"KRE9-8", u"KRE9-10", u"KRE9-10", u"KRE9-10"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"30KW", {u"KRE9-8", u"KRE9-8", u"KRE9-10", u"KRE9-12.5", u"KRE9-12.5"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"37KW", {u"KRE9-12.5", u"KRE9-12.5", u"KRE9-12.5", u"KRE9-15", u"KRE9-15"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"45KW", {u"KRE9-15", u"KRE9-15", u"KRE9-15", u"KRE9-15", u"KRE9-15"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"55KW", {u"KRE9-15", u"KRE9-15", u"KRE9-15", u"KRE9-20", u"KRE9-20"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"75KW", {u"KRE9-20", u"KRE9-20", u"KRE9-25", u"KRE9-25", u"KRE9-25"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"90KW", {u"KRE9-25", u"KRE9-25", u"KRE9-30", u"KRE9-30", u"KRE9-30"},
     {u"", u"", u"", u"", u""},
     {u"", u"", u"", u"", u""}},
    {u"110KW", {u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20"},
     {u"KRE9-10", u"KRE9-10", u"KRE9-15", u"KRE9-15", u"KRE9-20"},
     {u"", u"", u"", u"", u""}},
    {u"132KW", {u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20"},
     {u"KRE9-12.5", u"KRE9-12.5", u"KRE9-15", u"KRE9-20", u"KRE9-20"},
     {u"", u"", u"", u"", u""}},
    {u"160KW", {u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20"},
     {u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20"},
     {u"", u"", u"", u"KRE9-10", u"KRE9-10"}},
});
// The header's extern declaration gives this constant external linkage, which constexpr alone
// would not. The view takes its length from the array, so an added row also widens the range that
// the lookup accepts.
constexpr std::span<const CapacitorRatingRow> CapacitorRatings = CapacitorRatingRows;

// Rating 13 with pole 3 reads the 160KW row's fourth column and gives KRE9-20, KRE9-20 and
// KRE9-10.
CapacitorChoice LookupCapacitors(int rating, int pole) {
    // Both checks must come before the indexing below, since neither span nor array checks its
    // subscript and a negative int would turn into a huge offset.
    CheckIndex(u"Capacitor lookup: rating index", rating, static_cast<int>(CapacitorRatings.size()));
    CheckIndex(u"Capacitor lookup: pole index", pole, kCapacitorColumns);
    const CapacitorRatingRow& row = CapacitorRatings[rating];
    // The views point at string literals, so they stay valid after the return.
    return {row.Capacitor1Table[pole], row.Capacitor2Table[pole], row.Capacitor3Table[pole]};
}

}  // namespace kx
