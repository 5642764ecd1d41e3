// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/case_name.h"
#include "tests/form_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

// The fields hold the index box text, the start box text and the expected check-number caption.
struct ProofCase {
    std::string index;
    std::string start;
    std::string proof;
};

class ProofAfterCalculate : public FormTest, public TableRows<ProofCase> {};

TEST_P(ProofAfterCalculate, ShowsThePowerOfTheStoredRoot) {
    PasteAndCalculate(GetParam().index, GetParam().start);
    window.Forget();

    form.cmdProof_Click();

    EXPECT_EQ(window.Caption(ResultLabel::lblCheckNumber), GetParam().proof);
    EXPECT_EQ(window.Calls().back(), "SetFocus txtStartNumber");
    for (const std::string& call : window.Calls()) {
        // A successful proof shows no message at all.
        EXPECT_EQ(call.rfind("ShowInformation", 0), std::string::npos) << call;
    }
}

// With index 3 and start 1000, the cube of the computed root shows as 999.999999999999 at 15
// digits. With index 0, any root raised to the power 0 proves as 1.
const ProofCase kProofCases[] = {
    {"3", "27", "27"},
    {"3", "8", "8"},
    {"3", "1000", "999.999999999999"},
    {"0", "1", "1"},
    {"0", "0.5", "1"},
    {"3", "0", "0"},
    {".5", "9", "9"},
    // No finite power: a pasted negative index with a root of 0.
    {"-2", "0", "Too large to show"},
};

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ProofAfterCalculate, RowsOf(kProofCases), CaseNames());

TEST_F(FormTest, ProofReadsOnlyTheSameNumberCaptionAndWritesOnlyTheCheckNumber) {
    PasteAndCalculate("3", "27");
    window.Forget();

    form.cmdProof_Click();

    // The proof reads only the same-number caption, writes only the check number and then moves
    // the focus.
    EXPECT_EQ(window.Calls(),
              (std::vector<std::string>{"GetCaption lblSameNumber", "SetCaption lblCheckNumber 27",
                                        "SetFocus txtStartNumber"}));
    // The stored power is slightly above 27, even though its 15-digit caption is "27".
    EXPECT_GT(form.values().dblCheckNumber, 27.0);
}

TEST_F(FormTest, ProofUsesTheStoredIndexNotTheBoxChangedSince) {
    PasteAndCalculate("3", "27");
    // Changing the index box after the calculation has no effect, because the proof uses the
    // stored index.
    window.Paste(TextBox::txtNthRoot, "2");

    form.cmdProof_Click();
    // A second click gives the same caption, so a proof does not change what it is based on.
    form.cmdProof_Click();

    EXPECT_EQ(window.Caption(ResultLabel::lblCheckNumber), "27");
    EXPECT_EQ(window.Caption(ResultLabel::lblNPower), "3");
}

TEST_F(FormTest, ProofWithNothingCalculatedOnlyMovesTheFocus) {
    for (const auto& [index, start] :
         std::vector<std::pair<std::string, std::string>>{{"", ""}, {"0", "5"}, {"0.001", "3"}}) {
        PasteAndCalculate(index, start);
        const WorkingValues before = form.values();
        window.Forget();

        form.cmdProof_Click();

        EXPECT_EQ(window.Calls(),
                  (std::vector<std::string>{"GetCaption lblSameNumber", "SetFocus txtStartNumber"}))
            << index << " " << start;
        EXPECT_EQ(form.values().dblCheckNumber, before.dblCheckNumber);
    }
}

TEST_F(FormTest, ProofBeyondRangeKeepsTheOtherLabelsAndValues) {
    PasteAndCalculate("-2", "0");
    const WorkingValues before = form.values();

    form.cmdProof_Click();

    EXPECT_EQ(window.Caption(ResultLabel::lblCheckNumber), "Too large to show");
    EXPECT_EQ(window.Caption(ResultLabel::lblSameNumber), "0");
    EXPECT_EQ(window.Caption(ResultLabel::lblNPower), "-2");
    EXPECT_EQ(form.values().dblResult, before.dblResult);
    EXPECT_EQ(form.values().dblNthRoot, before.dblNthRoot);
    // A power that is not finite is shown only as a caption; the check value stays 0.
    EXPECT_EQ(form.values().dblCheckNumber, 0);
}

TEST_F(FormTest, ClearEmptiesBoxesThenLabelsThenValuesAndFocusesTheIndex) {
    PasteAndCalculate("3", "27");
    form.cmdProof_Click();
    window.Forget();

    form.cmdClear_Click();

    // A trailing space with nothing after it records an empty text or caption. The start box is
    // cleared before the index box, and the focus goes to the index box.
    EXPECT_EQ(window.Calls(),
              (std::vector<std::string>{"SetText txtStartNumber ", "SetText txtNthRoot ",
                                        "SetCaption lblResult ", "SetCaption lblSameNumber ",
                                        "SetCaption lblNPower ", "SetCaption lblCheckNumber ",
                                        "SetFocus txtNthRoot"}));
    const WorkingValues& v = form.values();
    EXPECT_EQ(v.dblStartNumber, 0);
    EXPECT_EQ(v.dblNthRoot, 0);
    EXPECT_EQ(v.dblLogWork, 0);
    EXPECT_EQ(v.dblResult, 0);
    EXPECT_EQ(v.dblCheckNumber, 0);

    window.Forget();
    form.cmdProof_Click();
    // After a clear, a proof again makes only its two calls: it reads the caption and moves the
    // focus.
    EXPECT_EQ(window.Calls().size(), 2u);
}

TEST_F(FormTest, ClearKeepsTheRefusedKeyCount) {
    std::int16_t key = 'x';
    // This refusal counts as 1, and clearing keeps that count.
    form.txtNthRoot_KeyPress(key);

    form.cmdClear_Click();

    EXPECT_EQ(form.badKeyCount(), 1);
    key = 'x';
    form.txtStartNumber_KeyPress(key);
    // The second refusal, made after the clear, brings the count to 2 and shows no message yet.
    EXPECT_EQ(window.Messages(), 0);
    key = 'x';
    form.txtStartNumber_KeyPress(key);
    // The third refusal, after the clear, shows the reminder, proving the count carried over.
    EXPECT_EQ(window.LastTitle(), "Numbers Only, Please.");
}

TEST_F(FormTest, CloseOnlyEndsTheProgram) {
    PasteAndCalculate("3", "27");
    window.Forget();

    form.cmdClose_Click();

    // Closing makes exactly one call and leaves the boxes, labels and values untouched.
    EXPECT_EQ(window.Calls(), std::vector<std::string>{"EndProgram"});
    EXPECT_TRUE(window.Ended());
}

} // namespace
} // namespace velmora::test
