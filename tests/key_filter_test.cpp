// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/key_codes.h"
#include "tests/case_name.h"
#include "tests/form_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

// These strings are the exact call records the recording window keeps for a ShowInformation call.
const std::string kReminder = "ShowInformation [Numbers Only, Please.] "
                              "Please enter only numbers in this field.";
const std::string kSecondPoint = "ShowInformation [Only One Decimal Point, Please.] "
                                 "Sorry, two decimal points are not allowed.";

// This is the expected rule: backspace and digits always pass, and the decimal point passes only
// while the box text has no point.
bool Accepted(std::int16_t code, bool textHoldsPoint) {
    return code == kBackspace || (code >= kDigitZero && code <= kDigitNine) ||
           (code == kDecimalPoint && !textHoldsPoint);
}

// The text already in the box.
class EveryCode : public FormTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryCode, IsAcceptedUnchangedOrCancelled) {
    const std::string& text = GetParam();
    window.Paste(TextBox::txtStartNumber, text);
    const bool holdsPoint = text.find('.') != std::string::npos;
    int refused = 0;
    // The loop counter is an int so that it can pass the int16 maximum and end the loop.
    for (int code = std::numeric_limits<std::int16_t>::min();
         code <= std::numeric_limits<std::int16_t>::max(); ++code) {
        std::int16_t key = static_cast<std::int16_t>(code);
        // The key is passed by reference; the filter sets it to 0 to cancel the press and
        // otherwise leaves it unchanged.
        form.txtStartNumber_KeyPress(key);
        if (Accepted(static_cast<std::int16_t>(code), holdsPoint)) {
            ASSERT_EQ(key, code);
        } else {
            ASSERT_EQ(key, 0) << "code " << code;
            // A refused second point gets its own message without a beep or a count, so it is left
            // out of refused.
            refused += code == kDecimalPoint ? 0 : 1;
        }
    }
    // Code 0 itself is refused too, like any other code without a meaning here.
    EXPECT_EQ(window.Beeps(), refused);
    // The count starts again after every third refusal, so 10 refusals leave 1 and give 3
    // reminders.
    EXPECT_EQ(form.badKeyCount(), refused % 3);
    // There is one reminder for each three counted refusals, plus the second-point message when
    // the box already holds a point.
    EXPECT_EQ(window.Messages(), refused / 3 + (holdsPoint ? 1 : 0));
}

// The three box texts cover an empty box, a whole number and a number that already holds a point.
INSTANTIATE_TEST_SUITE_P(BoxTexts, EveryCode, ::testing::Values("", "12", "2.5"), CaseNames());

using KeyFilter = FormTest;

TEST_F(KeyFilter, ASecondPointShowsItsMessageWithoutBeepOrCount) {
    std::int16_t bad = '-';
    form.txtNthRoot_KeyPress(bad);
    // Two refusals in the other box bring the count to 2 before the point is pressed.
    form.txtNthRoot_KeyPress(bad = '-');
    window.Paste(TextBox::txtStartNumber, "2.5");
    window.Forget();

    std::int16_t point = '.';
    form.txtStartNumber_KeyPress(point);

    EXPECT_EQ(point, 0);
    // Judging the point reads only the box text and then shows the message, with no Beep call.
    EXPECT_EQ(window.Calls(), (std::vector<std::string>{"GetText txtStartNumber", kSecondPoint}));
    EXPECT_EQ(form.badKeyCount(), 2);
}

TEST_F(KeyFilter, EachBoxIsJudgedByItsOwnText) {
    window.Paste(TextBox::txtStartNumber, "1.5");

    std::int16_t point = '.';
    // The point is accepted here because only txtNthRoot's own text is checked, and it holds no
    // point.
    form.txtNthRoot_KeyPress(point);

    EXPECT_EQ(point, '.');
    EXPECT_EQ(window.Messages(), 0);
}

TEST_F(KeyFilter, EveryThirdRefusalAcrossBothBoxesBeepsThenReminds) {
    const auto press = [&](TextBox box, char c) {
        std::int16_t key = c;
        box == TextBox::txtNthRoot ? form.txtNthRoot_KeyPress(key)
                                   : form.txtStartNumber_KeyPress(key);
        return key;
    };

    // 'a' and ',' are refusals 1 and 2; '5' is accepted and does not count.
    press(TextBox::txtNthRoot, 'a');
    press(TextBox::txtNthRoot, '5');
    press(TextBox::txtNthRoot, ',');
    EXPECT_EQ(window.Messages(), 0);
    window.Forget();
    // Refusal 3 falls in the other box, showing that one count is shared by both boxes.
    EXPECT_EQ(press(TextBox::txtStartNumber, ' '), 0);

    EXPECT_EQ(window.Calls(),
              (std::vector<std::string>{"GetText txtStartNumber", "Beep", kReminder}));
    // Refusals 4 to 9 add six beeps and reminders at 6 and 9, for 9 beeps and 3 messages in all.
    for (int refusal = 4; refusal <= 9; ++refusal) {
        press(TextBox::txtStartNumber, '\x1b');
    }
    EXPECT_EQ(window.Beeps(), 9);
    EXPECT_EQ(window.Messages(), 3);
}

TEST_F(KeyFilter, NeverChangesTheBoxOrTheWorkingValues) {
    PasteAndCalculate("3", "27");
    window.Forget();

    for (const char c : {'1', '.', 'x', '\b', '\x16', '-', 'e'}) {
        std::int16_t key = c;
        form.txtStartNumber_KeyPress(key);
    }

    // The filter may only read the text, beep and show messages; it makes no SetText, SetCaption
    // or other window calls.
    for (const std::string& call : window.Calls()) {
        EXPECT_TRUE(call == "GetText txtStartNumber" || call == "Beep" ||
                    call.rfind("ShowInformation", 0) == 0)
            << call;
    }
    EXPECT_EQ(form.values().dblNthRoot, 3);
    EXPECT_EQ(window.Caption(ResultLabel::lblResult), "3");
}

} // namespace
} // namespace velmora::test
