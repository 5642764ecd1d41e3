// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace velmora {

// The longest text a box holds; the window refuses, whole, any edit or paste past it, so the form
// never reads a longer one. Written out in full, a double has at most 767 significant digits
// after at most 323 zeros, so this leaves room for any number the box can mean, and keeps the
// line short enough to lay out again on each blink of the caret.
inline constexpr int kBoxLengthLimit = 4096;

} // namespace velmora
