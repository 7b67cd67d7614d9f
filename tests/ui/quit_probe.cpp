// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// A small program for the QUIT test: builds the main window, starts a long action and presses
// QUIT from inside it, at the depth that the first argument names:
//   flight         during a paced flight, between two steps;
//   celebration    during the archer's wave after a hit (a wait inside the flight);
//   demonstration  during a wait of the launch-speed demonstration;
//   paused         during a flight paused with the P key.
// It ends with status 0 only if QUIT ended it, and with 3 when the action ran to its end.

#include "ui/Form1.h"
#include "ui/InputField.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString depth = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("flight");
    Form1 form(1.0);
    form.show();

    std::function<bool()> deepEnough;
    bool pressed = false; // the P key has gone to the paused flight's window
    if (depth == "flight") {
        deepEnough = [&] { return form.S.Shot && form.S.StepCount >= 20; };
    } else if (depth == "celebration") {
        form.Pump.SetFlightPacing(false);
        form.Ui.Text1[0]->setText(QStringLiteral("51.19"));
        form.Ui.Text1[1]->setText(QStringLiteral("24.43"));
        deepEnough = [&] { return form.S.Hit && form.Pump.PendingWaits() > 0; };
    } else if (depth == "demonstration") {
        deepEnough = [&] {
            return form.cursor().shape() == Qt::WaitCursor && form.Pump.PendingWaits() > 0;
        };
    } else if (depth == "paused") {
        deepEnough = [&] {
            if (!pressed && form.S.Shot && form.S.StepCount >= 20) {
                pressed = true;
                QKeyEvent p(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
                QApplication::sendEvent(&form, &p);
            }
            return form.Running().Pace.Paused;
        };
    } else {
        return 2;
    }

    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &form, [&] {
        if (!deepEnough())
            return;
        poll.stop();
        // Left in the buffer of a piped stdout: QUIT must flush it.
        std::printf("QUIT from %s\n", qPrintable(depth));
        form.Ui.Command3->click();
    });
    poll.start();

    form.Ui.Command1->click();
    form.Ui.Command4->click();
    if (depth == "demonstration") {
        form.Ui.Geometry->trigger();
        form.Ui.Motion->trigger();
    } else {
        form.Ui.Command2->click();
    }
    return 3;
}
