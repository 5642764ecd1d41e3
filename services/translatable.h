// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The form shows its texts in English and the window translates each one as it shows it, so
// the form needs no toolkit. This marks a text for the translation tools (lupdate knows it as
// QT_TRANSLATE_NOOP) and leaves it the UTF-16 text it was.
#define VELMORA_TRANSLATE_NOOP(context, text) u"" text

namespace velmora {

// The context every text of the form is translated in; the form's own texts spell it out in
// full, as the translation tools need.
inline constexpr char kFormContext[] = "frmVelmora";

} // namespace velmora
