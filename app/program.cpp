// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/wiring.h"

namespace velmora {

Program::Program() {
    Bind(window, form);
}

void Program::Show() {
    velmora::Show(window);
}

} // namespace velmora
