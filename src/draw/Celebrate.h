// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "scene/SceneState.h"

#include "actions/ActionStack.h"

// The archer, standing in the after-shot pose with its body centre at (x, y), raises and
// lowers its bow three times. Draws single strokes and erases them by drawing them again in
// the colour beneath; uses s.StepCount as its loop counter and leaves PenWidth 1. It waits
// 100 ms on the actions' clock after each raise and each lowering, each wait counted from the
// end of the one before (ActionStack::WaitMs), so late wake-ups do not lengthen it; a wait cut
// short ends it at once, the bow as it stands.
Task<void> Celebrate(Canvas& canvas, SceneState& s, float x, float y, ActionStack& actions);
