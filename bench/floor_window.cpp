// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up time: a bare Qt Widgets window with as many widgets as Velmora's.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    for (int i = 0; i < 2; ++i) {
        (new QLineEdit(&window))->setGeometry(10 + 120 * i, 10, 100, 20);
    }
    for (int i = 0; i < 4; ++i) {
        (new QPushButton("Button", &window))->setGeometry(10 + 110 * i, 40, 100, 30);
    }
    for (int i = 0; i < 6; ++i) {
        (new QLabel("Label", &window))->setGeometry(10 + 70 * i, 80, 60, 20);
    }
    window.setGeometry(106, 120, 466, 283);
    window.show();
    return app.exec();
}
