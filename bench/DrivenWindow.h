// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/UserScale.h"
#include "qtcanvas/ImageCanvas.h"
#include "ui/CanvasWidget.h"
#include "ui/Form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QWindow>

// The main window as the benchmarks drive it: shown, its buttons clicked and mouse events given
// to its canvas, as a user would. Unpaced, its long actions run on an accelerated clock: a
// flight takes its next step at the next turn of the event loop, as fast as it can be drawn,
// so the time measured is the step's own.
struct DrivenWindow {
    Form1 form;
    CanvasWidget* picture = form.findChild<CanvasWidget*>(QStringLiteral("Picture1"));

    explicit DrivenWindow(bool paced = false)
    {
        if (!paced)
            form.Accelerate();
        form.show();
        QDeadlineTimer exposed(5000);
        while (!form.windowHandle()->isExposed() && !exposed.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QApplication::processEvents();
    }

    // Turns the event loop until no long action runs (a flight has landed).
    void RunOut()
    {
        while (form.Actions().Depth() > 0)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    // Off, the canvas paints every call of every redraw anew.
    void SetRedrawCache(bool on)
    {
        dynamic_cast<ImageCanvas&>(picture->Picture()).SetFrameCache(on);
    }

    void Click(const char* name)
    {
        auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (button == nullptr || !button->isEnabled())
            qFatal("%s cannot be clicked", name);
        button->click();
    }

    // A mouse event on the canvas at a place in user coordinates.
    void Mouse(QEvent::Type type, float x, float y, Qt::MouseButtons held)
    {
        const UserScale& scale = picture->Scale();
        const QPointF at(scale.ToPixelX(x), scale.ToPixelY(y));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, picture->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(picture, &event);
    }
};
