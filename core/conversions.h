#pragma once
// The six unit tables and the conversion between two rows of one table.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/numbertext.h"

namespace kx {

// A product beyond the double range: "Floating point overflow".
class EOverflow : public Failure {
public:
    using Failure::Failure;
};

// One row: the radio caption the windows list, the short symbol, and how many
// base units of the family make one of this unit.
struct UnitEntry {
    std::u16string_view Caption;
    std::u16string_view Symbol;
    double Factor;
};

using UnitTable = std::span<const UnitEntry>;

extern const std::array<UnitEntry, 10> LinearUnits;
extern const std::array<UnitEntry, 10> AreaUnits;
extern const std::array<UnitEntry, 11> VolumeUnits;
extern const std::array<UnitEntry, 4> MassUnits;
extern const std::array<UnitEntry, 6> TorqueUnits;
extern const std::array<UnitEntry, 10> PressureUnits;

struct ConversionResult {
    std::u16string ResultText;
    std::u16string FromSymbol;
    std::u16string ToSymbol;
};

// Converts text from row `from` to row `to` of table. Throws EConvertError,
// EOverflow, or ERangeError for an index outside the table.
ConversionResult ConvertUnits(UnitTable table, std::u16string_view text, int from, int to,
                              const TFormatSettings& format);

}  // namespace kx
