// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace velmora {

// To be called once the event loop has returned with status and the window is gone. On
// Wayland, Qt's teardown can wait forever for its event thread, and there is nothing left to
// do: the process ends here with status, its streams flushed and, in a leak-checking build,
// its leaks reported. Elsewhere it returns, so that the application's teardown runs: on X11
// that hands the clipboard over to a clipboard manager.
void LeaveWhereTeardownCanHang(int status);

} // namespace velmora
