// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/wiring.h"

namespace velmora {

Program::Program(const Wrap& wrap)
    : wrapper(wrap ? wrap(real) : nullptr), form(wrapper ? *wrapper : real) {
    Bind(window, form);
}

void Program::Show() {
    velmora::Show(window);
}

} // namespace velmora
