// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/recording_services.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::testing {
namespace {

struct TextCase {
    const char* name;
    std::string utf8;
    Text utf16;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class TextConversion : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextConversion, CarriesEveryCodePointBothWays) {
    EXPECT_EQ(RecordingServices::ToText(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(RecordingServices::ToUtf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextConversion,
    ::testing::Values(TextCase{"ascii", "2.5 x", u"2.5 x"},
                      TextCase{"e_acute", "\xC3\xA9", u"\u00E9"},
                      TextCase{"fullwidth_three", "\xEF\xBC\x93", u"\uFF13"},
                      TextCase{"emoji", "\xF0\x9F\x98\x80", u"\U0001F600"},
                      TextCase{"largest_code_point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
                      TextCase{"mixed", "a\xC3\xA9\xEF\xBC\x93\xF0\x9F\x98\x80z",
                               u"a\u00E9\uFF13\U0001F600z"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// A lone surrogate has no UTF-8 form; it shows as its code in hex.
TEST(TextConversion, ShowsALoneSurrogateAsItsHexCode) {
    EXPECT_EQ(RecordingServices::ToUtf8(Text{u'1', char16_t{0xD83D}, u'2'}), "1\\u{D83D}2");
    EXPECT_EQ(RecordingServices::ToUtf8(Text{char16_t{0xDE00}}), "\\u{DE00}");
}

} // namespace
} // namespace velmora::testing
