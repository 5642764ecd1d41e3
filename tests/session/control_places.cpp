// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the centre of each control the layout table places, in pixels from the client area's
// top-left corner, as JSON, so that the Wayland suite clicks where the window puts them.
#include "window/layout.h"

#include <cstdio>

int main() {
    using namespace velmora::layout;
    std::printf("{");
    const char* separator = "";
    for (const ControlSpec& control : kControls) {
        std::printf("%s\n  \"%.*s\": [%d, %d]", separator, static_cast<int>(control.name.size()),
                    control.name.data(), TwipsToPixels(control.left + control.width / 2),
                    TwipsToPixels(control.top + control.height / 2));
        separator = ",";
    }
    std::printf("\n}\n");
    return 0;
}
