// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt_form_services.h"

#include <QApplication>
#include <QMessageBox>

namespace velmora {
namespace {

QString ToQString(const Text& text) {
    return QString::fromStdU16String(text);
}

Text ToText(const QString& text) {
    return text.toStdU16String();
}

} // namespace

QString ToDisplayText(const Text& prompt) {
    return ToQString(prompt).replace(ToQString(kLineBreak), QStringLiteral("\n"));
}

Text QtFormServices::GetText(TextBox box) const {
    return ToText(window_.Box(box).text());
}

void QtFormServices::SetText(TextBox box, const Text& text) {
    window_.Box(box).setText(ToQString(text));
}

Text QtFormServices::GetCaption(ResultLabel label) const {
    return ToText(window_.Label(label).text());
}

void QtFormServices::SetCaption(ResultLabel label, const Text& caption) {
    window_.Label(label).SetCaption(ToQString(caption));
}

void QtFormServices::SetFocus(TextBox box) {
    window_.Box(box).setFocus(Qt::OtherFocusReason);
}

void QtFormServices::ShowInformation(const Text& prompt, const Text& title) {
    QMessageBox box(QMessageBox::Information, ToQString(title), ToDisplayText(prompt),
                    QMessageBox::Ok, &window_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtFormServices::Beep() {
    bell_.Ring();
}

void QtFormServices::EndProgram() {
    // A disabled window takes no click and no key, even one already queued.
    window_.setEnabled(false);
    window_.close();
    QCoreApplication::exit(0);
}

} // namespace velmora
