// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session_bus.h"
#include "tests/app/listening_socket.h"
#include "tests/case_name.h"
#include "tests/scoped_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace velmora::test {
namespace {

// What XDG_RUNTIME_DIR looks like in a row: unset, holding a listening socket named "bus", empty,
// or holding a plain file named "bus".
enum class RuntimeFolder { Unset, WithBusSocket, WithoutBus, WithBusFile };

struct BusCase {
    const char* name;
    const char* address; // DBUS_SESSION_BUS_ADDRESS before; null when unset
    RuntimeFolder runtime;
    const char* after; // null when it must stay unset
};

class SessionBusGuard : public TableTest<BusCase> {};

// AvoidSessionBusLaunch is expected to keep a set address as it is, to leave the address unset
// when the runtime folder holds a listening "bus" socket, and otherwise to set it to "disabled:".
TEST_P(SessionBusGuard, LeavesTheAddressForABusThereIsAndDisablesItOtherwise) {
    const BusCase& bus = GetParam();
    ScratchFolder runtime;
    ScopedEnvironment environment;
    environment.Set("DBUS_SESSION_BUS_ADDRESS", bus.address);
    environment.Set("XDG_RUNTIME_DIR",
                    bus.runtime == RuntimeFolder::Unset ? nullptr : runtime.Path().c_str());
    // The optional keeps the socket listening until the test ends and builds it only for the
    // WithBusSocket row. emplace constructs it in place because ListeningSocket cannot be copied.
    std::optional<ListeningSocket> socket;
    if (bus.runtime == RuntimeFolder::WithBusSocket) {
        socket.emplace(runtime.Path() + "/bus");
    } else if (bus.runtime == RuntimeFolder::WithBusFile) {
        std::ofstream(runtime.Path() + "/bus") << "not a socket";
    }

    AvoidSessionBusLaunch();

    const char* after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus.after) {
        ASSERT_NE(after, nullptr);
        EXPECT_STREQ(after, bus.after);
    } else {
        // The streamed value is only evaluated when the expectation fails, and then after is
        // non-null, so it prints the address that should not be there.
        EXPECT_EQ(after, nullptr) << after;
    }
}

// A file named "bus" is not taken for a bus, so that row disables it just as an empty folder does.
// An address that is already set is kept even when a per-user bus socket exists.
const BusCase kBusCases[] = {
    {"AddressSetIsUntouched", "unix:path=/run/elsewhere", RuntimeFolder::WithoutBus,
     "unix:path=/run/elsewhere"},
    {"AddressSetBesideAPerUserBusIsUntouched", "unix:path=/run/elsewhere",
     RuntimeFolder::WithBusSocket, "unix:path=/run/elsewhere"},
    {"PerUserBusSocketKeepsDBusOn", nullptr, RuntimeFolder::WithBusSocket, nullptr},
    {"NoBusInTheRuntimeFolderDisablesIt", nullptr, RuntimeFolder::WithoutBus, "disabled:"},
    {"AFileNamedBusIsNoBus", nullptr, RuntimeFolder::WithBusFile, "disabled:"},
    {"NoRuntimeFolderDisablesIt", nullptr, RuntimeFolder::Unset, "disabled:"},
};

INSTANTIATE_TEST_SUITE_P(Sessions, SessionBusGuard, RowsOf(kBusCases), CaseNames());

} // namespace
} // namespace velmora::test
