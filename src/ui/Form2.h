// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

class QWidget;

// The problem statements window: created on the first request, shown again and brought
// forward on later ones (restored if it was minimised), until the user closes it with its
// close box or Escape. Modeless and without owner; its text wraps to its width.
// It opens over the sky of the main window's canvas (canvas, or when none is given the
// canvas Picture1 of the main window Form1 that is shown), clear of the controls beside the
// canvas and of the menu bar; where it is placed first it stays.
// Returns the window, for tests.
QWidget* ShowProblems(const QWidget* canvas = nullptr);
