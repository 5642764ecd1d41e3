// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/program.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// What a screen reader gets from one control: its role, name and description, as its accessibility
// interface reports them.
struct Spoken {
    const char* control;
    QAccessible::Role role;
    QString name;
    QString description;
};

// Finds the control by its object name and returns its accessibility interface. A missing control
// or interface is reported together with the name that failed.
QAccessibleInterface& Accessible(const VelmoraWindow& window, const char* name) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(accessible, nullptr) << name;
    return *accessible;
}

// The cube root of 27 with its proof leaves 3 in the result, and 3, 3 and 27 in the proof labels.
// Each label's name is therefore the caption it shows, and its description says what that number
// is.
TEST(Accessibility, AfterARootAndItsProofAScreenReaderHearsWhatEachControlIsAndShows) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    program.CalculateByKeys("3", "27");
    program.Click(program.window.Button(CommandButton::cmdProof));

    const Spoken expected[] = {
        {"txtNthRoot", QAccessible::EditableText, "Root index N", ""},
        {"txtStartNumber", QAccessible::EditableText, "Number to take the root of", ""},
        {"cmdCalculate", QAccessible::Button, "Calculate", ""},
        {"cmdProof", QAccessible::Button, "Proof", ""},
        {"cmdClear", QAccessible::Button, "Clear", ""},
        {"cmdClose", QAccessible::Button, "Close", ""},
        {"Label1", QAccessible::StaticText, "VELMORA", ""},
        {"Label2", QAccessible::StaticText, "Version " PROJECT_VERSION, ""},
        {"lblResult", QAccessible::StaticText, "3", "Result: the N-th root of the number"},
        {"lblSameNumber", QAccessible::StaticText, "3", "Proof: the root"},
        {"lblNPower", QAccessible::StaticText, "3", "Proof: the power N"},
        {"lblCheckNumber", QAccessible::StaticText, "27", "Proof: the root raised to the power N"},
    };
    for (const Spoken& spoken : expected) {
        QAccessibleInterface& accessible = Accessible(program.window, spoken.control);
        EXPECT_EQ(accessible.role(), spoken.role) << spoken.control;
        EXPECT_EQ(accessible.text(QAccessible::Name), spoken.name) << spoken.control;
        EXPECT_EQ(accessible.text(QAccessible::Description), spoken.description) << spoken.control;
    }
    // The number typed in stays readable as the edit box's value, not only through its name.
    EXPECT_EQ(Accessible(program.window, "txtStartNumber").text(QAccessible::Value), "27");
}

TEST(Accessibility, TheWindowIsAnnouncedAsAWindowWithItsTitle) {
    Program program;
    ASSERT_TRUE(program.ShowActive());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&program.window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Velmora");
    // The window exposes exactly twelve children, with cmdClose as the first.
    EXPECT_EQ(window->childCount(), 12);
    EXPECT_EQ(window->child(0)->object()->objectName(), "cmdClose");
}

} // namespace
} // namespace velmora::test
