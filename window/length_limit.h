// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace velmora {

// The longest text a box holds. Written out in full, a double has at most 767 significant
// digits after at most 323 zeros, so this leaves room for any number the box can mean, and
// keeps the line short enough to lay out again on each blink of the caret.
inline constexpr int kBoxLengthLimit = 4096;

// Makes the box refuse, whole, any edit or paste that would take its text past kBoxLengthLimit:
// the box keeps the text it had and signals inputRejected.
void LimitLength(QLineEdit& box);

} // namespace velmora
