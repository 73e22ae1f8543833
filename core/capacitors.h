#pragma once
// Static power-factor correction: up to three capacitor codes per motor
// rating and pole count. An empty code means no capacitor in that slot.
#include <array>
#include <string_view>

#include "core/failure.h"

namespace kx {

inline constexpr int CapacitorRatingCount = 14;
inline constexpr int CapacitorColumnCount = 5;  // the row stride; the fifth column is never listed

// The pole list's captions: item i selects column i.
inline constexpr std::array<std::u16string_view, 4> CapacitorPoleCaptions = {u"2 Pole", u"4 Pole", u"6 Pole",
                                                                              u"8 Pole"};

// One rating row: the rating list's caption for it and each slot's codes
// for the columns, pole counts 2, 4, 6, 8 and a fifth that no list item
// reaches.
struct CapacitorRatingRow {
    using Codes = std::array<std::u16string_view, CapacitorColumnCount>;
    std::u16string_view Caption;
    Codes Capacitor1;
    Codes Capacitor2;
    Codes Capacitor3;
};
extern const std::array<CapacitorRatingRow, CapacitorRatingCount> CapacitorRatings;

// Each slot's codes from the rating rows, stored row after row: rating r,
// column c at r * 5 + c.
using CapacitorTable = std::array<std::u16string_view, CapacitorRatingCount * CapacitorColumnCount>;
extern const CapacitorTable Capacitor1Table;
extern const CapacitorTable Capacitor2Table;
extern const CapacitorTable Capacitor3Table;

struct CapacitorChoice {
    std::u16string_view Capacitor1;
    std::u16string_view Capacitor2;
    std::u16string_view Capacitor3;
};

// rating 0..13, pole 0..4; throws ERangeError outside.
CapacitorChoice LookupCapacitors(int rating, int pole);

}  // namespace kx
