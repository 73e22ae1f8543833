// Any text gives a value or EConvertError quoting the text exactly. A value
// is finite, and its written form reads back to the same written form
// (write, parse, write again: the same text). The caller's floating-point
// environment is the same afterwards. The separator may be any code unit,
// including one read from raw locale bytes. On x86-64 the x87 reference
// (tests/support/x87_reference.h) must agree: the same texts fail with the
// same message, every value has the same 80 bits and every written text is
// the same.
//
// Input: byte 0 picks
//   bit 0:    the encoding: one byte per code unit, or little-endian pairs
//             so that surrogates and NULs turn up;
//   bits 1-3: the separator: ".", ",", U+066B (Arabic), U+00B7, "'", U+202F,
//             the next two bytes as a code unit, or the next bytes up to a
//             NUL read as a locale's decimal point (UTF-8);
//   bit 4:    a run of digits: the next two bytes give its length (up to
//             8191, enough for the integer part to overflow), the next its
//             digit and the next where it goes in the text.
// The rest is the text.
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/numbertext.h"

#if KX_X87_LONG_DOUBLE
#include <cstdio>

#include "tests/support/text.h"
#include "tests/support/x87_reference.h"
#endif

namespace {

#if defined(__x86_64__) && defined(__GLIBC__)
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
#else
struct NoEnvironment {};
bool SameEnvironment(NoEnvironment, NoEnvironment) { return true; }
NoEnvironment Environment() { return {}; }
#endif

// What a locale's decimal point should give, found the other way round: the
// one code unit whose UTF-8 form is exactly these bytes, else ".".
char16_t ExpectedSeparator(const std::string& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint32_t cp;
    switch (bytes.size()) {
    case 1: cp = b[0]; break;
    case 2: cp = (b[0] & 0x1Fu) << 6 | (b[1] & 0x3Fu); break;
    case 3: cp = (b[0] & 0x0Fu) << 12 | (b[1] & 0x3Fu) << 6 | (b[2] & 0x3Fu); break;
    default: return u'.';
    }
    std::string encoded;
    if (cp < 0x80) {
        encoded += static_cast<char>(cp);
    } else if (cp < 0x800) {
        encoded += static_cast<char>(0xC0 | cp >> 6);
        encoded += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        encoded += static_cast<char>(0xE0 | cp >> 12);
        encoded += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        encoded += static_cast<char>(0x80 | (cp & 0x3F));
    }
    if (encoded != bytes || (cp >= 0xD800 && cp <= 0xDFFF)) return u'.';
    return static_cast<char16_t>(cp);
}

#if KX_X87_LONG_DOUBLE
[[noreturn]] void Differ(const std::string& what, const std::string& got, const std::string& want) {
    std::fprintf(stderr, "%s: core %s, x87 reference %s\n", what.c_str(), got.c_str(), want.c_str());
    std::abort();
}

// The parse against the reference: both fail with the same message, or both
// give the same bits. failure is the core's message when it failed.
void CheckParse(const std::u16string& text, const kx::TFormatSettings& format, const kx::Extended* value,
                const std::u16string& failure = {}) {
    long double reference;
    bool referenceParses = true;
    std::u16string referenceFailure;
    try {
        reference = kx::x87::StrToFloat(text, format);
    } catch (const kx::EConvertError& e) {
        referenceParses = false;
        referenceFailure = e.Message();
    }
    if (!value || !referenceParses) {
        if (value || referenceParses)
            Differ("parse of \"" + Narrow(text) + "\"", value ? Hex(*value) : "failure",
                   referenceParses ? Hex(kx::Extended::FromLongDouble(reference)) : "failure");
        if (failure != referenceFailure)
            Differ("failure message of \"" + Narrow(text) + "\"", Narrow(failure), Narrow(referenceFailure));
        return;
    }
    const kx::Extended want = kx::Extended::FromLongDouble(reference);
    if (value->SignExponent() != want.SignExponent() || value->Significand() != want.Significand())
        Differ("parse of \"" + Narrow(text) + "\"", Hex(*value), Hex(want));
}

void CheckFormat(kx::Extended value, const kx::TFormatSettings& format, const std::u16string& written) {
    const std::u16string want = kx::x87::FloatToStr(value.ToLongDouble(), format);
    if (written != want) Differ("format of " + Hex(value), Narrow(written), Narrow(want));
}
#else
void CheckParse(const std::u16string&, const kx::TFormatSettings&, const kx::Extended*,
                const std::u16string& = {}) {}
void CheckFormat(kx::Extended, const kx::TFormatSettings&, const std::u16string&) {}
#endif

// A separator that the grammar cannot tell from a digit or the exponent
// letter makes some written forms read as other numbers (or not at all,
// beyond the range); no locale has one.
bool Unambiguous(char16_t s) { return !(s >= u'0' && s <= u'9') && s != u'E' && s != u'e'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    std::size_t at = 1;
    auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };

    kx::TFormatSettings format;
    static constexpr char16_t kSeparators[] = {u'.', u',', u'\u066B', u'\u00B7', u'\'', u'\u202F'};
    const int choice = (mode >> 1) & 7;
    if (choice < 6) {
        format.DecimalSeparator = kSeparators[choice];
    } else if (choice == 6) {
        const std::uint8_t lo = next();
        format.DecimalSeparator = static_cast<char16_t>(lo | next() << 8);
    } else {
        std::string bytes;
        while (at < size && data[at] != 0) bytes += static_cast<char>(data[at++]);
        ++at;
        format.DecimalSeparator = kx::DecimalSeparatorFromLocale(bytes.c_str());
        if (format.DecimalSeparator != ExpectedSeparator(bytes)) std::abort();
    }

    std::size_t run = 0, runAt = 0;
    char16_t runDigit = u'0';
    if (mode & 0x10) {
        const std::uint8_t lo = next();
        run = (lo | next() << 8) & 0x1FFF;
        runDigit = static_cast<char16_t>(u'0' + next() % 10);
        runAt = next();
    }

    std::u16string text;
    if (mode & 1) {
        for (; at + 1 < size; at += 2) text += static_cast<char16_t>(data[at] | data[at + 1] << 8);
    } else {
        for (; at < size; ++at) text += static_cast<char16_t>(data[at]);
    }
    if (run) text.insert(runAt % (text.size() + 1), run, runDigit);

    const auto before = Environment();
    kx::Extended value;
    try {
        value = kx::StrToFloat(text, format);
    } catch (const kx::EConvertError& e) {
        if (!SameEnvironment(before, Environment())) std::abort();
        if (e.Message() != u"'" + text + u"' is not a valid floating point value") std::abort();
        CheckParse(text, format, nullptr, e.Message());
        return 0;
    }
    if (!SameEnvironment(before, Environment())) std::abort();
    if (!value.IsFinite()) std::abort();
    CheckParse(text, format, &value);

    // Write, parse, write again: the same text. Only a value whose fifteen
    // digits fall below the smallest normal magnitude reads back as zero.
    const std::u16string written = kx::FloatToStr(value, format);
    CheckFormat(value, format, written);
    if (!Unambiguous(format.DecimalSeparator)) return 0;
    const kx::Extended again = kx::StrToFloat(written, format);  // throws, and so fails, if it does not parse
    const std::u16string rewritten = kx::FloatToStr(again, format);
    if (rewritten != written && !(again.Abs() < kx::Extended::MinNormal() && rewritten == u"0")) std::abort();
    return 0;
}
