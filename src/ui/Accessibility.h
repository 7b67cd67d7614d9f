// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

class Form1;

// Makes the main window usable with a screen reader: names and describes its controls, keeps
// the description of the canvas in step with the scene, and sets the keyboard focus order to
// the order of the layout. Called once the controls are built.
void MakeAccessible(Form1& f);

// An empty read-out would be read out by the title of the frame it stands in; it is read as
// not yet shown instead, and by its text again once it has one.
class QLabel;
void NameEmptyReadout(QLabel* label);
