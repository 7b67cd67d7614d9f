// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QString>

#include <string>

class Form1;
class QAction;
class QLabel;
class QMenu;
class ShotsWindow;
class GraphsWindow;

// The measuring instrument on the main window: its items in the View menu, the read-out of a
// dot on the canvas, the Shots window, and saving and copying the picture.
struct InstrumentControls {
    QMenu* View = nullptr;
    QAction* KeepTrails = nullptr; // checkable, off
    QAction* ClearTrails = nullptr;
    QAction* Grid = nullptr; // checkable, off
    QAction* Shots = nullptr;
    QAction* SavePicture = nullptr; // Ctrl+S
    QAction* CopyPicture = nullptr; // Ctrl+Shift+C
    QAction* Vectors = nullptr; // Lab > Vectors: checkable, off
    QAction* Graphs = nullptr; // Lab > Graphs
    QLabel* DotReadout = nullptr; // beside a dot on the canvas
    ShotsWindow* ShotsTable = nullptr; // made when first opened
    GraphsWindow* GraphsView = nullptr; // made when first opened
};

// Takes the instrument's items of the window's View menu (built with the desktop's menus),
// makes the dot read-out and wires both to their commands. Called once the layout's controls
// and the desktop's menus are built, before the form is first fitted to its screen.
InstrumentControls AddInstrumentItems(Form1& form);
// How far from a dot of a trail the pointer at rest, a press or a finger still reads it, in
// logical pixels.
inline constexpr double DotReachPx = 8;

// Opens the Shots window (made on the first call) and brings it forward.
void ShowShots(Form1& form);
// Opens the Graphs window (made on the first call) and brings it forward.
void ShowGraphs(Form1& form);
// The picture as a PNG, at the canvas's zoom and pixel ratio.
void SavePictureAs(Form1& form, const QString& path);
void CopyPictureToClipboard(Form1& form);
