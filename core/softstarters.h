#pragma once
// Soft starter selection: application -> duty column; rating row and duty
// column -> a model code per family; model code -> enclosure and sizes.
#include <array>
#include <optional>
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

// Results of SelectStarters, in StarterFamily order.
using StarterSelection = std::array<StarterSize, 3>;

// application 0..38, rating 0..19; throws ERangeError outside.
StarterSelection SelectStarters(int application, int rating);

// The first size row of the family whose Model equals model exactly.
std::optional<StarterSize> FindStarterSize(StarterFamily family, std::u16string_view model);

}  // namespace kx
