// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "scene/SceneState.h"
#include "solutions/SolutionWindow.h"

// The worked solutions of the Solutions and Velocity Diagram menus. Each works on the scene
// that the last ADJUST aimed and draws over the picture that the last redraw left.

// The construction of the shot: four dashed grey lines from the head, the aim point's disc,
// the five lengths into s.Sides and their labels.
void ShowGeometry(Canvas& canvas, SceneState& s, SolutionWindow& w);

// Problem 1: the animated demonstration of the launch speed (about 12 s of timed waits on the
// window's actions). False when a wait was cut short and the demonstration ended there.
Task<bool> DemonstrateLaunchSpeed(Canvas& canvas, SceneState& s, SolutionWindow& w);

// Problem 2: the best angle, as a message in the message line.
void ShowBestAngle(const SceneState& s, SolutionWindow& w);

// Problem 3: the two angles for the typed speed, or a message box when it is too slow.
void ShowPossibleAngles(const SceneState& s, SolutionWindow& w);

// The velocity diagram of the current inputs, drawn from the arrow head; re-aims the arrow in
// the state (not on the canvas).
// Where the aim line and the aim point went when the aim point lies off the canvas (a steep
// aim): a chevron in lineColour where the aim line leaves it, and a magenta one where the line
// from the target up to the aim point does, each pointing the way its line goes on.
void MarkAimOffCanvas(Canvas& canvas, const SceneState& s, Rgb lineColour);

void ShowVelocityDiagram(Canvas& canvas, SceneState& s, SolutionWindow& w);

// A grey vector arrow with two barbs from (x1, y1) to (x2, y2), in the pen in force.
void DrawVector(Canvas& canvas, const SceneState& s, const float& x1, const float& y1,
    const float& x2, const float& y2);
