// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MainView.h"
#include "scene/SceneState.h"

#include <cstdint>

// The measuring instrument's commands: the View menu's switches, reading a dot under the
// pointer, and the keyboard's cursor along the dots of a flight.

// Keep Earlier Trails: on, each ended flight's trail stays on the canvas through RESET, ADJUST
// and the next shots (the last five); off, the kept trails leave the canvas.
void KeepTrailsClick(SceneState& s, MainView& v, bool on);
// Clear Trails: every trail leaves the canvas but that of a flight in the air; the shot table
// stays.
void ClearTrailsClick(SceneState& s, MainView& v);
// Grid: the metre grid under the scene, on or off.
void GridClick(SceneState& s, MainView& v, bool on);
// Lab > Vectors: the velocity, its components and the forces at the head of a flight in the
// air, on or off. A flight in the air shows the change at once, with its dots so far, and a
// paused one's status line then names vx and vy, or no longer does.
void VectorsClick(SceneState& s, MainView& v, bool on);

// The pointer rests at (x, y), no button held: the read-out of the nearest dot within reach
// (scene units) stands beside it, kept whole on the canvas; none within reach hides it. Nothing
// while the target is dragged.
void Picture1Hover(SceneState& s, MainView& v, float x, float y, float reach);
// The pointer left the canvas, or a button went down: the dot's read-out goes.
void Picture1HoverEnd(SceneState& s, MainView& v);
// A button or a finger held on the canvas at (x, y), away from the target (pressed there, or
// moved there with it held): the dot of a trail within reach is read out in place of the
// pointer's own coordinates; with none within reach, the coordinates stand. The same rule for
// the mouse, the pen and the finger.
void Picture1Held(SceneState& s, MainView& v, float x, float y, float reach);

enum class CursorStep : std::uint8_t { First, Last, Back, Forward };
// Home, End, comma and period on the canvas: the cursor walks the dots of a paused or ended
// flight, the dot's read-out beside it and its values on the status line. False when there is
// no such flight, or (period) the cursor stands on the last dot of a paused flight: the key
// is then the window's (a paused flight's step).
bool Picture1CursorKey(SceneState& s, MainView& v, CursorStep step);
