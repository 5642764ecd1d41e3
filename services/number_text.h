// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/form_services.h"

#include <optional>

namespace velmora {

// Reads the leading number of a text: blanks, an optional sign, digits with at most one ".",
// an optional exponent; the rest is ignored and a text with no leading number gives 0.
// "." is the decimal point whatever the locale. Gives no value when the number lies beyond
// the range of a double (too large, or too small to be told from zero).
std::optional<double> ParseNumber(const Text& text);

// General number form with at most 15 significant digits, as C's "%.15G" writes it, and never
// "-0". Only finite values may be given.
Text FormatNumber(double value);

} // namespace velmora
