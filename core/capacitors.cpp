#include "core/capacitors.h"

#include <string>

namespace kx {

// One line per rating row, in the order of the rating list; columns are the
// pole counts 2, 4, 6, 8 and a fifth column that no list item reaches.
constexpr CapacitorTable Capacitor1Table = {
    u"KRA9-2.0", u"KRA9-2.0", u"KRA9-2.5", u"KRA9-4", u"KRA9-4",  // "5.5KW"
    u"KRA9-2.5", u"KRA9-2.5", u"KRA9-2.5", u"KRA9-5", u"KRA9-5",  // "7.5KW"
    u"KRA9-5", u"KRA9-4", u"KRA9-5", u"KRA9-6.2", u"KRA9-6.2",  // "11KW"
    u"KRA9-5", u"KRA9-5", u"KRA9-6.2", u"KRA9-8", u"KRA9-8",  // "15KW"
    u"KRE9-8", u"KRE9-8", u"KRE9-10", u"KRE9-10", u"KRE9-10",  // "22KW"
    u"KRE9-8", u"KRE9-8", u"KRE9-10", u"KRE9-12.5", u"KRE9-12.5",  // "30KW"
    u"KRE9-12.5", u"KRE9-12.5", u"KRE9-12.5", u"KRE9-15", u"KRE9-15",  // "37KW"
    u"KRE9-15", u"KRE9-15", u"KRE9-15", u"KRE9-15", u"KRE9-15",  // "45KW"
    u"KRE9-15", u"KRE9-15", u"KRE9-15", u"KRE9-20", u"KRE9-20",  // "55KW"
    u"KRE9-20", u"KRE9-20", u"KRE9-25", u"KRE9-25", u"KRE9-25",  // "75KW"
    u"KRE9-25", u"KRE9-25", u"KRE9-30", u"KRE9-30", u"KRE9-30",  // "90KW"
    u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20",  // "110KW"
    u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20",  // "132KW"
    u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20",  // "160KW"
};

constexpr CapacitorTable Capacitor2Table = {
    u"", u"", u"", u"", u"",  // "5.5KW"
    u"", u"", u"", u"", u"",  // "7.5KW"
    u"", u"", u"", u"", u"",  // "11KW"
    u"", u"", u"", u"", u"",  // "15KW"
    u"", u"", u"", u"", u"",  // "22KW"
    u"", u"", u"", u"", u"",  // "30KW"
    u"", u"", u"", u"", u"",  // "37KW"
    u"", u"", u"", u"", u"",  // "45KW"
    u"", u"", u"", u"", u"",  // "55KW"
    u"", u"", u"", u"", u"",  // "75KW"
    u"", u"", u"", u"", u"",  // "90KW"
    u"KRE9-10", u"KRE9-10", u"KRE9-15", u"KRE9-15", u"KRE9-20",  // "110KW"
    u"KRE9-12.5", u"KRE9-12.5", u"KRE9-15", u"KRE9-20", u"KRE9-20",  // "132KW"
    u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20", u"KRE9-20",  // "160KW"
};

constexpr CapacitorTable Capacitor3Table = {
    u"", u"", u"", u"", u"",  // "5.5KW"
    u"", u"", u"", u"", u"",  // "7.5KW"
    u"", u"", u"", u"", u"",  // "11KW"
    u"", u"", u"", u"", u"",  // "15KW"
    u"", u"", u"", u"", u"",  // "22KW"
    u"", u"", u"", u"", u"",  // "30KW"
    u"", u"", u"", u"", u"",  // "37KW"
    u"", u"", u"", u"", u"",  // "45KW"
    u"", u"", u"", u"", u"",  // "55KW"
    u"", u"", u"", u"", u"",  // "75KW"
    u"", u"", u"", u"", u"",  // "90KW"
    u"", u"", u"", u"", u"",  // "110KW"
    u"", u"", u"", u"", u"",  // "132KW"
    u"", u"", u"", u"KRE9-10", u"KRE9-10",  // "160KW"
};

CapacitorChoice LookupCapacitors(int rating, int pole) {
    CheckIndex(u"Capacitor lookup: rating index", rating, CapacitorRatingCount);
    CheckIndex(u"Capacitor lookup: pole index", pole, CapacitorColumnCount);
    const int at = rating * CapacitorColumnCount + pole;
    return {Capacitor1Table[at], Capacitor2Table[at], Capacitor3Table[at]};
}

}  // namespace kx
