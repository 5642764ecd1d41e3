// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/key_ascii.h"

#include "services/key_codes.h"

namespace velmora {
namespace {

// Stands for what has no character code of its own: a character that takes two UTF-16 units,
// several characters in one key, or a character key held with Ctrl, Alt or Meta.
constexpr char16_t kNoCodeOfItsOwn = 0xFFFD;

std::int16_t CodeOf(const QString& text) {
    return static_cast<std::int16_t>(text.size() == 1 ? text.front().unicode() : kNoCodeOfItsOwn);
}

bool IsControl(const QString& text) {
    return text.front().category() == QChar::Other_Control;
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
    // Ctrl with Alt is AltGr on some keyboards, which types the character shown.
    const bool altGr = held.testFlag(Qt::ControlModifier) && held.testFlag(Qt::AltModifier);
    if (held.testFlag(Qt::ControlModifier) && !altGr && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<std::int16_t>(key - Qt::Key_A + 1);
    }
    const QString text = event.text();
    // Past the character keys are those that move, delete, or only start a composed character.
    const bool characterKey = key < Qt::Key_Escape;
    if (!characterKey && (text.isEmpty() || IsControl(text))) {
        return std::nullopt;
    }
    // The window has no commands on these keys, and a digit typed by one would be a slip.
    if (held != Qt::NoModifier && !altGr) {
        return static_cast<std::int16_t>(kNoCodeOfItsOwn);
    }
    // The keypad's decimal key types "," on many layouts; it still means the point.
    if (event.modifiers().testFlag(Qt::KeypadModifier) && (text == u"," || text == u".")) {
        return kDecimalPoint;
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return CodeOf(text);
}

std::optional<std::int16_t> KeyAsciiOf(const QString& text) {
    // A control character that an input method commits is no character typed.
    if (text.isEmpty() || IsControl(text)) {
        return std::nullopt;
    }
    return CodeOf(text);
}

} // namespace velmora
