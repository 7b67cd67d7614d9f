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
inline constexpr float TextHeight = 150; // scene units: ten pixels of the designed canvas

// Text in strokes of one pixel, with (x, y) its lower-left corner, height tall: the digits,
// the period, the minus sign, "m" and blanks; any other character leaves a blank.
void DrawStrokeText(
    Canvas& canvas, float x, float y, std::string_view text, float height, Rgb colour);
// The width that text takes at that height.
float StrokeTextWidth(std::string_view text, float height);

// A light line every 10 m across and up, with the metres along the top and the left edge.
void DrawGrid(Canvas& canvas, const SceneState& s);

// A trail's dots alone.
void DrawTrailDots(Canvas& canvas, const FlightTrail& trail, Rgb colour);
// A trail's dots in colour; once it has ended, a ring at its apex, a cross where it ended and
// its number in the shot table above the apex; with measures, the apex's height beside the
// ring and the end's distance beside the cross. Kept trails go without them: their numbers
// are in the table and under the pointer, and the canvas redraws them at every step of a
// flight.
void DrawTrailWithMarks(Canvas& canvas, const FlightTrail& trail, Rgb colour, bool measures);
// Just the markers of an ended trail.
void DrawTrailMarks(Canvas& canvas, const FlightTrail& trail, Rgb colour, bool measures);

// The kept trails, fainter, when keeping is on (under the scene, with the grid).
void DrawKeptTrails(Canvas& canvas, const Instrument& in);
// Over the scene: the latest flight's trail when it is on the canvas, then the cursor's ring.
void DrawInstrument(Canvas& canvas, const Instrument& in);
// The ring around the dot the keyboard's cursor is on.
void DrawCursor(Canvas& canvas, const Instrument& in);
