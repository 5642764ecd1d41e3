// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"

#include <QLibraryInfo>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

namespace velmora {
namespace {

// An unset variable and one set to nothing both come back empty, so callers test emptiness for
// both.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Empty pieces are dropped: for ";xcb;" the first search stops at 0 and keeps nothing, the second
// keeps "xcb" from 1 to 4, and start then equals the size, 5, which ends the loop.
std::vector<std::string> Split(const std::string& list, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (end > start) {
            parts.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

// Probes a Unix stream socket by connecting and closing at once; a missing socket or a refused
// connection gives false.
bool LocalSocketAccepts(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps a terminating NUL only when the path is shorter than sun_path.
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
// A reachable one stays open for the program's life: an X server whose last client leaves resets,
// and Qt connecting during that reset would abort.
bool XDisplayReachable() {
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };
    // Holds the last reachable connection open; each later success replaces it, disconnecting the
    // one before.
    static std::unique_ptr<xcb_connection_t, Disconnect> kept;
    // A null display name makes xcb read DISPLAY; xcb_connect returns a connection object even on
    // failure, so the error is read from it and the unique_ptr still disconnects it on return.
    std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return false;
    }
    kept = std::move(connection);
    return true;
}

std::vector<std::string> QtPluginFolders() {
    // Folders in QT_PLUGIN_PATH come first, in their order, then the plugin folder Qt reports for
    // itself.
    std::vector<std::string> folders = Split(Environment("QT_PLUGIN_PATH"), ':');
    folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString());
    return folders;
}

} // namespace

std::vector<std::string> PlatformsAsked(int argc, char* argv[]) {
    std::string asked = Environment("QT_QPA_PLATFORM");
    // i + 1 < argc ensures a value follows the flag; the last flag wins over earlier ones and over
    // QT_QPA_PLATFORM, so "-platform wayland;xcb" gives {"wayland", "xcb"}.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            asked = argv[i + 1];
        }
    }
    return Split(asked, ';');
}

bool WaylandSession() {
    return !Environment("WAYLAND_DISPLAY").empty() || !Environment("WAYLAND_SOCKET").empty() ||
           Environment("XDG_SESSION_TYPE") == "wayland";
}

std::vector<std::string> PlatformOrder(const std::vector<std::string>& asked, bool waylandSession) {
    if (!asked.empty()) {
        return asked;
    }
    if (waylandSession) {
        return {"wayland", "xcb"};
    }
    return {"xcb"};
}

std::string ChoosePlatform(const std::vector<std::string>& order,
                           const std::function<bool(std::string_view platform)>& canShow) {
    // Probing stops at the first success, so with {"wayland", "xcb"} no X connection is tried once
    // Wayland passes.
    for (const std::string& platform : order) {
        if (canShow(platform)) {
            return platform;
        }
    }
    return "";
}

bool WaylandDisplayReachable() {
    const std::string handed = Environment("WAYLAND_SOCKET");
    // A handed-over socket is only checked to be an open socket descriptor, not connected to, and
    // WAYLAND_DISPLAY is then not consulted even if the check fails.
    if (!handed.empty()) {
        int fd = -1;
        const char* last = handed.data() + handed.size();
        const auto [end, error] = std::from_chars(handed.data(), last, fd);
        struct stat handedSocket {};
        // The whole value must be decimal: "5" checks descriptor 5, while "5x" leaves end short of
        // last and fails; fstat runs only after a clean parse, so fd -1 is never examined.
        return error == std::errc() && end == last && fstat(fd, &handedSocket) == 0 &&
               S_ISSOCK(handedSocket.st_mode);
    }
    const std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty()) {
        return false;
    }
    return LocalSocketAccepts(name.front() == '/' ? name
                                                  : Environment("XDG_RUNTIME_DIR") + "/" + name);
}

bool WaylandPlatformIn(const std::vector<std::string>& pluginFolders) {
    // The error_code form keeps a missing platforms folder from throwing; it yields no entries and
    // the next folder is searched.
    std::error_code error;
    for (const std::string& folder : pluginFolders) {
        for (const auto& entry :
             std::filesystem::directory_iterator(folder + "/platforms", error)) {
            if (entry.path().filename().string().starts_with("libqwayland-")) {
                return true;
            }
        }
    }
    return false;
}

bool CanShow(std::string_view platform, const std::vector<std::string>& pluginFolders) {
    // Prefix matching makes "wayland-egl" count as Wayland; other names, such as "offscreen", pass
    // unchecked.
    if (platform.starts_with("xcb")) {
        return XDisplayReachable();
    }
    if (platform.starts_with("wayland")) {
        return WaylandDisplayReachable() && WaylandPlatformIn(pluginFolders);
    }
    return true;
}

bool ChooseDisplay(int argc, char* argv[]) {
    const std::vector<std::string> asked = PlatformsAsked(argc, argv);
    const std::vector<std::string> order = PlatformOrder(asked, WaylandSession());
    const std::vector<std::string> pluginFolders = QtPluginFolders();
    const std::string platform = ChoosePlatform(
        order, [&pluginFolders](std::string_view name) { return CanShow(name, pluginFolders); });
    if (!platform.empty()) {
        // A platform that was asked for already reaches Qt through the flag or QT_QPA_PLATFORM;
        // one chosen here is exported so that the application object, created later, uses it.
        if (asked.empty()) {
            setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        }
        return true;
    }
    const bool waylandTried = std::any_of(order.begin(), order.end(), [](const std::string& name) {
        return name.starts_with("wayland");
    });
    // Wayland was tried yet its compositor answers, so the Wayland check failed on the plugin and
    // the message names it; otherwise neither kind of display answered.
    if (waylandTried && WaylandDisplayReachable()) {
        std::fputs("velmora: this Wayland desktop needs Qt's Wayland platform (Debian package "
                   "qt6-wayland) and no X11 display is reachable; install it, or run with: "
                   "xvfb-run -a velmora\n",
                   stderr);
    } else {
        std::fputs("velmora: no X11 or Wayland display (DISPLAY and WAYLAND_DISPLAY are unset or "
                   "unreachable); run it from a desktop session, or with: xvfb-run -a velmora\n",
                   stderr);
    }
    return false;
}

} // namespace velmora
