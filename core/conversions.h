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

// The rows, stored once; each table below is a view of them as long as its
// rows, with no count to keep in step.
namespace detail {

inline constexpr auto LinearRows = std::to_array<UnitEntry>({
    {u"Millimeter", u"mm", 1},
    {u"Centimeter", u"cm", 10},
    {u"Meter", u"M", 1000},
    {u"Kilometer", u"KM", 1e6},
    {u"Inch", u"\"", 25.4},
    {u"Foot", u"ft", 304.8},
    {u"Yard", u"yd", 914.4},
    {u"Mile", u"mile", 1609344},
    {u"NMile", u"nmile", 1853184},
    {u"Fathom", u"fathom", 1828.8},
});

inline constexpr auto AreaRows = std::to_array<UnitEntry>({
    {u"Square Millimeter", u"sq mm", 1},
    {u"Square Centimeter", u"sq cm", 100},
    {u"Square Meter", u"sq M", 1e6},
    {u"Square Kilometer", u"sq KM", 1e12},
    {u"Square Inch", u"sq inch", 645.16},
    {u"Square Foot", u"sq ft", 92903.04},
    {u"Square Yard", u"sq yd", 836127.36},
    {u"Acre", u"Acre", 4046856422.4},
    {u"Hectare", u"Hectare", 1e10},
    {u"Square Mile", u"sq Mile", 2589988110336},
});

inline constexpr auto VolumeRows = std::to_array<UnitEntry>({
    {u"Cubic Millimeter", u"Cu mm", 1},
    {u"Cubic Centimeter", u"Cu cm", 1000},
    {u"Cubic Meter", u"Cu M", 1e9},
    {u"Cubic Inch", u"Cu inch", 16387.064},
    {u"Cubic Foot", u"Cu ft", 28316847},
    {u"Cubic Yard", u"Cu yd", 764554869},
    {u"Millilitre", u"ml", 1000},
    {u"Litre", u"Litre", 1e6},
    {u"Pint", u"Pint", 568261},
    {u"US Gallon", u"US Gal", 3785000},
    {u"Imp Gallon", u"Imp Gal", 4546090},
});

inline constexpr auto MassRows = std::to_array<UnitEntry>({
    {u"Gram", u"gm", 1},
    {u"Kilogram", u"Kg", 1000},
    {u"Ounce (oz)", u"oz", 28.34952},
    {u"Pound (lb)", u"lb", 453.592},
});

inline constexpr auto TorqueRows = std::to_array<UnitEntry>({
    {u"dyne centimeter", u"d-cm", 1e-7},
    {u"Kilogram-force meter", u"Kgf-M", 9.80665},
    {u"Newton Meter", u"NM", 1},
    {u"ounce-force inch", u"ozf-in", 0.007061552},
    {u"pound-force inch", u"lbf-in", 0.1129848},
    {u"pound-force foot", u"lbf-ft", 1.355818},
});

inline constexpr auto PressureRows = std::to_array<UnitEntry>({
    {u"bar", u"bar", 1},
    {u"inch mercury", u"\" Hg", 0.033863879},
    {u"mm mercury", u"mm Hg", 0.0013332237},
    {u"kPA", u"kPa", 0.01},
    {u"PSI", u"PSI", 0.068947829},
    {u"mm water", u"mm H2O", 9.8060366e-5},
    {u"inch water", u"\" H2O", 0.00249082},
    {u"Neutons/sqr meter", u"N/sq M", 1e-5},
    {u"kgf/sqr cm", u"kgf/sq cm", 0.981},
    {u"kgf/sqr meter", u"kgf/sq M", 9.81e-5},
});

}  // namespace detail

inline constexpr UnitTable LinearUnits = detail::LinearRows;
inline constexpr UnitTable AreaUnits = detail::AreaRows;
inline constexpr UnitTable VolumeUnits = detail::VolumeRows;
inline constexpr UnitTable MassUnits = detail::MassRows;
inline constexpr UnitTable TorqueUnits = detail::TorqueRows;
inline constexpr UnitTable PressureUnits = detail::PressureRows;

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
