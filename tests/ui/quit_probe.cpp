// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
//
// The main window run as the program runs it, brought into the state named on the command
// line and then QUIT pressed. It prints the state and, once the event loop has returned and
// the window is gone, how long that took; it exits with what the event loop returned.

#include "draw/UserScale.h"
#include "ui/CanvasWidget.h"
#include "ui/Form1.h"
#include "ui/InputField.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

void Type(Form1& form, const char* angle, const char* speed)
{
    form.Ui.Text1[0]->setText(QString::fromLatin1(angle));
    form.Ui.Text1[1]->setText(QString::fromLatin1(speed));
}

void PressOnTarget(Form1& form)
{
    CanvasWidget* picture = form.Ui.Picture1;
    const QPointF at(
        picture->Scale().ToPixelX(form.S.TargetX), picture->Scale().ToPixelY(form.S.TargetY));
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString state = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("idle");
    QElapsedTimer sinceQuit;
    int status = 0;
    {
        Form1 form(1.0);
        form.Accelerate();
        form.show();
        ActionStack& actions = form.Actions();

        // The long waits of the demonstration: its dots wait 20 ms, the stop 2000, the result
        // 4000.
        bool stopSeen = false;
        auto demonstrationWaits = [&](std::int16_t ms) {
            return Running(actions, LongAction::Demonstration) && actions.TopWaitMs() == ms;
        };
        std::function<bool()> reached;
        std::function<void()> start = [&] {
            form.Ui.Command1->click();
            form.Ui.Command4->click();
            form.Ui.Command2->click();
        };
        bool pressed = false;
        if (state == "idle") {
            reached = [] { return true; };
            start = [] {};
        } else if (state == "flight") {
            reached = [&] { return form.S.Shot && form.S.StepCount >= 20; };
        } else if (state == "paused") {
            reached = [&] {
                if (!pressed && form.S.Shot && form.S.StepCount >= 20) {
                    pressed = true;
                    QKeyEvent p(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
                    QApplication::sendEvent(&form, &p);
                }
                return form.Pace().Paused;
            };
        } else if (state == "celebration") {
            Type(form, "51.19", "24.43");
            reached = [&] { return form.Pace().Celebrating; };
        } else if (state.startsWith("demonstration")) {
            start = [&] {
                form.Ui.Command1->click();
                form.Ui.Command4->click();
                form.Ui.Geometry->trigger();
                form.Ui.Motion->trigger();
            };
            if (state == "demonstration-motion")
                reached = [&] { return demonstrationWaits(20); };
            else if (state == "demonstration-stop")
                reached = [&] { return demonstrationWaits(2000); };
            else if (state == "demonstration-fall")
                reached = [&] {
                    stopSeen = stopSeen || demonstrationWaits(2000);
                    return stopSeen && demonstrationWaits(20);
                };
            else if (state == "demonstration-result")
                reached = [&] { return demonstrationWaits(4000); };
            else
                return 2;
        } else if (state == "messagebox") {
            Type(form, "45", "5");
            start = [&] {
                form.Ui.Command1->click();
                form.Ui.Command4->click();
                form.Ui.Geometry->trigger();
                form.Ui.Angle->trigger();
            };
            reached = [&] {
                const auto* box = form.findChild<QMessageBox*>();
                return box && box->isVisible();
            };
        } else if (state == "drag") {
            start = [&] { PressOnTarget(form); };
            reached = [&] { return form.S.Dragging; };
        } else {
            return 2;
        }

        // Looked at on every turn of the event loop, as often as the actions are resumed.
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, &form, [&] {
            if (!reached())
                return;
            poll.stop();
            // Left in the buffer of a piped stdout: the way out must flush it.
            std::printf("QUIT from %s\n", qPrintable(state));
            sinceQuit.start();
            form.Ui.Command3->click();
        });
        poll.start();
        QTimer::singleShot(0, &form, start);
        status = QApplication::exec();
    }
    std::printf("ended after %lld ms\n", static_cast<long long>(sinceQuit.elapsed()));
    return status;
}
