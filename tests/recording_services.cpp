// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/recording_services.h"

namespace velmora::testing {

const char* Name(TextBox box) {
    switch (box) {
    case TextBox::txtNthRoot:
        return "txtNthRoot";
    case TextBox::txtStartNumber:
        return "txtStartNumber";
    }
    return "?";
}

const char* Name(ResultLabel label) {
    switch (label) {
    case ResultLabel::lblResult:
        return "lblResult";
    case ResultLabel::lblSameNumber:
        return "lblSameNumber";
    case ResultLabel::lblNPower:
        return "lblNPower";
    case ResultLabel::lblCheckNumber:
        return "lblCheckNumber";
    }
    return "?";
}

Text RecordingServices::ToText(const std::string& utf8) {
    // Tests feed ASCII and the odd Latin-1 character; that is all this needs to carry.
    Text text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0xC0 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            text.push_back(static_cast<char16_t>(((byte & 0x1F) << 6) | (next & 0x3F)));
        } else {
            text.push_back(byte);
        }
    }
    return text;
}

std::string RecordingServices::ToUtf8(const Text& text) {
    std::string utf8;
    for (const char16_t c : text) {
        if (c < 0x80) {
            utf8.push_back(static_cast<char>(c));
        } else {
            utf8 += "\\u" + std::to_string(static_cast<unsigned>(c));
        }
    }
    return utf8;
}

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

void RecordingServices::SetFocus(TextBox box) {
    calls.push_back(std::string("SetFocus ") + Name(box));
    focus = Name(box);
}

void RecordingServices::ShowInformation(const Text& prompt, const Text& title) {
    lastPrompt = ToUtf8(prompt);
    lastTitle = ToUtf8(title);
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

} // namespace velmora::testing
