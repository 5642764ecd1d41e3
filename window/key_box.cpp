// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/key_box.h"

#include "services/key_codes.h"
#include "window/key_ascii.h"
#include "window/length_limit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace velmora {

KeyBox::KeyBox(QWidget* parent) : QLineEdit(parent) {
    LimitLength(*this);
}

void KeyBox::keyPressEvent(QKeyEvent* event) {
    const auto code = KeyAsciiOf(*event);
    if (!code) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::int16_t KeyAscii = RaiseKeyPress(*code);
    event->accept();
    // Backspace and the point also come from other keys (Ctrl+H, the keypad's ","), which the
    // box itself would not read as such.
    if (KeyAscii == *code && KeyAscii != kBackspace && KeyAscii != kDecimalPoint) {
        QLineEdit::keyPressEvent(event);
    } else {
        Apply(KeyAscii);
    }
}

void KeyBox::inputMethodEvent(QInputMethodEvent* event) {
    // The platform's input method stays on, so that dead keys and Compose give the character
    // they compose, never the keys that made it. Each committed character is judged as if its
    // key had been pressed; a pre-edit string is never shown.
    event->accept();
    // ibus commits a dead key's pre-edit again, to this box, when the reminder's box opens over
    // it: no key the user pressed, and the window takes none while a box is open.
    if (QApplication::activeModalWidget()) {
        return;
    }
    const QString commit = event->commitString();
    for (const char32_t character : commit.toUcs4()) {
        if (const auto code = KeyAsciiOf(QString::fromUcs4(&character, 1))) {
            Apply(RaiseKeyPress(*code));
        }
    }
}

std::int16_t KeyBox::RaiseKeyPress(std::int16_t code) {
    std::int16_t KeyAscii = code;
    if (keyPress_) {
        keyPress_(KeyAscii);
    }
    return KeyAscii;
}

void KeyBox::Apply(std::int16_t KeyAscii) {
    const QChar character(static_cast<char16_t>(KeyAscii));
    if (KeyAscii == kBackspace) {
        backspace();
    } else if (character.isPrint()) {
        insert(QString(character));
    }
}

} // namespace velmora
