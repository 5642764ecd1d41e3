#pragma once

#include "frm_velmora.h"
#include "velmora_window.h"

namespace velmora {

// Binds the six events of the window to the form's handlers.
void Bind(VelmoraWindow& window, frmVelmora& form);

// Shows the window with the focus in txtNthRoot.
void Show(VelmoraWindow& window);

} // namespace velmora
