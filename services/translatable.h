// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// A text the form means as a message: written in English where the form marks it, and shown by
// the window in the user's language. Only a text fixed when the program is built makes one (the
// constructor is consteval), so a typed or pasted text never becomes a message.
class Message {
public:
    template <std::size_t N>
    consteval explicit Message(const char16_t (&english)[N]) : english_(english, N - 1) {}

    std::u16string English() const { return std::u16string(english_); }

private:
    std::u16string_view english_;
};

// The context every text of the form is translated in; the form's own texts spell it out in
// full, as the translation tools need.
inline constexpr char kFormContext[] = "frmVelmora";

} // namespace velmora

// Marks a text of the form for the translation tools (lupdate knows it as QT_TRANSLATE_NOOP) and
// makes it a Message, so the form needs no toolkit to have it translated.
#define VELMORA_TRANSLATE_NOOP(context, text) ::velmora::Message(u"" text)
