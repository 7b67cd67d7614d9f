// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/Commands.h"
#include "scene/SceneState.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

// The scene as the main window's start-up leaves it, by the program's own start-up on a fake
// view: the window's canvas size, the target at its start place, the arrow at home (its tail
// not yet pulled out).
inline SceneState StartState()
{
    RecordingCanvas picture;
    FakeView view(picture);
    SceneState s;
    StartScene(s, view, 9615, 8175);
    return s;
}
