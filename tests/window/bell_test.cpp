// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/scoped_environment.h"
#include "tests/window/program.h"
#include "window/bell.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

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

// What the process prints on its standard output and error while it lives.
class CaughtOutput {
public:
    CaughtOutput() {
        std::fflush(nullptr);
        for (Stream& stream : streams_) {
            stream.saved = dup(stream.fd);
            stream.caught = std::tmpfile();
            dup2(fileno(stream.caught), stream.fd);
        }
    }
    CaughtOutput(const CaughtOutput&) = delete;
    CaughtOutput& operator=(const CaughtOutput&) = delete;
    ~CaughtOutput() { Printed(); }

    // All that was printed, and the streams given back.
    std::string Printed() {
        std::string printed;
        std::fflush(nullptr);
        for (Stream& stream : streams_) {
            if (!stream.caught) {
                continue;
            }
            dup2(stream.saved, stream.fd);
            close(stream.saved);
            std::rewind(stream.caught);
            for (int c; (c = std::fgetc(stream.caught)) != EOF;) {
                printed.push_back(static_cast<char>(c));
            }
            std::fclose(stream.caught);
            stream.caught = nullptr;
        }
        return printed;
    }

private:
    struct Stream {
        int fd;
        int saved = -1;
        std::FILE* caught = nullptr;
    };
    Stream streams_[2] = {{STDOUT_FILENO}, {STDERR_FILENO}};
};

// No sound server to reach, and an ALSA whose default device is a sound card this machine lacks,
// which ALSA reports on standard error whenever it is opened. libcanberra is told to go to ALSA,
// as it does by itself where its PulseAudio backend is not installed.
void NoSoundServer(ScopedEnvironment& environment, const ScratchFolder& scratch) {
    const std::string alsaConfig = scratch.Path() + "/asound.conf";
    std::ofstream(alsaConfig) << "pcm.!default { type hw card \"velmora_no_card\" }\n"
                                 "ctl.!default { type hw card \"velmora_no_card\" }\n";
    environment.Set("ALSA_CONFIG_PATH", alsaConfig.c_str());
    environment.Set("CANBERRA_DRIVER", "alsa");
    environment.Set("PULSE_SERVER", "unix:/nonexistent/velmora-test/native");
    environment.Set("XDG_RUNTIME_DIR", scratch.Path().c_str());
}

// Each ring tries the sound server afresh: none of them reaches ALSA's default device instead.
TEST(Bell, TheDesktopSoundWithoutASoundServerPrintsNothing) {
    ScopedEnvironment environment;
    ScratchFolder scratch;
    NoSoundServer(environment, scratch);
    CaughtOutput output;
    auto bell = MakeBell(BellWay::DesktopSound, std::chrono::steady_clock::duration::zero());
    for (int ring = 0; ring < 5; ++ring) {
        bell->Ring();
    }
    bell.reset();
    EXPECT_EQ(output.Printed(), "");
}

// With no sound server to reach, the desktop sound fails at its first ring and costs nothing at
// the keys that follow it.
TEST(Bell, TheDesktopSoundWithoutASoundServerIsQuick) {
    ScopedEnvironment environment;
    ScratchFolder scratch;
    NoSoundServer(environment, scratch);
    CaughtOutput output;
    const auto bell = MakeBell(BellWay::DesktopSound);
    bell->Ring();
    QElapsedTimer timer;
    timer.start();
    for (int ring = 0; ring < 100; ++ring) {
        bell->Ring();
    }
    const qint64 elapsed = timer.elapsed();
    EXPECT_EQ(output.Printed(), "");
    EXPECT_LT(elapsed, 50);
}

} // namespace
} // namespace velmora::test
