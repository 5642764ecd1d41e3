// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace velmora {

// The character codes that a text box's KeyPress event carries and the key filter gives a
// meaning to; the window turns its key events into these.
inline constexpr std::int16_t kBackspace = 8;
inline constexpr std::int16_t kEscape = 27;
inline constexpr std::int16_t kDecimalPoint = 46;
inline constexpr std::int16_t kDigitZero = 48;
inline constexpr std::int16_t kDigitNine = 57;
inline constexpr std::int16_t kDelete = 127;

} // namespace velmora
