// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool LocalSocketAccepts(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return connected;
}

// A whole connection, as Qt will make it: it also fails when the server refuses our credentials.
bool XDisplayReachable() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// WAYLAND_DISPLAY is a socket name in XDG_RUNTIME_DIR, or a path of its own.
bool WaylandDisplayReachable() {
    const std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty()) {
        return false;
    }
    return LocalSocketAccepts(name.front() == '/' ? name
                                                  : Environment("XDG_RUNTIME_DIR") + "/" + name);
}

// The platforms Qt will try, in order: from -platform, else QT_QPA_PLATFORM, else the desktop's.
std::vector<std::string> PlatformsAsked(int argc, char* argv[]) {
    std::string asked = Environment("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            asked = argv[i + 1];
        }
    }
    std::vector<std::string> platforms;
    for (std::size_t start = 0; start < asked.size();) {
        const std::size_t end = std::min(asked.find(';', start), asked.size());
        if (end > start) {
            platforms.push_back(asked.substr(start, end - start));
        }
        start = end + 1;
    }
    if (platforms.empty()) {
        platforms = {"xcb", "wayland"};
    }
    return platforms;
}

bool PlatformReachable(std::string_view platform) {
    if (platform.starts_with("xcb")) {
        return XDisplayReachable();
    }
    if (platform.starts_with("wayland")) {
        return WaylandDisplayReachable();
    }
    return true;
}

} // namespace

bool DisplayReachable(int argc, char* argv[]) {
    for (const std::string& platform : PlatformsAsked(argc, argv)) {
        if (PlatformReachable(platform)) {
            return true;
        }
    }
    std::fputs("velmora: no X11 or Wayland display (DISPLAY and WAYLAND_DISPLAY are unset or "
               "unreachable); run it from a desktop session, or with: xvfb-run -a velmora\n",
               stderr);
    return false;
}

} // namespace velmora
