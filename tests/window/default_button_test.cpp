// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/window/program.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace velmora::test {
namespace {

// Presses Tab count times through the program, each with the same modifiers; with Shift held,
// focus moves backwards instead.
void Tabs(Program& program, int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < count; ++i) {
        program.Key(Qt::Key_Tab, modifiers);
    }
}

// Each row names a case, an action run on a freshly shown window, and the object name of the
// control that must hold focus afterwards.
struct DefaultCase {
    const char* name;
    std::function<void(Program&)> act;
    const char* focus;
    // The one button that shows as the default and that a screen reader hears as such.
    CommandButton shown;
};

class DefaultButton : public TableTest<DefaultCase> {};

TEST_P(DefaultButton, IsTheFocusedButtonOrElseCalculate) {
    const DefaultCase& c = GetParam();
    Program program;
    ASSERT_TRUE(program.ShowActive());
    BoxWatcher watcher;
    c.act(program);
    // The desktop makes the window active again once a message box has closed.
    program.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.window));
    EXPECT_EQ(program.FocusName(), c.focus);
    // Both the button's own default flag and the state a screen reader gets through QAccessible
    // must be true for c.shown alone, so a button drawn as the default but not announced as such
    // fails.
    for (const CommandButton button : kEveryButton) {
        QPushButton& control = program.window.Button(button);
        const bool expected = button == c.shown;
        EXPECT_EQ(control.isDefault(), expected) << control.objectName().toStdString();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->state().defaultButton, expected)
            << control.objectName().toStdString();
    }
}

// The tab counts follow from the expected focus: from the index box, 2 Tabs reach Calculate and 3
// reach Proof, 6 wrap round to the index box, and 5 Shift+Tabs end on the number box.
const DefaultCase kDefaultCases[] = {
    {"AtStart", [](Program&) {}, "txtNthRoot", CommandButton::cmdCalculate},
    {"OnCalculateReachedByTab", [](Program& p) { Tabs(p, 2); }, "cmdCalculate",
     CommandButton::cmdCalculate},
    {"OnAFocusedButton", [](Program& p) { Tabs(p, 3); }, "cmdProof", CommandButton::cmdProof},
    {"OnlyOnAButtonFocusedStraightFromABox",
     [](Program& p) { p.window.Button(CommandButton::cmdClear).setFocus(Qt::MouseFocusReason); },
     "cmdClear", CommandButton::cmdClear},
    {"AfterTabLeavesTheButtons", [](Program& p) { Tabs(p, 6); }, "txtNthRoot",
     CommandButton::cmdCalculate},
    {"AfterShiftTabLeavesTheButtons", [](Program& p) { Tabs(p, 5, Qt::ShiftModifier); },
     "txtStartNumber", CommandButton::cmdCalculate},
    {"AfterAClickOnABox",
     [](Program& p) {
         // Four Tabs leave focus on a button past Proof before the click moves it to a box.
         Tabs(p, 4);
         p.Click(p.window.Box(TextBox::txtStartNumber));
     },
     "txtStartNumber", CommandButton::cmdCalculate},
    {"AfterAClickOnProof",
     [](Program& p) {
         p.CalculateByKeys("3", "27");
         p.Click(p.window.Button(CommandButton::cmdProof));
     },
     "txtStartNumber", CommandButton::cmdCalculate},
    {"AfterClear",
     [](Program& p) {
         p.CalculateByKeys("3", "27");
         p.Click(p.window.Button(CommandButton::cmdClear));
     },
     "txtNthRoot", CommandButton::cmdCalculate},
    {"AfterAMessageBox",
     [](Program& p) {
         // Three Tabs reach Proof and Shift+Tab steps back to Calculate; Space then clicks it with
         // the boxes still empty.
         Tabs(p, 3);
         p.Key(Qt::Key_Tab, Qt::ShiftModifier);
         p.Key(Qt::Key_Space);
     },
     "txtNthRoot", CommandButton::cmdCalculate},
};

INSTANTIATE_TEST_SUITE_P(Window, DefaultButton, RowsOf(kDefaultCases), CaseNames());

// Enter on a box still clicks Calculate once the default has moved to another button and back.
TEST(Window, AfterTabLeavesTheButtonsEnterInABoxClicksCalculate) {
    // Types 3 in the index box, six Tabs bring focus back to it, one more Tab reaches the number
    // box, and Return there must calculate the root of 27, which is 3, leaving the check label
    // empty.
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.Type("3");
    Tabs(program, 6);
    program.Key(Qt::Key_Tab);
    program.Type("27");
    program.Key(Qt::Key_Return);
    EXPECT_EQ(program.Caption(ResultLabel::lblResult), "3");
    EXPECT_EQ(program.Caption(ResultLabel::lblCheckNumber), "");
}

} // namespace
} // namespace velmora::test
