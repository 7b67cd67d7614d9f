// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MainView.h"
#include "scene/SceneState.h"

// Runs one shot to its end from the arrow and launch velocity in the state: step, full
// redraw, trail dots, until the arrow hits (then the archer celebrates), falls below the
// ground line or leaves the field. Between steps the view handles events, so other handlers
// run nested and act on the same state (a dragged target is the one the hit test sees; RESET
// sends the arrow home and the flight goes on from there). Each step stands for the physical
// time it simulates, counted from the start of the step before; the view decides whether it
// waits for it. A shot asked for while a flight runs is not flown nested inside it: the
// running flight starts over from the state that the new SHOOT left (see LongActions).
void Fly(SceneState& s, MainView& v);

// The keys that pace a flight: P pauses and resumes the running flight; the period key lets a
// paused flight take one step; S switches between real time and a quarter of it. Pausing and
// stepping change only when steps are taken, never the path. Each key puts the present moment
// on the status line (paused, in flight, or the pace of the next flights); P does nothing
// once the celebration has begun, and a new shot starts unpaused.
void PauseKey(MainView& v);
void StepKey(MainView& v);
void SlowMotionKey(MainView& v);
