// The whole conversion on any input: a result, or exactly one of the three
// failures with its message; never anything else.
//
// Input: byte 0 picks the table, bytes 1 and 2 the From and To rows (one
// before and one past the table included), byte 3 the separator; the rest is
// the text, one byte per code unit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const kx::UnitTable tables[] = {kx::LinearUnits, kx::AreaUnits,   kx::VolumeUnits,
                                    kx::MassUnits,   kx::TorqueUnits, kx::PressureUnits};
    const kx::UnitTable table = tables[data[0] % 6];
    const int rows = static_cast<int>(table.size());
    const int from = data[1] % (rows + 2) - 1;
    const int to = data[2] % (rows + 2) - 1;
    kx::TFormatSettings format;
    format.DecimalSeparator = data[3] & 1 ? u',' : u'.';
    const std::u16string text(data + 4, data + size);
    const bool inside = from >= 0 && from < rows && to >= 0 && to < rows;

    try {
        const kx::ConversionResult r = kx::ConvertUnits(table, text, from, to, format);
        if (!inside || r.ResultText.empty() || r.FromSymbol != table[from].Symbol || r.ToSymbol != table[to].Symbol)
            std::abort();
        if (r.ResultText.find(u"INF") != std::u16string::npos || r.ResultText.find(u"NAN") != std::u16string::npos)
            std::abort();
    } catch (const kx::ERangeError&) {
        if (inside) std::abort();
    } catch (const kx::EConvertError& e) {
        if (!inside || e.Message() != u"'" + text + u"' is not a valid floating point value") std::abort();
    } catch (const kx::EOverflow& e) {
        if (!inside || e.Message() != u"Floating point overflow") std::abort();
    }
    return 0;
}
