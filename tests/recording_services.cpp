// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/recording_services.h"

#include <cstdio>

namespace velmora::test {

// Decodes UTF-8 by the lead byte alone: under 0x80 is one byte, under 0xE0 two, under 0xF0 three,
// otherwise four, and each continuation byte adds six bits. Example: "\xC3\xA9" has lead 0xC3, so
// the length is 2 and the code starts at 0x03; then (0x03 << 6) | 0x29 gives 0xE9.
Text RecordingServices::ToText(const std::string& utf8) {
    Text text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // 0x7F >> length keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        // The bound on i + k stops at the end of the string when a sequence is cut short, so no
        // byte past the last is read.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        if (code < 0x10000) {
            text.push_back(static_cast<char16_t>(code));
        } else {
            // Code points above 0xFFFF become a surrogate pair. Example: U+1F600 less 0x10000 is
            // 0xF600; its top ten bits, 0x3D, give 0xD83D and its low ten bits, 0x200, give
            // 0xDE00.
            code -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
    }
    return text;
}

// Encodes UTF-16 back to UTF-8, first joining each high and low surrogate pair into one code
// point. The reserve uses the unit count because every unit yields at least one byte.
std::string RecordingServices::ToUtf8(const Text& text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        const bool high = code >= 0xD800 && code < 0xDC00;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // Example: 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600;
            // the ++i consumes the low half so it is not encoded twice.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (code >= 0xD800 && code < 0xE000) {
            // A lone surrogate has no UTF-8 form, so it shows as its hex code.
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(code));
            utf8 += escape;
            continue;
        }
        if (code < 0x80) {
            utf8.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            utf8.push_back(static_cast<char>(0xE0 | (code >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xF0 | (code >> 18)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return utf8;
}

// calls is mutable so that the const getters can log too. at() throws std::out_of_range for a box
// that the header's map was not seeded with.
Text RecordingServices::GetText(TextBox box) const {
    calls.push_back(std::string("GetText ") + Name(box));
    return texts.at(box);
}

void RecordingServices::SetText(TextBox box, const Text& text) {
    calls.push_back(std::string("SetText ") + Name(box) + " " + ToUtf8(text));
    texts[box] = text;
}

Text RecordingServices::GetCaption(ResultLabel label) const {
    calls.push_back(std::string("GetCaption ") + Name(label));
    return captions.at(label);
}

void RecordingServices::SetCaption(ResultLabel label, const Text& caption) {
    calls.push_back(std::string("SetCaption ") + Name(label) + " " + ToUtf8(caption));
    captions[label] = caption;
}

// Logs a single SetCaption line, through the Text overload, with the message's English.
void RecordingServices::SetCaption(ResultLabel label, const Message& caption) {
    SetCaption(label, caption.English());
}

void RecordingServices::SetFocus(TextBox box) {
    calls.push_back(std::string("SetFocus ") + Name(box));
    focus = Name(box);
}

// The prompt and title are stored before the line is logged, so LastPrompt and LastTitle match
// what the log shows.
void RecordingServices::ShowInformation(const Message& prompt, const Message& title) {
    lastPrompt = ToUtf8(prompt.English());
    lastTitle = ToUtf8(title.English());
    calls.push_back("ShowInformation [" + lastTitle + "] " + lastPrompt);
    ++messages;
}

void RecordingServices::Beep() {
    calls.push_back("Beep");
    ++beeps;
}

void RecordingServices::EndProgram() {
    calls.push_back("EndProgram");
    ended = true;
}

} // namespace velmora::test
