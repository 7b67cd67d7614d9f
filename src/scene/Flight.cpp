// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Flight.h"

#include <cmath>
#include <limits>

void FlightStep(float& x, float& y, double& vx, double& vy, float& headX, float& headY,
    float& tailX, float& tailY, float dt, float arrowLength)
{
    x = static_cast<float>(x + dt * vx);
    const double vyNew = vy - Gravity * dt;
    y = static_cast<float>(y + dt * (vyNew + vy) / 2);
    vy = vyNew;
    const double speed = std::sqrt(vy * vy + vx * vx);
    double c = vx / speed;
    double d = vy / speed;
    if (speed == 0) {
        // At rest for an instant: keep the arrow pointing straight down, the way it will move.
        c = 0;
        d = -1;
    }
    headX = x;
    headY = y;
    tailX = static_cast<float>(headX - c * arrowLength);
    tailY = static_cast<float>(headY - d * arrowLength);
}

void BeginFlight(SceneState& s, FlightProgress& progress)
{
    s.StepCount = 0;
    progress.TrailCount = 0;
    progress.PassedTarget = false;
    progress.PassedAbove = 0;
    progress.AwayFromTarget
        = (s.Vx > 0 && s.TargetX < s.HeadX) || (s.Vx < 0 && s.TargetX > s.HeadX);
    s.Shot = true;
    s.Hit = false;
}

void StepArrow(SceneState& s)
{
    FlightStep(s.HeadX, s.HeadY, s.Vx, s.Vy, s.HeadX, s.HeadY, s.TailX, s.TailY, s.TimeStep,
        s.ArrowLength);
}

void StepArrow(SceneState& s, FlightProgress& progress)
{
    const double fromX = s.HeadX, fromY = s.HeadY;
    StepArrow(s);
    if (progress.PassedTarget)
        return;
    const double toX = s.HeadX, toY = s.HeadY;
    const double before = fromX - s.TargetX, after = toX - s.TargetX;
    // The step ends on or beyond the target's vertical, having started short of it.
    const bool crosses = (before < 0 && after >= 0) || (before > 0 && after <= 0);
    if (!crosses || !std::isfinite(toY) || !std::isfinite(fromY))
        return;
    const double y = fromY + (toY - fromY) * (before / (before - after));
    const double above = y - s.TargetY;
    if (!std::isfinite(above))
        return;
    progress.PassedTarget = true;
    progress.PassedAbove = static_cast<float>(above);
}

void RecordStep(SceneState& s, FlightProgress& progress)
{
    if (s.HeadY > progress.HighestY)
        progress.HighestY = s.HeadY;
    const auto room = static_cast<std::int16_t>(s.TrailX.size());
    if (s.StepCount % 5 == 0 && progress.TrailCount < room) {
        s.TrailX[progress.TrailCount] = s.HeadX;
        s.TrailY[progress.TrailCount] = s.HeadY;
        ++progress.TrailCount;
    }
    if (s.StepCount < std::numeric_limits<std::int16_t>::max())
        ++s.StepCount;
}

bool HeadHitsTarget(const SceneState& s)
{
    const double dx = static_cast<double>(s.HeadX) - s.TargetX;
    const double dy = static_cast<double>(s.HeadY) - s.TargetY;
    return std::sqrt(dx * dx + dy * dy) < TargetRadius;
}

bool FlightGoesOn(const SceneState& s)
{
    // A head beyond the largest float never comes back: each step adds a finite amount to it.
    return std::isfinite(s.HeadX) && std::isfinite(s.HeadY) && s.HeadX < 2.0 * s.CanvasWidth
        && s.HeadY >= 0 && s.StepCount < std::numeric_limits<std::int16_t>::max();
}
