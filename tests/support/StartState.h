// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Aim.h"
#include "scene/SceneState.h"

// The scene as start-up leaves it: the main window's canvas size, the target at its start
// place, the arrow at home (its tail not yet pulled out).
inline SceneState StartState()
{
    SceneState s;
    s.MetresPerUnit = 0.01f;
    s.CanvasWidth = 9615;
    s.CanvasHeight = 8175;
    s.TargetX = StartTargetX;
    s.TargetY = StartTargetY;
    ResetArrow(s);
    return s;
}
