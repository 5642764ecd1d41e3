// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logic/frm_velmora.h"

#include "services/key_codes.h"
#include "services/number_text.h"
#include "services/translatable.h"

#include <cmath>

namespace velmora {
namespace {

// The form's messages, which the window shows in the user's language. The context is
// kFormContext, spelt out so the translation tools can read it.
//: The program's name, which stays as it is.
constexpr Message kTitle = VELMORA_TRANSLATE_NOOP("frmVelmora", "Velmora");
constexpr Message kMissingIndex = VELMORA_TRANSLATE_NOOP(
    "frmVelmora", "You need to specify to which Nth root you desire an answer.");
constexpr Message kMissingNumber = VELMORA_TRANSLATE_NOOP(
    "frmVelmora", "You need to specify the number for which you desire an answer.");
constexpr Message kIndexOutOfRange = VELMORA_TRANSLATE_NOOP(
    "frmVelmora", "The root index is too large or too small for this calculator.");
constexpr Message kNumberOutOfRange = VELMORA_TRANSLATE_NOOP(
    "frmVelmora", "The number is too large or too small for this calculator.");
constexpr Message kNegativeNumber = VELMORA_TRANSLATE_NOOP(
    "frmVelmora", "A negative number has no root that this calculator can show.");
constexpr Message kAnswerTooLarge =
    VELMORA_TRANSLATE_NOOP("frmVelmora", "The answer is too large for this calculator.");
constexpr Message kAnswerTooSmall = VELMORA_TRANSLATE_NOOP(
    "frmVelmora", "The answer is too small for this calculator to tell from zero.");
//: Shown in the proof row in place of a power too large for a number.
constexpr Message kProofTooLarge = VELMORA_TRANSLATE_NOOP("frmVelmora", "Too large to show");
constexpr Message kTwoPointsPrompt =
    VELMORA_TRANSLATE_NOOP("frmVelmora", "Sorry, two decimal points are not allowed.");
constexpr Message kTwoPointsTitle =
    VELMORA_TRANSLATE_NOOP("frmVelmora", "Only One Decimal Point, Please.");
constexpr Message kNumbersOnlyPrompt =
    VELMORA_TRANSLATE_NOOP("frmVelmora", "Please enter only numbers in this field.");
constexpr Message kNumbersOnlyTitle = VELMORA_TRANSLATE_NOOP("frmVelmora", "Numbers Only, Please.");

// Each message is one text, its lines joined by CR LF as kLineBreak is, so that it is translated
// whole.
constexpr Message kInfiniteAnswer = VELMORA_TRANSLATE_NOOP(
    "frmVelmora", "By asking for the 0th root, you have asked for an infinite\r\n"
                  "answer--which is beyond the capabilities of your computer.");
constexpr Message kZeroAnswer =
    VELMORA_TRANSLATE_NOOP("frmVelmora", "By asking for the 0th root of a number less than one,\r\n"
                                         "your answer will be zero.  However, such answer is\r\n"
                                         "incapable of proof because every number to the\r\n"
                                         "0th power, including zero, equals 1.");

} // namespace

// Both boxes are read and parsed before any check, so the working values hold what was typed even
// when a check stops the run; text with no number parses to 0, and only an out-of-range number
// comes back empty, which value_or also turns into 0.
void frmVelmora::cmdCalculate_Click() {
    ResetSome();
    const Text startText = services_.GetText(TextBox::txtStartNumber);
    const auto startNumber = ParseNumber(startText);
    values_.dblStartNumber = startNumber.value_or(0);
    const Text indexText = services_.GetText(TextBox::txtNthRoot);
    const auto nthRoot = ParseNumber(indexText);
    values_.dblNthRoot = nthRoot.value_or(0);

    if (indexText.empty()) {
        services_.ShowInformation(kMissingIndex, kTitle);
        services_.SetFocus(TextBox::txtNthRoot);
        return;
    }
    if (startText.empty()) {
        services_.ShowInformation(kMissingNumber, kTitle);
        services_.SetFocus(TextBox::txtStartNumber);
        return;
    }
    // Emptiness is tested on the raw text first because an empty box and a box of spaces both
    // parse to 0; the range checks follow in the same index-then-number order.
    if (!nthRoot) {
        StopAtLimit(kIndexOutOfRange, TextBox::txtNthRoot);
        return;
    }
    if (!startNumber) {
        StopAtLimit(kNumberOutOfRange, TextBox::txtStartNumber);
        return;
    }

    // The 0th root is x to the power 1/0: above 1 it grows without bound so nothing is shown,
    // exactly 1 stays 1, and anything below 1 is shown as 0 with a note that no proof can follow.
    if (values_.dblNthRoot == 0) {
        if (values_.dblStartNumber > 1) {
            services_.ShowInformation(kInfiniteAnswer, kTitle);
        } else if (values_.dblStartNumber == 1) {
            values_.dblResult = 1;
            FillLabels();
        } else {
            values_.dblResult = 0;
            FillLabels();
            services_.ShowInformation(kZeroAnswer, kTitle);
        }
        services_.SetFocus(TextBox::txtNthRoot);
        return;
    }

    // Zero is answered directly because the logarithm below would give minus infinity for it.
    if (values_.dblStartNumber == 0) {
        values_.dblResult = 0;
        FillLabels();
        services_.SetFocus(TextBox::txtStartNumber);
        return;
    }
    // A negative number has no real logarithm, so it is stopped before std::log is reached.
    if (values_.dblStartNumber < 0) {
        StopAtLimit(kNegativeNumber, TextBox::txtStartNumber);
        return;
    }

    // The root is exp(ln x / n): for 8 and 3, ln 8 is about 2.0794, divided by 3 about 0.6931, and
    // exp of that is 2 to within rounding, which FormatNumber's 15 digits show as 2.
    values_.dblLogWork = std::log(values_.dblStartNumber);
    values_.dblLogWork = values_.dblLogWork / values_.dblNthRoot;
    const double root = std::exp(values_.dblLogWork);
    // A small fractional index overflows exp: 1e10 with index 0.01 gives a logarithm of about
    // 23.03, divided by 0.01 about 2303, far past what exp can return as a double.
    if (std::isinf(root)) {
        StopAtLimit(kAnswerTooLarge, TextBox::txtStartNumber);
        return;
    }
    // A positive number never has a root of 0: showing one would be a wrong answer.
    if (root == 0) {
        // Likewise underflow: 1e-300 with index 0.001 gives about -690776, and exp of that rounds
        // to 0.
        StopAtLimit(kAnswerTooSmall, TextBox::txtStartNumber);
        return;
    }
    values_.dblResult = root;
    FillLabels();
    services_.SetFocus(TextBox::txtStartNumber);
}

void frmVelmora::StopAtLimit(const Message& prompt, TextBox focus) {
    services_.ShowInformation(prompt, kTitle);
    services_.SetFocus(focus);
}

// In this form only FillLabels fills lblSameNumber, so until a calculation has shown an answer
// Proof just moves the focus; it raises the stored result to the stored index, not to what the
// boxes hold now, so 2 and 3 give 8.
void frmVelmora::cmdProof_Click() {
    if (!services_.GetCaption(ResultLabel::lblSameNumber).empty()) {
        const double power = std::pow(values_.dblResult, values_.dblNthRoot);
        if (std::isfinite(power)) {
            values_.dblCheckNumber = power;
            services_.SetCaption(ResultLabel::lblCheckNumber, FormatNumber(power));
        } else {
            values_.dblCheckNumber = 0;
            services_.SetCaption(ResultLabel::lblCheckNumber, kProofTooLarge);
        }
    }
    services_.SetFocus(TextBox::txtStartNumber);
}

// Empties every box and caption and resets all working values; the bad-key count is left as it is.
void frmVelmora::cmdClear_Click() {
    services_.SetText(TextBox::txtStartNumber, Text());
    services_.SetText(TextBox::txtNthRoot, Text());
    services_.SetCaption(ResultLabel::lblResult, Text());
    services_.SetCaption(ResultLabel::lblSameNumber, Text());
    services_.SetCaption(ResultLabel::lblNPower, Text());
    services_.SetCaption(ResultLabel::lblCheckNumber, Text());
    values_ = WorkingValues{};
    services_.SetFocus(TextBox::txtNthRoot);
}

void frmVelmora::cmdClose_Click() {
    services_.EndProgram();
}

void frmVelmora::txtNthRoot_KeyPress(std::int16_t& KeyAscii) {
    NumbersAndDecimalPointOnly(KeyAscii, services_.GetText(TextBox::txtNthRoot));
}

void frmVelmora::txtStartNumber_KeyPress(std::int16_t& KeyAscii) {
    NumbersAndDecimalPointOnly(KeyAscii, services_.GetText(TextBox::txtStartNumber));
}

// Clears the answer captions and derived values but not dblStartNumber or dblNthRoot, which
// cmdCalculate_Click sets again right after.
void frmVelmora::ResetSome() {
    services_.SetCaption(ResultLabel::lblResult, Text());
    services_.SetCaption(ResultLabel::lblSameNumber, Text());
    services_.SetCaption(ResultLabel::lblNPower, Text());
    services_.SetCaption(ResultLabel::lblCheckNumber, Text());
    values_.dblLogWork = 0;
    values_.dblResult = 0;
    values_.dblCheckNumber = 0;
}

// lblNPower repeats the index box's text as typed, so an index entered as 3.0 shows as 3.0; the
// check caption stays blank until Proof.
void frmVelmora::FillLabels() {
    services_.SetCaption(ResultLabel::lblResult, FormatNumber(values_.dblResult));
    services_.SetCaption(ResultLabel::lblSameNumber, FormatNumber(values_.dblResult));
    services_.SetCaption(ResultLabel::lblNPower, services_.GetText(TextBox::txtNthRoot));
    services_.SetCaption(ResultLabel::lblCheckNumber, Text());
}

// Backspace and the digits 0 to 9 pass untouched; a point passes only while the text has none, and
// a second one is dropped by setting KeyAscii to 0 with a message; any other key is dropped with a
// beep.
void frmVelmora::NumbersAndDecimalPointOnly(std::int16_t& KeyAscii, Text ControlAndProperty) {
    const std::int16_t code = KeyAscii;
    if (code == kBackspace || (code >= kDigitZero && code <= kDigitNine)) {
        return;
    }
    if (code == kDecimalPoint) {
        if (ControlAndProperty.find(u'.') != Text::npos) {
            KeyAscii = 0;
            services_.ShowInformation(kTwoPointsPrompt, kTwoPointsTitle);
        }
        return;
    }
    // The count cycles 1, 2, 0, so starting from 0 the first two refused keys only beep and the
    // third also shows the message; a refused second point does not count.
    intBadKeyCount = static_cast<std::int16_t>((intBadKeyCount + 1) % 3);
    services_.Beep();
    KeyAscii = 0;
    if (intBadKeyCount == 0) {
        services_.ShowInformation(kNumbersOnlyPrompt, kNumbersOnlyTitle);
    }
}

} // namespace velmora
