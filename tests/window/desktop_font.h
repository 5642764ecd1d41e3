// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/case_name.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora::test {

// Puts the application's font back as it was when the guard was made.
class FontGuard {
public:
    explicit FontGuard(const QFont& font) : saved_(QApplication::font()) {
        QApplication::setFont(font);
    }
    ~FontGuard() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

struct FontCase {
    // Empty for the toolkit's own default, which the test leaves as it is.
    const char* family;
    int points;
};

inline std::string CaseName(const FontCase& row) {
    std::string name = *row.family ? row.family : "Default";
    std::erase(name, ' ');
    return *row.family ? name + std::to_string(row.points) : name;
}

// Whether the desktop has the font's family, not a stand-in for it.
inline bool Installed(const QFont& font) {
    return QFontInfo(font).family() == font.family();
}

// Runs each test with a desktop font of the family and size its row gives.
template <typename Row> class DesktopFontOf : public TableTest<Row> {
protected:
    void SetUp() override {
        const Row& row = this->GetParam();
        desktop = QApplication::font();
        if (!*row.family) {
            return;
        }
        desktop.setFamily(QString::fromLatin1(row.family));
        desktop.setPointSize(row.points);
        if (!Installed(desktop)) {
            GTEST_SKIP() << row.family << " is not installed";
        }
        guard.emplace(desktop);
    }

    QFont desktop;
    std::optional<FontGuard> guard;
};

using DesktopFont = DesktopFontOf<FontCase>;

} // namespace velmora::test
