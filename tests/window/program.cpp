// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/program.h"

#include "app/wiring.h"

#include <QApplication>
#include <QTest>

namespace velmora::test {

// Each override counts one call and then forwards to the real services unchanged; calls_ is
// mutable so the const getters count too.
Text CountingServices::GetText(TextBox box) const {
    ++calls_;
    return real_.GetText(box);
}

void CountingServices::SetText(TextBox box, const Text& text) {
    ++calls_;
    real_.SetText(box, text);
}

Text CountingServices::GetCaption(ResultLabel label) const {
    ++calls_;
    return real_.GetCaption(label);
}

void CountingServices::SetCaption(ResultLabel label, const Text& caption) {
    ++calls_;
    real_.SetCaption(label, caption);
}

void CountingServices::SetCaption(ResultLabel label, const velmora::Message& caption) {
    ++calls_;
    real_.SetCaption(label, caption);
}

void CountingServices::SetFocus(TextBox box) {
    ++calls_;
    real_.SetFocus(box);
}

void CountingServices::ShowInformation(const velmora::Message& prompt,
                                       const velmora::Message& title) {
    ++calls_;
    real_.ShowInformation(prompt, title);
}

// A beep counts both as a call and as a beep.
void CountingServices::Beep() {
    ++calls_;
    ++beeps_;
    real_.Beep();
}

void CountingServices::EndProgram() {
    ++calls_;
    real_.EndProgram();
}

void CountingBell::Ring() {
    ++rings_;
    real_->Ring();
}

// Runs after every member is built in declaration order (bell, window, real services, counting
// services, form), so Bind sees them all.
Program::Program() {
    Bind(window, form);
}

void Program::Show() {
    velmora::Show(window);
}

bool Program::ShowActive() {
    Show();
    window.activateWindow();
    // Gives false if the window does not become active within the wait, which the tests treat as a
    // fatal failure.
    return QTest::qWaitForWindowActive(&window);
}

void Program::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Events go to the QWindow handle rather than to a widget, so Qt routes them by focus as it
    // does platform input.
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void Program::Type(std::string_view characters) {
    for (const char character : characters) {
        QTest::keyClick(window.windowHandle(), character);
    }
}

void Program::CalculateByKeys(std::string_view index, std::string_view number) {
    Type(index);
    Key(Qt::Key_Tab);
    Type(number);
    Key(Qt::Key_Return);
}

void Program::Click(QPoint point) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void Program::Click(const QWidget& control) {
    // geometry() is relative to the control's parent, so the centre lands on the control when that
    // parent is the window itself.
    Click(control.geometry().center());
}

QMenu* Program::OpenMenu(const QWidget& control) {
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      control.geometry().center());
    // A zero wait lets the popup's events run before the active popup is read; the result is null
    // when none opened or it is not a QMenu.
    QTest::qWait(0);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QString Program::Caption(ResultLabel label) const {
    return window.Label(label).text();
}

QString Program::BoxText(TextBox box) const {
    return window.Box(box).text();
}

QString Program::FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    // Gives an empty name when no widget has the focus.
    return focus ? focus->objectName() : QString();
}

// Lets gtest print a SeenBox in failure messages, with the buttons as hexadecimal flags.
void PrintTo(const SeenBox& box, std::ostream* out) {
    *out << "[" << box.title.toStdString() << "] " << box.text.toStdString() << ", icon "
         << box.icon << ", buttons 0x" << std::hex << box.buttons.toInt();
}

BoxWatcher::BoxWatcher(std::function<void()> whileOpen) : whileOpen_(std::move(whileOpen)) {
    // Polls every 5 ms; the timer keeps firing inside the nested event loop of a modal box, which
    // is how it reaches the box at all.
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::Poll);
    timer_.start(5);
}

void BoxWatcher::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Nothing to do unless the active modal widget is a visible QMessageBox.
    if (!box || !box->isVisible()) {
        return;
    }
    // Recorded before whileOpen runs, so the entry shows the box as it first appeared.
    seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    if (whileOpen_) {
        whileOpen_();
    }
    // Return answers the box with its default button, which ends the box's own event loop.
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace velmora::test
