// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/number_text.h"
#include "tests/recording_services.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using velmora::FormatNumber;
using velmora::ParseNumber;
using velmora::Text;

// Printing the offending text and then aborting is how a broken property reaches the fuzzer, which
// keeps the input that caused the abort.
void Require(bool holds, const char* what, const Text& text) {
    if (!holds) {
        std::fprintf(stderr, "number text: %s (text \"%s\")\n", what,
                     velmora::test::RecordingServices::ToUtf8(text).c_str());
        std::abort();
    }
}

// Counts digits from the first nonzero digit up to an 'E', skipping '-' and '.'; zeros after that
// digit count, so "0.0012" gives 2 and "1.5E-300" gives 2.
int SignificantDigits(const Text& text) {
    int digits = 0;
    bool leading = true;
    for (const char16_t c : text) {
        if (c == u'E') {
            break;
        }
        if (c >= u'1' && c <= u'9') {
            leading = false;
        }
        if (c >= u'0' && c <= u'9' && !leading) {
            ++digits;
        }
    }
    return digits;
}

// Accepts only an optional '-', digits, an optional '.' with digits not ending in '0', and an
// optional 'E' with a required sign and digits, so "2.5" and "1E+15" pass while ".5", "2.50" and
// "1E15" fail.
bool IsNumberText(const Text& text) {
    std::size_t pos = text.starts_with(u'-') ? 1 : 0;
    // Advances the shared pos over digits and reports whether at least one was consumed.
    const auto digits = [&] {
        const std::size_t from = pos;
        while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
            ++pos;
        }
        return pos > from;
    };
    if (!digits()) {
        return false;
    }
    if (pos < text.size() && text[pos] == u'.') {
        ++pos;
        // After a successful digits(), text[pos - 1] is the last fraction digit; a trailing zero
        // there is refused.
        if (!digits() || text[pos - 1] == u'0') {
            return false;
        }
    }
    if (pos < text.size() && text[pos] == u'E') {
        ++pos;
        if (pos == text.size() || (text[pos] != u'+' && text[pos] != u'-')) {
            return false;
        }
        ++pos;
        if (!digits()) {
            return false;
        }
    }
    // Any character left over after the recognised parts makes the text invalid.
    return pos == text.size();
}

// The 15-digit text of the very largest doubles rounds up past the largest double, so it has
// no parsed value; every other finite double must come back to the same text.
bool RoundsPastTheLargestDouble(const Text& text) {
    return text == u"1.79769313486232E+308" || text == u"-1.79769313486232E+308";
}

// Round trip is checked on text, not on value: 15 digits cannot name every double, so only the
// formatted text must stay stable.
void CheckFormat(double value) {
    const Text text = FormatNumber(value);
    Require(IsNumberText(text), "not a plain general-form number", text);
    Require(text != u"-0", "negative zero shown", text);
    Require(SignificantDigits(text) <= 15, "more than 15 significant digits", text);
    const std::optional<double> back = ParseNumber(text);
    // A formatted text that does not parse is allowed only for the largest doubles.
    if (!back) {
        Require(RoundsPastTheLargestDouble(text), "formatted text does not parse back", text);
        return;
    }
    Require(FormatNumber(*back) == text, "parsed back to a value with another text", text);
}

void CheckParse(const Text& text) {
    const std::optional<double> value = ParseNumber(text);
    if (value) {
        // ParseNumber must give either nothing or a finite value, never an infinity or NaN.
        Require(std::isfinite(*value), "parsed to a value that is not finite", text);
        CheckFormat(*value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each byte is widened to one UTF-16 unit, so only units 0 to 255 are tried here.
    CheckParse(Text(data, data + size));

    // Bytes pair up low byte first, so 0x31 0x00 becomes u'1'; an odd last byte is dropped.
    Text units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    }
    CheckParse(units);

    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        // NaN and infinities are skipped because CheckFormat is only ever reached with finite
        // values from CheckParse.
        if (std::isfinite(value)) {
            CheckFormat(value);
        }
    }
    return 0;
}
