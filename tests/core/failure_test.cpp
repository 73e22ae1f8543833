// A failure's what(): its message in UTF-8, valid whatever was typed.
#include "core/failure.h"

#include <gtest/gtest.h>

#include <string>

namespace kx {
namespace {

// Checks the UTF-8 bytes of Failure::what() for UTF-16 messages, one test per row: ASCII, longer
// sequences, unpaired surrogates, which become U+FFFD (EF BF BD), and a very long text.
struct Utf8Case {
    const char* name;
    std::u16string message;
    std::string utf8;
};

class WhatIsUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(WhatIsUtf8, OfTheMessage) {
    const Utf8Case& c = GetParam();
    // The bytes are copied while the temporary Failure still lives.
    EXPECT_EQ(std::string(Failure(c.message).what()), c.utf8);
}

// Some literals are split because a hex escape swallows every hex digit after it: "\xB75" would be
// one escape. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Messages, WhatIsUtf8,
    testing::Values(Utf8Case{"Empty", u"", ""}, Utf8Case{"Ascii", u"'1,5' is not valid", "'1,5' is not valid"},
                    Utf8Case{"TwoBytes", u"1\u00B75", "1\xC2\xB7" "5"},
                    Utf8Case{"ThreeBytes", u"\u066B\u20AC", "\xD9\xAB\xE2\x82\xAC"},
                    Utf8Case{"APairIsOneCharacterOfFourBytes", u"a\U0001D11Eb", "a\xF0\x9D\x84\x9E" "b"},
                    Utf8Case{"ALoneHighSurrogateIsReplaced", u"a\xD834" u"b", "a\xEF\xBF\xBD" "b"},
                    Utf8Case{"ALoneLowSurrogateIsReplaced", u"\xDD1E", "\xEF\xBF\xBD"},
                    Utf8Case{"AHighSurrogateAtTheEndIsReplaced", u"1\xD834", "1\xEF\xBF\xBD"},
                    Utf8Case{"LongPastedText", std::u16string(70000, u'9'), std::string(70000, '9')}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kx
