// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace velmora {

// Whether the windowing platform Qt will pick can reach its display. Platforms that need no
// display (offscreen, for one) always pass. When none is reachable, says so on stderr in one
// line with what to do instead.
bool DisplayReachable(int argc, char* argv[]);

} // namespace velmora
