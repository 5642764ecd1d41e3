// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"
#include "app/program.h"
#include "app/session_bus.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!velmora::DisplayReachable(argc, argv)) {
        return 1;
    }
    velmora::AvoidSessionBusLaunch();
    QApplication application(argc, argv);
    velmora::Program program;
    program.Show();
    return application.exec();
}
