// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace velmora {

void AvoidSessionBusLaunch() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    // libdbus joins the per-user bus at $XDG_RUNTIME_DIR/bus by itself.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        struct stat bus {};
        if (stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) {
            return;
        }
    }
    // An address libdbus cannot open: every bus call fails at once instead of autolaunching.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

} // namespace velmora
