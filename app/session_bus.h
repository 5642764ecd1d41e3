// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace velmora {

// With no session bus to join, keeps Qt from starting a D-Bus daemon that would outlive the
// program; to be called before the application object exists.
void AvoidSessionBusLaunch();

} // namespace velmora
