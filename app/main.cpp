// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"
#include "app/session_bus.h"
#include "app/wiring.h"
#include "logic/frm_velmora.h"
#include "window/qt_form_services.h"
#include "window/velmora_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!velmora::DisplayReachable(argc, argv)) {
        return 1;
    }
    velmora::AvoidSessionBusLaunch();
    QApplication application(argc, argv);
    velmora::VelmoraWindow window;
    velmora::QtFormServices services(window);
    velmora::frmVelmora form(services);
    velmora::Bind(window, form);
    velmora::Show(window);
    return application.exec();
}
