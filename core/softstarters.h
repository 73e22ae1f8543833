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

inline constexpr int kDutyColumns = 4;

// In the order of the application list; as many records as the data has.
extern const std::span<const ApplicationRecord> ApplicationDuty;

// One rating row: the rating list's caption for it (empty for the last row,
// which has no list item) and this rating's row of each family's model
// table, for duty columns 0 to 3. RDV7Models is the RDV7 codes down all the
// rows, and so on; nothing else stores them. Empty means the family has no
// model there.
struct StarterRatingRow {
    using Models = std::array<std::u16string_view, kDutyColumns>;
    std::u16string_view Caption;
    Models RDV7Models;
    Models QTReModels;
    Models HPK5Models;
};
// In the order of the rating list; as many rows as the data has.
extern const std::span<const StarterRatingRow> StarterRatings;

// Size rows; no model code occurs twice and none is empty. Some codes of the
// model tables have no row.
extern const std::span<const StarterSize> RDV7Sizes;
extern const std::span<const StarterSize> QTReSizes;
extern const std::span<const StarterSize> HPK5Sizes;

// One family as its panel shows it: its name, its model codes and size rows,
// and what every one of its models has.
struct StarterFamilyRecord {
    std::u16string_view Name;
    StarterRatingRow::Models StarterRatingRow::*Models;  // its model table: that member of each rating row
    std::span<const StarterSize> Sizes;
    std::u16string_view Control;  // "Three Phase Control"
    bool InternalBypass;
};
// In StarterFamily order, the order of SelectStarters' answer: a family's
// StarterFamily is its position here.
extern const std::array<StarterFamilyRecord, 3> StarterFamilies;

// The speed list's captions. No table depends on the speed.
inline constexpr std::array<std::u16string_view, 5> StarterSpeedCaptions = {u"2 Pole", u"4 Pole", u"6 Pole",
                                                                           u"8 Pole", u"10 Pole"};

// Results of SelectStarters, in StarterFamily order.
using StarterSelection = std::array<StarterSize, 3>;

// application within ApplicationDuty, rating within StarterRatings; throws ERangeError outside.
// A model without a size row comes back with the four size texts empty.
StarterSelection SelectStarters(int application, int rating);

// The first size row of the family whose Model equals model exactly
// (case-sensitive, untrimmed); an empty model matches nothing.
std::optional<StarterSize> FindStarterSize(StarterFamily family, std::u16string_view model);

}  // namespace kx
