// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/program.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

const QString kMillionDigits(1'000'000, QLatin1Char('9'));

struct LongPaste {
    const char* name;
    const char* index;
    QString start;
    // What lblResult shows, or the message the run ends with.
    QString result;
    QString message;
};

void PrintTo(const LongPaste& paste, std::ostream* out) {
    *out << paste.name;
}

class MillionDigitPaste : public ::testing::TestWithParam<LongPaste> {};

TEST_P(MillionDigitPaste, CalculateAndProofAnswerWithoutLosingTheText) {
    const LongPaste& paste = GetParam();
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.window.Box(TextBox::txtNthRoot).setText(QString::fromLatin1(paste.index));
    QApplication::clipboard()->setText(paste.start);
    program.window.Box(TextBox::txtStartNumber).setFocus();
    program.window.Box(TextBox::txtStartNumber).paste();

    BoxWatcher watcher;
    program.Click(program.window.Button(CommandButton::cmdCalculate));
    program.Click(program.window.Button(CommandButton::cmdProof));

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

INSTANTIATE_TEST_SUITE_P(
    Texts, MillionDigitPaste,
    ::testing::Values(
        LongPaste{"NineNineNine", "3", kMillionDigits, "",
                  "The number is too large or too small for this calculator."},
        LongPaste{"EightPointZeros", "3", "8." + QString(1'000'000, QLatin1Char('0')), "2", ""},
        LongPaste{"ZeroPointZerosOne", "3", "0." + QString(1'000'000, QLatin1Char('0')) + "1", "",
                  "The number is too large or too small for this calculator."}),
    [](const ::testing::TestParamInfo<LongPaste>& info) { return info.param.name; });

} // namespace
} // namespace velmora::testing
