// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "scene/Aim.h"
#include "scene/SolutionMath.h"

#include <cstdint>
#include <string>

namespace {

constexpr Rgb DotRed { 255, 0, 0 };
constexpr std::int16_t DotPause = 20;
constexpr std::int16_t StopPause = 2000;
constexpr std::int16_t ResultPause = 4000;

// One dot of the demonstration and its pause; a dot that is not a number is left out. False
// when the pause was cut short.
bool DotAndPause(Canvas& canvas, SolutionWindow& w, float x, float y)
{
    if (AllFinite({ x, y }))
        canvas.SetPoint(x, y, DotRed);
    return w.WaitMs(DotPause);
}

// Without gravity the arrow moves uniformly along the aim line to the aim point. The head is
// read anew for each dot: a command given during the pauses may have moved it.
bool UniformMotion(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    const float dx = MotionStep(s.HeadX, s.AimX);
    const float dy = MotionStep(s.HeadY, s.AimY);
    for (std::int16_t i = 0; i <= MotionSteps; ++i) {
        if (!DotAndPause(canvas, w, MotionDot(s.HeadX, i, dx), MotionDot(s.HeadY, i, dy)))
            return false;
    }
    return true;
}

// Stopped at the aim point, the arrow falls straight down to the target centre.
bool FreeFall(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    const float dz = MotionStep(s.AimY, s.TargetY);
    for (std::int16_t i = 0; i <= MotionSteps; ++i) {
        if (!DotAndPause(canvas, w, s.TargetX, MotionDot(s.AimY, i, dz)))
            return false;
    }
    return true;
}

// The animation and its messages, in the pen width 2; false as soon as a pause is cut short.
bool Animate(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    w.SetMessage(std::string(MotionGravityOff));
    if (!UniformMotion(canvas, s, w))
        return false;
    w.SetMessage(std::string(MotionStopArrow));
    if (!w.WaitMs(StopPause))
        return false;
    w.SetMessage(std::string(MotionFreeFall));
    if (!FreeFall(canvas, s, w))
        return false;
    canvas.PenWidth = 1;

    // The lengths as they stand now: a command given meanwhile may have changed them.
    const MotionAnswer answer = WorkOutMotion(s);
    if (!answer.NoAnswer.empty()) {
        w.SetMessage(std::string(answer.NoAnswer));
        return true;
    }
    w.SetMessage(answer.FallMessage);
    if (!w.WaitMs(ResultPause))
        return false;
    w.SetMessage(answer.SpeedMessage);
    return true;
}

} // namespace

bool DemonstrateLaunchSpeed(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    UpdateAimPoint(s);
    if (const MotionAnswer before = WorkOutMotion(s); !before.NoAnswer.empty()) {
        w.ShowMessage(true);
        w.SetMessage(std::string(before.NoAnswer));
        return true;
    }
    w.SetBusyPointer(true);
    w.ShowMessage(true);
    canvas.PenWidth = 2;
    const bool ended = Animate(canvas, s, w);
    canvas.PenWidth = 1;
    w.SetBusyPointer(false);
    return ended;
}
