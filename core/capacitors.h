#pragma once
// Static power-factor correction: up to three capacitor codes per motor
// rating and pole count. An empty code means no capacitor in that slot.
#include <array>
#include <span>
#include <string_view>

#include "core/failure.h"

namespace kx {

inline constexpr int kCapacitorColumns = 5;  // a row's columns; the fifth is never listed

// The pole list's captions: item i selects column i.
inline constexpr std::array<std::u16string_view, 4> CapacitorPoleCaptions = {u"2 Pole", u"4 Pole", u"6 Pole",
                                                                              u"8 Pole"};

// One rating row: the rating list's caption for it and this rating's row of
// each slot's table, for pole counts 2, 4, 6, 8 and a fifth column that no
// list item reaches. Capacitor1Table is the first slot down all the rows,
// and so on; nothing else stores them.
struct CapacitorRatingRow {
    using Codes = std::array<std::u16string_view, kCapacitorColumns>;
    std::u16string_view Caption;
    Codes Capacitor1Table;
    Codes Capacitor2Table;
    Codes Capacitor3Table;
};
// In the order of the rating list; as many rows as the data has.
extern const std::span<const CapacitorRatingRow> CapacitorRatings;

struct CapacitorChoice {
    std::u16string_view Capacitor1;
    std::u16string_view Capacitor2;
    std::u16string_view Capacitor3;
};

// rating within CapacitorRatings, pole 0..4; throws ERangeError outside.
CapacitorChoice LookupCapacitors(int rating, int pole);

}  // namespace kx
