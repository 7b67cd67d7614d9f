// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/SceneState.h"
#include "support/LessonDriver.h"

#include <string>

// The scene as the main window's start-up leaves it, by the lesson's own start: the designed
// canvas size, the target at its start place, the arrow at home (its tail not yet pulled out).
inline SceneState StartState()
{
    LessonDriver start;
    return start.Scene();
}

// The lesson started and RESET, its canvas recording every call.
struct StartedWindow : LessonDriver {
    StartedWindow() { Press(Control::Command1); }
    // The fields typed, ADJUST, then SHOOT: the flight runs to its end. After a shot, when only
    // RESET leads on, RESET first.
    void Shoot(const std::string& angle, const std::string& speed)
    {
        if (!display.enabled.Command4)
            Press(Control::Command1);
        Aim(angle, speed);
        Press(Control::Command2);
    }
};
