// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/program.h"
#include "logic/frm_velmora.h"
#include "window/bell.h"
#include "window/qt_form_services.h"
#include "window/velmora_window.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

namespace velmora::test {

constexpr ResultLabel kEveryLabel[] = {ResultLabel::lblResult, ResultLabel::lblSameNumber,
                                       ResultLabel::lblNPower, ResultLabel::lblCheckNumber};
// The laid-out client area at 96 dpi, in device-independent pixels.
constexpr QRect kLaidOutWindow(106, 120, 466, 283);

constexpr CommandButton kEveryButton[] = {CommandButton::cmdCalculate, CommandButton::cmdProof,
                                          CommandButton::cmdClear, CommandButton::cmdClose};

// Passes every call on to the real window, counting the calls and the beeps on the way.
class CountingServices : public FormServices {
public:
    explicit CountingServices(FormServices& real) : real_(real) {}

    Text GetText(TextBox box) const override;
    void SetText(TextBox box, const Text& text) override;
    Text GetCaption(ResultLabel label) const override;
    void SetCaption(ResultLabel label, const Text& caption) override;
    void SetCaption(ResultLabel label, const velmora::Message& caption) override;
    void SetFocus(TextBox box) override;
    void ShowInformation(const velmora::Message& prompt, const velmora::Message& title) override;
    void Beep() override;
    void EndProgram() override;

    int Calls() const { return calls_; }
    int Beeps() const { return beeps_; }

private:
    FormServices& real_;
    mutable int calls_ = 0;
    int beeps_ = 0;
};

// Passes every ring on to the real bell, counting them.
class CountingBell : public Bell {
public:
    explicit CountingBell(std::unique_ptr<Bell> real) : real_(std::move(real)) {}

    void Ring() override;

    int Rings() const { return rings_; }

private:
    std::unique_ptr<Bell> real_;
    int rings_ = 0;
};

// The program assembled as app/ assembles it, from the same Bind and Show, with the form's calls
// and beeps and the rings of its bell counted on their way to the window.
struct Program {
    Program();

    // Shows the window with the focus in txtNthRoot.
    void Show();
    // Shows the window and waits until it is the active one, so keys go through focus routing.
    bool ShowActive();
    // Real key events into the window, as the platform would send them.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(std::string_view characters);
    // Types the index, Tab, the number and Enter, as a user calculates from a fresh window.
    void CalculateByKeys(std::string_view index, std::string_view number);
    // A real mouse click in the window's client area.
    void Click(QPoint point);
    void Click(const QWidget& control);
    // Right-clicks the control as a mouse does and gives the menu that opens, if any.
    QMenu* OpenMenu(const QWidget& control);

    QString Caption(ResultLabel label) const;
    QString BoxText(TextBox box) const;
    QString FocusName() const;

    CountingBell rings{PlatformBell()};
    VelmoraWindow window{rings};
    QtFormServices real{window, rings};
    CountingServices services{real};
    frmVelmora form{services};
};

// Puts the application's colour scheme back as it was when the guard was made.
class PaletteGuard {
public:
    PaletteGuard() : saved_(QApplication::palette()) {}
    ~PaletteGuard() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// A message box as it showed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;

    friend bool operator==(const SeenBox&, const SeenBox&) = default;
};

void PrintTo(const SeenBox& box, std::ostream* out);

// Answers every modal message box that opens while it lives with Return, after noting what
// it showed and running whileOpen.
class BoxWatcher : public QObject {
public:
    explicit BoxWatcher(std::function<void()> whileOpen = {});

    const std::vector<SeenBox>& Seen() const { return seen_; }

private:
    void Poll();

    QTimer timer_;
    std::function<void()> whileOpen_;
    std::vector<SeenBox> seen_;
};

} // namespace velmora::test
