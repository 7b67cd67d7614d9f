// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The program's own start-up (the same as main.cpp) with the start-up probe: prints when the
// first frame is shown, then fires a default shot (RESET, ADJUST, SHOOT, unpaced), prints the
// peak resident memory and ends.

#include "FirstFrame.h"
#include "ui/Form1.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bowshot"));
    Form1 form;
    FirstFrameProbe probe([&form] {
        form.Accelerate();
        for (const char* name : { "Command1", "Command4", "Command2" })
            form.findChild<QPushButton*>(QString::fromLatin1(name))->click();
        while (form.Actions().Depth() > 0)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        PrintPeakResidentMemory();
        QApplication::exit(0);
    });
    form.show();
    return QApplication::exec();
}
