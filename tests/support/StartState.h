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

// The main window on a fake view, started and RESET: the commands a pupil gives go through
// the program's own procedures, and its canvas records every call.
struct StartedWindow {
    RecordingCanvas canvas;
    FakeView view { canvas };
    SceneState s;

    StartedWindow()
    {
        const TwipRect c = DesignedCanvas();
        StartScene(
            s, view, static_cast<std::int16_t>(c.Width), static_cast<std::int16_t>(c.Height));
        Command1Click(s, view);
    }
    // ADJUST to the angle and speed typed, then SHOOT: the flight runs to its end.
    void Shoot(const char* angle, const char* speed)
    {
        view.angleText = angle;
        view.speedText = speed;
        Command4Click(s, view);
        Command2Click(s, view);
    }
};
