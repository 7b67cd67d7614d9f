// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "actions/Task.h"
#include "commands/MainView.h"
#include "scene/SceneState.h"

// One shot to its end from the arrow and launch velocity in the state: step, full redraw,
// trail dots, until the arrow hits (then the archer celebrates), falls below the ground line
// or leaves the field. Between steps it waits on the window's actions, so commands run
// meanwhile and act on the same state (a dragged target is the one the hit test sees). Each
// step stands for the physical time it simulates, on a grid counted from the flight's start
// (or from the end of a pause): a wake-up that comes late takes every step that is due, and
// the picture shows the latest, so the flight lands at its physical time on a slow device too.
Task<void> Fly(SceneState& s, MainView& v);

// A new aim ends the running flight (and its celebration) before it acts: nothing more is
// drawn of it, and the arrow goes back to the aim it set out from and is drawn there. False
// when no flight runs.
bool EndFlight(SceneState& s, MainView& v);

// The keys that pace a flight: P pauses and resumes the running flight; the period key lets a
// paused flight take one step; S switches between real time and a quarter of it. Pausing and
// stepping change only when steps are taken, never the path. Each key puts the present moment
// on the status line (paused, in flight, or the pace of the next flights); P does nothing
// once the celebration has begun, and a new shot starts unpaused.
void PauseKey(MainView& v);
void StepKey(MainView& v);
void SlowMotionKey(MainView& v);
