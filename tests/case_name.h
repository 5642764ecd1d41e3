// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test {

// Spells a box text as a test name, which allows only letters, digits and '_':
// "-2.5" reads "minus_2_point_5", "" reads "empty".
inline std::string CaseName(std::u16string_view text) {
    std::string name;
    for (const char16_t c : text) {
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            name.push_back(static_cast<char>(c));
            continue;
        }
        const std::string_view words = c == u'.'   ? "_point_"
                                       : c == u'-' ? "_minus_"
                                       : c == u'+' ? "_plus_"
                                       : c == u' ' ? "_space_"
                                       : c == u',' ? "_comma_"
                                                   : "";
        if (!words.empty()) {
            name += words;
            continue;
        }
        char code[16];
        std::snprintf(code, sizeof code, "_u%04X_", static_cast<unsigned>(c));
        name += code;
    }
    std::string tidy;
    for (const char c : name) {
        if (c != '_' || (!tidy.empty() && tidy.back() != '_')) {
            tidy.push_back(c);
        }
    }
    if (!tidy.empty() && tidy.back() == '_') {
        tidy.pop_back();
    }
    return tidy.empty() ? "empty" : tidy;
}

// The tests' byte texts are ASCII.
inline std::string CaseName(std::string_view text) {
    return CaseName(std::u16string(text.begin(), text.end()));
}

// Names a calculation case: "3_root_of_27".
inline std::string RootCaseName(std::string_view index, std::string_view start) {
    return CaseName(index) + "_root_of_" + CaseName(start);
}

// A calculation's row, by its index and number texts.
template <typename Row>
requires requires(const Row& row) {
    RootCaseName(row.index, row.start);
}
std::string CaseName(const Row& row) {
    return RootCaseName(row.index, row.start);
}

// A row that carries its own name.
template <typename Row>
requires requires(const Row& row) {
    std::string(row.name);
}
std::string CaseName(const Row& row) {
    return std::string(row.name);
}

// Parameter tables. Each row is named by CaseName(row): a row with a name field by that field,
// a calculation's row by its index and number, any other by a CaseName overload beside its
// table. The name stands in the test's name, and a failing test prints it for the row:
//
//     const ParseCase kParseCases[] = {
//         {u"27", 27.0},
//     };
//     class ParseNumberTest : public TableTest<ParseCase> {};
//     INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTest, RowsOf(kParseCases), CaseNames());

// A row as its test gets it from GetParam(): the row itself, printed by its name.
template <typename Row> struct Case : Row {
    Case(const Row& row) : Row(row) {}

    friend void PrintTo(const Case& row, std::ostream* out) { *out << CaseName(row); }
};

template <typename Row> using TableTest = ::testing::TestWithParam<Case<Row>>;

// For a fixture of its own: class Outcomes : public FormTest, public TableRows<Outcome> {};
template <typename Row> using TableRows = ::testing::WithParamInterface<Case<Row>>;

template <typename Row, std::size_t N> auto RowsOf(const Row (&table)[N]) {
    return ::testing::ValuesIn(std::vector<Case<Row>>(std::begin(table), std::end(table)));
}

struct CaseNames {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return CaseName(info.param);
    }
};

} // namespace velmora::test
