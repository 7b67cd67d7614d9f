// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "scene/SceneState.h"

#include <cstdint>
#include <functional>

// A pause that keeps the window alive; the window layer supplies it. False when the pause was
// cut short: whatever waits must end at once.
using WaitFunction = std::function<bool(std::int16_t ms)>;

// The archer, standing in the after-shot pose with its body centre at (x, y), raises and
// lowers its bow three times. Draws single strokes and erases them by drawing them again in
// the colour beneath; uses s.StepCount as its loop counter and leaves PenWidth 1. A wait cut
// short ends it at once, the bow as it stands.
void Celebrate(Canvas& canvas, SceneState& s, float x, float y, const WaitFunction& waitMs);
