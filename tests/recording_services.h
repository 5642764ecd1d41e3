// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/form_services.h"

#include <map>
#include <string>
#include <vector>

namespace velmora::test {

// A stand-in window that logs every call in order, as readable lines such as
// "SetCaption lblResult 3" or "ShowInformation [Velmora] You need ...". Messages are logged in
// the English the form writes them in.
class RecordingServices : public FormServices {
public:
    Text GetText(TextBox box) const override;
    void SetText(TextBox box, const Text& text) override;
    Text GetCaption(ResultLabel label) const override;
    void SetCaption(ResultLabel label, const Text& caption) override;
    void SetCaption(ResultLabel label, const Message& caption) override;
    void SetFocus(TextBox box) override;
    void ShowInformation(const Message& prompt, const Message& title) override;
    void Beep() override;
    void EndProgram() override;

    // Types into a box the way the window would: the text changes without a key press.
    void Paste(TextBox box, const std::string& text) { texts[box] = ToText(text); }
    std::string Caption(ResultLabel label) const { return ToUtf8(captions.at(label)); }
    // The calls logged since the last Forget().
    const std::vector<std::string>& Calls() const { return calls; }
    void Forget() { calls.clear(); }
    // The last message shown, or "" when none was.
    std::string LastPrompt() const { return lastPrompt; }
    std::string LastTitle() const { return lastTitle; }
    std::string Focus() const { return focus; }
    int Beeps() const { return beeps; }
    int Messages() const { return messages; }
    bool Ended() const { return ended; }

    static Text ToText(const std::string& utf8);
    static std::string ToUtf8(const Text& text);

private:
    std::map<TextBox, Text> texts{{TextBox::txtNthRoot, {}}, {TextBox::txtStartNumber, {}}};
    std::map<ResultLabel, Text> captions{{ResultLabel::lblResult, {}},
                                         {ResultLabel::lblSameNumber, {}},
                                         {ResultLabel::lblNPower, {}},
                                         {ResultLabel::lblCheckNumber, {}}};
    mutable std::vector<std::string> calls;
    std::string lastPrompt;
    std::string lastTitle;
    std::string focus;
    int beeps = 0;
    int messages = 0;
    bool ended = false;
};

} // namespace velmora::test
