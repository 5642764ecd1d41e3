// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/number_text.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <string>

namespace velmora {
namespace {

// Only the ASCII digits count; other Unicode digits end a run of digits.
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

std::size_t SkipDigits(const Text& text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

} // namespace

// Reads a leading number: spaces and tabs, an optional sign, digits with at most one point, then
// an optional exponent; whatever follows is ignored, so "  -1.5e3xyz" gives -1500, "1e" gives 1,
// and text without a digit, such as "" or ".", gives 0.
std::optional<double> ParseNumber(const Text& text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) {
        ++pos;
    }
    // The sign is handled here and start lies after it, so from_chars, which takes no leading '+',
    // only ever sees the magnitude.
    const bool negative = pos < text.size() && text[pos] == u'-';
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        ++pos;
    }
    const std::size_t start = pos;
    std::size_t end = SkipDigits(text, pos);
    bool anyDigit = end > start;
    // A point is part of the number with digits on either side of it, so both "5." and ".5" are
    // read.
    if (end < text.size() && text[end] == u'.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit) {
        return 0.0;
    }
    // An exponent counts only when at least one digit follows the letter and its sign.
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == u'-' || text[exponent] == u'+')) {
            ++exponent;
        }
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }

    // Everything kept is ASCII, so narrowing is exact; from_chars ignores the locale.
    std::string ascii(text.begin() + static_cast<std::ptrdiff_t>(start),
                      text.begin() + static_cast<std::ptrdiff_t>(end));
    double magnitude = 0.0;
    const auto [ptr, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
    // A number no double can hold, such as "1e400", gives no value; the form reports it as out of
    // range.
    if (error == std::errc::result_out_of_range) {
        return std::nullopt;
    }
    assert(error == std::errc{} && ptr == ascii.data() + ascii.size());
    return negative ? -magnitude : magnitude;
}

// Writes up to 15 significant digits in general form, as printf's %g does: 2.0 gives "2", 1/3
// gives "0.333333333333333" and 1e20 gives "1E+20"; zero, negative zero too, comes out as "0".
Text FormatNumber(double value) {
    assert(std::isfinite(value));
    if (value == 0.0) {
        return u"0";
    }
    // 32 characters leave room for a sign, 15 digits, a point and an exponent with its sign.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    assert(result.ec == std::errc{});
    Text text;
    for (const char* c = buffer.data(); c != result.ptr; ++c) {
        text.push_back(*c == 'e' ? u'E' : static_cast<char16_t>(*c));
    }
    return text;
}

} // namespace velmora
