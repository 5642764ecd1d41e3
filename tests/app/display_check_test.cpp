// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"
#include "tests/app/listening_socket.h"
#include "tests/case_name.h"
#include "tests/scoped_environment.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

struct ChoiceCase {
    const char* name;
    std::vector<std::string> asked;
    bool waylandSession;
    // The platforms whose display is reachable with their plugin installed.
    std::vector<std::string> canShow;
    std::string chosen; // empty: refused
};

class PlatformChoice : public TableTest<ChoiceCase> {};

TEST_P(PlatformChoice, IsTheFirstPlatformQtWouldTryThatCanShowTheWindow) {
    const ChoiceCase& choice = GetParam();
    const auto canShow = [&choice](std::string_view platform) {
        return std::find(choice.canShow.begin(), choice.canShow.end(), platform) !=
               choice.canShow.end();
    };
    EXPECT_EQ(ChoosePlatform(PlatformOrder(choice.asked, choice.waylandSession), canShow),
              choice.chosen);
}

// With nothing asked, a Wayland session tries wayland before xcb, and a session not marked Wayland
// gives xcb when xcb can show. An asked list is tried in its own order, and nothing outside it is
// added: in AskedXWithOnlyWaylandRefused, {xcb} is asked in a Wayland session, only wayland can
// show, and the result is "".
const ChoiceCase kChoiceCases[] = {
    {"XDisplayLetThrough", {}, false, {"xcb"}, "xcb"},
    {"WaylandWithoutXwaylandLetThrough", {}, true, {"wayland"}, "wayland"},
    {"WaylandPreferredOverXwayland", {}, true, {"wayland", "xcb"}, "wayland"},
    {"WaylandWithoutItsPluginFallsBackToX", {}, true, {"xcb"}, "xcb"},
    {"WaylandWithoutItsPluginOrXRefused", {}, true, {}, ""},
    {"NoDisplayRefused", {}, false, {}, ""},
    {"AskedPlatformLetThrough", {"offscreen"}, false, {"offscreen"}, "offscreen"},
    {"AskedWaylandLetThrough", {"wayland"}, false, {"wayland"}, "wayland"},
    {"AskedListFallsThroughInItsOrder", {"wayland", "xcb"}, false, {"xcb"}, "xcb"},
    {"AskedXWithOnlyWaylandRefused", {"xcb"}, true, {"wayland"}, ""},
};

INSTANTIATE_TEST_SUITE_P(Desktops, PlatformChoice, RowsOf(kChoiceCases), CaseNames());

// The -platform option's value wins over QT_QPA_PLATFORM, whose ";"-separated list is split in its
// order. With the variable unset and no option, the list is empty. Each argv is built of writable
// char arrays and ends in nullptr, as main's argv does.
TEST(PlatformsAsked, TakeMinusPlatformOverTheEnvironmentAndSplitAList) {
    ScopedEnvironment environment;
    environment.Set("QT_QPA_PLATFORM", "wayland;xcb");
    char program[] = "velmora";
    char option[] = "-platform";
    char value[] = "offscreen";
    char* plain[] = {program, nullptr};
    char* withOption[] = {program, option, value, nullptr};
    EXPECT_EQ(PlatformsAsked(1, plain), (std::vector<std::string>{"wayland", "xcb"}));
    EXPECT_EQ(PlatformsAsked(3, withOption), std::vector<std::string>{"offscreen"});
    environment.Set("QT_QPA_PLATFORM", nullptr);
    EXPECT_TRUE(PlatformsAsked(1, plain).empty());
}

struct SessionCase {
    const char* name;
    const char* waylandDisplay;
    const char* waylandSocket;
    const char* sessionType;
    bool wayland;
};

class WaylandSessionFrom : public TableTest<SessionCase> {};

// Each row sets or unsets all three variables. Any one of them makes a Wayland session:
// WAYLAND_DISPLAY, WAYLAND_SOCKET, or XDG_SESSION_TYPE set to "wayland". "x11" or nothing does
// not.
TEST_P(WaylandSessionFrom, TheVariablesQtAndLibwaylandRead) {
    const SessionCase& session = GetParam();
    ScopedEnvironment environment;
    environment.Set("WAYLAND_DISPLAY", session.waylandDisplay);
    environment.Set("WAYLAND_SOCKET", session.waylandSocket);
    environment.Set("XDG_SESSION_TYPE", session.sessionType);
    EXPECT_EQ(WaylandSession(), session.wayland);
}

const SessionCase kSessionCases[] = {
    {"WaylandDisplay", "wayland-0", nullptr, nullptr, true},
    {"HandedSocket", nullptr, "3", nullptr, true},
    {"SessionType", nullptr, nullptr, "wayland", true},
    {"X11SessionType", nullptr, nullptr, "x11", false},
    {"Nothing", nullptr, nullptr, nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(Variables, WaylandSessionFrom, RowsOf(kSessionCases), CaseNames());

// A compositor's socket in a runtime folder of its own.
class WaylandDisplay : public ::testing::Test {
protected:
    // socket_'s path is built from runtime_, so runtime_ must be declared before socket_; members
    // are initialised in declaration order. Both Wayland variables are then unset, so the only
    // display is the one "wayland-7" listens on for the fixture's life.
    WaylandDisplay() : socket_(runtime_.Path() + "/wayland-7") {
        environment_.Set("XDG_RUNTIME_DIR", runtime_.Path().c_str());
        environment_.Set("WAYLAND_SOCKET", nullptr);
        environment_.Set("WAYLAND_DISPLAY", nullptr);
    }

    ScratchFolder runtime_;
    ListeningSocket socket_;
    ScopedEnvironment environment_;
};

// A bare name is looked for in XDG_RUNTIME_DIR, and the socket's full path reaches it as well.
// "wayland-8" has no listener, and an unset name gives false. The failure note prints "unset"
// instead of streaming a null pointer.
TEST_F(WaylandDisplay, IsReachableByNameInTheRuntimeFolderOrByPath) {
    const std::string path = runtime_.Path() + "/wayland-7";
    const std::pair<const char*, bool> cases[] = {
        {"wayland-7", true},
        {path.c_str(), true},
        {"wayland-8", false},
        {nullptr, false},
    };
    for (const auto& [name, reachable] : cases) {
        environment_.Set("WAYLAND_DISPLAY", name);
        EXPECT_EQ(WaylandDisplayReachable(), reachable) << (name ? name : "unset");
    }
}

// WAYLAND_DISPLAY names the listening socket throughout, so each result comes from the handed
// descriptor alone. A connected unix socket counts. /dev/null is open but is not a socket, so it
// does not count, and neither do "999" or "3x", the latter not being wholly a number.
TEST_F(WaylandDisplay, AHandedOverSocketCountsBeforeTheDisplayName) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    const int file = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const std::string connected = std::to_string(pair[0]);
    const std::string notASocket = std::to_string(file);
    const std::pair<const char*, bool> cases[] = {
        {connected.c_str(), true},
        {notASocket.c_str(), false},
        {"999", false},
        {"3x", false},
    };
    environment_.Set("WAYLAND_DISPLAY", "wayland-7");
    for (const auto& [handed, reachable] : cases) {
        environment_.Set("WAYLAND_SOCKET", handed);
        EXPECT_EQ(WaylandDisplayReachable(), reachable) << handed;
    }
    // The descriptors are closed only after the loop. The ASSERT above returns before any of them
    // was opened.
    close(pair[0]);
    close(pair[1]);
    close(file);
}

// Showing on wayland needs both a reachable display and libqwayland-generic.so under platforms/.
// The empty platforms folder fails the first check, and a display name with no listener fails the
// second. Each std::ofstream temporary creates an empty file.
TEST_F(WaylandDisplay, ShowsTheWindowOnlyWithQtsWaylandPluginInstalled) {
    ScratchFolder plugins;
    std::filesystem::create_directory(plugins.Path() + "/platforms");
    environment_.Set("WAYLAND_DISPLAY", "wayland-7");
    EXPECT_FALSE(CanShow("wayland", {plugins.Path()}));
    std::ofstream(plugins.Path() + "/platforms/libqwayland-generic.so");
    EXPECT_TRUE(CanShow("wayland", {plugins.Path()}));
    environment_.Set("WAYLAND_DISPLAY", "wayland-8");
    EXPECT_FALSE(CanShow("wayland", {plugins.Path()}));
}

// The test relies on no X server serving ":987". offscreen needs no display, so it passes even
// with no plugin folders.
TEST(CanShow, APlatformWithoutADisplayAlwaysCanAndAnUnservedXDisplayCannot) {
    ScopedEnvironment environment;
    environment.Set("DISPLAY", ":987");
    EXPECT_TRUE(CanShow("offscreen", {}));
    EXPECT_FALSE(CanShow("xcb", {}));
}

// Both folders hold libqxcb.so, so only the Wayland plugin decides. The folders are searched in
// turn, and a folder that does not exist just gives false, without failing.
TEST(WaylandPlatformIn, FindsQtsWaylandPluginAmongThePlatformPlugins) {
    ScratchFolder withWayland;
    ScratchFolder withoutWayland;
    for (const auto* folder : {&withWayland, &withoutWayland}) {
        std::filesystem::create_directory(folder->Path() + "/platforms");
        std::ofstream(folder->Path() + "/platforms/libqxcb.so");
    }
    std::ofstream(withWayland.Path() + "/platforms/libqwayland-generic.so");
    EXPECT_TRUE(WaylandPlatformIn({withoutWayland.Path(), withWayland.Path()}));
    EXPECT_FALSE(WaylandPlatformIn({withoutWayland.Path(), "/nonexistent"}));
}

} // namespace
} // namespace velmora::test
