// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/Commands.h"
#include "commands/ControlTable.h"
#include "scene/SceneState.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

// The main window's canvas at its designed size, in scene units (one to a twip of the layout).
inline TwipRect DesignedCanvas()
{
    return SpecNamed("Picture1")->Place;
}

// The scene as the main window's start-up leaves it, by the program's own start-up on a fake
// view: the window's canvas size, the target at its start place, the arrow at home (its tail
// not yet pulled out).
inline SceneState StartState()
{
    RecordingCanvas picture;
    FakeView view(picture);
    SceneState s;
    const TwipRect canvas = DesignedCanvas();
    StartScene(
        s, view, static_cast<std::int16_t>(canvas.Width), static_cast<std::int16_t>(canvas.Height));
    return s;
}
