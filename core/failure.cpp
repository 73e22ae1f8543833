#include "core/failure.h"

#include <utility>

namespace kx {

namespace {

// Writes c's UTF-8 form at out; returns where it ends.
char* AppendUtf8(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Messages quote whatever the user typed, so a lone surrogate can turn up;
// what() must still be valid UTF-8. A pasted text can be long, and most of
// it is ASCII: one test per such character, into room made beforehand (at
// most three bytes per code unit).
std::string ToUtf8(const std::u16string& s) {
    std::string out(3 * s.size(), '\0');
    char* o = out.data();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            o = AppendUtf8(o, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            o = AppendUtf8(o, 0xFFFD);
        } else {
            o = AppendUtf8(o, c);
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

}  // namespace

Failure::Failure(std::u16string message) : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

void CheckIndex(std::u16string_view what, int index, int count, std::u16string_view range) {
    if (index >= 0 && index < count) return;
    auto number = [](int n) {
        const std::string digits = std::to_string(n);
        return std::u16string(digits.begin(), digits.end());
    };
    std::u16string message(what);
    message += u' ';
    message += number(index);
    message += u" is outside ";
    message += range;
    message += u"0 to ";
    message += number(count - 1);
    throw ERangeError(std::move(message));
}

}  // namespace kx
