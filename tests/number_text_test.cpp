// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/number_text.h"
#include "tests/case_name.h"
#include "tests/scoped_environment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

namespace velmora {
namespace {

// An empty expected value means the text reads as a number beyond the range of a double.
struct ParseCase {
    std::u16string text;
    std::optional<double> expected;
};

std::string CaseName(const ParseCase& row) {
    return test::CaseName(row.text);
}

class ParseNumberTest : public test::TableTest<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber) {
    const auto& [text, expected] = GetParam();
    const auto parsed = ParseNumber(text);
    ASSERT_EQ(parsed.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(*parsed, *expected);
        // The signbit check tells -0 from 0, which EXPECT_EQ treats as equal.
        EXPECT_EQ(std::signbit(*parsed), std::signbit(*expected));
    }
}

const double kMax = std::numeric_limits<double>::max();

// Only the leading number counts: trailing text, a bare exponent letter and a comma end it, while
// text with no leading number, "inf", "nan" and hex read as 0. Overflow and underflow to a nonzero
// value give nothing, but an exact zero like "0e-999" stays 0.
const ParseCase kParseCases[] = {
    {u"", 0.0},
    {u".", 0.0},
    {u"27", 27.0},
    {u".5", 0.5},
    {u"5.", 5.0},
    {u"03", 3.0},
    {u"3.0", 3.0},
    {u"0.1", 0.1},
    {u"2.2250738585072014e-308", 2.2250738585072014e-308},
    {u"9007199254740993", 9007199254740992.0},
    {u"  -12.5", -12.5},
    {u"+4", 4.0},
    {u"-0", -0.0},
    {u"1e3", 1000.0},
    {u"1E-2", 0.01},
    {u"1e", 1.0},
    {u"1e+", 1.0},
    {u"2x7", 2.0},
    {u"1.2.3", 1.2},
    {u"abc", 0.0},
    {u"-", 0.0},
    {u"- 5", 0.0},
    {u"inf", 0.0},
    {u"nan", 0.0},
    {u"0x10", 0.0},
    {u"1,5", 1.0},
    {u"\uff13", 0.0},
    {u"4e-320", 4e-320},
    {u"1.7976931348623157e308", kMax},
    {u"1.8e308", std::nullopt},
    {u"-1e400", std::nullopt},
    {u"1e-400", std::nullopt},
    {u"0e-999", 0.0},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTest, test::RowsOf(kParseCases), test::CaseNames());

TEST(ParseNumber, AThousandDigitNumberIsBeyondRange) {
    // The 401-digit whole number overflows, and the fraction with 400 zeros before its 1
    // underflows; neither gives a value.
    EXPECT_EQ(ParseNumber(u"1" + std::u16string(400, u'0')), std::nullopt);
    EXPECT_EQ(ParseNumber(u"0." + std::u16string(400, u'0') + u"1"), std::nullopt);
}

// The four largest doubles show as a 15-digit text past the largest double, so that text has no
// parsed value; from the fifth down every shown number reads back.
TEST(ParseNumber, OnlyTheFourLargestDoublesShowBeyondRange) {
    double value = kMax;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(FormatNumber(value), u"1.79769313486232E+308");
        EXPECT_EQ(ParseNumber(FormatNumber(value)), std::nullopt);
        // Steps to the next smaller double; after four steps the text drops to
        // 1.79769313486231E+308, which parses.
        value = std::nextafter(value, 0.0);
    }
    EXPECT_EQ(ParseNumber(FormatNumber(value)), 1.79769313486231e308);
}

struct FormatCase {
    double value;
    std::u16string expected;
};

// Every digit a double holds, so that neighbouring values get their own names.
std::string CaseName(const FormatCase& row) {
    std::ostringstream digits;
    // Seventeen significant digits are enough to tell any two doubles apart, so 3 and the double
    // just above it get different names.
    digits.precision(17);
    digits << row.value;
    return test::CaseName(digits.str());
}

class FormatNumberTest : public test::TableTest<FormatCase> {};

TEST_P(FormatNumberTest, WritesGeneralFormWithFifteenDigits) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().expected);
}

const FormatCase kFormatCases[] = {
    {0.0, u"0"},
    {-0.0, u"0"},
    {3.0, u"3"},
    {std::nextafter(3.0, 4.0), u"3"},
    {std::nextafter(5.0, 4.0), u"5"},
    {0.5, u"0.5"},
    {-2.5, u"-2.5"},
    {1000000.0, u"1000000"},
    {999.9999999999994, u"999.999999999999"},
    {123456789012345.6, u"123456789012346"},
    {1e15, u"1E+15"},
    {1e16, u"1E+16"},
    {1.23456789012345678e17, u"1.23456789012346E+17"},
    {0.0001, u"0.0001"},
    {0.00001, u"1E-05"},
    {1.5e-300, u"1.5E-300"},
    {kMax, u"1.79769313486232E+308"},
    {4.9406564584124654e-324, u"4.94065645841247E-324"},
};

INSTANTIATE_TEST_SUITE_P(Values, FormatNumberTest, test::RowsOf(kFormatCases), test::CaseNames());

// Under a locale whose decimal point is a comma the conversions still use ".".
class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned name is copied into a string because later setlocale calls may overwrite
        // the buffer it points to.
        previous_ = std::setlocale(LC_ALL, nullptr);
        environment_.Set("LOCPATH", COMMA_LOCALE_DIR);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"}) {
            // A locale that loads but keeps "." as its decimal point would not test anything, so
            // it is rejected.
            if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
                return;
            }
        }
        std::setlocale(LC_ALL, previous_.c_str());
        // A fatal failure in SetUp stops the test body from running, and the previous locale has
        // already been restored.
        FAIL() << "the de_DE locale built for the tests is missing";
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    test::ScopedEnvironment environment_;
    std::string previous_;
};

TEST_F(CommaLocaleTest, PointStaysTheDecimalPoint) {
    EXPECT_EQ(ParseNumber(u"2.5"), 2.5);
    // In this locale the comma still ends the number, so "2,5" reads as 2.
    EXPECT_EQ(ParseNumber(u"2,5"), 2.0);
    EXPECT_EQ(FormatNumber(2.5), u"2.5");
    EXPECT_EQ(FormatNumber(1.5e20), u"1.5E+20");
}

} // namespace
} // namespace velmora
