// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/recording_services.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::test {
namespace {

// One table row holds the same text twice: as UTF-8 bytes, and as the UTF-16 units those bytes
// must decode to.
struct TextCase {
    const char* name;
    std::string utf8;
    Text utf16;
};

class TextConversion : public TableTest<TextCase> {};

// Each row is checked in both directions, so decoding and encoding must agree exactly.
TEST_P(TextConversion, CarriesEveryCodePointBothWays) {
    EXPECT_EQ(RecordingServices::ToText(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(RecordingServices::ToUtf8(GetParam().utf16), GetParam().utf8);
}

// The rows cover one-, two-, three- and four-byte sequences. U+10FFFF is the highest code point
// and gives the pair 0xDBFF 0xDFFF.
const TextCase kTexts[] = {
    {"ascii", "2.5 x", u"2.5 x"},
    {"e_acute", "\xC3\xA9", u"\u00E9"},
    {"fullwidth_three", "\xEF\xBC\x93", u"\uFF13"},
    {"emoji", "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"largest_code_point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    {"mixed", "a\xC3\xA9\xEF\xBC\x93\xF0\x9F\x98\x80z", u"a\u00E9\uFF13\U0001F600z"},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextConversion, RowsOf(kTexts), CaseNames());

// A lone surrogate has no UTF-8 form; it shows as its code in hex.
TEST(TextConversion, ShowsALoneSurrogateAsItsHexCode) {
    EXPECT_EQ(RecordingServices::ToUtf8(Text{u'1', char16_t{0xD83D}, u'2'}), "1\\u{D83D}2");
    // A low half with no high half before it is escaped the same way as a lone high half.
    EXPECT_EQ(RecordingServices::ToUtf8(Text{char16_t{0xDE00}}), "\\u{DE00}");
}

} // namespace
} // namespace velmora::test
