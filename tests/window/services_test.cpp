// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/program.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace velmora::test {
namespace {

// Only the pair CR LF becomes one break; a lone CR or LF passes through as it is, so
// "a\r\n\r\nb\r\n" gives "a\n\nb\n".
TEST(ToDisplayText, TurnsEachCarriageReturnLineFeedIntoOneBreak) {
    const std::pair<Message, QString> cases[] = {
        {Message(u"one line"), "one line"},
        {Message(u"first\r\nsecond"), "first\nsecond"},
        {Message(u"a\r\n\r\nb\r\n"), "a\n\nb\n"},
        {Message(u"lone\rreturn and lone\nfeed"), "lone\rreturn and lone\nfeed"},
    };
    for (const auto& [prompt, shown] : cases) {
        // The streamed text names the failing case.
        EXPECT_EQ(ToDisplayText(prompt), shown) << shown.toStdString();
    }
}

TEST(QtFormServices, ShowInformationOpensAModalInformationBoxWithOneOkButton) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    BoxWatcher watcher;
    // Calls the real services directly, past the counting layer; ShowInformation blocks until the
    // watcher answers, and the expected text shows the CR LF already turned into one break.
    program.real.ShowInformation(Message(u"first line\r\nsecond line"), Message(u"A title"));
    EXPECT_EQ(watcher.Seen(), (std::vector<SeenBox>{{"A title", "first line\nsecond line",
                                                     QMessageBox::Information, QMessageBox::Ok}}));
}

// Runs whileOpen with the box a ShowInformation opens, then answers the box if it still shows.
void WithABoxOpen(Program& program, const std::function<void(QMessageBox&)>& whileOpen) {
    // Runs from the watcher's poll while the box shows, so the active modal widget is that box.
    BoxWatcher watcher([&whileOpen] {
        whileOpen(*qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    });
    program.real.ShowInformation(Message(u"prompt"), Message(u"Velmora"));
    // An ASSERT in a helper ends only the helper; the calling test's later checks still run.
    ASSERT_EQ(watcher.Seen().size(), 1u);
}

TEST(QtFormServices, TheBoxIsAFixedSizeDialogWithoutMinimizeOrMaximize) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    Qt::WindowFlags flags;
    QSize minimum;
    QSize maximum;
    WithABoxOpen(program, [&](QMessageBox& box) {
        flags = box.windowHandle()->flags();
        minimum = box.windowHandle()->minimumSize();
        maximum = box.windowHandle()->maximumSize();
    });
    // The type mask strips the hint bits, so the window type itself must be Dialog; equal minimum
    // and maximum sizes make the box fixed in size.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(minimum, maximum);
}

// Qt's own title bar, drawn where the desktop draws none, offers minimize whatever the box's
// hints say, and nothing would bring the box back where there is no taskbar.
TEST(QtFormServices, AMinimizedBoxIsAnsweredAndTheWindowTakesKeysAgain) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    bool closed = false;
    WithABoxOpen(program, [&closed](QMessageBox& box) {
        // After a minimize the box must close by itself within a second; qWaitFor keeps processing
        // events meanwhile.
        box.windowHandle()->setWindowState(Qt::WindowMinimized);
        closed = QTest::qWaitFor([&box] { return !box.isVisible(); }, 1000);
    });
    EXPECT_TRUE(closed);
    // txtNthRoot holds the focus after Show, so the 7 landing there proves the window takes keys
    // again.
    program.Type("7");
    EXPECT_EQ(program.BoxText(TextBox::txtNthRoot), "7");
}

TEST(QtFormServices, AMaximizedBoxReturnsToItsSize) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    bool normal = false;
    QSize before;
    QSize after;
    WithABoxOpen(program, [&](QMessageBox& box) {
        before = box.size();
        // A maximize request must fall back to no state within a second, and the size must then
        // match the size from before.
        box.windowHandle()->setWindowState(Qt::WindowMaximized);
        normal = QTest::qWaitFor(
            [&box] { return box.windowHandle()->windowState() == Qt::WindowNoState; }, 1000);
        after = box.size();
    });
    EXPECT_TRUE(normal);
    EXPECT_EQ(after, before);
}

// A compositor may make the blocked window active when it is clicked; the keys must still reach
// the box.
TEST(QtFormServices, ActivatingTheBlockedWindowLeavesTheKeyboardWithTheBox) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    bool boxActive = false;
    WithABoxOpen(program, [&](QMessageBox& box) {
        program.window.windowHandle()->requestActivate();
        // Lets the activation request take effect before waiting for the box to be the active
        // window again.
        QCoreApplication::processEvents();
        boxActive = QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }, 1000);
    });
    EXPECT_TRUE(boxActive);
}

TEST(Window, TheZeroIndexPromptShowsItsLinesAsSeparateLines) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    BoxWatcher watcher;
    // Index 0, Tab, 5 and Return, as a user calculates; exactly one box must open, with one break
    // in its prompt and no CR left.
    program.Type("0");
    program.Key(Qt::Key_Tab);
    program.Type("5");
    program.Key(Qt::Key_Return);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    const QString text = watcher.Seen()[0].text;
    EXPECT_EQ(text.count('\n'), 1) << text.toStdString();
    EXPECT_FALSE(text.contains('\r'));
    EXPECT_TRUE(text.startsWith("By asking for the 0th root"));
    EXPECT_EQ(watcher.Seen()[0].title, "Velmora");
}

// No ShowActive here, since SetText and GetText work on a window that is not shown.
TEST(QtFormServices, SetTextReplacesTheTextWithoutAKeyPressAndHasNoLengthLimit) {
    Program program;
    int keyPresses = 0;
    program.window.Box(TextBox::txtStartNumber).SetKeyPress([&keyPresses](std::int16_t&) {
        ++keyPresses;
    });
    // A million characters, the length at which a paste is refused, must still go in through
    // SetText.
    const Text million(1'000'000, u'7');
    program.real.SetText(TextBox::txtStartNumber, million);
    EXPECT_EQ(program.real.GetText(TextBox::txtStartNumber), million);
    program.real.SetText(TextBox::txtStartNumber, u"");
    EXPECT_EQ(program.real.GetText(TextBox::txtStartNumber), u"");
    // The hook never ran: SetText does not pass through the key press.
    EXPECT_EQ(keyPresses, 0);
}

TEST(QtFormServices, CaptionsReadBackAsSetAndShowAsPlainText) {
    Program program;
    // Markup and an ampersand must read back unchanged, and the label's PlainText format keeps
    // them from rendering as rich text.
    const Text caption = u"<b>1</b> & 2";
    program.real.SetCaption(ResultLabel::lblNPower, caption);
    EXPECT_EQ(program.real.GetCaption(ResultLabel::lblNPower), caption);
    EXPECT_EQ(program.window.Label(ResultLabel::lblNPower).textFormat(), Qt::PlainText);
}

TEST(QtFormServices, SetFocusMovesTheFocusToTheBox) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.real.SetFocus(TextBox::txtStartNumber);
    // The focus name is the widget's objectName, which matches the box's enumerator name.
    EXPECT_EQ(program.FocusName(), "txtStartNumber");
    program.real.SetFocus(TextBox::txtNthRoot);
    EXPECT_EQ(program.FocusName(), "txtNthRoot");
}

struct HookCase {
    const char* what;
    // A replacement of 8 is Backspace, so "12" becomes "1"; 0 swallows the key.
    std::int16_t replacement; // -1 leaves the code as it came
    const char* text;
};

// State: "12" in the box. Action: typing "5" while the hook answers as given.
TEST(KeyBox, AppliesTheCodeTheKeyPressLeavesAndSeesTheTextBeforeTheKey) {
    const HookCase cases[] = {
        {"left as it came", -1, "125"},
        {"set to 0", 0, "12"},
        {"changed to another character", '9', "129"},
        {"changed to Backspace", 8, "1"},
    };
    // A fresh program per case, so no hook or text carries over from the case before.
    for (const auto& [what, replacement, text] : cases) {
        Program program;
        ASSERT_TRUE(program.ShowActive());
        KeyBox& box = program.window.Box(TextBox::txtNthRoot);
        box.setText("12");
        QString textDuringKey;
        std::int16_t codeSeen = 0;
        box.SetKeyPress([&](std::int16_t& KeyAscii) {
            // Read inside the hook, this must still be "12": the hook runs before the key is
            // applied.
            textDuringKey = box.text();
            codeSeen = KeyAscii;
            if (replacement >= 0) {
                KeyAscii = replacement;
            }
        });
        program.Type("5");
        EXPECT_EQ(codeSeen, '5') << what;
        EXPECT_EQ(textDuringKey, "12") << what;
        EXPECT_EQ(box.text(), text) << what;
    }
}

TEST(KeyBox, CtrlVLeftAsItCamePastesSoTheFilterAloneStopsIt) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    QApplication::clipboard()->setText("12");
    KeyBox& box = program.window.Box(TextBox::txtNthRoot);
    std::int16_t codeSeen = 0;
    box.SetKeyPress([&codeSeen](std::int16_t& KeyAscii) { codeSeen = KeyAscii; });
    program.Key(Qt::Key_V, Qt::ControlModifier);
    // 22 is the code the hook receives for Ctrl+V; left unchanged, the box still pastes the
    // clipboard's "12".
    EXPECT_EQ(codeSeen, 22);
    EXPECT_EQ(box.text(), "12");
}

} // namespace
} // namespace velmora::test
