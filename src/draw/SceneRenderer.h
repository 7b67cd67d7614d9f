// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "scene/LabelPlacement.h"
#include "scene/SceneState.h"

#include <cstdint>

// Clears the canvas and paints the sky (156 stripes, darkest at the top) and the meadow.
void DrawBackground(Canvas& canvas, const SceneState& s);

// The one full redraw: background, the metre grid and the kept trails when they are on, the
// archer in the aiming or
// after-shot pose, the target on its pole, the arrow and its marker disc. Pulls the tail to
// ArrowLength behind the head along the old direction and writes it back through tailX and tailY.
// Callers pass s.TailX, s.TailY, s.HeadX, s.HeadY. Leaves PenWidth 1, FillMode solid, FillColor
// magenta. An arrow of no length is laid level, pointing right, ArrowLength behind its head; an
// upright arrow draws its bow as for an angle of plus or minus pi / 2, the way it points.
void DrawScene(
    Canvas& canvas, const SceneState& s, float& tailX, float& tailY, float& headX, float& headY);

// The room the archer and its bow take on the canvas as DrawScene draws them for this state:
// labels keep clear of it.
LabelBox ArcherBox(const SceneState& s);

// The trail of the flight: its first samples black dots, as many as the flight has recorded.
void DrawTrail(Canvas& canvas, const SceneState& s, std::int16_t samples);
