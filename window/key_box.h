// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace velmora {

// A text box that raises KeyPress for each typed character before applying it.
class KeyBox : public QLineEdit {
    Q_OBJECT

public:
    // Gets the character's code; 0 drops the character, any other code is applied.
    using KeyPressHook = std::function<void(std::int16_t& KeyAscii)>;

    explicit KeyBox(QWidget* parent);

    void SetKeyPress(KeyPressHook hook) { keyPress_ = std::move(hook); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The code as the KeyPress hook leaves it.
    std::int16_t RaiseKeyPress(std::int16_t code);
    void Apply(std::int16_t KeyAscii);

    KeyPressHook keyPress_;
};

} // namespace velmora
