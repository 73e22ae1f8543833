// The number format: the process-wide settings and the decimal separator
// read from the user's locale.
#include <clocale>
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

void GetFormatSettings() {
    // Ask the C library for the locale the environment names, then put the
    // process's own LC_NUMERIC back: printf and friends keep working in "C".
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = current ? current : "C";
    char16_t separator = u'.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr)
        separator = DecimalSeparatorFromLocale(std::localeconv()->decimal_point);
    std::setlocale(LC_NUMERIC, saved.c_str());
    FormatSettings.DecimalSeparator = separator;
}

}  // namespace kx
