// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/UserScale.h"
#include "ui/CanvasWidget.h"
#include "ui/Form1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

// Finds a control of the main window by its layout name; a missing one ends the test run.
template <typename T> T* Control(QObject& form, const char* name)
{
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The main window shown on the offscreen screen, with an accelerated clock for its long
// actions (each wait ends at the next turn of the event loop), driven as a user would: buttons
// clicked, text typed, menu items chosen, the mouse on the canvas at scene coordinates.
struct Form1Driver {
    Form1 form { 1.0 };

    Form1Driver()
    {
        form.Accelerate();
        form.show();
    }

    QPushButton* Button(const char* name) { return Control<QPushButton>(form, name); }
    QLabel* Label(const char* name) { return Control<QLabel>(form, name); }
    QLineEdit* Input(const char* name) { return Control<QLineEdit>(form, name); }
    QAction* Item(const char* name) { return Control<QAction>(form, name); }
    CanvasWidget* Picture() { return Control<CanvasWidget>(form, "Picture1"); }

    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    void Reset() { Click("Command1"); }
    void Adjust() { Click("Command4"); }
    // SHOOT, and the event loop turned until the flight (and what runs meanwhile) is over.
    void Shoot()
    {
        Click("Command2");
        Settle();
    }
    // A menu item, and the event loop turned until a long action it started is over.
    void Choose(const char* item)
    {
        Item(item)->trigger();
        Settle();
    }
    // Turns the event loop until no long action runs.
    void Settle()
    {
        while (form.Actions().Depth() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    // Replaces the text of an input field by typing.
    void Type(const char* field, const QString& text)
    {
        QLineEdit* input = Input(field);
        input->clear();
        QTest::keyClicks(input, text);
    }
    void Aim(const QString& angle, const QString& speed)
    {
        Type("Text1(0)", angle);
        Type("Text1(1)", speed);
    }

    // The canvas pixel (logical, fractional) of a scene point.
    QPointF PixelOf(float x, float y)
    {
        const UserScale& scale = Picture()->Scale();
        return { scale.ToPixelX(x), scale.ToPixelY(y) };
    }
    void Mouse(QEvent::Type type, float x, float y, Qt::MouseButton button, Qt::MouseButtons held)
    {
        CanvasWidget* picture = Picture();
        const QPointF at = PixelOf(x, y);
        QMouseEvent event(type, at, picture->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(picture, &event);
    }
    void Press(float x, float y)
    {
        Mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
    }
    void MoveHeld(float x, float y)
    {
        Mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton);
    }
    void MoveFree(float x, float y) { Mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); }
    void Release(float x, float y)
    {
        Mouse(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
    }
    // Picks the target up and drops it at (x, y).
    void DragTargetTo(float x, float y)
    {
        Press(form.S.TargetX, form.S.TargetY);
        MoveHeld(x, y);
        Release(x, y);
    }

    // The colour of the picture at a scene point.
    QColor ColourAt(float x, float y)
    {
        const QImage& image = Picture()->Image();
        const QPointF at = PixelOf(x, y) * image.devicePixelRatio();
        return image.pixelColor(qFloor(at.x()), qFloor(at.y()));
    }
};
