// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The platforms asked for with -platform or else QT_QPA_PLATFORM, in order; empty when none.
std::vector<std::string> PlatformsAsked(int argc, char* argv[]);

// WAYLAND_DISPLAY, WAYLAND_SOCKET or the session type say the desktop is Wayland.
bool WaylandSession();

// The platforms Qt tries, in its order: those asked for, else Wayland first on a Wayland
// desktop and X11.
std::vector<std::string> PlatformOrder(const std::vector<std::string>& asked, bool waylandSession);

// The first platform in the order that can show the window; empty when none can.
std::string ChoosePlatform(const std::vector<std::string>& order,
                           const std::function<bool(std::string_view platform)>& canShow);

// Whether the Wayland compositor libwayland would connect to accepts a connection: the socket
// a launcher handed over in WAYLAND_SOCKET, else WAYLAND_DISPLAY, a socket name in
// XDG_RUNTIME_DIR or a path of its own.
bool WaylandDisplayReachable();

// Whether Qt's Wayland platform plugin is in one of these plugin folders.
bool WaylandPlatformIn(const std::vector<std::string>& pluginFolders);

// Whether the platform can show the window: its display is reachable, with Qt's plugin for it
// in one of the plugin folders for Wayland. Platforms that need no display always can. Each
// display is reached only when its platform's turn comes: on a desktop that starts X11 on
// demand, a needless X connection would start it.
bool CanShow(std::string_view platform, const std::vector<std::string>& pluginFolders);

// Checks that the window can be shown, before the application object exists, which would
// abort without a display. When no platform was asked for, hands Qt the one chosen, so that a
// Wayland desktop without Qt's Wayland plugin falls back to X11 quietly. When none can show
// the window, says so on stderr in one line with what to do instead, and returns false.
bool ChooseDisplay(int argc, char* argv[]);

} // namespace velmora
