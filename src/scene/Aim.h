// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/SceneState.h"

#include <string_view>

// Puts the arrow at its home position: tip at (1105, 1125), tail 495 units behind it
// (the first redraw pulls the tail out to ArrowLength).
void ResetArrow(SceneState& s);

// The aim point: where the arrow's straight line meets the vertical through the target.
// An exactly vertical arrow never meets that vertical; its aim point is then put at the
// largest float height in the arrow's direction, as for any nearly vertical arrow.
void UpdateAimPoint(SceneState& s);

// Reads the angle (degrees) and speed (m/s) texts and aims the arrow: the tail swings around
// the tip, the launch velocity and the aim point follow. Draws nothing.
void ComputeAim(SceneState& s, std::string_view angleText, std::string_view speedText);

// The same for an angle and a speed already read as numbers.
void AimAt(SceneState& s, double degrees, double speed);
