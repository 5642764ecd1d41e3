// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/form_services.h"

#include <cstdint>

namespace velmora {

// The working values of the form, in the order the calculation uses them.
struct WorkingValues {
    double dblStartNumber = 0;
    double dblNthRoot = 0;
    double dblLogWork = 0;
    double dblResult = 0;
    double dblCheckNumber = 0;
};

// The calculator form: its working values and event procedures. It reaches the window only
// through FormServices, so it runs the same against the real window and a test double.
class frmVelmora {
public:
    explicit frmVelmora(FormServices& services) : services_(services) {}

    void cmdCalculate_Click();
    void cmdProof_Click();
    void cmdClear_Click();
    void cmdClose_Click();
    void txtNthRoot_KeyPress(std::int16_t& KeyAscii);
    void txtStartNumber_KeyPress(std::int16_t& KeyAscii);

    const WorkingValues& values() const { return values_; }
    std::int16_t badKeyCount() const { return intBadKeyCount; }

private:
    void ResetSome();
    void FillLabels();
    void NumbersAndDecimalPointOnly(std::int16_t& KeyAscii, Text ControlAndProperty);
    // Ends a run whose numbers lie past what a double can hold or the logarithm accepts.
    void StopAtLimit(const Message& prompt, TextBox focus);

    FormServices& services_;
    WorkingValues values_;
    std::int16_t intBadKeyCount = 0;
};

} // namespace velmora
