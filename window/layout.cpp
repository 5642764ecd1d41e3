// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/layout.h"

#include <QtGlobal>

namespace velmora::layout {
namespace {

constexpr int kTwipsPerInch = 1440;

constexpr FontSpec kBannerFont{"MS Sans Serif", 24, true};

constexpr Settings ProofRowLabel(std::string_view description, Align align = Align::Left) {
    return {.align = align,
            .border = true,
            .background = Background::ToolTipBase,
            .answer = true,
            .accessibleDescription = description};
}

} // namespace

//: The program's name, which stays as it is.
const WindowSpec kWindow{QT_TRANSLATE_NOOP("frmVelmora", "Velmora"), 1590, 1800, 6990, 4245};

// clang-format off
const std::array<ControlSpec, 12> kControls{{
    {"cmdClose",       Kind::CommandButton, 4920, 3480, 1215, 495, QT_TRANSLATE_NOOP("frmVelmora", "Close"), 5,  {}},
    {"cmdClear",       Kind::CommandButton, 3360, 3480, 1215, 495, QT_TRANSLATE_NOOP("frmVelmora", "Clear"), 4,  {}},
    //: Raises the root back to the power N to check it against the number.
    {"cmdProof",       Kind::CommandButton,  360, 2640, 1215, 495, QT_TRANSLATE_NOOP("frmVelmora", "Proof"), 3,  {}},
    {"txtNthRoot",     Kind::TextBox,        720,  960,  615, 285, "",          0,
        {.align = Align::Right, .accessibleName = QT_TRANSLATE_NOOP("frmVelmora", "Root index N")}},
    {"txtStartNumber", Kind::TextBox,       1800, 1440, 1575, 285, "",          1,
        {.accessibleName = QT_TRANSLATE_NOOP("frmVelmora", "Number to take the root of")}},
    {"cmdCalculate",   Kind::CommandButton, 4920, 1920, 1215, 495, QT_TRANSLATE_NOOP("frmVelmora", "Calculate"), 2,  {.isDefault = true}},
    // One short line, so that the notice fits its box at every usual desktop font.
    //: %1 is the version number.
    {"Label2",         Kind::Label,          240, 3720,  840, 435, QT_TRANSLATE_NOOP("frmVelmora", "v%1"), 11,
        {.accessibleName = QT_TRANSLATE_NOOP("frmVelmora", "Version %1")}},
    {"lblCheckNumber", Kind::Label,         4440, 2880, 2055, 255, "",          10,
        ProofRowLabel(QT_TRANSLATE_NOOP("frmVelmora", "Proof: the root raised to the power N"))},
    {"lblNPower",      Kind::Label,         3000, 2520,  615, 255, "",          9,
        ProofRowLabel(QT_TRANSLATE_NOOP("frmVelmora", "Proof: the power N"), Align::Right)},
    {"lblSameNumber",  Kind::Label,         1920, 2880, 1575, 255, "",          8,
        ProofRowLabel(QT_TRANSLATE_NOOP("frmVelmora", "Proof: the root"))},
    {"lblResult",      Kind::Label,         4440, 1440, 2055, 255, "",          7,
        {.border = true, .background = Background::HighlightedText, .answer = true,
         .accessibleDescription = QT_TRANSLATE_NOOP("frmVelmora", "Result: the N-th root of the number")}},
    //: The program's name, which stays as it is.
    {"Label1",         Kind::Label,          518,  120, 5955, 555, QT_TRANSLATE_NOOP("frmVelmora", "VELMORA"), 6,
        {.banner = true, .font = &kBannerFont}},
}};

const std::array<LineSpec, 8> kLines{{
    {"Line8",  720, 1440,  960, 1440, 3},
    {"Line7",  960, 1440, 1200, 1920, 3},
    {"Line6", 1560, 1080, 1200, 1920, 3},
    {"Line5", 1560, 1080, 3480, 1080, 3},
    {"Line4", 3840, 3120, 4200, 3120, 3},
    {"Line3", 3840, 2880, 4200, 2880, 3},
    {"Line2", 3720, 1680, 4080, 1680, 3},
    {"Line1", 3720, 1440, 4080, 1440, 3},
}};
// clang-format on

int TwipsToPixels(int twips, int dotsPerInch) {
    // Half a pixel goes up.
    return (twips * dotsPerInch * 2 + kTwipsPerInch) / (2 * kTwipsPerInch);
}

double Scaled(double size, int dotsPerInch) {
    return size * dotsPerInch / kLaidOutDotsPerInch;
}

} // namespace velmora::layout
