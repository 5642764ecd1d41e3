// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/wiring.h"

namespace velmora {

// Each connection uses the window as its context, so it is removed when the window is destroyed;
// the lambdas hold the form by reference, so the form must outlive any click the window can still
// deliver.
void Bind(VelmoraWindow& window, frmVelmora& form) {
    QObject::connect(&window.Button(CommandButton::cmdCalculate), &QPushButton::clicked, &window,
                     [&form] { form.cmdCalculate_Click(); });
    QObject::connect(&window.Button(CommandButton::cmdProof), &QPushButton::clicked, &window,
                     [&form] { form.cmdProof_Click(); });
    QObject::connect(&window.Button(CommandButton::cmdClear), &QPushButton::clicked, &window,
                     [&form] { form.cmdClear_Click(); });
    QObject::connect(&window.Button(CommandButton::cmdClose), &QPushButton::clicked, &window,
                     [&form] { form.cmdClose_Click(); });
    // KeyAscii is passed by reference so that the form's filter can overwrite it, as it does with
    // 0 for a refused key.
    window.Box(TextBox::txtNthRoot).SetKeyPress([&form](std::int16_t& KeyAscii) {
        form.txtNthRoot_KeyPress(KeyAscii);
    });
    window.Box(TextBox::txtStartNumber).SetKeyPress([&form](std::int16_t& KeyAscii) {
        form.txtStartNumber_KeyPress(KeyAscii);
    });
}

void Show(VelmoraWindow& window) {
    // Focus is given before show, so the window appears with the caret already in the index box.
    window.Box(TextBox::txtNthRoot).setFocus(Qt::OtherFocusReason);
    window.show();
}

} // namespace velmora
