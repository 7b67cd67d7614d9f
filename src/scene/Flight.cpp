// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Flight.h"

#include "scene/Lab.h"

#include <cmath>
#include <limits>

namespace {

// The arrow's velocity and its rate of change under gravity and the drag k v^2.
struct Velocity {
    double X = 0, Y = 0;
};

Velocity Acceleration(Velocity v, double gravity, double k)
{
    const double speed = std::sqrt(v.X * v.X + v.Y * v.Y);
    return { -k * speed * v.X, -gravity - k * speed * v.Y };
}

ArrowMotion DragStep(const ArrowMotion& from, double dt, double gravity, double k)
{
    // Position changes at the velocity, velocity at the acceleration: four samples of both.
    const Velocity v1 { from.Vx, from.Vy };
    const Velocity a1 = Acceleration(v1, gravity, k);
    const Velocity v2 { v1.X + dt / 2 * a1.X, v1.Y + dt / 2 * a1.Y };
    const Velocity a2 = Acceleration(v2, gravity, k);
    const Velocity v3 { v1.X + dt / 2 * a2.X, v1.Y + dt / 2 * a2.Y };
    const Velocity a3 = Acceleration(v3, gravity, k);
    const Velocity v4 { v1.X + dt * a3.X, v1.Y + dt * a3.Y };
    const Velocity a4 = Acceleration(v4, gravity, k);
    ArrowMotion to;
    to.X = static_cast<float>(from.X + dt / 6 * (v1.X + 2 * v2.X + 2 * v3.X + v4.X));
    to.Y = static_cast<float>(from.Y + dt / 6 * (v1.Y + 2 * v2.Y + 2 * v3.Y + v4.Y));
    to.Vx = v1.X + dt / 6 * (a1.X + 2 * a2.X + 2 * a3.X + a4.X);
    to.Vy = v1.Y + dt / 6 * (a1.Y + 2 * a2.Y + 2 * a3.Y + a4.Y);
    return to;
}

} // namespace

ArrowMotion FlightStep(
    const ArrowMotion& from, float dt, const FlightPhysics& physics, float metresPerUnit)
{
    if (physics.AirResistance)
        return DragStep(from, dt, physics.Gravity, DragPerMetre() * metresPerUnit);
    ArrowMotion to;
    to.Vx = from.Vx;
    to.X = static_cast<float>(from.X + dt * from.Vx);
    to.Vy = from.Vy - physics.Gravity * dt;
    to.Y = static_cast<float>(from.Y + dt * (to.Vy + from.Vy) / 2);
    return to;
}

namespace {

// The arrow along its direction of motion, the tail arrowLength behind the head.
void LayAlongMotion(SceneState& s)
{
    const double speed = std::sqrt(s.Vy * s.Vy + s.Vx * s.Vx);
    double c = s.Vx / speed;
    double d = s.Vy / speed;
    if (speed == 0) {
        // At rest for an instant: keep the arrow pointing straight down, the way it will move.
        c = 0;
        d = -1;
    }
    s.TailX = static_cast<float>(s.HeadX - c * s.ArrowLength);
    s.TailY = static_cast<float>(s.HeadY - d * s.ArrowLength);
}

// Where the head crossed the target's vertical during the step from (fromX, fromY).
void NotePassing(const SceneState& s, FlightProgress& progress, double fromX, double fromY)
{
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

// The step's bookkeeping: the highest point, a trail sample, the step counted.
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

} // namespace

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

FlightState AdvanceFlight(SceneState& s, FlightProgress& progress)
{
    const double fromX = s.HeadX, fromY = s.HeadY;
    const ArrowMotion to
        = FlightStep({ s.HeadX, s.HeadY, s.Vx, s.Vy }, s.TimeStep, s.Physics, s.MetresPerUnit);
    s.HeadX = to.X;
    s.HeadY = to.Y;
    s.Vx = to.Vx;
    s.Vy = to.Vy;
    LayAlongMotion(s);
    NotePassing(s, progress, fromX, fromY);
    RecordStep(s, progress);
    if (HeadHitsTarget(s)) {
        s.Hit = true;
        return FlightState::Hit;
    }
    return FlightGoesOn(s) ? FlightState::Flying : FlightState::Over;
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
