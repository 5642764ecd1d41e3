// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/scoped_environment.h"
#include "tests/window/program.h"
#include "window/bell.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

namespace velmora::test {
namespace {

TEST(BellWayFor, RingsThePlatformsBeepWhereItHasOneAndTheDesktopSoundOnWayland) {
    const std::pair<const char*, BellWay> cases[] = {
        {"xcb", BellWay::PlatformBeep},
        {"offscreen", BellWay::PlatformBeep},
        {"wayland", BellWay::DesktopSound},
        {"wayland-egl", BellWay::DesktopSound},
    };
    for (const auto& [platform, way] : cases) {
        EXPECT_EQ(BellWayFor(QString::fromLatin1(platform)), way) << platform;
    }
}

// State: a fresh window. Action: keys typed into the index box.
TEST(Bell, ARefusedKeyRingsTheProgramsBellOnceAndAnAcceptedKeyNone) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"27.5", 0, "27.5"},
        {"2a", 1, "2"},
        {"x,7", 2, "7"},
    };
    for (const auto& [typed, rings, text] : cases) {
        Program program;
        ASSERT_TRUE(program.ShowActive());
        program.Type(typed);
        EXPECT_EQ(program.rings.Rings(), rings) << typed;
        EXPECT_EQ(program.services.Beeps(), rings) << typed;
        EXPECT_EQ(program.BoxText(TextBox::txtNthRoot), text) << typed;
    }
}

// With no sound server to reach, the desktop sound fails at its first ring, says nothing, and
// costs nothing after.
TEST(Bell, TheDesktopSoundWithoutASoundServerIsSilentAndQuick) {
    ScopedEnvironment environment;
    environment.Set("PULSE_SERVER", "unix:/nonexistent/velmora-test/native");
    std::fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    std::FILE* caught = std::tmpfile();
    dup2(fileno(caught), STDERR_FILENO);

    const auto bell = MakeBell(BellWay::DesktopSound);
    bell->Ring();
    QElapsedTimer timer;
    timer.start();
    for (int ring = 0; ring < 100; ++ring) {
        bell->Ring();
    }
    const qint64 elapsed = timer.elapsed();

    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    const long printed = std::ftell(caught);
    std::fclose(caught);
    EXPECT_LT(elapsed, 50);
    EXPECT_EQ(printed, 0);
}

} // namespace
} // namespace velmora::test
