// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"
#include "app/program.h"
#include "app/session_bus.h"
#include "window/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!velmora::DisplayReachable(argc, argv)) {
        return 1;
    }
    velmora::AvoidSessionBusLaunch();
    QApplication application(argc, argv);
    const velmora::Translations translations(velmora::TranslationLanguage());
    velmora::Program program;
    program.Show();
    return application.exec();
}
