// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/answer_label.h"

#include "window/translations.h"
#include "window/whole_text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Room between the text and the border, kept while the text has it to spare.
constexpr int kPadding = 2;

// Fine enough that a caption loses no more size than it must.
constexpr double kPointStep = 0.25;

constexpr double kReadableContrast = 4.5;

constexpr const char* kCopy = QT_TRANSLATE_NOOP("frmVelmora", "&Copy");

// A comfortable line to read, in average characters.
constexpr int kReadableCharacters = 60;

// Breaks the text into lines no wider than the measure: at spaces where it can, anywhere in a
// run of digits where it must. Gives the lines' height in the font.
std::pair<QStringList, int> Wrapped(const QString& text, const QFont& font, int measure) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(measure);
        height += line.height();
        // The space a line breaks at is not shown.
        QString shown = text.mid(line.textStart(), line.textLength());
        while (shown.endsWith(QLatin1Char(' '))) {
            shown.chop(1);
        }
        lines.append(shown);
    }
    layout.endLayout();
    return {lines, static_cast<int>(std::ceil(height))};
}

// x to the power 2.4 for x from 0.09 to 1, the curve's power part, as the fifth root of x^12 by
// Newton's method from above: libm's pow reads tables that cost every start about 150 KiB of
// resident memory.
double ToThePowerTwoPointFour(double x) {
    const double squared = x * x;
    const double fourth = squared * squared;
    const double twelfth = fourth * fourth * fourth;
    double root = 1;
    for (;;) {
        const double next = (4 * root + twelfth / (root * root * root * root)) / 5;
        if (!(next < root)) {
            return root;
        }
        root = next;
    }
}

double LinearChannel(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : ToThePowerTwoPointFour((channel + 0.055) / 1.055);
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

// A text colour that reads at kReadableContrast or more on the palette's background role.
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

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double one = RelativeLuminance(first);
    const double other = RelativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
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

QString AnswerLabel::ShownToolTip(const QScreen& screen) const {
    const QFont font = QToolTip::font();
    const QFontMetrics metrics(font);
    // A tooltip's margins and indent around its text, and as much again for rounding.
    const int around = 2 * (2 * (1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth)) + 2);
    const QRect area = screen.availableGeometry();
    const int widest = area.width() - around;
    auto [lines, height] = Wrapped(
        toolTip(), font, std::min(metrics.averageCharWidth() * kReadableCharacters, widest));
    if (height + around > area.height()) {
        lines = Wrapped(toolTip(), font, widest).first;
    }
    return lines.join(QLatin1Char('\n'));
}

bool AnswerLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QScreen* screen = QGuiApplication::screenAt(help->globalPos());
        QToolTip::showText(help->globalPos(), ShownToolTip(screen ? *screen : *this->screen()),
                           this, QRect(), toolTipDuration());
        return true;
    }
    return QLabel::event(event);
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
    // A number reads left to right in every language.
    painter.drawText(TextRect(fitted), static_cast<int>(alignment()) | Qt::TextForceLeftToRight,
                     fitted.text);
}

void AnswerLabel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(FormText(kCopy));
    copy->setEnabled(!text().isEmpty());
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(text()); });
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace velmora
