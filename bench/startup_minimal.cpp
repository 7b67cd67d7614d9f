// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The floor for start-up and memory: the least Qt Widgets program, a window with a label and a
// button, with the same start-up probe. Like the program's main window it has no frame and
// covers the screen. Prints when its first frame is shown and its peak resident memory, and
// ends.

#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(QApplication::primaryScreen()->geometry());
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A label"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("A button"), &window));
    FirstFrameProbe probe([] {
        PrintPeakResidentMemory();
        QApplication::exit(0);
    });
    window.show();
    return QApplication::exec();
}
