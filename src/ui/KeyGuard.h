// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

class QWidget;

// Keys that would end the lesson by accident are taken before a control sees them, for as long
// as window lives:
// - an arrow key on a button of the window does nothing (the toolkit would walk the focus from
//   button to button with it, onto QUIT as well);
// - an Enter that the keyboard repeats while it is held presses nothing more, in any window of
//   the program: a held Enter in a field presses ADJUST once, not ADJUST, SHOOT and RESET over
//   and over.
void GuardKeys(QWidget& window);
