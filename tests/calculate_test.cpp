// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/form_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

// Each message is written as "[title] prompt", the form in which Outcome compares it. The title is
// always "Velmora", and the "\r\n" line breaks belong to the prompt.
const std::string kMissingIndex =
    "[Velmora] You need to specify to which Nth root you desire an answer.";
const std::string kMissingNumber =
    "[Velmora] You need to specify the number for which you desire an answer.";
const std::string kInfinite = "[Velmora] By asking for the 0th root, you have asked for an infinite"
                              "\r\nanswer--which is beyond the capabilities of your computer.";
const std::string kZero = "[Velmora] By asking for the 0th root of a number less than one,"
                          "\r\nyour answer will be zero.  However, such answer is"
                          "\r\nincapable of proof because every number to the"
                          "\r\n0th power, including zero, equals 1.";
const std::string kIndexOutOfRange =
    "[Velmora] The root index is too large or too small for this calculator.";
const std::string kNumberOutOfRange =
    "[Velmora] The number is too large or too small for this calculator.";
const std::string kNegative =
    "[Velmora] A negative number has no root that this calculator can show.";
const std::string kTooLarge = "[Velmora] The answer is too large for this calculator.";
const std::string kTooSmall =
    "[Velmora] The answer is too small for this calculator to tell from zero.";

// One run's expectation. index and start are pasted into txtNthRoot and txtStartNumber. dblResult
// is the expected working value, and focus is the box expected to get the focus last.
struct Outcome {
    std::string index;
    std::string start;
    // Shown in lblResult and lblSameNumber; "" when the labels stay empty.
    std::string root;
    double dblResult;
    // "[title] prompt" of the one message, or "" for none.
    std::string message;
    std::string focus;
};

// FormTest gives each row a fresh form and window, and TableRows adds GetParam for the row.
class CalculateOutcome : public FormTest, public TableRows<Outcome> {};

// A filled run shows the root in lblResult and lblSameNumber, and the index exactly as typed in
// lblNPower: the "03" row expects "03" there. lblCheckNumber is always left empty. There is at
// most one message, and focus is the last call.
TEST_P(CalculateOutcome, ShowsTheRootOrSaysWhyNot) {
    const Outcome& expected = GetParam();

    PasteAndCalculate(expected.index, expected.start);

    const bool filled = !expected.root.empty();
    EXPECT_EQ(window.Caption(ResultLabel::lblResult), expected.root);
    EXPECT_EQ(window.Caption(ResultLabel::lblSameNumber), expected.root);
    EXPECT_EQ(window.Caption(ResultLabel::lblNPower), filled ? expected.index : "");
    EXPECT_EQ(window.Caption(ResultLabel::lblCheckNumber), "");
    EXPECT_EQ(form.values().dblResult, expected.dblResult);
    EXPECT_EQ(window.Messages(), expected.message.empty() ? 0 : 1);
    if (!expected.message.empty()) {
        EXPECT_EQ("[" + window.LastTitle() + "] " + window.LastPrompt(), expected.message);
    }
    EXPECT_EQ(window.Focus(), expected.focus);
    EXPECT_EQ(window.Calls().back(), "SetFocus " + expected.focus);
}

// The expected root takes the same exp(log/index) path as the form, so EXPECT_EQ can compare
// exactly. It lies just above 3 (see the last test), yet it formats as "3" at 15 significant
// digits.
const double kCubeRootOf27 = std::exp(std::log(27.0) / 3.0);

const Outcome kOutcomes[] = {
    {"", "", "", 0, kMissingIndex, "txtNthRoot"},
    {"", "8", "", 0, kMissingIndex, "txtNthRoot"},
    {"3", "", "", 0, kMissingNumber, "txtStartNumber"},
    {" ", "8", "", 0, kInfinite, "txtNthRoot"},
    {".", "8", "", 0, kInfinite, "txtNthRoot"},
    {"0", "1", "1", 1, "", "txtNthRoot"},
    {"0", "1.0", "1", 1, "", "txtNthRoot"},
    {"0", "0.5", "0", 0, kZero, "txtNthRoot"},
    {"0", "0", "0", 0, kZero, "txtNthRoot"},
    {"0", "-4", "0", 0, kZero, "txtNthRoot"},
    {"3", "0", "0", 0, "", "txtStartNumber"},
    {"3", ".", "0", 0, "", "txtStartNumber"},
    {"3", "27", "3", kCubeRootOf27, "", "txtStartNumber"},
    {"3.0", "27", "3", kCubeRootOf27, "", "txtStartNumber"},
    {"03", "27", "3", kCubeRootOf27, "", "txtStartNumber"},
    // A tab copied in front of a number is a blank, as a space is.
    {"3", "\t27", "3", kCubeRootOf27, "", "txtStartNumber"},
    {"1", "5", "5", std::exp(std::log(5.0)), "", "txtStartNumber"},
    {".5", "9", "81", std::exp(std::log(9.0) / 0.5), "", "txtStartNumber"},
    {"2", "2", "1.41421356237309", std::exp(std::log(2.0) / 2), "", "txtStartNumber"},
    // At the limits of a double the run stops with a message and leaves the labels empty.
    {"1e999", "8", "", 0, kIndexOutOfRange, "txtNthRoot"},
    {"1e-999", "8", "", 0, kIndexOutOfRange, "txtNthRoot"},
    {"3", "1e999", "", 0, kNumberOutOfRange, "txtStartNumber"},
    {"1e999", "1e999", "", 0, kIndexOutOfRange, "txtNthRoot"},
    {"3", "-27", "", 0, kNegative, "txtStartNumber"},
    {"0.001", "3", "", 0, kTooLarge, "txtStartNumber"},
    {"1e-308", "0.5", "", 0, kTooSmall, "txtStartNumber"},
    {"0.5", "1e-200", "", 0, kTooSmall, "txtStartNumber"},
    {"2", "1.7976931348623157e308", "1.34078079299424E+154",
     std::exp(std::log(1.7976931348623157e308) / 2), "", "txtStartNumber"},
};

INSTANTIATE_TEST_SUITE_P(Exits, CalculateOutcome, RowsOf(kOutcomes), CaseNames());

using Calculate = FormTest;

// The four captions are emptied first, then both boxes are read, the number before the index. Both
// values are stored before any check, so dblStartNumber keeps 8 even though the missing index
// stops the run.
TEST_F(Calculate, ParsesBothBoxesBeforeAnyCheck) {
    PasteAndCalculate("", "8");

    EXPECT_EQ(form.values().dblStartNumber, 8);
    EXPECT_EQ(form.values().dblNthRoot, 0);
    EXPECT_EQ(window.Calls(),
              (std::vector<std::string>{
                  "SetCaption lblResult ", "SetCaption lblSameNumber ", "SetCaption lblNPower ",
                  "SetCaption lblCheckNumber ", "GetText txtStartNumber", "GetText txtNthRoot",
                  "ShowInformation " + kMissingIndex, "SetFocus txtNthRoot"}));
}

// A zero answer fills the labels before the message appears. txtNthRoot is read a second time to
// fill lblNPower. The last seven calls are compared.
TEST_F(Calculate, ZeroAnswerFillsTheLabelsBeforeTheMessage) {
    PasteAndCalculate("0", "0.5");

    const std::vector<std::string> tail(window.Calls().end() - 7, window.Calls().end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"SetCaption lblResult 0", "SetCaption lblSameNumber 0",
                                        "GetText txtNthRoot", "SetCaption lblNPower 0",
                                        "SetCaption lblCheckNumber ", "ShowInformation " + kZero,
                                        "SetFocus txtNthRoot"}));
}

// The proof shows 27, the cube of the root. The next run stops at the missing number, empties
// every label and zeroes dblResult and dblCheckNumber. dblNthRoot keeps the 3 parsed before the
// check.
TEST_F(Calculate, ARunAfterAProofEmptiesTheProofEvenWhenItEndsAtAMessage) {
    PasteAndCalculate("3", "27");
    form.cmdProof_Click();
    ASSERT_EQ(window.Caption(ResultLabel::lblCheckNumber), "27");

    PasteAndCalculate("3", "");

    EXPECT_EQ(window.Caption(ResultLabel::lblCheckNumber), "");
    EXPECT_EQ(window.Caption(ResultLabel::lblSameNumber), "");
    EXPECT_EQ(form.values().dblResult, 0);
    EXPECT_EQ(form.values().dblCheckNumber, 0);
    EXPECT_EQ(form.values().dblNthRoot, 3);
}

// After Forget, the second click's calls must match the first run's exactly. Nothing left by the
// first run may change the labels or the values of the next.
TEST_F(Calculate, TwoRunsOnTheSameTextsLeaveTheSameLabelsAndValues) {
    PasteAndCalculate("7", "123.456");
    const auto first = window.Calls();
    const WorkingValues values = form.values();
    window.Forget();

    form.cmdCalculate_Click();

    EXPECT_EQ(window.Calls(), first);
    EXPECT_EQ(form.values().dblResult, values.dblResult);
    EXPECT_EQ(form.values().dblLogWork, values.dblLogWork);
}

// dblLogWork holds the number's logarithm divided by the index, and the root is its exponential.
// Rounding along that path leaves the root of 27 just above 3.
TEST_F(Calculate, TheRootIsTheExponentialOfTheDividedLogarithm) {
    PasteAndCalculate("3", "27");

    EXPECT_EQ(form.values().dblLogWork, std::log(27.0) / 3.0);
    EXPECT_GT(form.values().dblResult, 3.0);
}

} // namespace
} // namespace velmora::test
