// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace velmora::layout {

enum class Kind { CommandButton, TextBox, Label };

enum class Align { Left, Right };

// Where a bordered label takes its own background from, so it follows the colour scheme.
enum class Background { Window, HighlightedText, ToolTipBase };

struct FontSpec {
    std::string_view family;
    int pointSize;
    bool bold;
};

struct Settings {
    Align align = Align::Left;
    bool border = false;
    Background background = Background::Window;
    bool isDefault = false;
    // Sizes itself to its caption and stands centred across the client area.
    bool banner = false;
    // Shows an answer: fits its whole text in its box and offers to copy it.
    bool answer = false;
    const FontSpec* font = nullptr;
    // What a screen reader says the control is; empty keeps the toolkit's default.
    std::string_view accessibleName = {};
    std::string_view accessibleDescription = {};
};

// Boxes are in twips from the client area's top-left corner.
struct ControlSpec {
    std::string_view name;
    Kind kind;
    int left;
    int top;
    int width;
    int height;
    std::string_view caption;
    int tabIndex;
    Settings settings;
};

// End points in twips; the width in pixels.
struct LineSpec {
    std::string_view name;
    int x1;
    int y1;
    int x2;
    int y2;
    int width;
};

struct WindowSpec {
    std::string_view title;
    int left;
    int top;
    int width;
    int height;
};

extern const WindowSpec kWindow;
// The controls in the order the window creates them.
extern const std::array<ControlSpec, 12> kControls;
// The lines the window paints under its controls.
extern const std::array<LineSpec, 8> kLines;

// The dots per inch the window is laid out at: 96 unless the desktop font needs a bigger
// layout. Pixels are device-independent; Qt scales them to the display.
inline constexpr int kLaidOutDotsPerInch = 96;

int TwipsToPixels(int twips, int dotsPerInch = kLaidOutDotsPerInch);
// A size given at kLaidOutDotsPerInch (a line's width in pixels, a font's points) at another.
double Scaled(double size, int dotsPerInch);

} // namespace velmora::layout
