// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MainView.h"
#include "scene/SceneState.h"

// A flight runs and its arrow is in the air: it has neither landed, left the field nor hit
// the target (nor begun its celebration).
bool FlightInAir(const SceneState& s, MainView& v);
// The one full redraw of the scene on the window's canvas; while a flight is in the air, with
// the Lab's vectors at its head when they are on.
void RedrawScene(SceneState& s, MainView& v);
// The same for a change of what the instrument shows (the grid, keeping, the cursor): the
// latest flight's dots stay if they were on the picture.
void RedrawKeepingTrail(SceneState& s, MainView& v);
// Hides Label7(0) .. Label7(8), the labels of the construction and the velocity diagram.
void HideLabel7(MainView& v);
