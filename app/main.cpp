// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"
#include "app/leave.h"
#include "app/program.h"
#include "app/session_bus.h"
#include "services/version.h"
#include "window/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!velmora::ChooseDisplay(argc, argv)) {
        return 1;
    }
    velmora::AvoidSessionBusLaunch();
    // The desktop matches the window to its entry by this id: the Wayland app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    QApplication application(argc, argv);
    const velmora::Translations translations(velmora::TranslationLanguage());
    int status = 0;
    {
        velmora::Program program;
        program.Show();
        status = QApplication::exec();
    }
    velmora::LeaveWhereTeardownCanHang(status);
    return status;
}
