// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MainView.h"
#include "scene/SceneState.h"

// The mouse on the canvas, in scene units. Pressed near the target it picks the target up,
// which then follows the pointer and is dropped where the button is released, its centre
// held within the canvas (0..CanvasWidth, 0..CanvasHeight) all the while; pressed
// anywhere else it shows the pointer's coordinates for as long as the button is held.
void Picture1MouseDown(SceneState& s, MainView& v, float x, float y);
void Picture1MouseMove(SceneState& s, MainView& v, float x, float y);
void Picture1MouseUp(SceneState& s, MainView& v, float x, float y);
// The window has seen that no button is held, though no release reached the canvas (a modal
// box took it, the window lost the pointer or was deactivated): a drag ends as a drop where
// the target was last placed, and the pointer's read-out goes.
void Picture1ButtonLost(SceneState& s, MainView& v);
// An arrow key on the canvas: the target moves by (dx, dy) scene units, as if dragged there
// and dropped. Nothing while the mouse holds the target.
void Picture1KeyMove(SceneState& s, MainView& v, float dx, float dy);
