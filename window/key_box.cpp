// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/key_box.h"

#include "services/key_codes.h"
#include "window/key_ascii.h"
#include "window/length_limit.h"

#include <QKeyEvent>

#include <limits>

namespace velmora {

KeyBox::KeyBox(QWidget* parent) : QLineEdit(parent) {
    LimitLength(*this);
    setMaxLength(std::numeric_limits<int>::max());
    // Composed text would reach the box without a key press.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void KeyBox::keyPressEvent(QKeyEvent* event) {
    const auto code = KeyAsciiOf(*event);
    if (!code) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    std::int16_t KeyAscii = *code;
    if (keyPress_) {
        keyPress_(KeyAscii);
    }
    event->accept();
    if (KeyAscii == *code) {
        QLineEdit::keyPressEvent(event);
    } else {
        Apply(KeyAscii);
    }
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
