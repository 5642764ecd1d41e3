// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace velmora {

// Whole text is judged on the glyphs' ink: rendered at the screen's scale and placed where the
// control draws it, it keeps a clear screen pixel from each edge of the control's text room it
// could be cut at, except the edge a line is aligned to, where it starts at any size. The ink is
// read from rendered pixels, not from font metrics, because metrics give the design's boxes in
// device-independent units while whether an edge cuts a glyph depends on where the rasteriser
// puts its anti-aliased pixels at that scale, overshoots and sub-pixel placement included.
//
// The caller says what the control is and which glyphs it may show; nothing here asks a widget
// what it is.

// The rectangle each kind of control draws its text in and cuts it to, as the style lays it
// out: a button's caption area, a box's text area, a label's inside less its margin.
QRect TextRoom(const QPushButton& button);
QRect TextRoom(const QLineEdit& box);
QRect TextRoom(const QLabel& label);

// Whether the button shows its own caption whole, centred, in height and width.
bool ShowsWhole(const QPushButton& button);
// Whether the label shows its own caption whole, as it aligns it, in height and width.
bool ShowsWhole(const QLabel& label);

// Whether every one of the glyphs shows whole in height where the box or the label draws a line
// of them: in height only, since a box scrolls a long text and a result label narrows one.
bool ShowsWholeInHeight(const QLineEdit& box, const QString& glyphs);
bool ShowsWholeInHeight(const QLabel& label, const QString& glyphs);

// Whether a line of text in that font, centred in the room's height as a label draws it, keeps
// a clear screen pixel above and below its ink.
bool ShowsWholeInHeight(const QWidget& control, const QRect& room, const QFont& font,
                        const QString& text);

// The ink of a line as the judgement sees it: drawn in that rectangle with those flags, as
// QPainter::drawText aligns it, on a screen of that scale, in the control's screen pixels. For
// holding it against the control's own.
QRect InkAsJudged(const QFont& font, const QString& text, const QRect& rect, int flags,
                  double scale);

} // namespace velmora
