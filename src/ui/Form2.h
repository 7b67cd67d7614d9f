// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QRect>

class QWidget;

// Where the problem statements window opens, and at which zoom.
struct ProblemsPlace {
    // The canvas it opens over; without one, the canvas Picture1 of the main window Form1 that
    // is shown, if any.
    const QWidget* canvas = nullptr;
    // What it must leave in sight on the screen (the target), in global logical pixels.
    QRect keepClear;
    // The main window's zoom: the window's size, margins and font follow it.
    double zoom = 1;
};

// The problem statements window: created on the first request, shown again and brought
// forward on later ones (restored if it was minimised), until the user closes it with its
// close box or Escape. Modeless; it belongs to the main window, so that the window system keeps
// it above the main window while the main window stays usable. Its text wraps to its width and
// scrolls where the window is too small for it.
// It opens over the canvas, clear of the controls beside it, of the menu bar and the message
// line, on the side of the target that leaves it the most room, and no larger than that room
// and the screen; where it is placed first it stays. Its font and margins follow the zoom of
// each request.
// Returns the window, for tests.
QWidget* ShowProblems(const ProblemsPlace& place = {});
