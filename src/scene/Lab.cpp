// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Lab.h"

#include "scene/Aim.h"
#include "scene/Flight.h"
#include "scene/Number.h"

#include <cmath>
#include <limits>
#include <numbers>

// ---- gravity ----

namespace {

// Each world of the Lab: its gravity (m/s²) and its item's caption.
struct WorldRow {
    World Id;
    double Gravity;
    const Message& Caption;
};
const WorldRow WorldRows[] { { World::Earth, Gravity, Msg::LabEarth },
    { World::Moon, 1.62, Msg::LabMoon }, { World::Mars, 3.71, Msg::LabMars },
    { World::Jupiter, 24.79, Msg::LabJupiter } };

const WorldRow& RowOf(World world)
{
    for (const WorldRow& row : WorldRows) {
        if (row.Id == world)
            return row;
    }
    return WorldRows[0];
}

} // namespace

double GravityOf(World world)
{
    return RowOf(world).Gravity;
}

const Message& WorldCaption(World world)
{
    return RowOf(world).Caption;
}

std::string WorldName(World world)
{
    return WithoutAltMark(Say(WorldCaption(world)));
}

void SetWorld(FlightPhysics& physics, World world)
{
    physics.On = world;
    physics.Gravity = GravityOf(world);
}

double FreeFallGravityOf(const FlightPhysics& physics)
{
    return physics.On == World::Earth ? FreeFallGravity : physics.Gravity;
}

std::string GravityText(const FlightPhysics& physics)
{
    return physics.On == World::Earth ? FormatFixed(physics.Gravity, 1)
                                      : FormatFixed(physics.Gravity, 2);
}

std::string FreeFallGravityText(const FlightPhysics& physics)
{
    return FormatFixed(FreeFallGravityOf(physics), 2);
}

// ---- air resistance ----

double DragPerMetre()
{
    const double area = std::numbers::pi * ShaftDiameter * ShaftDiameter / 4;
    return AirDensity * DragCoefficient * area / (2 * ArrowMass);
}

// ---- answers found by trying ----

namespace {

// Far beyond any bow: a speed that does not reach the target is taken to reach none.
constexpr double MostSpeed = 2000; // m/s
constexpr int Halvings = 50;

} // namespace

std::optional<double> PassingHeight(const SceneState& s, double degrees, double speed)
{
    SceneState aimed;
    aimed.HeadX = s.HeadX;
    aimed.HeadY = s.HeadY;
    aimed.ArrowLength = s.ArrowLength;
    aimed.MetresPerUnit = s.MetresPerUnit;
    aimed.TargetX = s.TargetX;
    aimed.TargetY = s.TargetY;
    AimAt(aimed, degrees, speed);
    ArrowMotion m { s.HeadX, s.HeadY, aimed.Vx, aimed.Vy };
    const double before = m.X - static_cast<double>(s.TargetX);
    if (before == 0 || !std::isfinite(before))
        return std::nullopt;
    for (int step = 0; step < std::numeric_limits<std::int16_t>::max(); ++step) {
        const ArrowMotion next = FlightStep(m, s.TimeStep, s.Physics, s.MetresPerUnit);
        const double after = next.X - static_cast<double>(s.TargetX);
        if ((before < 0 && after >= 0) || (before > 0 && after <= 0)) {
            // Between the head before and after the step, as the flight notes the passing.
            const double from = m.X - static_cast<double>(s.TargetX);
            const double y = m.Y + (next.Y - m.Y) * (from / (from - after));
            return y - s.TargetY;
        }
        if (!std::isfinite(next.X) || !std::isfinite(next.Y) || next.Y < 0
            || next.X >= 2.0 * s.CanvasWidth)
            return std::nullopt;
        m = next;
    }
    return std::nullopt;
}

namespace {

// The passing height with every miss that never gets there counted as far below.
double Height(const SceneState& s, double degrees, double speed)
{
    return PassingHeight(s, degrees, speed).value_or(-std::numeric_limits<double>::infinity());
}

// The angle between one where the shot passes below the target and one where it passes on
// or above it, where the height changes sign, by halving.
double AngleWhereZero(const SceneState& s, double speed, double below, double above)
{
    for (int i = 0; i < Halvings && below != above; ++i) {
        const double mid = (below + above) / 2;
        (Height(s, mid, speed) < 0 ? below : above) = mid;
    }
    return above;
}

} // namespace

std::optional<TriedAngles> AnglesByTrying(const SceneState& s, double speed)
{
    if (!(speed > 0) || !(s.TargetX > s.HeadX))
        return std::nullopt;
    // The highest passing over the angles, scanned and then narrowed down to its peak.
    constexpr double Lowest = -89.5, Steepest = 89.5, Stride = 0.5;
    double bestAngle = Lowest;
    double best = Height(s, Lowest, speed);
    for (double a = Lowest + Stride; a <= Steepest; a += Stride) {
        if (const double h = Height(s, a, speed); h > best) {
            best = h;
            bestAngle = a;
        }
    }
    // Narrowed by thirds, for a speed so near the least one that only a sliver of angles
    // reaches the target.
    double lo = std::max(Lowest, bestAngle - Stride), hi = std::min(Steepest, bestAngle + Stride);
    for (int i = 0; i < Halvings && best < 0; ++i) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        const double ha = Height(s, a, speed), hb = Height(s, b, speed);
        (ha < hb ? lo : hi) = ha < hb ? a : b;
        if (std::max(ha, hb) > best) {
            best = std::max(ha, hb);
            bestAngle = ha > hb ? a : b;
        }
    }
    if (!(best >= 0))
        return std::nullopt;
    TriedAngles found;
    found.Low
        = Height(s, Lowest, speed) >= 0 ? Lowest : AngleWhereZero(s, speed, Lowest, bestAngle);
    // Above the peak the height falls again: the steep angle is where it comes back to zero.
    double below = Steepest, above = bestAngle;
    if (Height(s, Steepest, speed) >= 0) {
        found.High = Steepest;
        return found;
    }
    for (int i = 0; i < Halvings && below != above; ++i) {
        const double mid = (below + above) / 2;
        (Height(s, mid, speed) < 0 ? below : above) = mid;
    }
    found.High = above;
    return found;
}

namespace {

// The least speed that takes a shot at the angle to the target's height; infinity when even
// MostSpeed falls short.
double LeastSpeedAt(const SceneState& s, double degrees)
{
    double slow = 0, fast = 1;
    while (Height(s, degrees, fast) < 0) {
        slow = fast;
        fast *= 2;
        if (fast > MostSpeed)
            return std::numeric_limits<double>::infinity();
    }
    // To a millionth of the speed, far finer than the hundredth it is named by.
    for (int i = 0; i < 25; ++i) {
        const double mid = (slow + fast) / 2;
        (Height(s, degrees, mid) < 0 ? slow : fast) = mid;
    }
    return fast;
}

} // namespace

std::optional<TriedBest> BestAngleByTrying(const SceneState& s)
{
    if (!(s.TargetX > s.HeadX))
        return std::nullopt;
    // The direct line's angle: every shot that reaches the target leaves above it.
    const double direct = std::atan2(static_cast<double>(s.TargetY) - s.HeadY,
                              static_cast<double>(s.TargetX) - s.HeadX)
        * 180 / ProgramPi;
    constexpr double Steepest = 89.5, Stride = 2;
    double bestAngle = Steepest;
    double best = std::numeric_limits<double>::infinity();
    for (double a = direct + Stride / 2; a <= Steepest; a += Stride) {
        if (const double v = LeastSpeedAt(s, a); v < best) {
            best = v;
            bestAngle = a;
        }
    }
    if (!std::isfinite(best))
        return std::nullopt;
    double lo = std::max(direct, bestAngle - Stride), hi = std::min(Steepest, bestAngle + Stride);
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    double va = LeastSpeedAt(s, a), vb = LeastSpeedAt(s, b);
    // To a few ten-thousandths of a degree.
    for (int i = 0; i < 20; ++i) {
        if (va < vb) {
            hi = b;
            b = a;
            vb = va;
            a = hi - ratio * (hi - lo);
            va = LeastSpeedAt(s, a);
        } else {
            lo = a;
            a = b;
            va = vb;
            b = lo + ratio * (hi - lo);
            vb = LeastSpeedAt(s, b);
        }
    }
    TriedBest found;
    found.Angle = va < vb ? a : b;
    found.Speed = std::min(va, vb);
    if (best < found.Speed) {
        found.Angle = bestAngle;
        found.Speed = best;
    }
    return found;
}
