// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/program.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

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

} // namespace
} // namespace velmora::test
