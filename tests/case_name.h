// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace velmora::testing {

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

} // namespace velmora::testing
