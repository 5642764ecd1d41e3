// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt_form_services.h"

#include "window/translations.h"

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

// The form writes its messages in English; they show in the user's language.
QString Translated(const Message& message) {
    return FormText(ToQString(message.English()).toUtf8().constData());
}

} // namespace

QString ToDisplayText(const Message& prompt) {
    return Translated(prompt).replace(ToQString(kLineBreak), QStringLiteral("\n"));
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

void QtFormServices::SetCaption(ResultLabel label, const Message& caption) {
    window_.Label(label).SetCaption(Translated(caption));
}

void QtFormServices::SetFocus(TextBox box) {
    window_.Box(box).setFocus(Qt::OtherFocusReason);
}

void QtFormServices::ShowInformation(const Message& prompt, const Message& title) {
    QMessageBox box(QMessageBox::Information, Translated(title), ToDisplayText(prompt),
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
