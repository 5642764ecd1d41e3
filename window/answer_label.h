// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QString>

namespace velmora {

// The smallest font a result is shown in: 6 points, 8 pixels at 96 per inch.
inline constexpr double kLegiblePointSize = 6.0;
// At that size the letters may close up to this percentage of their spacing, no further.
inline constexpr int kTightestSpacing = 96;

// A result label that shows its whole caption in its laid-out box: in a smaller font of the
// same family when the caption is too wide, or its ink too tall to keep clear of the border,
// never below kLegiblePointSize, there with letters closer by up to kTightestSpacing, and past
// that with an ellipsis; the tooltip, the accessible name and Copy always have the whole
// caption.
class AnswerLabel : public QLabel {
    Q_OBJECT

public:
    explicit AnswerLabel(QWidget* parent);

    void SetCaption(const QString& caption);

    // What the label paints now: the font, the text (shortened only past the floor) and the
    // text colour, read from the current palette: the role paired with the label's background
    // if that reads at 4.5:1 or more, else the first window text role that does, else black or
    // white.
    QFont ShownFont() const;
    QString ShownText() const;
    QColor TextColour() const;

    // The tooltip as it shows: the whole caption, in lines of a readable width, at most as wide
    // as the screen; wider than readable only when the lines would be taller than the screen.
    QString ShownToolTip(const QScreen& screen) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Fitted {
        QFont font;
        QString text;
    };
    Fitted Fit() const;
    QRect TextRect(const Fitted& fitted) const;
};

// WCAG contrast ratio between two colours, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

} // namespace velmora
