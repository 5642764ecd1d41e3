// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace velmora::testing {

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

// Runs each test with a desktop font of the family and size given.
class DesktopFont : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    void SetUp() override {
        const auto [family, points] = GetParam();
        desktop.setFamily(QString::fromLatin1(family));
        desktop.setPointSize(points);
        if (QFontInfo(desktop).family() != desktop.family()) {
            GTEST_SKIP() << family << " is not installed";
        }
        guard.emplace(desktop);
    }

    QFont desktop;
    std::optional<FontGuard> guard;
};

// "DejaVuSans12" for DejaVu Sans at 12 points.
inline std::string
DesktopFontName(const ::testing::TestParamInfo<std::tuple<const char*, int>>& info) {
    std::string name = std::get<0>(info.param);
    std::erase(name, ' ');
    return name + std::to_string(std::get<1>(info.param));
}

} // namespace velmora::testing
