// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/whole_text.h"

#include "window/answer_label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <cmath>

namespace velmora {
namespace {

// Every glyph a number can be shown with, and those a box takes.
const QString kNumberGlyphs = QStringLiteral("0123456789.E+-");
const QString kTypedGlyphs = QStringLiteral("0123456789.");

// The pixel kept clear between the ink and an edge that cuts it.
constexpr double kClear = 1.0;

// Where a line of text stands in its room: its baseline, and its left end.
struct Placed {
    QString text;
    double baseline;
    double left;
    Qt::Alignment horizontal;
};

// Qt centres a line's whole height, ascent and descent, in the room, and draws the glyphs on
// the nearest whole pixel.
double CentredBaseline(const QRect& room, const QFontMetricsF& metrics) {
    return std::floor(room.top() + (room.height() - metrics.ascent() - metrics.descent()) / 2 +
                      metrics.ascent() + 0.5);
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

bool Fits(const QRect& room, const QFontMetricsF& metrics, const Placed& placed, bool judgeWidth) {
    if (placed.text.isEmpty()) {
        return true;
    }
    const QRectF ink =
        metrics.tightBoundingRect(placed.text).translated(placed.left, placed.baseline);
    if (ink.top() < room.top() + kClear || ink.bottom() > room.top() + room.height() - kClear) {
        return false;
    }
    if (!judgeWidth) {
        return true;
    }
    const double leftClear = (placed.horizontal & Qt::AlignLeft) ? 0.0 : kClear;
    const double rightClear = (placed.horizontal & Qt::AlignRight) ? 0.0 : kClear;
    return ink.left() >= room.left() + leftClear &&
           ink.right() <= room.left() + room.width() - rightClear;
}

QRect ButtonRoom(const QPushButton& button) {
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

QRect BoxRoom(const QLineEdit& box) {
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

bool BoxShowsWhole(const QLineEdit& box) {
    const QRect room = BoxRoom(box);
    // A box centres its whole-pixel line height, rounding the odd pixel down.
    const QFontMetrics whole(box.font(), &box);
    const int top = room.top() + (room.height() - whole.height() + 1) / 2;
    return Fits(room, QFontMetricsF(box.font(), &box),
                {kTypedGlyphs, static_cast<double>(top + whole.ascent()), 0.0, Qt::AlignLeft},
                false);
}

} // namespace

QRect TextRoom(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ButtonRoom(*button);
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        return BoxRoom(*box);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const int margin = label->margin();
        return label->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    return control.contentsRect();
}

bool ShowsWhole(const QWidget& control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        return BoxShowsWhole(*box);
    }
    const QRect room = TextRoom(control);
    const QFontMetricsF metrics(control.font(), &control);
    const double baseline = CentredBaseline(room, metrics);
    if (qobject_cast<const AnswerLabel*>(&control)) {
        return Fits(room, metrics, {kNumberGlyphs, baseline, 0.0, Qt::AlignLeft}, false);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const QString caption = button->text();
        return Fits(room, metrics,
                    {caption, baseline, LeftEnd(room, metrics, caption, Qt::AlignHCenter),
                     Qt::AlignHCenter},
                    true);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const QString caption = label->text();
        const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
        return Fits(room, metrics,
                    {caption, baseline, LeftEnd(room, metrics, caption, horizontal), horizontal},
                    true);
    }
    return true;
}

} // namespace velmora
