// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/form_services.h"
#include "window/answer_label.h"
#include "window/bell.h"
#include "window/key_box.h"
#include "window/layout.h"

#include <QLine>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

namespace velmora {

enum class CommandButton { cmdCalculate, cmdProof, cmdClear, cmdClose };

constexpr const char* Name(CommandButton button) {
    switch (button) {
    case CommandButton::cmdCalculate:
        return "cmdCalculate";
    case CommandButton::cmdProof:
        return "cmdProof";
    case CommandButton::cmdClear:
        return "cmdClear";
    case CommandButton::cmdClose:
        return "cmdClose";
    }
    return "";
}

// The window of the form, built from the layout table and left hidden. It knows its
// controls by name, not what their events do; a box that refuses a paste rings the bell.
class VelmoraWindow : public QWidget {
    Q_OBJECT

public:
    explicit VelmoraWindow(Bell& bell);
    ~VelmoraWindow() override;

    QPushButton& Button(CommandButton button) const;
    KeyBox& Box(TextBox box) const;
    AnswerLabel& Label(ResultLabel label) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct PlacedControl {
        const layout::ControlSpec* control;
        QWidget* widget;
        // Whether it shows its text whole at its present size, judged as its row says it is.
        std::function<bool()> showsWhole;
    };

    // Creates the control the entry describes, keeps it by its name and says how its text is
    // judged.
    PlacedControl CreateControl(const layout::ControlSpec& entry);
    // Places the controls' boxes and borders at that many dots per inch.
    void PlaceControls(int dotsPerInch);
    // Sizes the window and places every control, the banner and the lines at that many dots per
    // inch.
    void LayOut(int dotsPerInch);
    bool ShowsEveryTextWhole() const;
    // The largest layout whose frame fits the screen's available area.
    int LargestDotsPerInch() const;
    // Lays the window out at the size its font needs, as far as the screen allows, and says at
    // how many dots per inch.
    int FittingDotsPerInch();
    void RestoreDefault(QWidget* old, QWidget* now);

    std::vector<PlacedControl> placed_;
    std::array<QPushButton*, 4> buttons_{};
    std::array<KeyBox*, 2> boxes_{};
    std::array<AnswerLabel*, 4> labels_{};
    // Qt drops isDefault() when an auto-default button loses the focus.
    QPushButton* defaultButton_ = nullptr;
    QMetaObject::Connection focusWatch_;
    struct PaintedLine {
        QLine line;
        int width;
    };
    std::vector<PaintedLine> lines_;
};

} // namespace velmora
