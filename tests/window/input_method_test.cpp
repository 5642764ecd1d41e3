// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/window/program.h"

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The platform's input context asks the focus object, as it does before filtering a key; with
// a no it would not compose, and the keys meant to make "½" would type "12".
TEST(InputMethod, EachBoxKeepsThePlatformsInputMethodOn) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    for (const TextBox box : {TextBox::txtNthRoot, TextBox::txtStartNumber}) {
        program.Click(program.window.Box(box));
        QObject* focus = QGuiApplication::focusObject();
        ASSERT_EQ(focus, &program.window.Box(box));
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(focus, &query);
        EXPECT_TRUE(query.value(Qt::ImEnabled).toBool()) << program.FocusName().toStdString();
    }
}

struct CommitCase {
    const char* name;
    TextBox box;
    // Typed first, as keys.
    const char* typed;
    QString commit;
    const char* text;
    int beeps;
    std::size_t messages;
};

class CommitInABox : public TableTest<CommitCase> {};

// Action: an input method commits text to the focused box, as the platform sends it.
TEST_P(CommitInABox, GoesThroughTheKeyFilterOneCharacterAtATime) {
    const CommitCase& c = GetParam();
    Program program;
    ASSERT_TRUE(program.ShowActive());
    if (c.box == TextBox::txtStartNumber) {
        program.Key(Qt::Key_Tab);
    }
    program.Type(c.typed);
    BoxWatcher watcher;
    QInputMethodEvent commit;
    commit.setCommitString(c.commit);
    QApplication::sendEvent(QGuiApplication::focusObject(), &commit);
    EXPECT_EQ(program.BoxText(c.box), c.text);
    EXPECT_EQ(program.services.Beeps(), c.beeps);
    EXPECT_EQ(watcher.Seen().size(), c.messages);
}

const CommitCase kCommitCases[] = {
    {"DigitsAndAPointAreTyped", TextBox::txtNthRoot, "", "1.5", "1.5", 0, 0},
    {"AComposedLetterIsRefused", TextBox::txtStartNumber, "2", "\u00e9", "2", 1, 0},
    {"LettersAmongDigitsAreRefusedEachWithABeep", TextBox::txtNthRoot, "", "1a2b", "12", 2, 0},
    {"TheThirdRefusedCharacterBringsTheReminder", TextBox::txtStartNumber, "x", "\u00e9\u00e8", "",
     3, 1},
    {"ASecondPointBringsTheMessage", TextBox::txtStartNumber, "1.", "5.5", "1.55", 0, 1},
    {"AFullWidthDigitIsRefused", TextBox::txtNthRoot, "", "\uff13", "", 1, 0},
    {"ACharacterBeyondUFFFFIsOneRefusedCharacter", TextBox::txtNthRoot, "",
     QString::fromUcs4(U"\U0001D7D1"), "", 1, 0},
    // Its low 16 bits are the digit 1.
    {"ACharacterBeyondUFFFFIsNotCutDown", TextBox::txtStartNumber, "12",
     QString::fromUcs4(U"\U00010031"), "12", 1, 0},
    {"ACommittedBackspaceIsDroppedSilently", TextBox::txtNthRoot, "12", "\b", "12", 0, 0},
    {"ACommittedTabIsDroppedSilently", TextBox::txtStartNumber, "12", "\t", "12", 0, 0},
    {"ACommittedNewlineIsDroppedSilently", TextBox::txtNthRoot, "12", "\n", "12", 0, 0},
};

INSTANTIATE_TEST_SUITE_P(InputMethod, CommitInABox, RowsOf(kCommitCases), CaseNames());

void SendToFocus(QInputMethodEvent& event) {
    QApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

// ibus with the US international layout, keys x, y, dead acute, e: the pre-edit "´", then "é"
// committed, and once the reminder's box is open the same "´" committed again to the box that
// had the focus.
TEST(InputMethod, ACommitWhileTheReminderIsOpenIsNoKeyPress) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    KeyBox& box = program.window.Box(TextBox::txtNthRoot);
    BoxWatcher watcher([&box] {
        QInputMethodEvent stale;
        stale.setCommitString(QStringLiteral("\u00b4"));
        QApplication::sendEvent(&box, &stale);
    });
    program.Type("xy");
    QInputMethodEvent deadKey(QStringLiteral("\u00b4"), {});
    SendToFocus(deadKey);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u00e9"));
    SendToFocus(composed);
    EXPECT_EQ(program.services.Beeps(), 3);
    EXPECT_EQ(watcher.Seen().size(), 1u);
    // The count starts again at the reminder: the third refused key after it brings the next.
    program.Type("ab");
    EXPECT_EQ(watcher.Seen().size(), 1u);
    program.Type("c");
    EXPECT_EQ(watcher.Seen().size(), 2u);
    EXPECT_EQ(program.services.Beeps(), 6);
    EXPECT_EQ(box.text(), "");
}

TEST(InputMethod, APreEditStringNeverShowsInTheBox) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.Type("4");
    KeyBox& box = program.window.Box(TextBox::txtNthRoot);
    const QImage before = box.grab().toImage();
    QInputMethodEvent preEdit("WWW", {});
    QApplication::sendEvent(QGuiApplication::focusObject(), &preEdit);
    EXPECT_EQ(box.grab().toImage(), before);
    EXPECT_EQ(box.text(), "4");
    EXPECT_EQ(program.services.Beeps(), 0);
}

} // namespace
} // namespace velmora::test
