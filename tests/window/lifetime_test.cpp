// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/window/program.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {
namespace {

// Runs the event loop as the program does, giving up with status 1 if nothing ends it.
int RunEventLoop() {
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10'000);
    return QApplication::exec();
}

TEST(Program, CloseEndsTheEventLoopWithStatusZeroAndHandlesNothingAfter) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    QTimer::singleShot(0, [&program] {
        program.Click(program.window.Button(CommandButton::cmdClose));
        program.Click(program.window.Button(CommandButton::cmdClear));
        program.Type("a");
    });
    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_FALSE(program.window.isVisible());
    EXPECT_EQ(program.services.Calls(), 1);
}

TEST(Program, ClosingThroughTheFrameEndsTheEventLoopWithStatusZeroAndNoHandler) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.Type("1");
    const int callsBefore = program.services.Calls();
    QTimer::singleShot(0, [&program] { program.window.windowHandle()->close(); });
    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_FALSE(program.window.isVisible());
    EXPECT_EQ(program.services.Calls(), callsBefore);
}

// A Wayland compositor's close reaches QWindow::close even while a box is open.
TEST(Program, ACloseWhileABoxIsOpenIsRefusedAndCloseEndsItAfterOk) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    bool windowStayed = false;
    bool boxStayed = false;
    BoxWatcher watcher([&] {
        program.window.windowHandle()->close();
        QCoreApplication::processEvents();
        windowStayed = program.window.isVisible();
        const QWidget* box = QApplication::activeModalWidget();
        boxStayed = box && box->isVisible();
    });
    QTimer::singleShot(0, [&program] {
        program.Type("abc");
        program.Click(program.window.Button(CommandButton::cmdClose));
    });
    EXPECT_EQ(RunEventLoop(), 0);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_TRUE(windowStayed);
    EXPECT_TRUE(boxStayed);
    EXPECT_FALSE(program.window.isVisible());
}

struct Teardown {
    const char* name;
    const char* focus;
    // Closed as the program closes it, with no event handled after; else still showing.
    bool closed;
};

const Teardown kTeardowns[] = {
    {"ClosedWithTheFocusInABox", "txtStartNumber", true},
    {"ClosedWithTheFocusOnAButton", "cmdProof", true},
    {"ShowingWithTheFocusInABox", "txtNthRoot", false},
    {"ShowingWithTheFocusOnTheDefaultButton", "cmdCalculate", false},
};

class WindowTeardown : public TableTest<Teardown> {};

// Qt takes the focus from the controls while it destroys them, after the window's own part has
// gone; a sanitizer run sees any call that still reaches the window then.
TEST_P(WindowTeardown, EndsCleanlyAndLeavesNoFocus) {
    const Teardown& c = GetParam();
    auto program = std::make_unique<Program>();
    ASSERT_TRUE(program->ShowActive());
    auto* focus = program->window.findChild<QWidget*>(QString::fromLatin1(c.focus));
    ASSERT_NE(focus, nullptr);
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    if (c.closed) {
        program->window.close();
    }
    program.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lifetime, WindowTeardown, RowsOf(kTeardowns), CaseNames());

} // namespace
} // namespace velmora::test
