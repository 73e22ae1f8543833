// The whole conversion on any input: a result, or exactly one of the three
// failures with its message; never anything else. On x86-64 the x87
// reference (tests/support/x87_reference.h) must give the same text or the same
// failure.
//
// Input: byte 0 picks the table, bytes 1 and 2 the From and To rows (one
// before and one past the table included), byte 3 the separator; the rest is
// the text, one byte per code unit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/conversions.h"

#if KX_X87_LONG_DOUBLE
#include <cstdio>

#include "tests/support/x87_reference.h"
#endif

namespace {

// What a conversion gave: its text, or which failure with which message.
struct Outcome {
    std::u16string text;
    std::string failure;  // empty: a result

    bool operator==(const Outcome&) const = default;
};

// A parse failure quotes the text; an overflow says so, and nothing more.
bool RightMessage(const Outcome& o, const std::u16string& text) {
    if (o.failure == "parse") return o.text == u"'" + text + u"' is not a valid floating point value";
    if (o.failure == "overflow") return o.text == u"Floating point overflow";
    return true;
}

#if KX_X87_LONG_DOUBLE
template <class Convert>
Outcome Run(Convert convert) {
    try {
        return {convert().ResultText, {}};
    } catch (const kx::ERangeError& e) {
        return {e.Message(), "range"};
    } catch (const kx::EConvertError& e) {
        return {e.Message(), "parse"};
    } catch (const kx::EOverflow& e) {
        return {e.Message(), "overflow"};
    }
}

std::string Narrow(const Outcome& o) {
    std::string out = o.failure.empty() ? "" : o.failure + " failure: ";
    for (char16_t c : o.text) out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    return out;
}
#endif

}  // namespace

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

    Outcome got;
    try {
        const kx::ConversionResult r = kx::ConvertUnits(table, text, from, to, format);
        if (!inside || r.ResultText.empty() || r.FromSymbol != table[from].Symbol || r.ToSymbol != table[to].Symbol)
            std::abort();
        if (r.ResultText.find(u"INF") != std::u16string::npos || r.ResultText.find(u"NAN") != std::u16string::npos)
            std::abort();
        got = {r.ResultText, {}};
    } catch (const kx::ERangeError& e) {
        if (inside) std::abort();
        got = {e.Message(), "range"};
    } catch (const kx::EConvertError& e) {
        if (!inside) std::abort();
        got = {e.Message(), "parse"};
    } catch (const kx::EOverflow& e) {
        if (!inside) std::abort();
        got = {e.Message(), "overflow"};
    }
    if (!RightMessage(got, text)) std::abort();
#if KX_X87_LONG_DOUBLE
    // The same result, or the same failure with the same message.
    const Outcome want = Run([&] { return kx::x87::ConvertUnits(table, text, from, to, format); });
    if (!RightMessage(want, text)) {
        std::fprintf(stderr, "x87 reference %s: not the message of its failure\n", Narrow(want).c_str());
        std::abort();
    }
    if (!(got == want)) {
        std::fprintf(stderr, "core %s, x87 reference %s\n", Narrow(got).c_str(), Narrow(want).c_str());
        std::abort();
    }
#endif
    return 0;
}
