// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "logic/frm_velmora.h"
#include "window/bell.h"
#include "window/qt_form_services.h"
#include "window/velmora_window.h"

#include <functional>
#include <memory>

namespace velmora {

// The bell the running platform rings; the application object must exist.
std::unique_ptr<Bell> PlatformBell();

// The whole program: its bell, the window, its services, and the form bound to the window's
// events. The window stays hidden until Show().
struct Program {
    // Makes what stands between the form and the window's services, e.g. a layer that watches
    // the calls; without one the form calls the window's services directly.
    using Wrap = std::function<std::unique_ptr<FormServices>(FormServices& window)>;

    explicit Program(const Wrap& wrap = {}, std::unique_ptr<Bell> programBell = PlatformBell());

    // Shows the window with the focus in txtNthRoot.
    void Show();

    std::unique_ptr<Bell> bell;
    VelmoraWindow window{*bell};
    QtFormServices real{window, *bell};
    std::unique_ptr<FormServices> wrapper;
    frmVelmora form;
};

} // namespace velmora
