// The number format: the process-wide settings and the decimal separator
// read from the user's locale.
#include <clocale>
#include <cstddef>
#include <cwchar>
#include <cstdint>
#include <string>

#include "core/numbertext.h"

namespace kx {

TFormatSettings FormatSettings;

char16_t DecimalSeparatorFromLocale(const char* s) {
    if (s == nullptr) return u'.';
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    std::uint32_t cp;
    int more;
    if (p[0] < 0x80) {
        cp = p[0];
        more = 0;
    } else if ((p[0] & 0xE0) == 0xC0) {
        cp = p[0] & 0x1F;
        more = 1;
    } else if ((p[0] & 0xF0) == 0xE0) {
        cp = p[0] & 0x0F;
        more = 2;
    } else {
        return u'.';  // four-byte forms need two code units; the rest is not UTF-8
    }
    if (cp == 0 && more == 0) return u'.';  // empty symbol
    for (int i = 1; i <= more; ++i) {
        if ((p[i] & 0xC0) != 0x80) return u'.';
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (p[more + 1] != 0) return u'.';  // longer than one character
    const std::uint32_t least[] = {0, 0x80, 0x800};
    if (cp < least[more] || (cp >= 0xD800 && cp <= 0xDFFF)) return u'.';  // overlong or surrogate
    return static_cast<char16_t>(cp);
}

namespace {

// The symbol as one character of the codeset LC_CTYPE names: exactly one
// character, in one UTF-16 code unit, else ".".
//   "\xB7" in ISO-8859-1 -> U+00B7   "\xC2\xB7" in UTF-8 -> U+00B7   ",," -> "."
char16_t DecodeInCtypeCodeset(const std::string& symbol) {
    if (symbol.empty()) return u'.';
    std::mbstate_t state{};
    wchar_t character = 0;
    const std::size_t used = std::mbrtowc(&character, symbol.data(), symbol.size(), &state);
    if (used != symbol.size()) return u'.';  // not one whole character (or an error)
    const auto code = static_cast<std::uint32_t>(character);
    if (code == 0 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF)) return u'.';
    return static_cast<char16_t>(code);
}

std::string CurrentLocale(int category) {
    const char* name = std::setlocale(category, nullptr);
    return name ? name : "C";
}

}  // namespace

void GetFormatSettings() {
    // Ask the C library for the locale the environment names, then put the
    // process's own LC_NUMERIC back: printf and friends keep working in "C".
    const std::string saved = CurrentLocale(LC_NUMERIC);
    char16_t separator = u'.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::string symbol = std::localeconv()->decimal_point;
        // The symbol is in the numeric locale's own codeset (ISO-8859-1 gives
        // "·" as the one byte B7), and the C library decodes by LC_CTYPE: it
        // takes the numeric locale for the decoding. A locale it cannot take
        // is read as UTF-8.
        const std::string numeric = CurrentLocale(LC_NUMERIC);
        const std::string ctype = CurrentLocale(LC_CTYPE);
        if (std::setlocale(LC_CTYPE, numeric.c_str()) != nullptr) {
            separator = DecodeInCtypeCodeset(symbol);
            std::setlocale(LC_CTYPE, ctype.c_str());
        } else {
            separator = DecimalSeparatorFromLocale(symbol.c_str());
        }
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    FormatSettings.DecimalSeparator = separator;
}

}  // namespace kx
