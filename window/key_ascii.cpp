// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/key_ascii.h"

#include "services/key_codes.h"

namespace velmora {
namespace {

// Stands for a character that takes two UTF-16 units, or several characters in one key.
constexpr char16_t kReplacementCharacter = 0xFFFD;

std::int16_t CodeOf(char16_t unit) {
    return static_cast<std::int16_t>(unit);
}

} // namespace

std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    case Qt::Key_Backspace:
        return held.testFlag(Qt::ControlModifier) ? kDelete : kBackspace;
    case Qt::Key_Escape:
        return kEscape;
    default:
        break;
    }
    // Ctrl with Alt is AltGr on some keyboards, which types the character shown below.
    if (held.testFlag(Qt::ControlModifier) && !held.testFlag(Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return static_cast<std::int16_t>(key - Qt::Key_A + 1);
        }
        return std::nullopt;
    }
    const QString text = event.text();
    // The keypad's decimal key types "," on many layouts; it still means the point.
    if (event.modifiers().testFlag(Qt::KeypadModifier) && (text == u"," || text == u".")) {
        return kDecimalPoint;
    }
    return KeyAsciiOf(text);
}

std::optional<std::int16_t> KeyAsciiOf(const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    if (text.size() > 1) {
        return CodeOf(kReplacementCharacter);
    }
    if (!text.front().isPrint()) {
        return std::nullopt;
    }
    return CodeOf(text.front().unicode());
}

} // namespace velmora
