// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/answer_label.h"

#include "window/whole_text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

// Room between the text and the border, kept while the text has it to spare.
constexpr int kPadding = 2;

// Fine enough that a caption loses no more size than it must.
constexpr double kPointStep = 0.25;

constexpr double kReadableContrast = 4.5;

double LinearChannel(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * LinearChannel(colour.redF()) + 0.7152 * LinearChannel(colour.greenF()) +
           0.0722 * LinearChannel(colour.blueF());
}

// The roles tried for text on a background: the palette's pair for it first where it has one.
std::vector<QPalette::ColorRole> TextRolesOn(QPalette::ColorRole background) {
    if (background == QPalette::ToolTipBase) {
        return {QPalette::ToolTipText, QPalette::WindowText, QPalette::Text};
    }
    return {QPalette::WindowText, QPalette::Text, QPalette::Highlight, QPalette::Window};
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double one = RelativeLuminance(first);
    const double other = RelativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor ReadableTextColour(const QPalette& palette, QPalette::ColorRole background) {
    const QColor behind = palette.color(background);
    for (const QPalette::ColorRole role : TextRolesOn(background)) {
        if (ContrastRatio(palette.color(role), behind) >= kReadableContrast) {
            return palette.color(role);
        }
    }
    // One of the two always reads at 4.5:1 or more.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, behind) >= ContrastRatio(white, behind) ? black : white;
}

AnswerLabel::AnswerLabel(QWidget* parent) : QLabel(parent) {}

void AnswerLabel::SetCaption(const QString& caption) {
    setText(caption);
    setToolTip(caption);
}

AnswerLabel::Fitted AnswerLabel::Fit() const {
    QFont shown = font();
    const QRect box = contentsRect();
    const int room = box.width();
    const auto fits = [&](const QFont& font) {
        return QFontMetricsF(font, this).horizontalAdvance(text()) <= room &&
               ShowsWholeInHeight(*this, box, font, text());
    };
    for (double points = QFontInfo(shown).pointSizeF() - kPointStep;
         points >= kLegiblePointSize && !fits(shown); points -= kPointStep) {
        shown.setPointSizeF(points);
    }
    const double width = QFontMetricsF(shown, this).horizontalAdvance(text());
    if (width > room && width * kTightestSpacing <= room * 100.0) {
        shown.setLetterSpacing(QFont::PercentageSpacing, std::floor(room * 100.0 / width));
    }
    return {shown, QFontMetricsF(shown, this).elidedText(text(), Qt::ElideRight, room)};
}

QFont AnswerLabel::ShownFont() const {
    return Fit().font;
}

QString AnswerLabel::ShownText() const {
    return Fit().text;
}

QColor AnswerLabel::TextColour() const {
    return ReadableTextColour(palette(), backgroundRole());
}

QRect AnswerLabel::TextRect(const Fitted& fitted) const {
    const QRect box = contentsRect();
    const double spare =
        box.width() - QFontMetricsF(fitted.font, this).horizontalAdvance(fitted.text);
    const int inset = std::clamp(static_cast<int>(spare / 2), 0, kPadding);
    return box.adjusted(inset, 0, -inset, 0);
}

void AnswerLabel::paintEvent(QPaintEvent*) {
    const Fitted fitted = Fit();
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fitted.font);
    painter.setPen(TextColour());
    painter.drawText(TextRect(fitted), static_cast<int>(alignment()), fitted.text);
}

void AnswerLabel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("&Copy"));
    copy->setEnabled(!text().isEmpty());
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(text()); });
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace velmora
