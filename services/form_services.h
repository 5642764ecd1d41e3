// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/translatable.h"

#include <string>

namespace velmora {

// Every text in the program, from the boxes to the message boxes, is UTF-16.
using Text = std::u16string;

// Multi-line prompts join their lines with this pair; the window shows it as one break.
inline constexpr char16_t kLineBreak[] = u"\r\n";

enum class TextBox { txtNthRoot, txtStartNumber };

enum class ResultLabel { lblResult, lblSameNumber, lblNPower, lblCheckNumber };

// The names the window and the tests know the controls by.
constexpr const char* Name(TextBox box) {
    switch (box) {
    case TextBox::txtNthRoot:
        return "txtNthRoot";
    case TextBox::txtStartNumber:
        return "txtStartNumber";
    }
    return "";
}

constexpr const char* Name(ResultLabel label) {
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
    return "";
}

// What the form's procedures may ask of the window. All calls come on the window's thread.
class FormServices {
public:
    virtual ~FormServices() = default;

    // The box's current text, untrimmed.
    virtual Text GetText(TextBox box) const = 0;
    // Replaces the whole text; raises no key press.
    virtual void SetText(TextBox box, const Text& text) = 0;
    // The caption as last set.
    virtual Text GetCaption(ResultLabel label) const = 0;
    // A number or a box's text, shown exactly as it is.
    virtual void SetCaption(ResultLabel label, const Text& caption) = 0;
    // One of the form's messages, shown in the user's language.
    virtual void SetCaption(ResultLabel label, const Message& caption) = 0;
    virtual void SetFocus(TextBox box) = 0;
    // Modal box with the information icon and a single OK button; returns once dismissed.
    // The prompt's lines are joined by kLineBreak.
    virtual void ShowInformation(const Message& prompt, const Message& title) = 0;
    virtual void Beep() = 0;
    // Closes the window; no further event is handled afterwards.
    virtual void EndProgram() = 0;
};

} // namespace velmora
