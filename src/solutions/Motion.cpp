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
Task<bool> DotAndPause(Canvas& canvas, SolutionWindow& w, float x, float y)
{
    if (AllFinite({ x, y }))
        canvas.SetPoint(x, y, DotRed);
    const bool waited = co_await w.Actions().WaitMs(DotPause);
    co_return waited;
}

// Without gravity the arrow moves uniformly along the aim line to the aim point. The head is
// read anew for each dot: a command given during the pauses may have moved it.
Task<bool> UniformMotion(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    const float dx = MotionStep(s.HeadX, s.AimX);
    const float dy = MotionStep(s.HeadY, s.AimY);
    for (std::int16_t i = 0; i <= MotionSteps; ++i) {
        const bool shown
            = co_await DotAndPause(canvas, w, MotionDot(s.HeadX, i, dx), MotionDot(s.HeadY, i, dy));
        if (!shown)
            co_return false;
    }
    co_return true;
}

// Stopped at the aim point, the arrow falls straight down to the target centre.
Task<bool> FreeFall(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    const float dz = MotionStep(s.AimY, s.TargetY);
    for (std::int16_t i = 0; i <= MotionSteps; ++i) {
        const bool shown = co_await DotAndPause(canvas, w, s.TargetX, MotionDot(s.AimY, i, dz));
        if (!shown)
            co_return false;
    }
    co_return true;
}

// The animation and its messages, in the pen width 2; false as soon as a pause is cut short.
Task<bool> Animate(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    w.SetMessage(Say(MotionGravityOff));
    const bool moved = co_await UniformMotion(canvas, s, w);
    if (!moved)
        co_return false;
    w.SetMessage(Say(MotionStopArrow));
    const bool stopped = co_await w.Actions().WaitMs(StopPause);
    if (!stopped)
        co_return false;
    w.SetMessage(Say(MotionFreeFall));
    const bool fallen = co_await FreeFall(canvas, s, w);
    if (!fallen)
        co_return false;
    canvas.PenWidth = 1;

    // The lengths as they stand now: a command given meanwhile may have changed them.
    const MotionAnswer answer = WorkOutMotion(s);
    if (!answer.NoAnswer.empty()) {
        w.SetMessage(std::string(answer.NoAnswer));
        co_return true;
    }
    w.SetMessage(answer.FallMessage);
    const bool read = co_await w.Actions().WaitMs(ResultPause);
    if (!read)
        co_return false;
    w.SetMessage(answer.SpeedMessage);
    co_return true;
}

} // namespace

Task<bool> DemonstrateLaunchSpeed(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    UpdateAimPoint(s);
    if (const MotionAnswer before = WorkOutMotion(s); !before.NoAnswer.empty()) {
        w.ShowMessage(true);
        w.SetMessage(std::string(before.NoAnswer));
        co_return true;
    }
    w.SetBusyPointer(true);
    w.ShowMessage(true);
    MarkAimOffCanvas(canvas, s, DotRed);
    canvas.PenWidth = 2;
    const bool ended = co_await Animate(canvas, s, w);
    canvas.PenWidth = 1;
    w.SetBusyPointer(false);
    co_return ended;
}
