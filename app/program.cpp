// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/wiring.h"

#include <QGuiApplication>

namespace velmora {

std::unique_ptr<Bell> PlatformBell() {
    return MakeBell(BellWayFor(QGuiApplication::platformName()));
}

Program::Program(std::unique_ptr<Bell> programBell) : bell(std::move(programBell)) {
    Bind(window, form);
}

void Program::Show() {
    velmora::Show(window);
}

} // namespace velmora
