// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "scene/Instrument.h"
#include "scene/SceneState.h"

#include <string_view>

// What the measuring instrument draws on the canvas: the metre grid under the scene, the
// trails with their apex and end marked, the keyboard's cursor. Each leaves the canvas's
// settings as the scene renderer leaves them (PenWidth 1, solid lines, FillMode solid) and
// FillColor as found.

inline constexpr float GridStep = 1000; // 10 m
inline constexpr Rgb GridColour { 170, 170, 170 };
inline constexpr Rgb GridLabelColour { 80, 80, 80 };
inline constexpr Rgb KeptTrailColour { 120, 120, 120 }; // fainter than the black of the flight
// The numbers on the canvas: in the layout's sans serif, twelve pixels of the designed canvas.
inline constexpr std::string_view MarkFamily = "Arial";
inline constexpr float MarkTextSize = 180; // scene units

// A light line every 10 m across and up, with the metres along the top and the left edge.
void DrawGrid(Canvas& canvas, const SceneState& s);

// A trail's dots alone.
void DrawTrailDots(Canvas& canvas, const FlightTrail& trail, Rgb colour);
// A trail's dots in colour; once it has ended, a ring at its apex, a cross where it ended and
// its number in the shot table beside the apex; with measures, the apex's height and the
// end's distance beside them, with the language's decimal sign. Kept trails go without the
// measures: their numbers are in the table and under the pointer, and the canvas redraws them
// at every step of a flight. Each label stands whole on the canvas of s, clear of the
// target's disc, of the trail's dots and marks and of the trail's other labels where it can
// (PlaceLabelClear).
void DrawTrailWithMarks(
    Canvas& canvas, const SceneState& s, const FlightTrail& trail, Rgb colour, bool measures);
// Just the markers of an ended trail and their labels.
void DrawTrailMarks(
    Canvas& canvas, const SceneState& s, const FlightTrail& trail, Rgb colour, bool measures);

// The kept trails, fainter, when keeping is on (under the scene, with the grid).
void DrawKeptTrails(Canvas& canvas, const SceneState& s);
// Over the scene: the latest flight's trail when it is on the canvas, then the cursor's ring.
void DrawInstrument(Canvas& canvas, const SceneState& s);
// The ring around the dot the keyboard's cursor is on.
void DrawCursor(Canvas& canvas, const Instrument& in);
