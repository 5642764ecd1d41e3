// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/window/program.h"
#include "window/length_limit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Builds a string of count copies of one Latin-1 character; the tables use it to reach
// kBoxLengthLimit, or one past it, exactly.
QString Repeated(qsizetype count, char character) {
    return QString(count, QLatin1Char(character));
}

struct LongPaste {
    const char* name;
    const char* index;
    QString start;
    // What lblResult shows, or the message the run ends with.
    QString result;
    // An empty message means no box may open, and the proof must then show 8 in lblCheckNumber; a
    // non-empty one is the text of the single box expected, with lblCheckNumber left empty.
    QString message;
};

class PasteUpToTheLimit : public TableTest<LongPaste> {};

TEST_P(PasteUpToTheLimit, CalculateAndProofAnswerWithoutLosingTheText) {
    const LongPaste& paste = GetParam();
    // Every row must fill the box exactly to the limit, so each case tests the edge itself rather
    // than some shorter text.
    ASSERT_EQ(paste.start.size(), kBoxLengthLimit);
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.window.Box(TextBox::txtNthRoot).setText(QString::fromLatin1(paste.index));
    // The text goes in through the clipboard and paste(), the same route a user's paste takes, so
    // it passes the box's length check at the limit.
    QApplication::clipboard()->setText(paste.start);
    program.window.Box(TextBox::txtStartNumber).setFocus();
    program.window.Box(TextBox::txtStartNumber).paste();

    // Made after the paste, so it sees only boxes opened by Calculate and Proof, and it answers
    // each with Return so the clicks return.
    BoxWatcher watcher;
    program.Click(program.window.Button(CommandButton::cmdCalculate));
    program.Click(program.window.Button(CommandButton::cmdProof));

    // The pasted text must come through both commands unchanged, whether they answer or refuse.
    EXPECT_EQ(program.BoxText(TextBox::txtStartNumber), paste.start);
    EXPECT_EQ(program.Caption(ResultLabel::lblResult), paste.result);
    if (paste.message.isEmpty()) {
        EXPECT_TRUE(watcher.Seen().empty());
        EXPECT_EQ(program.Caption(ResultLabel::lblCheckNumber), "8");
    } else {
        ASSERT_EQ(watcher.Seen().size(), 1u);
        EXPECT_EQ(watcher.Seen()[0].text, paste.message);
        EXPECT_EQ(program.Caption(ResultLabel::lblCheckNumber), "");
    }
}

// Each start is exactly the limit long: "8." is two characters plus the limit less two zeros, and
// "0." plus the limit less three zeros plus "1" is likewise the limit.
const LongPaste kLongPastes[] = {
    {"NineNineNine", "3", Repeated(kBoxLengthLimit, '9'), "",
     "The number is too large or too small for this calculator."},
    {"EightPointZeros", "3", "8." + Repeated(kBoxLengthLimit - 2, '0'), "2", ""},
    {"ZeroPointZerosOne", "3", "0." + Repeated(kBoxLengthLimit - 3, '0') + "1", "",
     "The number is too large or too small for this calculator."},
};

INSTANTIATE_TEST_SUITE_P(Texts, PasteUpToTheLimit, RowsOf(kLongPastes), CaseNames());

// held is the text already in the box; pasted is the clipboard text that is refused.
struct RefusedPaste {
    const char* name;
    QString held;
    QString pasted;
};

class PastePastTheLimit : public TableTest<RefusedPaste> {};

// Shift+Insert is the paste key that the key filter lets through to the box.
TEST_P(PastePastTheLimit, IsRefusedWholeWithTheBeepAndTheBoxKeepsItsText) {
    const RefusedPaste& paste = GetParam();
    Program program;
    ASSERT_TRUE(program.ShowActive());
    KeyBox& box = program.window.Box(TextBox::txtStartNumber);
    box.setText(paste.held);
    box.setFocus();
    QApplication::clipboard()->setText(paste.pasted);
    // The spy counts inputRejected, which each refused paste emits once.
    QSignalSpy beeps(&box, &QLineEdit::inputRejected);

    // The box is tried twice, once by the Shift+Insert key and once by paste() directly, so two
    // refusals give the expected count of two beeps.
    program.Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(program.BoxText(TextBox::txtStartNumber), paste.held);
    box.paste();
    EXPECT_EQ(program.BoxText(TextBox::txtStartNumber), paste.held);
    EXPECT_EQ(beeps.count(), 2);
    // No service call may happen at all: a refused paste never reaches the form.
    EXPECT_EQ(program.services.Calls(), 0);
}

// In the last row the paste alone fits, but joined to the held "8." it is two plus the limit less
// one, one character over.
const RefusedPaste kRefusedPastes[] = {
    {"MillionDigits", "27", Repeated(1'000'000, '9')},
    {"OneOverTheLimit", "", Repeated(kBoxLengthLimit + 1, '8')},
    {"PastTheLimitWithTheHeldText", "8.", Repeated(kBoxLengthLimit - 1, '0')},
};

INSTANTIATE_TEST_SUITE_P(Texts, PastePastTheLimit, RowsOf(kRefusedPastes), CaseNames());

// The counterpart to the refused rows: a paste of exactly the limit by Shift+Insert is kept whole.
TEST(PasteUpToTheLimit, ShiftInsertPastesIntoTheBox) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.window.Box(TextBox::txtStartNumber).setFocus();
    QApplication::clipboard()->setText(Repeated(kBoxLengthLimit, '8'));
    program.Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(program.BoxText(TextBox::txtStartNumber), Repeated(kBoxLengthLimit, '8'));
}

} // namespace
} // namespace velmora::test
