#pragma once
// Soft starter selection: application -> duty column; rating row and duty
// column -> a model code per family; model code -> enclosure and sizes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/failure.h"

namespace kx {

enum class StarterFamily { RDV7, QTRe, HPK5 };

struct StarterSize {
    std::u16string_view Model;
    std::u16string_view Enclosure;
    std::u16string_view Height;
    std::u16string_view Width;
    std::u16string_view Depth;
};

// One record per item of the application list: the item's caption and its
// duty column. Only DutyColumn is read; the other two integers are kept as
// the data came.
struct ApplicationRecord {
    std::u16string_view Caption;
    std::int32_t DutyColumn;  // 0..3
    std::int32_t Second;
    std::int32_t Third;
};

inline constexpr int ApplicationCount = 39;
inline constexpr int StarterRatingRows = 20;  // the last row has no list item
inline constexpr int DutyColumnCount = 4;

extern const std::array<ApplicationRecord, ApplicationCount> ApplicationDuty;

// One rating row: the rating list's caption for it (empty for the last row,
// which has no list item) and each family's model codes for duty columns 0
// to 3. Empty means the family has no model there.
struct StarterRatingRow {
    using Models = std::array<std::u16string_view, DutyColumnCount>;
    std::u16string_view Caption;
    Models RDV7;
    Models QTRe;
    Models HPK5;
};
extern const std::array<StarterRatingRow, StarterRatingRows> StarterRatings;

// Each family's model codes from the rating rows, stored row after row:
// rating r, duty d at r * 4 + d.
using StarterModelTable = std::array<std::u16string_view, StarterRatingRows * DutyColumnCount>;
extern const StarterModelTable RDV7Models;
extern const StarterModelTable QTReModels;
extern const StarterModelTable HPK5Models;

// Size rows; no model code occurs twice and none is empty. Some codes of the
// model tables have no row.
extern const std::array<StarterSize, 12> RDV7Sizes;
extern const std::array<StarterSize, 11> QTReSizes;
extern const std::array<StarterSize, 16> HPK5Sizes;

// One family as its panel shows it: its name, its model codes and size rows,
// and what every one of its models has.
struct StarterFamilyRecord {
    StarterFamily Family;
    std::u16string_view Name;
    const StarterModelTable* Models;
    std::span<const StarterSize> Sizes;
    std::u16string_view Control;  // "Three Phase Control"
    bool InternalBypass;
};
// In StarterFamily order, the order of SelectStarters' answer.
extern const std::array<StarterFamilyRecord, 3> StarterFamilies;

// The speed list's captions. No table depends on the speed.
inline constexpr std::array<std::u16string_view, 5> StarterSpeedCaptions = {u"2 Pole", u"4 Pole", u"6 Pole",
                                                                           u"8 Pole", u"10 Pole"};

// Results of SelectStarters, in StarterFamily order.
using StarterSelection = std::array<StarterSize, 3>;

// application 0..38, rating 0..19; throws ERangeError outside.
// A model without a size row comes back with the four size texts empty.
StarterSelection SelectStarters(int application, int rating);

// The first size row of the family whose Model equals model exactly
// (case-sensitive, untrimmed); an empty model matches nothing.
std::optional<StarterSize> FindStarterSize(StarterFamily family, std::u16string_view model);

}  // namespace kx
