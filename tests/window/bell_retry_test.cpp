// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop sound against the bell recorder, linked into this program in libcanberra's place:
// a sound server that fails for a while and then answers again.
#include "tests/case_name.h"
#include "tests/scoped_environment.h"
#include "window/bell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace velmora::test {
namespace {

using namespace std::chrono_literals;

struct ServerAway {
    const char* name;
    // The recorder's variable that fails the first call of its kind.
    const char* failing;
    const char* failedLine;
};

class DesktopSoundRetry : public TableTest<ServerAway> {
protected:
    void SetUp() override {
        environment_.Set("VELMORA_BELL_RECORD", (scratch_.Path() + "/bell").c_str());
        environment_.Set(GetParam().failing, "1");
    }

    std::vector<std::string> Record() const {
        std::ifstream record(scratch_.Path() + "/bell");
        return {std::istream_iterator<std::string>(record), std::istream_iterator<std::string>()};
    }

private:
    ScratchFolder scratch_;
    ScopedEnvironment environment_;
};

// State: the server fails the first ring. Action: many keys at once after it.
TEST_P(DesktopSoundRetry, AFailedRingIsNotTriedAgainAtEveryKey) {
    const auto bell = MakeBell(BellWay::DesktopSound);
    for (int ring = 0; ring < 20; ++ring) {
        bell->Ring();
    }
    EXPECT_EQ(Record(), std::vector<std::string>{GetParam().failedLine});
}

// State: the server fails the first ring, then answers. Action: a key once the retry interval has
// passed, then another.
TEST_P(DesktopSoundRetry, AServerThatComesBackIsHeardOnceTheRetryIntervalHasPassed) {
    constexpr auto interval = 50ms;
    const auto bell = MakeBell(BellWay::DesktopSound, interval);
    bell->Ring();
    std::this_thread::sleep_for(2 * interval);
    bell->Ring();
    bell->Ring();
    const std::vector<std::string> expected = {GetParam().failedLine, "bell-window-system",
                                               "bell-window-system"};
    EXPECT_EQ(Record(), expected);
}

const ServerAway kServerAway[] = {
    {"NoServerAtOpen", "VELMORA_BELL_FAILED_OPENS", "failed:open"},
    {"ServerGoneAtPlay", "VELMORA_BELL_FAILED_PLAYS", "failed:bell-window-system"},
};
INSTANTIATE_TEST_SUITE_P(Bell, DesktopSoundRetry, RowsOf(kServerAway), CaseNames());

} // namespace
} // namespace velmora::test
