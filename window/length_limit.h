// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/box_length.h"

#include <QLineEdit>

namespace velmora {

// Makes the box refuse, whole, any edit or paste that would take its text past kBoxLengthLimit:
// the box keeps the text it had and signals inputRejected.
void LimitLength(QLineEdit& box);

} // namespace velmora
