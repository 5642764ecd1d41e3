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

// The form speaks English; what it shows is looked up in the user's language here. Anything
// without a translation, a number or a typed index, shows exactly as it came.
QString Translated(const Text& text) {
    const QString english = ToQString(text);
    const QByteArray source = english.toUtf8();
    if (source.contains('\0')) {
        return english;
    }
    const QString translated = FormText(source.constData());
    return translated == QString::fromUtf8(source) ? english : translated;
}

} // namespace

QString ToDisplayText(const Text& prompt) {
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
    window_.Label(label).SetCaption(caption.empty() ? QString() : Translated(caption));
}

void QtFormServices::SetFocus(TextBox box) {
    window_.Box(box).setFocus(Qt::OtherFocusReason);
}

void QtFormServices::ShowInformation(const Text& prompt, const Text& title) {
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
