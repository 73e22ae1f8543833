// Any text gives a value or EConvertError quoting the text exactly; a value
// is finite, formats, and its text parses again. The caller's floating-point
// environment is the same afterwards.
//
// Input: byte 0 picks the encoding (bit 0: one byte per code unit, or
// little-endian pairs so that surrogates and NULs turn up) and the separator
// (bit 1: "." or ","); the rest is the text.
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/numbertext.h"

namespace {

bool SameEnvironment(const std::fenv_t& a, const std::fenv_t& b) {
    return a.__control_word == b.__control_word && (a.__status_word & 0x3F) == (b.__status_word & 0x3F) &&
           a.__mxcsr == b.__mxcsr;
}

std::fenv_t Environment() {
    std::fenv_t env;
    std::fegetenv(&env);
    std::fesetenv(&env);  // fegetenv masks the x87 exceptions as it reads
    return env;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool pairs = data[0] & 1;
    kx::TFormatSettings format;
    format.DecimalSeparator = data[0] & 2 ? u',' : u'.';
    std::u16string text;
    if (pairs) {
        for (std::size_t i = 1; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    } else {
        for (std::size_t i = 1; i < size; ++i) text += static_cast<char16_t>(data[i]);
    }

    const std::fenv_t before = Environment();
    kx::Extended value;
    try {
        value = kx::StrToFloat(text, format);
    } catch (const kx::EConvertError& e) {
        if (!SameEnvironment(before, Environment())) std::abort();
        if (e.Message() != u"'" + text + u"' is not a valid floating point value") std::abort();
        return 0;
    }
    if (!SameEnvironment(before, Environment())) std::abort();
    if (!(value == value) || value > std::numeric_limits<kx::Extended>::max() ||
        value < -std::numeric_limits<kx::Extended>::max())
        std::abort();
    // The written form of any parsed value is itself a valid text.
    const std::u16string written = kx::FloatToStr(value, format);
    kx::StrToFloat(written, format);
    return 0;
}
