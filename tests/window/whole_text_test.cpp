// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/desktop_font.h"
#include "tests/window/program.h"
#include "window/whole_text.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::test {
namespace {

// What the glyphs' pixel positions in a control may add to or take from their ink, as against
// the same text drawn freely; a cut glyph loses more.
constexpr int kRounding = 2;

// The smallest rectangle around every pixel where the two images differ; without a second
// image, around every pixel that is not transparent.
QRect Ink(const QImage& with, const QImage& without = {}) {
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* blank =
            without.isNull() ? nullptr : reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            if (blank ? line[x] != blank[x] : qAlpha(line[x]) != 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The control's ink in device pixels: what it paints with its text, less what it paints without.
QRect RenderedInk(QWidget& control, const std::function<void(const QString&)>& show,
                  const QString& text) {
    show(QString());
    const QImage without = control.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    show(text);
    return Ink(control.grab().toImage().convertToFormat(QImage::Format_ARGB32), without);
}

// The size of the text's ink drawn freely, with nothing to cut it, at the control's scale.
QSize FreeInk(const QFont& font, const QString& text, qreal scale) {
    QImage image((QSize(40, 20) + QFontMetrics(font).boundingRect(text).size() * 2) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(20, QFontMetrics(font).ascent() + 10), text);
    painter.end();
    return Ink(image).size();
}

// Each edge on the nearest pixel boundary of the screen.
QRect InDevicePixels(const QRect& rect, qreal scale) {
    return {
        QPoint(qRound(rect.left() * scale), qRound(rect.top() * scale)),
        QPoint(qRound((rect.right() + 1) * scale) - 1, qRound((rect.bottom() + 1) * scale) - 1)};
}

// Which edges of the room the ink must keep clear of: every edge it could be cut at.
enum class Clear { Height, HeightAndRight, All };

struct Shown {
    QWidget* control;
    QString text;
    std::function<void(const QString&)> show;
    Clear clear;
    // The control's TextRoom.
    std::function<QRect()> room;
};

std::vector<Shown> EveryText(Program& program) {
    std::vector<Shown> shown;
    // The power shows the index as typed, digits and a point, as long as the box takes it;
    // the other labels show numbers and the proof's message.
    const std::vector<const char*> typed = {"8", "0.5", "3.000000000000000000000000001"};
    const std::vector<const char*> results = {"8", "-0.5", "6E+9", "1.79769313486232E+308",
                                              "Too large to show"};
    for (const ResultLabel label : kEveryLabel) {
        AnswerLabel& control = program.window.Label(label);
        for (const char* caption : label == ResultLabel::lblNPower ? typed : results) {
            shown.push_back({&control, QString::fromLatin1(caption),
                             [&control](const QString& text) { control.SetCaption(text); },
                             Clear::Height, [&control] { return TextRoom(control); }});
        }
    }
    for (const TextBox box : {TextBox::txtNthRoot, TextBox::txtStartNumber}) {
        KeyBox& control = program.window.Box(box);
        shown.push_back({&control, QStringLiteral("80.5"),
                         [&control](const QString& text) { control.setText(text); }, Clear::Height,
                         [&control] { return TextRoom(control); }});
    }
    for (const CommandButton button : kEveryButton) {
        QPushButton& control = program.window.Button(button);
        shown.push_back({&control, control.text(),
                         [&control](const QString& text) { control.setText(text); }, Clear::All,
                         [&control] { return TextRoom(control); }});
    }
    auto* notice = program.window.findChild<QLabel*>(QStringLiteral("Label2"));
    shown.push_back({notice, notice->text(),
                     [notice](const QString& text) { notice->setText(text); },
                     Clear::HeightAndRight, [notice] { return TextRoom(*notice); }});
    return shown;
}

// Read from the rendered pixels: the ink of every text stays inside the rectangle its control
// draws it in, a clear pixel from every edge it could be cut at, and is as big as the same text
// drawn with nothing to cut it.
void ExpectEveryTextWhole(Program& program, const std::string& when) {
    for (const Shown& text : EveryText(program)) {
        const std::string what = text.control->objectName().toStdString() + " \"" +
                                 text.text.toStdString() + "\" " + when;
        const qreal scale = text.control->devicePixelRatioF();
        const QRect ink = RenderedInk(*text.control, text.show, text.text);
        ASSERT_FALSE(ink.isEmpty()) << what;
        const QRect room = InDevicePixels(text.room(), scale);
        EXPECT_GT(ink.top(), room.top()) << what;
        EXPECT_LT(ink.bottom(), room.bottom()) << what;
        EXPECT_GE(ink.left(), room.left()) << what;
        EXPECT_LE(ink.right(), room.right()) << what;
        if (text.clear == Clear::All) {
            EXPECT_GT(ink.left(), room.left()) << what;
        }
        if (text.clear != Clear::Height) {
            EXPECT_LT(ink.right(), room.right()) << what;
        }
        // A result label may draw its caption smaller or shortened; the others draw it as it is.
        const auto* label = qobject_cast<const AnswerLabel*>(text.control);
        const QSize free = FreeInk(label ? label->ShownFont() : text.control->font(),
                                   label ? label->ShownText() : text.text, scale);
        EXPECT_NEAR(ink.height(), free.height(), kRounding) << what;
        if (qobject_cast<QLineEdit*>(text.control) == nullptr) {
            EXPECT_NEAR(ink.width(), free.width(), kRounding) << what;
        }
    }
}

// Each desktop font from 9 to 24 points.
class DesktopFontSize : public DesktopFont {};

TEST_P(DesktopFontSize, EveryTextShowsWholeInItsControl) {
    Program program;
    ExpectEveryTextWhole(program, "");
}

// DejaVu Sans and Noto Sans at every size from 9 to 24 points.
std::vector<Case<FontCase>> EverySize() {
    std::vector<Case<FontCase>> rows;
    for (const char* family : {"DejaVu Sans", "Noto Sans"}) {
        for (int points = 9; points <= 24; ++points) {
            rows.emplace_back(FontCase{family, points});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Points, DesktopFontSize, ::testing::ValuesIn(EverySize()), CaseNames());

// The largest desktop font the window promises to hold at its laid-out size, at scale 1.
constexpr int kLaidOutUpTo = 12;
// How much a window may grow where a scale's pixel rounding truly cuts a glyph at the
// laid-out size, and the pixels the rounding of a scaled size may add or take.
constexpr double kRoundingGrowth = 1.05;
constexpr int kScaledRounding = 2;

class FitAtScale : public DesktopFont {};

// Run at each desktop scale (QT_SCALE_FACTOR) on a 3840x2160 screen: the window fits the
// screen with a title bar above it; a font the laid-out window holds keeps it, times the scale;
// and every text shows whole.
TEST_P(FitAtScale, TheWindowFitsTheScreenIsLaidOutTimesTheScaleAndShowsEveryTextWhole) {
    Program program;
    const QWidget& window = program.window;
    const qreal scale = window.devicePixelRatioF();
    const std::string when = "at scale " + std::to_string(scale);
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.geometry())) << when;
    EXPECT_LE(window.height() + 2 * window.fontMetrics().height(), area.height()) << when;
    if (GetParam().points <= kLaidOutUpTo) {
        const QSizeF laidOut = QSizeF(kLaidOutWindow.size()) * scale;
        const QSizeF shown = QSizeF(window.size()) * scale;
        EXPECT_GE(shown.width(), laidOut.width() - kScaledRounding) << when;
        EXPECT_GE(shown.height(), laidOut.height() - kScaledRounding) << when;
        EXPECT_LE(shown.width(), laidOut.width() * kRoundingGrowth + kScaledRounding) << when;
        EXPECT_LE(shown.height(), laidOut.height() * kRoundingGrowth + kScaledRounding) << when;
        if (shown.width() > laidOut.width() + kScaledRounding) {
            // The cells that grow, for the record.
            std::cout << "grown: " << CaseName(GetParam()) << " " << when << " to "
                      << window.width() << "x" << window.height() << "\n";
        }
    }
    ExpectEveryTextWhole(program, when);
    // The judgement sees the captions' ink where the control shows it, pixel for pixel, as far
    // as the control shows it.
    auto* notice = program.window.findChild<QLabel*>(QStringLiteral("Label2"));
    std::vector<std::tuple<QWidget*, QRect, std::function<void(const QString&)>, QRect>> captions;
    captions.emplace_back(
        notice,
        InkAsJudged(notice->font(), notice->text(), TextRoom(*notice),
                    static_cast<int>(notice->alignment()), scale),
        [notice](const QString& text) { notice->setText(text); }, TextRoom(*notice));
    for (const CommandButton button : kEveryButton) {
        QPushButton& control = program.window.Button(button);
        captions.emplace_back(
            &control,
            InkAsJudged(control.font(), control.text(), TextRoom(control),
                        Qt::AlignCenter | Qt::TextShowMnemonic, scale),
            [&control](const QString& text) { control.setText(text); }, TextRoom(control));
    }
    for (const auto& [control, judged, show, room] : captions) {
        const QString caption =
            control == notice ? notice->text() : static_cast<QPushButton*>(control)->text();
        const QRect shown = RenderedInk(*control, show, caption);
        EXPECT_EQ(shown, judged & QRect(QPoint(0, 0), control->size() * scale))
            << control->objectName().toStdString() << " " << when;
    }
}

// DejaVu Sans, Noto Sans and Cantarell at every size from 6 to 24 points.
std::vector<Case<FontCase>> EveryFamilyAndSize() {
    std::vector<Case<FontCase>> rows;
    for (const char* family : {"DejaVu Sans", "Noto Sans", "Cantarell"}) {
        for (int points = 6; points <= 24; ++points) {
            rows.emplace_back(FontCase{family, points});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Scaled, FitAtScale, ::testing::ValuesIn(EveryFamilyAndSize()),
                         CaseNames());

// Run on a screen of scale 1 and one of scale 2 (two_screens.json), as a desktop with a laptop's
// screen and a monitor has them: the window moved from one to the other shows every text whole
// at the scale it is on, and a result that fits its box keeps the desktop font there. The
// screen of scale 2 comes first, since whatever is judged first is what a judgement that
// forgot the scale would keep.
TEST(TwoScreens, AWindowMovedBetweenScales1And2ShowsEveryCaptionWhole) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[0]->devicePixelRatio(), 1.0);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);
    Program program;
    program.window.winId();
    for (QScreen* screen : {screens[1], screens[0], screens[1]}) {
        program.window.windowHandle()->setScreen(screen);
        const qreal scale = screen->devicePixelRatio();
        const std::string when = "moved to the screen of scale " + std::to_string(scale);
        // The window may take its new screen's scale only once events are processed.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return program.window.devicePixelRatioF() == scale; }, 1000))
            << when;
        for (const ResultLabel label : kEveryLabel) {
            AnswerLabel& control = program.window.Label(label);
            control.SetCaption(QStringLiteral("8"));
            EXPECT_EQ(control.ShownFont().toString().toStdString(),
                      control.font().toString().toStdString())
                << control.objectName().toStdString() << " " << when;
        }
        ExpectEveryTextWhole(program, when);
    }
}

} // namespace
} // namespace velmora::test
