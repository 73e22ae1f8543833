#pragma once
// Core texts in tests: UTF-16 and extended values made readable for
// comparisons and failure messages, and a number format with a given separator.
#include <cstdio>
#include <string>
#include <string_view>

#include "core/numbertext.h"

// Each code unit as a character: for texts known to be ASCII.
inline std::string Ascii(std::u16string_view text) { return {text.begin(), text.end()}; }

// ASCII as it is, any other code unit as \uXXXX.
inline std::string Narrow(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[12];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

// Whether two extended values have the same bits (not ==: the zeros' signs
// and not-a-number payloads count).
inline bool SameBits(kx::Extended a, kx::Extended b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// An extended value's bits: sign and exponent, then the significand.
inline std::string Hex(kx::Extended v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04x:%016llx", v.SignExponent(), static_cast<unsigned long long>(v.Significand()));
    return buf;
}

inline kx::TFormatSettings WithSeparator(char16_t separator) {
    kx::TFormatSettings format;
    format.DecimalSeparator = separator;
    return format;
}
