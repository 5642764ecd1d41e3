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

#include <cmath>

namespace velmora {
namespace {

// The screen pixels kept clear between the ink and an edge that cuts it.
constexpr int kClear = 1;

// Where a line of text stands in its room, in device-independent pixels: its baseline and
// its left end.
struct Placed {
    QString text;
    double baseline;
    double left;
    Qt::Alignment horizontal;
};

// Qt centres a line's whole height, ascent and descent, in the room.
double CentredBaseline(const QRect& room, const QFontMetricsF& metrics) {
    return room.top() + (room.height() - metrics.ascent() - metrics.descent()) / 2 +
           metrics.ascent();
}

double LeftEnd(const QRect& room, const QFontMetricsF& metrics, const QString& text,
               Qt::Alignment horizontal) {
    const double advance = metrics.horizontalAdvance(text);
    if (horizontal & Qt::AlignRight) {
        return room.left() + room.width() - advance;
    }
    if (horizontal & Qt::AlignHCenter) {
        return room.left() + (room.width() - advance) / 2;
    }
    return room.left();
}

// The pixels the glyphs cover on a screen of that scale, drawn with their baseline on a pixel
// row and their start on a pixel column: the rectangle around them, from that origin.
QRect DrawnInk(const QFont& font, const QString& text, double scale) {
    const QFontMetrics metrics(font);
    // Room for glyphs that reach past their advance or the font's ascent and descent.
    const int margin = metrics.height();
    const QSize size(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    const QPoint origin(static_cast<int>(margin * scale),
                        static_cast<int>((margin + metrics.ascent()) * scale));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(origin) / scale, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.translated(-origin);
}

// The same font, text and scale come back at every size the window tries, and at every paint.
QRect InkAtOrigin(const QFont& font, const QString& text, double scale) {
    static QCache<QString, QRect> known(256);
    const QString key =
        font.toString() + QLatin1Char('\n') + QString::number(scale) + QLatin1Char('\n') + text;
    if (const QRect* ink = known.object(key)) {
        return *ink;
    }
    const QRect ink = DrawnInk(font, text, scale);
    known.insert(key, new QRect(ink));
    return ink;
}

// Judged in screen pixels, where the glyphs' baseline stands on the nearest pixel row and an
// edge falls on the nearest pixel boundary.
bool Fits(const QWidget& control, const QRect& room, const QFont& font, const Placed& placed,
          bool judgeWidth) {
    if (placed.text.isEmpty()) {
        return true;
    }
    const double scale = control.devicePixelRatioF();
    const auto nearest = [](double position) {
        return static_cast<int>(std::floor(position + 0.5));
    };
    // A line's start between two pixel columns may be drawn at either.
    const double start = placed.left * scale;
    const QRect ink =
        InkAtOrigin(font, placed.text, scale)
            .translated(static_cast<int>(std::floor(start)), nearest(placed.baseline * scale))
            .adjusted(0, 0, std::floor(start) == start ? 0 : 1, 0);
    const auto edge = [&](int position) { return nearest(position * scale); };
    if (ink.top() < edge(room.top()) + kClear ||
        ink.bottom() >= edge(room.top() + room.height()) - kClear) {
        return false;
    }
    if (!judgeWidth) {
        return true;
    }
    const int leftClear = (placed.horizontal & Qt::AlignLeft) ? 0 : kClear;
    const int rightClear = (placed.horizontal & Qt::AlignRight) ? 0 : kClear;
    return ink.left() >= edge(room.left()) + leftClear &&
           ink.right() < edge(room.left() + room.width()) - rightClear;
}

// A caption drawn centred in the room's height and aligned across it as given, judged in height
// and width.
bool CaptionFits(const QWidget& control, const QRect& room, const QString& caption,
                 Qt::Alignment horizontal) {
    const QFontMetricsF metrics(control.font(), &control);
    return Fits(control, room, control.font(),
                {caption, CentredBaseline(room, metrics),
                 LeftEnd(room, metrics, caption, horizontal), horizontal},
                true);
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
    return CaptionFits(button, TextRoom(button), button.text(), Qt::AlignHCenter);
}

bool ShowsWhole(const QLabel& label) {
    return CaptionFits(label, TextRoom(label), label.text(),
                       label.alignment() & Qt::AlignHorizontal_Mask);
}

bool ShowsWholeInHeight(const QLineEdit& box, const QString& glyphs) {
    const QRect room = TextRoom(box);
    // A box centres its whole-pixel line height, rounding the odd pixel down.
    const QFontMetrics whole(box.font(), &box);
    const int top = room.top() + (room.height() - whole.height() + 1) / 2;
    return Fits(box, room, box.font(),
                {glyphs, static_cast<double>(top + whole.ascent()), 0.0, Qt::AlignLeft}, false);
}

bool ShowsWholeInHeight(const QLabel& label, const QString& glyphs) {
    return ShowsWholeInHeight(label, TextRoom(label), label.font(), glyphs);
}

bool ShowsWholeInHeight(const QWidget& control, const QRect& room, const QFont& font,
                        const QString& text) {
    return Fits(control, room, font,
                {text, CentredBaseline(room, QFontMetricsF(font, &control)), 0.0, Qt::AlignLeft},
                false);
}

} // namespace velmora
