// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>

#include <cstdint>
#include <optional>

namespace velmora {

// The code that a text box's KeyPress event carries for a key, or none for a key that types
// no character (arrows, Home, End, Delete, function keys, dead keys, Enter, Tab). Only "." and
// the ASCII digits themselves give 46 and 48 to 57, and the keypad's decimal key gives 46
// whether it types "." or ",". Ctrl with a letter gives its control code; Ctrl, Alt or Meta with
// any other key that types a character gives a code no box takes; Ctrl with Alt is AltGr.
std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& event);

// The code of one character an input method commits, or none for a control character.
std::optional<std::int16_t> KeyAsciiOf(const QString& text);

} // namespace velmora
