// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "logic/frm_velmora.h"
#include "window/bell.h"
#include "window/qt_form_services.h"
#include "window/velmora_window.h"

#include <memory>

namespace velmora {

// The bell the running platform rings; the application object must exist.
std::unique_ptr<Bell> PlatformBell();

// The whole program: its bell, the window, its services, and the form bound to the window's
// events. The window stays hidden until Show().
struct Program {
    explicit Program(std::unique_ptr<Bell> programBell = PlatformBell());

    // Shows the window with the focus in txtNthRoot.
    void Show();

    std::unique_ptr<Bell> bell;
    VelmoraWindow window{*bell};
    QtFormServices services{window, *bell};
    frmVelmora form{services};
};

} // namespace velmora
