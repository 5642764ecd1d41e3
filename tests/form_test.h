// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "logic/frm_velmora.h"
#include "tests/recording_services.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::test {

// A fresh form on a recording stand-in window.
class FormTest : public ::testing::Test {
protected:
    // Pastes both boxes, then clicks Calculate.
    void PasteAndCalculate(const std::string& index, const std::string& start) {
        window.Paste(TextBox::txtNthRoot, index);
        window.Paste(TextBox::txtStartNumber, start);
        form.cmdCalculate_Click();
    }

    RecordingServices window;
    frmVelmora form{window};
};

} // namespace velmora::test
