// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/whole_text.h"

#include <QCache>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// The screen pixels kept clear between the ink and an edge that cuts it.
constexpr int kClear = 1;

// A line of text as a control draws it: aligned in a rectangle by those flags, as
// QPainter::drawText places it, in the control's device-independent pixels.
struct Drawn {
    QString text;
    QRect rect;
    int flags;
};

// The pixels the glyphs cover on a screen of that scale, drawn as the control draws them with
// its own top-left corner on a screen pixel: the rectangle around them, in the control's screen
// pixels. The glyphs are drawn through the painter's own call, so that the line stands where
// Qt's rounding of the line's height, its centring and its baseline puts it.
QRect DrawnInk(const QFont& font, const Drawn& drawn, double scale) {
    const QFontMetricsF metrics(font);
    // Where the line can stand in the rectangle as aligned, and a line's height around it for
    // glyphs that reach past their advance or the font's height.
    const QRectF rect(drawn.rect);
    const double advance = metrics.horizontalAdvance(drawn.text);
    const double height = metrics.height();
    const double start = (drawn.flags & Qt::AlignRight)     ? rect.right() - advance
                         : (drawn.flags & Qt::AlignHCenter) ? rect.center().x() - advance / 2
                                                            : rect.left();
    const double line = (drawn.flags & Qt::AlignBottom)    ? rect.bottom() - height
                        : (drawn.flags & Qt::AlignVCenter) ? rect.center().y() - height / 2
                                                           : rect.top();
    const QRectF area =
        QRectF(start, line, advance, height).adjusted(-height, -height, height, height);
    const QPoint corner(static_cast<int>(std::floor(area.left() * scale)),
                        static_cast<int>(std::floor(area.top() * scale)));
    QImage image(static_cast<int>(std::ceil(area.width() * scale)) + 2,
                 static_cast<int>(std::ceil(area.height() * scale)) + 2,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The control's corner is placed in screen pixels, exactly: as a device-independent point,
    // corner / scale, it comes back from the scale a hair short of its pixel at scales such as
    // 1.75, and the glyphs drawn from it shed a faint column of ink that the control, drawing
    // from a whole point, never shows.
    painter.setTransform(QTransform(scale, 0, 0, scale, -corner.x(), -corner.y()));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(drawn.rect), drawn.flags | Qt::TextDontClip, drawn.text);
    painter.end();
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0, width = image.width(); y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    const QRect ink = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    return ink.translated(corner);
}

// The same font, text, place and scale come back at every paint, and the sizes the window tries
// share many of them.
QRect InkOf(const QFont& font, const Drawn& drawn, double scale) {
    static QCache<QString, QRect> known(1024);
    const QRect& rect = drawn.rect;
    const QString key = font.toString() + QLatin1Char('\n') + QString::number(scale, 'g', 17) +
                        QStringLiteral("\n%1 %2 %3 %4 %5\n")
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(drawn.flags) +
                        drawn.text;
    if (const QRect* ink = known.object(key)) {
        return *ink;
    }
    const QRect ink = DrawnInk(font, drawn, scale);
    known.insert(key, new QRect(ink));
    return ink;
}

// Judged in screen pixels, where an edge of the room falls on the nearest pixel boundary.
bool Fits(const QWidget& control, const QRect& room, const QFont& font, const Drawn& drawn,
          bool judgeWidth) {
    if (drawn.text.isEmpty()) {
        return true;
    }
    const double scale = control.devicePixelRatioF();
    const QRect ink = InkOf(font, drawn, scale);
    const auto edge = [&](int position) {
        return static_cast<int>(std::floor(position * scale + 0.5));
    };
    if (ink.top() < edge(room.top()) + kClear ||
        ink.bottom() >= edge(room.top() + room.height()) - kClear) {
        return false;
    }
    if (!judgeWidth) {
        return true;
    }
    // Text starts at the edge it is aligned to at every size, so a bigger room shows no more of
    // a glyph that reaches past its own start there, as Cantarell's "v" does by a faint column.
    return ((drawn.flags & Qt::AlignLeft) || ink.left() >= edge(room.left()) + kClear) &&
           ((drawn.flags & Qt::AlignRight) ||
            ink.right() < edge(room.left() + room.width()) - kClear);
}

// A line judged in height only: drawn from the room's left, as wide as it is, so that no
// alignment across moves it.
Drawn InHeight(const QFont& font, const QString& text, int left, int top, int height,
               Qt::Alignment vertical) {
    const int width = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1;
    return {text, QRect(left, top, width, height), static_cast<int>(Qt::AlignLeft | vertical)};
}

} // namespace

QRect TextRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

QRect TextRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return box.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
        .marginsRemoved(box.textMargins());
}

QRect TextRoom(const QLabel& label) {
    const int margin = label.margin();
    return label.contentsRect().adjusted(margin, margin, -margin, -margin);
}

bool ShowsWhole(const QPushButton& button) {
    // The style draws a button's caption centred in its room, mnemonics shown.
    const QRect room = TextRoom(button);
    return Fits(button, room, button.font(),
                {button.text(), room, Qt::AlignCenter | Qt::TextShowMnemonic}, true);
}

bool ShowsWhole(const QLabel& label) {
    const QRect room = TextRoom(label);
    return Fits(label, room, label.font(),
                {label.text(), room, static_cast<int>(label.alignment())}, true);
}

bool ShowsWholeInHeight(const QLineEdit& box, const QString& glyphs) {
    const QRect room = TextRoom(box);
    // A box centres its whole-pixel line height, rounding the odd pixel down, and draws its
    // line from the top of that.
    const QFontMetrics whole(box.font(), &box);
    const int top = room.top() + (room.height() - whole.height() + 1) / 2;
    return Fits(box, room, box.font(),
                InHeight(box.font(), glyphs, room.left(), top, whole.height(), Qt::AlignTop),
                false);
}

QRect InkAsJudged(const QFont& font, const QString& text, const QRect& rect, int flags,
                  double scale) {
    return InkOf(font, {text, rect, flags}, scale);
}

bool ShowsWholeInHeight(const QLabel& label, const QString& glyphs) {
    return ShowsWholeInHeight(label, TextRoom(label), label.font(), glyphs);
}

bool ShowsWholeInHeight(const QWidget& control, const QRect& room, const QFont& font,
                        const QString& text) {
    return Fits(control, room, font,
                InHeight(font, text, room.left(), room.top(), room.height(), Qt::AlignVCenter),
                false);
}

} // namespace velmora
