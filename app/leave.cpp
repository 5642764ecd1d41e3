// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/leave.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_LEAK_CHECK 1
#endif
#endif

#ifdef VELMORA_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace velmora {

void LeaveWhereTeardownCanHang(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"))) {
        return;
    }
    std::fflush(nullptr);
#ifdef VELMORA_LEAK_CHECK
    // _Exit skips the check the sanitizer would run at exit.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace velmora
