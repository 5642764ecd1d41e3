// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/window/program.h"
#include "window/length_limit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::test {
namespace {

using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

// Calls() staying at zero shows that building and showing the window runs none of the handlers
// that services counts.
TEST(Window, AtStartTheFocusIsInTheIndexBoxEverythingIsEmptyAndNoHandlerHasRun) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    EXPECT_EQ(program.FocusName(), "txtNthRoot");
    for (const TextBox box : {TextBox::txtNthRoot, TextBox::txtStartNumber}) {
        EXPECT_EQ(program.BoxText(box), "");
    }
    for (const ResultLabel label : kEveryLabel) {
        EXPECT_EQ(program.Caption(label), "");
    }
    EXPECT_EQ(program.services.Calls(), 0);
}

// Where the focus stands after each of six Tabs, with the modifiers given, from a fresh window.
QStringList FocusAfterSixTabs(Qt::KeyboardModifiers modifiers) {
    Program program;
    // This is EXPECT rather than ASSERT because ASSERT can only be used in a function returning
    // void. A window that fails to show then yields a wrong list instead of aborting.
    EXPECT_TRUE(program.ShowActive());
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        program.Key(Qt::Key_Tab, modifiers);
        visited << program.FocusName();
    }
    return visited;
}

// Six Tabs from txtNthRoot visit the five other controls and land back on txtNthRoot, which proves
// the wrap.
TEST(Window, TabRunsForwardThroughTheSixControlsAndWrapsAround) {
    EXPECT_EQ(FocusAfterSixTabs(Qt::NoModifier),
              (QStringList{"txtStartNumber", "cmdCalculate", "cmdProof", "cmdClear", "cmdClose",
                           "txtNthRoot"}));
}

TEST(Window, ShiftTabRunsBackThroughTheSixControlsAndWrapsAround) {
    EXPECT_EQ(FocusAfterSixTabs(Qt::ShiftModifier),
              (QStringList{"cmdClose", "cmdClear", "cmdProof", "cmdCalculate", "txtStartNumber",
                           "txtNthRoot"}));
}

TEST(Window, ClickingALabelOrALineKeepsTheFocusWhereItWas) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    for (const char* name :
         {"Label1", "Label2", "lblResult", "lblSameNumber", "lblNPower", "lblCheckNumber"}) {
        program.Click(*program.window.findChild<QWidget*>(name));
        EXPECT_EQ(program.FocusName(), "txtNthRoot") << name;
    }
    // These points are the middles of Line8, Line5 and Line1 as the layout test probes them. The
    // lines are painted on the window rather than being widgets, so a click there reaches no
    // focusable control.
    for (const QPoint line : {QPoint(56, 96), QPoint(168, 72), QPoint(260, 96)}) {
        program.Click(line);
        EXPECT_EQ(program.FocusName(), "txtNthRoot");
    }
    EXPECT_EQ(program.services.Calls(), 0);
}

// The Return is pressed in txtStartNumber and the focus stays there. lblNPower shows the index 3
// beside the root 3 in lblResult.
TEST(Window, TypingThreeTabTwentySevenEnterShowsTheRootThree) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.Type("3");
    program.Key(Qt::Key_Tab);
    program.Type("27");
    program.Key(Qt::Key_Return);
    EXPECT_EQ(program.Caption(ResultLabel::lblResult), "3");
    EXPECT_EQ(program.Caption(ResultLabel::lblNPower), "3");
    EXPECT_EQ(program.FocusName(), "txtStartNumber");
    EXPECT_EQ(program.services.Beeps(), 0);
}

// Keypad Enter carries KeypadModifier as the platform sends it. One message and no beep show that
// Enter reaches Calculate, whose empty-index check speaks, instead of being refused by the key
// filter.
TEST(Window, EnterInEitherEmptyBoxClicksCalculateOnce) {
    for (const bool inStartNumber : {false, true}) {
        Program program;
        ASSERT_TRUE(program.ShowActive());
        if (inStartNumber) {
            program.Key(Qt::Key_Tab);
        }
        BoxWatcher watcher;
        program.Key(Qt::Key_Enter, Qt::KeypadModifier);
        ASSERT_EQ(watcher.Seen().size(), 1u);
        EXPECT_EQ(watcher.Seen()[0].text,
                  "You need to specify to which Nth root you desire an answer.");
        EXPECT_EQ(program.services.Beeps(), 0);
    }
}

// One row per key pressed on a focused button, with the captions of lblResult and lblCheckNumber
// and the text of txtNthRoot expected afterwards.
struct ButtonKeyCase {
    const char* name;
    CommandButton button;
    Qt::Key key;
    const char* result;
    const char* checkNumber;
    const char* nthRoot;
};

class KeyOnAFocusedButton : public TableTest<ButtonKeyCase> {};

// State: 3 and 27 calculated. Action: the key on the focused button.
TEST_P(KeyOnAFocusedButton, DoesWhatThatButtonDoesAndNothingElse) {
    const ButtonKeyCase& c = GetParam();
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.CalculateByKeys("3", "27");
    // The focus is set directly, not by a click, so the button's handler does not already run
    // before the key is pressed.
    program.window.Button(c.button).setFocus(Qt::TabFocusReason);
    program.Key(c.key);
    EXPECT_EQ(program.Caption(ResultLabel::lblResult), c.result);
    EXPECT_EQ(program.Caption(ResultLabel::lblCheckNumber), c.checkNumber);
    EXPECT_EQ(program.BoxText(TextBox::txtNthRoot), c.nthRoot);
    EXPECT_TRUE(program.window.isVisible());
    EXPECT_EQ(program.services.Beeps(), 0);
}

// After the calculation lblCheckNumber is still empty, so "27" there means Proof ran, and three
// empty values mean Clear ran. Escape leaves every value as the calculation left it on each
// button. The visibility check shows Escape does not close the window either.
const ButtonKeyCase kButtonKeyCases[] = {
    {"EnterOnProofProves", CommandButton::cmdProof, Qt::Key_Return, "3", "27", "3"},
    {"SpaceOnProofProves", CommandButton::cmdProof, Qt::Key_Space, "3", "27", "3"},
    {"EnterOnClearClearsWithoutCalculating", CommandButton::cmdClear, Qt::Key_Return, "", "", ""},
    {"SpaceOnClearClears", CommandButton::cmdClear, Qt::Key_Space, "", "", ""},
    {"EscapeOnCalculateDoesNothing", CommandButton::cmdCalculate, Qt::Key_Escape, "3", "", "3"},
    {"EscapeOnProofDoesNothing", CommandButton::cmdProof, Qt::Key_Escape, "3", "", "3"},
    {"EscapeOnClearDoesNothing", CommandButton::cmdClear, Qt::Key_Escape, "3", "", "3"},
    {"EscapeOnCloseDoesNothing", CommandButton::cmdClose, Qt::Key_Escape, "3", "", "3"},
};

INSTANTIATE_TEST_SUITE_P(Window, KeyOnAFocusedButton, RowsOf(kButtonKeyCases), CaseNames());

struct TypingCase {
    const char* name;
    TextBox box;
    Keys keys;
    const char* text;
    int beeps;
    // How many message boxes opened.
    std::size_t messages;
};

class TypingInABox : public TableTest<TypingCase> {};

// State: a fresh window, the clipboard holding "12". Action: the keys, as real key events.
TEST_P(TypingInABox, KeepsWhatTheKeyFilterTakesAndBeepsForTheRest) {
    const TypingCase& c = GetParam();
    Program program;
    ASSERT_TRUE(program.ShowActive());
    // With "12" on the clipboard, a paste that got through would leave "12" in the box. The empty
    // text of the Ctrl+V row therefore proves nothing was pasted.
    QApplication::clipboard()->setText("12");
    if (c.box == TextBox::txtStartNumber) {
        program.Key(Qt::Key_Tab);
    }
    // The watcher starts after the Tab, so only messages raised by the row's own keys are counted.
    BoxWatcher watcher;
    for (const auto& [key, modifiers] : c.keys) {
        program.Key(key, modifiers);
    }
    EXPECT_EQ(program.BoxText(c.box), c.text);
    EXPECT_EQ(program.services.Beeps(), c.beeps);
    EXPECT_EQ(watcher.Seen().size(), c.messages);
    EXPECT_TRUE(program.window.isVisible());
}

// Short names that keep the rows of the table below compact.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// Trace of KeysThatTypeNothingGoToTheBox: after "12", Home puts the cursor at 0 and Delete leaves
// "2". End then Left bring the cursor back to 0, F1 does nothing, and 3 goes in front, giving "32"
// with no beep. In the Ctrl keypad row, five refused keys give five beeps but one message, because
// the third brings the reminder and the count starts again after it.
const TypingCase kTypingCases[] = {
    {"DigitsAndOnePointAreTyped",
     TextBox::txtNthRoot,
     {{Qt::Key_1, kNone}, {Qt::Key_Period, kNone}, {Qt::Key_5, kNone}},
     "1.5",
     0,
     0},
    {"BackspaceDeletes",
     TextBox::txtStartNumber,
     {{Qt::Key_1, kNone}, {Qt::Key_2, kNone}, {Qt::Key_Backspace, kNone}},
     "1",
     0,
     0},
    {"ALetterIsRefused", TextBox::txtNthRoot, {{Qt::Key_1, kNone}, {Qt::Key_A, kNone}}, "1", 1, 0},
    {"SpaceIsRefused", TextBox::txtStartNumber, {{Qt::Key_Space, kNone}}, "", 1, 0},
    {"EscapeInABoxIsRefused",
     TextBox::txtNthRoot,
     {{Qt::Key_1, kNone}, {Qt::Key_Escape, kNone}},
     "1",
     1,
     0},
    {"EscapeInTheOtherBoxIsRefused", TextBox::txtStartNumber, {{Qt::Key_Escape, kNone}}, "", 1, 0},
    {"CtrlVPastesNothing", TextBox::txtNthRoot, {{Qt::Key_V, kCtrl}}, "", 1, 0},
    {"CtrlASelectsNothing",
     TextBox::txtNthRoot,
     {{Qt::Key_1, kNone}, {Qt::Key_A, kCtrl}, {Qt::Key_2, kNone}},
     "12",
     1,
     0},
    {"CtrlXCutsNothing",
     TextBox::txtStartNumber,
     {{Qt::Key_1, kNone}, {Qt::Key_Home, kShift}, {Qt::Key_X, kCtrl}},
     "1",
     1,
     0},
    {"KeysThatTypeNothingGoToTheBox",
     TextBox::txtNthRoot,
     {{Qt::Key_1, kNone},
      {Qt::Key_2, kNone},
      {Qt::Key_Home, kNone},
      {Qt::Key_Delete, kNone},
      {Qt::Key_End, kNone},
      {Qt::Key_Left, kNone},
      {Qt::Key_F1, kNone},
      {Qt::Key_3, kNone}},
     "32",
     0,
     0},
    {"TheKeypadDecimalKeyTypesAPointAlsoWhereItTypesAComma",
     TextBox::txtNthRoot,
     {{Qt::Key_1, kNone}, {Qt::Key_Comma, kKeypad}, {Qt::Key_5, kNone}},
     "1.5",
     0,
     0},
    {"ASecondPointFromTheKeypadBringsTheMessage",
     TextBox::txtStartNumber,
     {{Qt::Key_Period, kKeypad}, {Qt::Key_2, kKeypad}, {Qt::Key_Comma, kKeypad}},
     ".2",
     0,
     1},
    {"CtrlWithTheKeypadsPointAndSignsIsRefused",
     TextBox::txtNthRoot,
     {{Qt::Key_1, kNone},
      {Qt::Key_Period, kNone},
      {Qt::Key_5, kNone},
      {Qt::Key_Period, kCtrl | kKeypad},
      {Qt::Key_Minus, kCtrl | kKeypad},
      {Qt::Key_Plus, kCtrl | kKeypad},
      {Qt::Key_Asterisk, kCtrl | kKeypad},
      {Qt::Key_Slash, kCtrl | kKeypad}},
     "1.5",
     5,
     1},
    {"CtrlWithADigitIsRefused",
     TextBox::txtStartNumber,
     {{Qt::Key_1, kNone}, {Qt::Key_2, kCtrl}},
     "1",
     1,
     0},
    {"ACommaIsRefused",
     TextBox::txtStartNumber,
     {{Qt::Key_1, kNone}, {Qt::Key_Comma, kNone}},
     "1",
     1,
     0},
    {"CtrlHDeletesLikeBackspace",
     TextBox::txtNthRoot,
     {{Qt::Key_1, kNone}, {Qt::Key_2, kNone}, {Qt::Key_H, kCtrl}},
     "1",
     0,
     0},
    {"CtrlHDeletesTheSelection",
     TextBox::txtStartNumber,
     {{Qt::Key_1, kNone}, {Qt::Key_2, kNone}, {Qt::Key_Home, kShift}, {Qt::Key_H, kCtrl}},
     "",
     0,
     0},
};

INSTANTIATE_TEST_SUITE_P(Window, TypingInABox, RowsOf(kTypingCases), CaseNames());

// Each box's KeyPress reads its own box: a point is refused only where a point already is.
TEST(Window, APointIsJudgedByTheTextOfTheBoxItIsTypedIn) {
    // Each box in turn holds "1.5" while a point goes into the other. A filter that read the wrong
    // box would show in one of the two rounds.
    for (const TextBox holder : {TextBox::txtNthRoot, TextBox::txtStartNumber}) {
        const TextBox other =
            holder == TextBox::txtNthRoot ? TextBox::txtStartNumber : TextBox::txtNthRoot;
        Program program;
        ASSERT_TRUE(program.ShowActive());
        const std::string name = program.window.Box(holder).objectName().toStdString();
        BoxWatcher watcher;
        program.Click(program.window.Box(holder));
        program.Type("1.5");
        program.Click(program.window.Box(other));
        // The other box has no point yet, so this point is taken without a message.
        program.Type(".");
        EXPECT_EQ(program.BoxText(other), ".") << name;
        EXPECT_TRUE(watcher.Seen().empty()) << name;
        program.Click(program.window.Box(holder));
        // A second point in the holder is refused with the two-points message, and the holder's
        // text stays as it was.
        program.Type(".");
        EXPECT_EQ(program.BoxText(holder), "1.5") << name;
        ASSERT_EQ(watcher.Seen().size(), 1u) << name;
        EXPECT_EQ(watcher.Seen()[0].text, "Sorry, two decimal points are not allowed.");
    }
}

// The box's length limit beeps for itself, after the key filter has taken the digit.
TEST(Window, ADigitTypedPastTheLengthLimitIsRefusedWithABeep) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    KeyBox& box = program.window.Box(TextBox::txtNthRoot);
    // setText fills the box to its limit without going through the key filter, so only the digit
    // typed next meets the limit.
    const QString full(kBoxLengthLimit, QChar(u'8'));
    box.setText(full);
    // QLineEdit emits inputRejected when its maximum length stops a character. That tells the
    // box's own limit apart from a refusal by the key filter.
    QSignalSpy beeps(&box, &QLineEdit::inputRejected);
    program.Type("9");
    EXPECT_EQ(box.text(), full);
    EXPECT_EQ(beeps.count(), 1);
    // The refusal rings once on rings, a count kept apart from services.Beeps.
    EXPECT_EQ(program.rings.Rings(), 1);
    // After one Backspace a digit fits again, so the limit is exactly kBoxLengthLimit characters
    // and not one fewer.
    program.Key(Qt::Key_Backspace);
    program.Type("9");
    EXPECT_EQ(box.text(), full.chopped(1) + "9");
}

TEST(Window, TheThirdRefusedKeyBringsTheReminder) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    BoxWatcher watcher;
    // Two refused letters beep but bring no message yet.
    program.Type("ab");
    EXPECT_EQ(program.services.Beeps(), 2);
    EXPECT_TRUE(watcher.Seen().empty());
    // The count of refused keys runs across both boxes: the third refusal, made in the other box
    // after a Tab, brings the reminder.
    program.Key(Qt::Key_Tab);
    program.Type("c");
    EXPECT_EQ(program.services.Beeps(), 3);
    // The reminder is an information box with a single OK button and exactly this title and text.
    EXPECT_EQ(watcher.Seen(), (std::vector<SeenBox>{{"Numbers Only, Please.",
                                                     "Please enter only numbers in this field.",
                                                     QMessageBox::Information, QMessageBox::Ok}}));
    EXPECT_EQ(program.BoxText(TextBox::txtNthRoot), "");
    EXPECT_EQ(program.BoxText(TextBox::txtStartNumber), "");
}

TEST(Window, WhileAMessageIsOpenTheWindowTakesNoClickAndNoKey) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    // This starts at -1 so that, if the callback never runs while the message is open, the check
    // below fails instead of passing on a zero.
    int callsWhileOpen = -1;
    BoxWatcher watcher([&program, &callsWhileOpen] {
        const int before = program.services.Calls();
        // The clicks on Close and Proof, the click and keys in the other box, and the Enter all go
        // to the window behind the modal message. None of them may run a handler.
        program.Click(program.window.Button(CommandButton::cmdClose));
        program.Click(program.window.Button(CommandButton::cmdProof));
        program.Click(program.window.Box(TextBox::txtStartNumber));
        program.Type("5a");
        program.Key(Qt::Key_Return);
        callsWhileOpen = program.services.Calls() - before;
    });
    // Enter with both boxes empty opens the Nth root message, and the callback runs while it is
    // open.
    program.Key(Qt::Key_Return);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(callsWhileOpen, 0);
    // Neither "5a" nor any other key reached a box, and the Close click did not close the window.
    EXPECT_EQ(program.BoxText(TextBox::txtNthRoot), "");
    EXPECT_EQ(program.BoxText(TextBox::txtStartNumber), "");
    EXPECT_TRUE(program.window.isVisible());
}

} // namespace
} // namespace velmora::test
