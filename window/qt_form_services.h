// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/form_services.h"
#include "window/bell.h"
#include "window/velmora_window.h"

#include <QString>

namespace velmora {

// The form services on the real window.
class QtFormServices : public FormServices {
public:
    QtFormServices(VelmoraWindow& window, Bell& bell) : window_(window), bell_(bell) {}

    Text GetText(TextBox box) const override;
    void SetText(TextBox box, const Text& text) override;
    Text GetCaption(ResultLabel label) const override;
    void SetCaption(ResultLabel label, const Text& caption) override;
    void SetCaption(ResultLabel label, const Message& caption) override;
    void SetFocus(TextBox box) override;
    void ShowInformation(const Message& prompt, const Message& title) override;
    void Beep() override;
    void EndProgram() override;

private:
    VelmoraWindow& window_;
    Bell& bell_;
};

// A prompt as a message box shows it: in the user's language, each CR LF pair one line break.
QString ToDisplayText(const Message& prompt);

} // namespace velmora
