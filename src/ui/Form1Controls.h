// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/EnabledStates.h"
#include "solutions/SolutionWindow.h"

#include <array>

class CanvasWidget;
class InputField;
class QAction;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QObject;
class QPushButton;
class QTimer;

// The controls of the main window, named as in its layout. The window owns them.
struct Form1Controls {
    QFrame* Frame3 = nullptr; // holds everything else
    QFrame* Frame1 = nullptr; // commands and inputs
    QPushButton* Command1 = nullptr; // RESET
    QLabel* Label5 = nullptr;
    std::array<InputField*, 2> Text1 {}; // angle (degrees), speed (m/s)
    QLabel* Label6 = nullptr;
    QPushButton* Command4 = nullptr; // ADJUST
    QPushButton* Command2 = nullptr; // SHOOT
    QPushButton* Command3 = nullptr; // QUIT
    QGroupBox* Frame2 = nullptr; // coordinates
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr; // arrow-head read-out
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr; // target read-out
    CanvasWidget* Picture1 = nullptr;
    QLabel* Label9 = nullptr; // message line of the solutions
    std::array<QLabel*, Label7Count>
        Label7 {}; // lengths of the construction, magnitudes of the diagram
    QLabel* Label8 = nullptr; // follows the dragged target
    QLabel* Label10 = nullptr; // pointer coordinates
    QTimer* Timer1 = nullptr;
    QLabel* StatusLine = nullptr; // under the form: what happened, what comes next

    QAction* Problem = nullptr;
    QAction* Solution = nullptr;
    QAction* Geometry = nullptr;
    QAction* Motion = nullptr;
    QAction* BestAngle = nullptr;
    QAction* Angle = nullptr;
    QAction* VelocityDiagram = nullptr;

    // A button or a menu item by its name; nullptr when the control is not of that kind.
    QPushButton* Button(Control control) const;
    QAction* MenuItem(Control control) const;
    // Files the button or menu item that the control table names for the control.
    void Register(Control control, QObject* object);

private:
    std::array<QObject*, AllControls.size()> byControl_ {};
};

// The main window's client area, empty, and its menu bar with the items of the control table;
// the menu bar's height at a zoom is what the form's zoom is found with.
Form1Controls BuildForm1MenuBar(QMainWindow& form);
// Builds the controls of the main window from the control table into its client area, at their
// designed places and sizes (twips of the layout at 15 per logical pixel), with their names,
// captions and colours, and their fonts at zoom times their designed sizes (the window then
// lays them out at that zoom). Every control starts enabled; the window then applies the states
// of start-up.
void BuildForm1Controls(QMainWindow& form, Form1Controls& c, double zoom);
// The designed font of the form, which its controls inherit unless they have their own.
QFont Form1DesignFont();
// The designed font of a control of the control table, by name: its own or the form's.
QFont DesignFontOf(const char* control);
