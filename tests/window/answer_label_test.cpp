// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/window/desktop_font.h"
#include "tests/window/program.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velmora::test {
namespace {

// lblNPower is left out because an index too long for its box is shortened with an ellipsis rather
// than fitted, as a later test checks.
constexpr ResultLabel kNumberLabels[] = {ResultLabel::lblResult, ResultLabel::lblSameNumber,
                                         ResultLabel::lblCheckNumber};

// The widest captions a number label can get: 15 digits and a three-digit exponent, with the
// widest of the digits and signs, and the proof's own message.
const char* const kWidestCaptions[] = {"1.23456789012345E-308", "8.88888888888888E+307",
                                       "4.94065645841247E-324", "1.79769313486232E+308",
                                       "Too large to show"};

// The control's object name, used to tell failures apart.
std::string NameOf(const QWidget& widget) {
    return widget.objectName().toStdString();
}

// Each row gives a family and point size for the fixture's desktop font; both families run through
// the sizes 9 to 12.
const FontCase kFonts[] = {
    {"", 0},
    {"DejaVu Sans", 9},
    {"DejaVu Sans", 10},
    {"DejaVu Sans", 11},
    {"DejaVu Sans", 12},
    {"Noto Sans", 9},
    {"Noto Sans", 10},
    {"Noto Sans", 11},
    {"Noto Sans", 12},
};

INSTANTIATE_TEST_SUITE_P(Fonts, DesktopFont, RowsOf(kFonts), CaseNames());

// Every number label is tried with every widest caption. The whole caption must show unshortened,
// in the desktop font's family, at no less than kLegiblePointSize, with letter spacing either
// untouched or no tighter than kTightestSpacing, and within the label's contents width. The
// label's geometry must also stay as it was, so the caption can fit only through the font the
// label picks.
TEST_P(DesktopFont, EveryNumberShowsWholeInItsBoxAtALegibleSizeOfTheSameFamily) {
    Program program;
    for (const ResultLabel label : kNumberLabels) {
        AnswerLabel& control = program.window.Label(label);
        const QRect box = control.geometry();
        for (const char* caption : kWidestCaptions) {
            // The caption is ASCII, so widening each byte to one UTF-16 unit gives the right Text.
            program.real.SetCaption(label, Text(caption, caption + std::strlen(caption)));
            const QFont shown = control.ShownFont();
            EXPECT_EQ(control.ShownText(), caption) << NameOf(control);
            EXPECT_EQ(QFontInfo(shown).family(), QFontInfo(desktop).family()) << NameOf(control);
            EXPECT_GE(QFontInfo(shown).pointSizeF(), kLegiblePointSize) << NameOf(control);
            EXPECT_TRUE(shown.letterSpacing() == 0 || shown.letterSpacing() >= kTightestSpacing)
                << NameOf(control);
            EXPECT_LE(QFontMetricsF(shown, &control).horizontalAdvance(caption),
                      control.contentsRect().width())
                << NameOf(control) << " " << caption;
            // The box recorded before any caption was set must neither move nor grow.
            EXPECT_EQ(control.geometry(), box) << NameOf(control);
        }
    }
}

// The notice keeps the window's font, which is the desktop's.
TEST_P(DesktopFont, TheNoticeFitsItsBox) {
    Program program;
    const auto* notice = program.window.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->font(), program.window.font());
    // boundingRect lays the text out in the contents rectangle with the label's alignment; the
    // notice fits when that rectangle lies wholly inside it.
    const QRect needed = notice->fontMetrics().boundingRect(notice->contentsRect(),
                                                            notice->alignment(), notice->text());
    EXPECT_TRUE(notice->contentsRect().contains(needed))
        << needed.width() << "x" << needed.height();
}

// A 15-character caption that fits needs no smaller font, so the shown font stays the
// application's own.
TEST(AnswerLabel, ACaptionThatFitsKeepsTheDesktopFont) {
    Program program;
    program.real.SetCaption(ResultLabel::lblResult, u"1.4142135623731");
    EXPECT_EQ(program.window.Label(ResultLabel::lblResult).ShownFont(), QApplication::font());
}

// A 29-character index leaves lblNPower showing a prefix of it plus U+2026, narrow enough for the
// box. The label's text, its tooltip, its accessible name and the caption the services read back
// must all still hold the whole index.
TEST(AnswerLabel, AnIndexTooLongToShowEndsInAnEllipsisAndStaysWholeEverywhereElse) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    const std::string index = "3.000000000000000000000000001";
    program.CalculateByKeys(index, "27");
    AnswerLabel& power = program.window.Label(ResultLabel::lblNPower);
    const QString whole = QString::fromStdString(index);

    const QString shown = power.ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // chopped(1) drops the ellipsis, so what remains must be the start of the whole index.
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(QFontMetricsF(power.ShownFont(), &power).horizontalAdvance(shown),
              power.contentsRect().width());
    EXPECT_EQ(power.text(), whole);
    EXPECT_EQ(power.toolTip(), whole);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&power)->text(QAccessible::Name), whole);
    EXPECT_EQ(program.real.GetCaption(ResultLabel::lblNPower), whole.toStdU16String());
}

// One caption, and whether the label is expected to show it shortened.
struct CaptionStep {
    const char16_t* caption;
    bool shortened;
};

// A result through a caption too long for its box, a short one and none, as Calculate and
// Clear leave it: the tooltip is each time the whole caption of the moment.
TEST(AnswerLabel, TheTooltipFollowsEachCaption) {
    Program program;
    const AnswerLabel& power = program.window.Label(ResultLabel::lblNPower);
    for (const auto& [caption, shortened] : {CaptionStep{u"3.000000000000000000000000001", true},
                                             CaptionStep{u"3", false}, CaptionStep{u"", false}}) {
        const QString whole = QString::fromUtf16(caption);
        program.real.SetCaption(ResultLabel::lblNPower, caption);
        // Shortened means the shown text differs from the caption. The empty caption must leave an
        // empty tooltip as well.
        EXPECT_EQ(power.ShownText() != whole, shortened) << whole.toStdString();
        EXPECT_EQ(power.toolTip(), whole) << whole.toStdString();
    }
}

// The lines a tooltip reads best in, in average characters of its font: about 60, each as full
// as a run of digits allows.
constexpr int kLongestLine = 61;
constexpr int kShortestLine = 55;

// Hovers the label as a mouse does and gives the tooltip that opens, if any.
const QLabel* OpenToolTip(AnswerLabel& label) {
    // Sends the same ToolTip help event a hovering mouse makes, at the label's centre. It then
    // looks for the tooltip window among the top-level widgets by its class name, QTipLabel, and
    // returns nullptr if none is visible.
    const QPoint middle = label.rect().center();
    QHelpEvent hover(QEvent::ToolTip, middle, label.mapToGlobal(middle));
    QApplication::sendEvent(&label, &hover);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            return qobject_cast<const QLabel*>(widget);
        }
    }
    return nullptr;
}

// The longest index a box takes, pasted: its only significant digit at the very end.
TEST(AnswerLabel, ALongCaptionsTooltipWrapsWithinTheScreenAndKeepsEveryCharacter) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    // "3", a point, 4093 zeros and a one make 4096 characters in all.
    const QString index = QStringLiteral("3.") + QString(4093, QChar('0')) + QStringLiteral("1");
    program.real.SetCaption(ResultLabel::lblNPower, index.toStdU16String());
    AnswerLabel& power = program.window.Label(ResultLabel::lblNPower);

    const QLabel* tip = OpenToolTip(power);
    ASSERT_NE(tip, nullptr);
    // Wrapping may add only line breaks: joined back together, the lines must give the index
    // character for character.
    const QStringList lines = tip->text().split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QString()), index);
    const QRect screen = power.screen()->availableGeometry();
    // The tooltip must be no wider than the screen's available area and must lie within it from
    // left to right. No line may be wider than the tooltip's contents.
    EXPECT_LE(tip->width(), screen.width());
    EXPECT_GE(tip->geometry().left(), screen.left());
    EXPECT_LE(tip->geometry().right(), screen.right());
    for (const QString& line : lines) {
        EXPECT_LE(tip->fontMetrics().horizontalAdvance(line), tip->contentsRect().width());
    }
    EXPECT_EQ(power.toolTip(), index);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&power)->text(QAccessible::Name), index);
    // Hides the tooltip so that it does not carry over into the next test.
    QToolTip::hideText();
}

// A tooltip reads in lines of about 60 average characters, each as full as that allows, where
// the screen holds them: a whole index of 300 digits.
TEST(AnswerLabel, ALongCaptionsTooltipReadsInLinesOfAboutSixtyAverageCharacters) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    // A one followed by 299 zeros gives 300 digits, with no point to break at.
    const QString index = QStringLiteral("1") + QString(299, QChar('0'));
    program.real.SetCaption(ResultLabel::lblNPower, index.toStdU16String());

    const QLabel* tip = OpenToolTip(program.window.Label(ResultLabel::lblNPower));
    ASSERT_NE(tip, nullptr);
    const QStringList lines = tip->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.join(QString()), index);
    const QFontMetrics metrics = tip->fontMetrics();
    const int average = metrics.averageCharWidth();
    // The check only means something where 55 average characters take less than half the screen,
    // so that the screen is not what narrows the lines. Otherwise the assertion stops the test.
    ASSERT_LT(kShortestLine * average, tip->screen()->availableGeometry().width() / 2);
    // At least three lines means at least two full lines are measured. The last line may be short,
    // and the loop's bound skips it.
    ASSERT_GT(lines.size(), 2);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines[i]);
        // Every line except the last must measure between 55 and 61 average character widths.
        EXPECT_LE(width, kLongestLine * average) << "line " << i;
        EXPECT_GE(width, kShortestLine * average) << "line " << i;
    }
    QToolTip::hideText();
}

// The longest index a box takes, pasted: where the screen is wide enough, its tooltip takes
// lines wider than reads best rather than grow taller than the screen.
TEST(AnswerLabel, TheLongestIndexsTooltipIsNoTallerThanAScreenWideEnoughToHoldIt) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    const QString index = QStringLiteral("3.") + QString(4093, QChar('0')) + QStringLiteral("1");
    program.real.SetCaption(ResultLabel::lblNPower, index.toStdU16String());

    const QLabel* tip = OpenToolTip(program.window.Label(ResultLabel::lblNPower));
    ASSERT_NE(tip, nullptr);
    const QRect screen = tip->screen()->availableGeometry();
    const QFontMetrics metrics = tip->fontMetrics();
    // In lines as wide as the screen, with the last line and two more to spare for the margins.
    const int rows = metrics.horizontalAdvance(index) / screen.width() + 3;
    // Asserted first, so that a screen unable to hold the text even at full width stops the test
    // with this message instead of failing the height check.
    ASSERT_LE(rows * metrics.lineSpacing(), screen.height()) << "a screen too narrow for the test";
    EXPECT_LE(tip->height(), screen.height());
    // The tooltip must stay inside the available area in both directions, and removing its line
    // breaks must give back the index.
    EXPECT_TRUE(screen.contains(tip->geometry()));
    EXPECT_EQ(tip->text().remove(QLatin1Char('\n')), index);
    QToolTip::hideText();
}

TEST(AnswerLabel, AShortCaptionsTooltipIsOneLine) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    // Uses the Message overload of SetCaption. A caption this short must give a tooltip of exactly
    // that text, with no line break.
    program.real.SetCaption(ResultLabel::lblCheckNumber, velmora::Message(u"Too large to show"));
    const QLabel* tip = OpenToolTip(program.window.Label(ResultLabel::lblCheckNumber));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), "Too large to show");
    QToolTip::hideText();
}

// The label's pixel that stands out most from its background.
double StrongestContrast(const QImage& image, const QColor& background) {
    // Starts at 1.0, the ratio of a colour with itself, so an image with nothing drawn gives 1.0.
    // The outermost row and column on each side are left out.
    double strongest = 1.0;
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), background));
        }
    }
    return strongest;
}

// Ratios from the WCAG 2 formula: grey 767676 is the lightest grey that reads on white, 777777
// the darkest that does not; a channel of 0a falls in the curve's straight part.
struct ContrastCase {
    // Two colours in #rrggbb form, and the ratio expected between them to within 1e-6.
    const char* name;
    const char* first;
    const char* second;
    double ratio;
};

// The ends of the scale: black on white gives (1.0 + 0.05) / (0.0 + 0.05) = 21, and a colour on
// itself gives 1.
const ContrastCase kContrasts[] = {
    {"black_on_white", "#000000", "#ffffff", 21.0},
    {"grey_767676_on_white", "#767676", "#ffffff", 4.542225},
    {"grey_777777_on_white", "#777777", "#ffffff", 4.478089},
    {"red_on_white", "#ff0000", "#ffffff", 3.998477},
    {"blue_on_white", "#0000ff", "#ffffff", 8.592471},
    {"dark_grey_on_light_grey", "#1e1e1e", "#e0e0e0", 12.628865},
    {"near_black_on_black", "#0a0a0a", "#000000", 1.060705},
    {"same_grey", "#808080", "#808080", 1.0},
};

class Contrast : public TableTest<ContrastCase> {};

INSTANTIATE_TEST_SUITE_P(Colours, Contrast, RowsOf(kContrasts), CaseNames());

// Swapping the two colours must give the same ratio.
TEST_P(Contrast, RatioIsWcagsEitherWayRound) {
    const ContrastCase& row = GetParam();
    const QColor first(QString::fromLatin1(row.first));
    const QColor second(QString::fromLatin1(row.second));
    EXPECT_NEAR(ContrastRatio(first, second), row.ratio, 1e-6);
    EXPECT_NEAR(ContrastRatio(second, first), row.ratio, 1e-6);
}

// A scheme's palette, plus the text colour that the result label (result) and the other labels
// (proofRow) must take; nullptr accepts any colour that reads.
struct Scheme {
    const char* name;
    QPalette palette;
    // The exact text colour where the scheme names the role that must be chosen.
    const char* result = nullptr;
    const char* proofRow = nullptr;
};

// Starts from the application's palette of the moment and replaces only the roles listed. Every
// other role keeps whatever was in force when the scheme was built.
QPalette Palette(std::initializer_list<std::pair<QPalette::ColorRole, const char*>> colours) {
    QPalette palette = QApplication::palette();
    for (const auto& [role, colour] : colours) {
        palette.setColor(role, QColor(QString::fromLatin1(colour)));
    }
    return palette;
}

// Light is the toolkit's own; dark is qt6ct's "darker"; the two high-contrast schemes are the
// usual black and white ones; in "grey window text" the first role tried reads at only 3.5:1;
// in the last no window role reads on the result's background.
std::vector<Scheme> Schemes() {
    using R = QPalette::ColorRole;
    // Schemes() is called once, before the loop that applies the schemes, so each scheme's
    // unlisted roles come from the palette in force at that moment.
    return {
        {"light", QApplication::style()->standardPalette()},
        {"darker", Palette({{R::WindowText, "#ffffff"},
                            {R::Text, "#ffffff"},
                            {R::ButtonText, "#ffffff"},
                            {R::Base, "#3d3d3d"},
                            {R::Window, "#222020"},
                            {R::Highlight, "#12608a"},
                            {R::HighlightedText, "#f9f9f9"},
                            {R::ToolTipBase, "#3f3f36"},
                            {R::ToolTipText, "#ffffff"}})},
        {"high contrast black",
         Palette({{R::WindowText, "#ffffff"},
                  {R::Text, "#ffffff"},
                  {R::Base, "#000000"},
                  {R::Window, "#000000"},
                  {R::Highlight, "#1aebff"},
                  {R::HighlightedText, "#000000"},
                  {R::ToolTipBase, "#000000"},
                  {R::ToolTipText, "#ffff00"}}),
         nullptr, "#ffff00"},
        {"high contrast white", Palette({{R::WindowText, "#000000"},
                                         {R::Text, "#000000"},
                                         {R::Base, "#ffffff"},
                                         {R::Window, "#ffffff"},
                                         {R::Highlight, "#37006e"},
                                         {R::HighlightedText, "#ffffff"},
                                         {R::ToolTipBase, "#ffffff"},
                                         {R::ToolTipText, "#000000"}})},
        {"grey window text",
         Palette({{R::WindowText, "#888888"},
                  {R::Text, "#000000"},
                  {R::Window, "#ffffff"},
                  {R::HighlightedText, "#ffffff"},
                  {R::ToolTipBase, "#ffffff"},
                  {R::ToolTipText, "#000000"}}),
         "#000000"},
        {"no role reads", Palette({{R::WindowText, "#808080"},
                                   {R::Text, "#808080"},
                                   {R::Highlight, "#808080"},
                                   {R::Window, "#808080"},
                                   {R::HighlightedText, "#909090"},
                                   {R::ToolTipBase, "#909090"},
                                   {R::ToolTipText, "#808080"}})},
    };
}

// Every label gets the caption "E-8" so there are text pixels to measure. The same window is then
// checked under each scheme in turn.
TEST(AnswerLabel, TextReadsOnItsBackgroundInEverySchemeAndFollowsALiveChange) {
    PaletteGuard guard;
    Program program;
    for (const ResultLabel label : kEveryLabel) {
        program.real.SetCaption(label, u"E-8");
    }
    // One window through every scheme in turn, as a desktop changes it while the program runs.
    for (const Scheme& scheme : Schemes()) {
        QApplication::setPalette(scheme.palette);
        // Lets the palette change reach the window before its colours are read.
        QCoreApplication::processEvents();
        for (const ResultLabel label : kEveryLabel) {
            AnswerLabel& control = program.window.Label(label);
            const QColor background = scheme.palette.color(control.backgroundRole());
            // Each label is checked twice against its own background role: once by the colour it
            // reports, and once by the pixels it actually draws. Both must reach at least 4.5:1.
            EXPECT_GE(ContrastRatio(control.TextColour(), background), 4.5)
                << scheme.name << " " << NameOf(control);
            EXPECT_GE(StrongestContrast(control.grab().toImage(), background), 4.5)
                << scheme.name << " " << NameOf(control);
            // lblResult is held to the scheme's result colour and every other label to proofRow,
            // wherever the scheme names one.
            const char* named = label == ResultLabel::lblResult ? scheme.result : scheme.proofRow;
            if (named) {
                EXPECT_EQ(control.TextColour(), QColor(QString::fromLatin1(named)))
                    << scheme.name << " " << NameOf(control);
            }
        }
    }
}

// With the style's standard palette, the result takes WindowText and lblSameNumber takes
// ToolTipText. Both must be dark, with lightness under 0.2.
TEST(AnswerLabel, InTheLightSchemeTextIsTheDarkTextOfItsPalette) {
    PaletteGuard guard;
    const QPalette light = QApplication::style()->standardPalette();
    QApplication::setPalette(light);
    Program program;
    EXPECT_EQ(program.window.Label(ResultLabel::lblResult).TextColour(),
              light.color(QPalette::WindowText));
    EXPECT_EQ(program.window.Label(ResultLabel::lblSameNumber).TextColour(),
              light.color(QPalette::ToolTipText));
    EXPECT_LT(light.color(QPalette::WindowText).lightnessF(), 0.2);
    EXPECT_LT(light.color(QPalette::ToolTipText).lightnessF(), 0.2);
}

TEST(AnswerLabel, RightClickCopyPutsTheWholeCaptionOnTheClipboardAndLeavesTheFocus) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    // This index is too long for lblNPower, so its shown text is shortened; copying must still
    // give the whole caption.
    program.CalculateByKeys("3.000000000000000000000000001", "2");
    program.Click(program.window.Button(CommandButton::cmdProof));
    program.window.Box(TextBox::txtNthRoot).setFocus();
    // The service call count before copying; copying must add no calls.
    const int calls = program.services.Calls();

    for (const ResultLabel label : kEveryLabel) {
        const AnswerLabel& control = program.window.Label(label);
        // Re-seeded for every label, so a copy that did nothing would leave "before" behind and
        // fail.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QMenu* menu = program.OpenMenu(control);
        ASSERT_NE(menu, nullptr) << NameOf(control);
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), 1) << NameOf(control);
        EXPECT_EQ(actions[0]->text(), "&Copy");
        EXPECT_TRUE(actions[0]->isEnabled()) << NameOf(control);
        // Clicks the single action at its centre, as a mouse would.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(actions[0]).center());
        EXPECT_EQ(QApplication::clipboard()->text(), control.text()) << NameOf(control);
        EXPECT_FALSE(control.text().isEmpty()) << NameOf(control);
        // Copying from the menu must leave the keyboard focus in txtNthRoot.
        EXPECT_EQ(program.FocusName(), "txtNthRoot") << NameOf(control);
    }
    EXPECT_EQ(program.services.Calls(), calls);
    // The last copy in the loop is expected to leave lblCheckNumber's caption on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(),
              program.window.Label(ResultLabel::lblCheckNumber).text());
}

// A fresh window has an empty result, so its one menu action is disabled. Closing the menu must
// leave the focus in txtNthRoot.
TEST(AnswerLabel, CopyIsDisabledWhileTheLabelIsEmpty) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    QMenu* menu = program.OpenMenu(program.window.Label(ResultLabel::lblResult));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    menu->close();
    EXPECT_EQ(program.FocusName(), "txtNthRoot");
}

} // namespace
} // namespace velmora::test
