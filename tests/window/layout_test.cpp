// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/desktop_font.h"
#include "tests/window/program.h"
#include "window/layout.h"
#include "window/whole_text.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velmora::test {
namespace {

// One control's object name with the geometry it must have in its parent.
struct PixelBox {
    const char* name;
    QRect box;
};

// The laid-out boxes at 96 dpi, 15 twips to the pixel.
const PixelBox kBoxes[] = {
    {"cmdClose", {328, 232, 81, 33}},       {"cmdClear", {224, 232, 81, 33}},
    {"cmdProof", {24, 176, 81, 33}},        {"txtNthRoot", {48, 64, 41, 19}},
    {"txtStartNumber", {120, 96, 105, 19}}, {"cmdCalculate", {328, 128, 81, 33}},
    {"Label2", {16, 248, 56, 29}},          {"lblCheckNumber", {296, 192, 137, 17}},
    {"lblNPower", {200, 168, 41, 17}},      {"lblSameNumber", {128, 192, 105, 17}},
    {"lblResult", {296, 96, 137, 17}},
};

// The whole window's geometry at the laid-out size, which every geometry check below compares
// against.
constexpr QRect kWindow = kLaidOutWindow;

// findChild searches all descendants by object name, and the EXPECT names any control that is
// missing.
QWidget& Control(const VelmoraWindow& window, const char* name) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return *control;
}

// The when text is appended to each failure message, so a failure says which state of the window
// it came from.
void ExpectLaidOut(const VelmoraWindow& window, const char* when = "") {
    for (const auto& [name, box] : kBoxes) {
        EXPECT_EQ(Control(window, name).geometry(), box) << name << " " << when;
    }
}

TEST(Layout, EveryControlStandsInItsBoxInPixelsAndALongCaptionLeavesItThere) {
    Program program;
    ExpectLaidOut(program.window, "at start");
    for (const ResultLabel label : kEveryLabel) {
        // Captions far wider than any label must not widen or move a label, so the labels do not
        // size themselves to their text.
        program.window.Label(label).setText(QString(200, QChar('9')));
    }
    ExpectLaidOut(program.window, "with 200 digits in every result label");
    // The 12 widgets above and Label1; the eight lines are drawn, not widgets.
    EXPECT_EQ(program.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 12);
}

TEST(Layout, WindowIsTitledVelmoraWithItsClientAreaAt106By120AndNoMaximizeBox) {
    Program program;
    EXPECT_EQ(program.window.windowTitle(), "Velmora");
    // QWidget::geometry excludes the window frame, so this compares the client area alone.
    EXPECT_EQ(program.window.geometry(), kWindow);
    const Qt::WindowFlags flags = program.window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    const QIcon icon = program.window.windowIcon();
    // The icon must carry exactly the two sizes 16 and 32, in that order.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
}

TEST(Layout, TheWindowsIconShowsTheInstalledImagesPixelForPixel) {
    Program program;
    const QIcon icon = program.window.windowIcon();
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        // ICONS_DIR comes from the build. Both images are converted to ARGB32 so that a difference
        // in format alone cannot fail the comparison.
        const QImage installed = QImage(QStringLiteral(ICONS_DIR "/velmora-%1.png").arg(size))
                                     .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(installed.isNull());
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                  installed);
    }
}

TEST(Layout, BannerFitsItsCaptionInBigBoldTypeCentredAtTheTop) {
    Program program;
    const QWidget& banner = Control(program.window, "Label1");
    const QFont font = banner.font();
    EXPECT_EQ(font.families().value(0), "MS Sans Serif");
    EXPECT_EQ(font.styleHint(), QFont::SansSerif);
    EXPECT_EQ(font.pointSize(), 24);
    EXPECT_TRUE(font.bold());
    // A size equal to the size hint means the banner is sized to its caption rather than to a
    // fixed box.
    EXPECT_EQ(banner.size(), banner.sizeHint());
    EXPECT_EQ(banner.y(), 8);
    const int leftGap = banner.x();
    // geometry().right() is the banner's last column, so the -1 turns the difference into the
    // width of the gap.
    const int rightGap = program.window.width() - banner.geometry().right() - 1;
    // The gaps may differ by one pixel, with the left one larger. With 201 spare pixels, for
    // example, 101 go left and 100 go right.
    EXPECT_GE(leftGap - rightGap, 0);
    EXPECT_LE(leftGap - rightGap, 1);
}

struct LineProbe {
    const char* name;
    QPoint on;  // the middle of the line
    QPoint off; // a few pixels aside
};

// Each off point sits a few pixels from its on point, across the line. A line drawn too thick or
// out of place therefore shows in one of the two.
const LineProbe kLineProbes[] = {
    {"Line8", {56, 96}, {56, 90}},     {"Line7", {72, 112}, {78, 112}},
    {"Line6", {92, 100}, {98, 100}},   {"Line5", {168, 72}, {168, 78}},
    {"Line4", {268, 208}, {268, 214}}, {"Line3", {268, 192}, {268, 186}},
    {"Line2", {260, 112}, {260, 118}}, {"Line1", {260, 96}, {260, 104}},
};

// Under the default colours and under a scheme whose WindowText differs from Text and from
// every other colour.
TEST(Layout, LinesArePaintedInTheWindowTextColourAtTheirEndPoints) {
    Program program;
    QPalette distinct = program.window.palette();
    // Distinct WindowText and Text colours tell a line painted in WindowText from one painted in
    // Text.
    distinct.setColor(QPalette::WindowText, QColor(200, 30, 30));
    distinct.setColor(QPalette::Text, QColor(30, 30, 200));
    for (const QPalette& scheme : {program.window.palette(), distinct}) {
        program.window.setPalette(scheme);
        const QImage image = program.window.grab().toImage();
        const QColor ink = scheme.color(QPalette::WindowText);
        // Off the line the pixel must be the Window colour, the window's own background.
        const QColor paper = scheme.color(QPalette::Window);
        for (const auto& [name, on, off] : kLineProbes) {
            EXPECT_EQ(image.pixelColor(on), ink) << name << " " << ink.name().toStdString();
            EXPECT_EQ(image.pixelColor(off), paper) << name << " " << ink.name().toStdString();
        }
    }
}

struct ResultLabelLook {
    ResultLabel label;
    QPalette::ColorRole background;
    bool rightAligned;
};

// lblResult takes the HighlightedText role as its background and the other three take ToolTipBase.
// Only lblNPower is right-aligned.
const ResultLabelLook kLooks[] = {
    {ResultLabel::lblResult, QPalette::HighlightedText, false},
    {ResultLabel::lblSameNumber, QPalette::ToolTipBase, false},
    {ResultLabel::lblNPower, QPalette::ToolTipBase, true},
    {ResultLabel::lblCheckNumber, QPalette::ToolTipBase, false},
};

// The columns inside the margin where anything other than the background shows.
std::pair<int, int> InkColumns(const QImage& image, const QColor& background, int margin = 1) {
    // first starts past the last column and last before the first. An image with no ink thus
    // returns first greater than last, which callers catch with ASSERT_LE.
    int first = image.width();
    int last = -1;
    // The margin skips that many rows and columns at each edge, where a border or frame is drawn.
    for (int x = margin; x < image.width() - margin; ++x) {
        for (int y = margin; y < image.height() - margin; ++y) {
            if (image.pixelColor(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST(Layout, ResultLabelsHaveABorderTheirBackgroundAndTheirAlignment) {
    Program program;
    for (const auto& [label, role, rightAligned] : kLooks) {
        QLabel& control = program.window.Label(label);
        control.setText("8");
        const QImage image = control.grab().toImage();
        // The background comes from the application palette, so the label must take that role from
        // it and not use a fixed colour.
        const QColor background = QApplication::palette().color(role);
        // The middle of the top row is the border, painted in the label's WindowText colour.
        EXPECT_EQ(image.pixelColor(control.width() / 2, 0),
                  control.palette().color(QPalette::WindowText))
            << control.objectName().toStdString();
        const auto [first, last] = InkColumns(image, background);
        ASSERT_LE(first, last) << control.objectName().toStdString();
        // A single digit's ink must lie wholly in the right half for a right-aligned label and
        // wholly in the left half otherwise.
        if (rightAligned) {
            EXPECT_GT(first, control.width() / 2) << control.objectName().toStdString();
        } else {
            EXPECT_LT(last, control.width() / 2) << control.objectName().toStdString();
        }
    }
}

struct BoxSide {
    TextBox box;
    bool rightAligned;
};

TEST(Layout, ATypedDigitStandsAtTheRightInTheIndexBoxAndAtTheLeftInTheNumberBox) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    for (const auto& [box, rightAligned] :
         {BoxSide{TextBox::txtNthRoot, true}, BoxSide{TextBox::txtStartNumber, false}}) {
        KeyBox& control = program.window.Box(box);
        // Clicking the box gives it the focus, so the digit typed next goes into it.
        program.Click(control);
        program.Type("8");
        const QImage image = control.grab().toImage();
        // Past the frame and the focus ring, only the digit and the cursor are ink.
        const auto [first, last] = InkColumns(image, control.palette().color(QPalette::Base), 4);
        ASSERT_LE(first, last) << control.objectName().toStdString();
        if (rightAligned) {
            EXPECT_GT(first, control.width() / 2) << control.objectName().toStdString();
        } else {
            EXPECT_LT(last, control.width() / 2) << control.objectName().toStdString();
        }
    }
}

TEST(Layout, ResultLabelBackgroundsFollowAChangeOfColourScheme) {
    Program program;
    PaletteGuard guard;
    QPalette scheme = QApplication::palette();
    // Colours unlike any default make a label that kept its old background fail.
    scheme.setColor(QPalette::HighlightedText, QColor(200, 30, 30));
    scheme.setColor(QPalette::ToolTipBase, QColor(30, 160, 60));
    QApplication::setPalette(scheme);
    // Qt hands the new palette to the widgets through posted events.
    QCoreApplication::processEvents();
    for (const auto& [label, role, rightAligned] : kLooks) {
        QLabel& control = program.window.Label(label);
        const QImage image = control.grab().toImage();
        // With no text set, the middle of each label shows only its background.
        EXPECT_EQ(image.pixelColor(control.width() / 2, control.height() / 2), scheme.color(role))
            << control.objectName().toStdString();
    }
}

// The usual desktop fonts fit the laid-out window: not a pixel of it moves.
TEST_P(DesktopFont, TheWindowKeepsItsLaidOutGeometry) {
    // This runs once for each DesktopFont row, and the window must keep kWindow and every box in
    // kBoxes.
    Program program;
    EXPECT_EQ(program.window.geometry(), kWindow);
    ExpectLaidOut(program.window);
}

// The box a control has when the laid-out window is drawn that much bigger.
QRect Scaled(const QRect& box, double factor) {
    // Each edge and size is rounded on its own. At a factor of 1.25, cmdClose's 328, 232, 81, 33
    // become 410, 290, 101, 41.
    return {qRound(box.x() * factor), qRound(box.y() * factor), qRound(box.width() * factor),
            qRound(box.height() * factor)};
}

// One pixel either way allows for the control's own rounding differing from that of Scaled.
void ExpectNear(const QRect& actual, const QRect& expected, const char* name) {
    EXPECT_NEAR(actual.left(), expected.left(), 1) << name;
    EXPECT_NEAR(actual.top(), expected.top(), 1) << name;
    EXPECT_NEAR(actual.width(), expected.width(), 1) << name;
    EXPECT_NEAR(actual.height(), expected.height(), 1) << name;
}

class LargeDesktopFont : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed is checked before each test, and a missing font skips the test instead of
        // failing it.
        if (!Installed(large)) {
            GTEST_SKIP() << "DejaVu Sans is not installed";
        }
    }

    QFont large{QStringLiteral("DejaVu Sans"), 18};
};

TEST_F(LargeDesktopFont, GrowsTheWholeLayoutByOneFactor) {
    // Made before the guard changes the desktop font, laidOut keeps the laid-out size and serves
    // as the banner's reference.
    Program laidOut;
    FontGuard guard(large);
    Program program;
    // The factor is read from the grown width alone, and every other measure must agree with it.
    const double factor = program.window.width() / double(kWindow.width());
    EXPECT_GT(factor, 1.2);
    EXPECT_NEAR(program.window.height(), kWindow.height() * factor, 1);
    for (const auto& [name, box] : kBoxes) {
        ExpectNear(Control(program.window, name).geometry(), Scaled(box, factor), name);
    }
    // The borders and the lines grow with the boxes.
    const QImage image = program.window.grab().toImage();
    for (const auto& [name, on, off] : kLineProbes) {
        // The probe point is scaled like the boxes, then multiplied by devicePixelRatio because
        // the grabbed image is in device pixels.
        const QPoint middle(qRound(on.x() * factor), qRound(on.y() * factor));
        EXPECT_EQ(image.pixelColor(middle * image.devicePixelRatio()),
                  program.window.palette().color(QPalette::WindowText))
            << name;
    }
    // The border is one pixel at the laid-out size, so it grows to the rounded factor: 1 at a
    // factor of 1.4, 2 at 1.6.
    EXPECT_EQ(program.window.Label(ResultLabel::lblResult).lineWidth(), qRound(factor));
    // The banner grows with the window.
    const QWidget& banner = Control(program.window, "Label1");
    ASSERT_EQ(laidOut.window.width(), kWindow.width());
    // Three pixels of slack are allowed because the banner sizes itself to its text rather than
    // being scaled.
    EXPECT_NEAR(banner.height(), Control(laidOut.window, "Label1").height() * factor, 3);
}

TEST_F(LargeDesktopFont, KeepsTheGrownWindowOnTheScreen) {
    FontGuard guard(large);
    Program program;
    // availableGeometry leaves out the screen areas taken by the desktop, such as panels, so the
    // window must fit inside what is free.
    const QRect area = program.window.screen()->availableGeometry();
    ASSERT_LE(program.window.width(), area.width());
    ASSERT_LE(program.window.height(), area.height());
    EXPECT_TRUE(area.contains(program.window.geometry()));
}

TEST_F(LargeDesktopFont, ComesAndGoesWithAChangeOfDesktopFontWhileTheWindowIsOpen) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    const QRect laidOut = program.window.geometry();
    {
        // The guard changes the desktop font for this block only, and the end of the block puts
        // the old font back.
        FontGuard guard(large);
        // The desktop's new font reaches the widgets through posted events.
        QCoreApplication::processEvents();
        EXPECT_GT(program.window.width(), laidOut.width());
        // The window grows from its top-left corner, which stays where it was.
        EXPECT_EQ(program.window.geometry().topLeft(), laidOut.topLeft());
    }
    // The old font also reaches the widgets through posted events. Only after that must the window
    // be back at its exact laid-out geometry.
    QCoreApplication::processEvents();
    EXPECT_EQ(program.window.geometry(), laidOut);
    ExpectLaidOut(program.window);
}

// The dots per inch the window is laid out at, read from its size.
int DotsPerInchOf(const QWidget& window) {
    // This tries each whole dots-per-inch value from the laid-out one up to four times it; at the
    // laid-out 96, 15 twips make one pixel. It returns 0 when none matches, which the caller's
    // ASSERT_GT rejects.
    for (int dotsPerInch = layout::kLaidOutDotsPerInch;
         dotsPerInch <= 4 * layout::kLaidOutDotsPerInch; ++dotsPerInch) {
        if (layout::TwipsToPixels(layout::kWindow.width, dotsPerInch) == window.width() &&
            layout::TwipsToPixels(layout::kWindow.height, dotsPerInch) == window.height()) {
            return dotsPerInch;
        }
    }
    return 0;
}

// Puts every control but the banner in its box at that many dots per inch, its border as thick
// as the layout makes it there.
void PlaceAt(const VelmoraWindow& window, int dotsPerInch) {
    for (const layout::ControlSpec& entry : layout::kControls) {
        // The banner is skipped because it sizes itself to its caption.
        if (entry.settings.banner) {
            continue;
        }
        QWidget& control = Control(window, std::string(entry.name).c_str());
        control.setGeometry(layout::TwipsToPixels(entry.left, dotsPerInch),
                            layout::TwipsToPixels(entry.top, dotsPerInch),
                            layout::TwipsToPixels(entry.width, dotsPerInch),
                            layout::TwipsToPixels(entry.height, dotsPerInch));
        if (entry.settings.border) {
            // A border one pixel thick at the laid-out density becomes Scaled(1, dotsPerInch)
            // rounded, as the grown-window test expects of lblResult.
            static_cast<QFrame&>(control).setLineWidth(qRound(layout::Scaled(1, dotsPerInch)));
        }
    }
}

// Whether the control shows its text whole by the window's own judgement: a caption whole, the
// digits a box takes and the glyphs of any result whole in height.
bool ShowsItsTextWhole(const QWidget& control, const layout::ControlSpec& entry) {
    // Each kind of control is judged by how it holds text. A button and a plain label are judged
    // by their whole caption, a box by whether the digits and the point fit in its height.
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ShowsWhole(*button);
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        return ShowsWholeInHeight(*box, QStringLiteral("0123456789."));
    }
    const auto& label = static_cast<const QLabel&>(control);
    if (entry.settings.banner) {
        // It sizes itself to its caption.
        return true;
    }
    // A result may run past the label's width, so only height counts, with the exponent's E and
    // signs among the glyphs.
    return entry.settings.answer ? ShowsWholeInHeight(label, QStringLiteral("0123456789.E+-"))
                                 : ShowsWhole(label);
}

bool EveryTextWhole(const VelmoraWindow& window) {
    // all_of stops at the first control that cuts its text.
    return std::all_of(
        layout::kControls.begin(), layout::kControls.end(), [&](const layout::ControlSpec& entry) {
            return ShowsItsTextWhole(Control(window, std::string(entry.name).c_str()), entry);
        });
}

// Desktop fonts the laid-out window cannot hold and a grown one on the test screen can.
class GrownDesktopFont : public DesktopFont {};

// Fonts and point sizes too big for the laid-out window.
const FontCase kGrowingFonts[] = {
    {"DejaVu Sans", 16}, {"DejaVu Sans", 20}, {"Noto Sans", 15}, {"Cantarell", 14}};

INSTANTIATE_TEST_SUITE_P(Large, GrownDesktopFont, RowsOf(kGrowingFonts), CaseNames());

// Pixel rounding makes the layouts that hold a font no unbroken range of sizes: every smaller
// one, not just the one below, must cut some text.
TEST_P(GrownDesktopFont, GrowsToTheSmallestLayoutThatShowsEveryTextWhole) {
    Program program;
    // The grown density is found from the window's size alone.
    const int grown = DotsPerInchOf(program.window);
    ASSERT_GT(grown, layout::kLaidOutDotsPerInch);
    EXPECT_TRUE(EveryTextWhole(program.window)) << grown << " dots per inch";
    // Every density below the grown one is tried, not only the one just below. PlaceAt moves the
    // controls of this same window for each try.
    for (int smaller = layout::kLaidOutDotsPerInch; smaller < grown; ++smaller) {
        PlaceAt(program.window, smaller);
        // ASSERT stops at the first smaller density that shows every text whole.
        ASSERT_FALSE(EveryTextWhole(program.window))
            << "every text shows whole at " << smaller << " dots per inch, not only at " << grown;
    }
}

// Puts the application's layout direction back as it was when the guard was made.
class DirectionGuard {
public:
    // The current direction is saved before the new one is set, so the destructor can restore it.
    explicit DirectionGuard(Qt::LayoutDirection direction)
        : saved_(QGuiApplication::layoutDirection()) {
        QGuiApplication::setLayoutDirection(direction);
    }
    ~DirectionGuard() { QGuiApplication::setLayoutDirection(saved_); }

private:
    Qt::LayoutDirection saved_;
};

// As under an Arabic or Hebrew desktop: the formula still reads left to right, and a message
// box follows the desktop.
TEST(Layout, UnderARightToLeftDesktopTheWindowIsNotMirroredAndItsMessagesAre) {
    // The guard is made before the Program, so the window is built under the right-to-left
    // direction.
    DirectionGuard guard(Qt::RightToLeft);
    Program program;
    ASSERT_TRUE(program.ShowActive());
    EXPECT_EQ(program.window.layoutDirection(), Qt::LeftToRight);
    // findChildren goes down through every descendant, so no nested widget may be mirrored either.
    for (const QWidget* control : program.window.findChildren<QWidget*>()) {
        EXPECT_EQ(control->layoutDirection(), Qt::LeftToRight)
            << control->objectName().toStdString();
    }
    ExpectLaidOut(program.window);
    Qt::LayoutDirection boxDirection = Qt::LeftToRight;
    // The callback runs while the message box is open, which is when activeModalWidget returns it.
    BoxWatcher watcher(
        [&boxDirection] { boxDirection = QApplication::activeModalWidget()->layoutDirection(); });
    // Calculate with both boxes empty brings a message, as Enter does.
    program.Click(program.window.Button(CommandButton::cmdCalculate));
    ASSERT_EQ(watcher.Seen().size(), 1U);
    EXPECT_EQ(boxDirection, Qt::RightToLeft);
}

} // namespace
} // namespace velmora::test
