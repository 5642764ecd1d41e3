// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt_form_services.h"

#include "window/translations.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWindow>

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

// Keeps an open box in front of the window it blocks. Its hints offer neither minimize nor
// maximize, but Qt's own title bar (drawn where the desktop draws none) and some window managers
// offer both all the same, and a compositor may give the blocked window the keyboard when it is
// clicked.
class BoxInFront : public QObject {
public:
    BoxInFront(QMessageBox& box, QWidget& blocked) : box_(box) {
        // Creates the box's native window now, so that its state can be watched.
        box.winId();
        connect(box.windowHandle(), &QWindow::windowStateChanged, this, &BoxInFront::StateChanged);
        blocked.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && box_.isVisible()) {
            box_.activateWindow();
        }
        return false;
    }

private:
    void StateChanged(Qt::WindowState state) {
        if (state == Qt::WindowMinimized) {
            // Nothing brings a minimized box back where there is no taskbar, and the window would
            // stay blocked: minimizing answers the box.
            QMetaObject::invokeMethod(&box_, &QDialog::accept, Qt::QueuedConnection);
        } else if (state != Qt::WindowNoState) {
            // A maximized box would only stretch its one line and button.
            QMetaObject::invokeMethod(
                box_.windowHandle(),
                [this] { box_.windowHandle()->setWindowState(Qt::WindowNoState); },
                Qt::QueuedConnection);
        }
    }

    QMessageBox& box_;
};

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
    const BoxInFront inFront(box, window_);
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
