// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "logic/frm_velmora.h"
#include "window/qt_form_services.h"
#include "window/velmora_window.h"

namespace velmora {

// The whole program: the window, its services, and the form bound to the window's events.
// The window stays hidden until Show().
struct Program {
    Program();

    // Shows the window with the focus in txtNthRoot.
    void Show();

    VelmoraWindow window;
    QtFormServices services{window};
    frmVelmora form{services};
};

} // namespace velmora
