// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QFont;
class QString;
class QWidget;

namespace velmora {

// The rectangle a control draws its text in and cuts it to: a label's inside, a button's
// caption area, a box's text area, as the style lays them out.
QRect TextRoom(const QWidget& control);

// Whether the control shows its text whole at its present size and font. The glyphs' ink,
// rendered at the screen's scale and placed where the control draws it, keeps a clear screen
// pixel from each edge of the control's TextRoom it could be cut at; text may start right at
// the edge it is aligned to. A button and a plain label are judged by their own caption; a
// result label by the digits, the point, "E", "+" and "-", and a box by the digits and the
// point, both in height only, since a label narrows a long answer to fit and a box scrolls.
bool ShowsWhole(const QWidget& control);

// Whether a line of text in that font, centred in the room's height as a label draws it, keeps
// a clear screen pixel above and below its ink.
bool ShowsWholeInHeight(const QWidget& control, const QRect& room, const QFont& font,
                        const QString& text);

} // namespace velmora
