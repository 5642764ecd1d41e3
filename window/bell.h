// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <chrono>
#include <memory>

namespace velmora {

// How the bell rings: the windowing platform's own beep (the X bell), or the desktop's bell
// sound where the platform has no beep (Wayland).
enum class BellWay { PlatformBeep, DesktopSound };

BellWay BellWayFor(QStringView platformName);

// The program's one bell, rung for every refused key and refused paste.
class Bell {
public:
    virtual ~Bell() = default;
    virtual void Ring() = 0;
};

// After a desktop sound that fails, the bell rings silently this long before it tries the sound
// server again: a server that comes back is heard again, one that stays away costs no key a wait.
inline constexpr std::chrono::seconds kBellRetryInterval{3};

// A bell that rings the given way. The desktop sound is played through libcanberra, the way
// GTK programs ring; where none can be played it stays silent and prints nothing.
std::unique_ptr<Bell>
MakeBell(BellWay way, std::chrono::steady_clock::duration retryInterval = kBellRetryInterval);

} // namespace velmora
