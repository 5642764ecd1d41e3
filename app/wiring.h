// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "logic/frm_velmora.h"
#include "window/velmora_window.h"

namespace velmora {

// Binds the six events of the window to the form's handlers.
void Bind(VelmoraWindow& window, frmVelmora& form);

// Shows the window with the focus in txtNthRoot.
void Show(VelmoraWindow& window);

} // namespace velmora
