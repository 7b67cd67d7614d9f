// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Instrument.h"

#include "scene/Flight.h"
#include "scene/SceneState.h"

#include <cmath>
#include <limits>

// SetTrailAside runs first so the previous flight is kept or dropped, and Cursor and Reading are
// cleared, before Current is rebuilt. The speed is the state's velocity length times the square
// root of MetresPerUnit, the same factor ReadDot and HeadComponents use to give m/s.
void BeginTrail(Instrument& in, const SceneState& s)
{
    SetTrailAside(in);
    FlightTrail& trail = in.Current;
    trail.TimeStep = s.TimeStep;
    trail.MetresPerUnit = s.MetresPerUnit;
    trail.Angle = s.AngleRad * 180 / ProgramPi;
    trail.Speed = std::sqrt(s.Vx * s.Vx + s.Vy * s.Vy) * std::sqrt(s.MetresPerUnit);
    trail.On = s.Physics.On;
    trail.Gravity = s.Physics.Gravity;
    trail.AirResistance = s.Physics.AirResistance;
    trail.ApexX = s.HeadX;
    // Starting the apex at minus infinity means the first NoteStep's head always replaces it,
    // whatever its height.
    trail.ApexY = -std::numeric_limits<float>::infinity();
    // This launch entry is Steps[0], so the entry a step appends in NoteStep sits at the index
    // equal to the steps taken.
    trail.Steps.push_back({ s.HeadX, s.HeadY, s.Vx, s.Vy });
    in.CurrentOnCanvas = true;
}

void NoteStep(Instrument& in, const SceneState& s, std::int16_t trailCount)
{
    FlightTrail& trail = in.Current;
    in.CurrentOnCanvas = true;
    // A step is noted once, however often it is drawn; the count stops at its type's end, and
    // so do the steps.
    if (trail.Steps.size() <= static_cast<std::size_t>(s.StepCount))
        trail.Steps.push_back({ s.HeadX, s.HeadY, s.Vx, s.Vy });
    // The comparison is strict, so on a level top the first x to reach that height stays the apex.
    if (s.HeadY > trail.ApexY) {
        trail.ApexX = s.HeadX;
        trail.ApexY = s.HeadY;
    }
    // A dot is laid only when the trail's count has grown past Laid. A repeated or smaller count
    // adds nothing: counts 3, 3, 4 lay one dot at the first 3 and one at 4.
    if (trailCount > trail.Laid) {
        trail.Laid = trailCount;
        trail.Dots.push_back({ s.HeadX, s.HeadY, s.StepCount, s.Vx, s.Vy });
    }
}

ShotRow RowOf(
    int number, const SceneState& s, const FlightProgress& progress, double angle, double speed)
{
    const double mpu = s.MetresPerUnit;
    ShotRow row;
    row.Number = number;
    row.Angle = angle;
    row.Speed = speed;
    row.TargetX = s.TargetX * mpu;
    row.TargetY = s.TargetY * mpu;
    // Time is steps times the time step, converted by SecondsPerTimeUnit. For example, 120 steps
    // of 0.5 units give 60 time units before conversion.
    row.Time = s.StepCount * static_cast<double>(s.TimeStep) * SecondsPerTimeUnit;
    row.Highest = progress.HighestY * mpu;
    row.EndX = s.HeadX * mpu;
    row.EndY = s.HeadY * mpu;
    // The cases are tried in order, so a hit outranks a passing. PassedAbove's sign picks Below or
    // Above, and By keeps only its size in metres.
    if (s.Hit) {
        row.How = Outcome::Hit;
    } else if (progress.PassedTarget) {
        row.How = progress.PassedAbove < 0 ? Outcome::Below : Outcome::Above;
        row.By = std::abs(progress.PassedAbove * mpu);
    } else if (progress.AwayFromTarget) {
        row.How = Outcome::Away;
    } else if (s.HeadY < 0) {
        row.How = Outcome::Short;
        row.By = std::abs((static_cast<double>(s.TargetX) - s.HeadX) * mpu);
    } else {
        row.How = Outcome::OutOfField;
    }
    return row;
}

void EndTrail(Instrument& in, const SceneState& s, const FlightProgress& progress)
{
    FlightTrail& trail = in.Current;
    // The number is the table's size plus one, so the first shot is 1. Setting Ended here is what
    // later lets SetTrailAside keep this trail.
    trail.Shot = static_cast<int>(in.Shots.size()) + 1;
    trail.Ended = true;
    trail.EndX = s.HeadX;
    trail.EndY = s.HeadY;
    ShotRow row = RowOf(trail.Shot, s, progress, trail.Angle, trail.Speed);
    row.On = trail.On;
    row.Gravity = trail.Gravity;
    row.AirResistance = trail.AirResistance;
    in.Shots.push_back(row);
}

void SetTrailAside(Instrument& in)
{
    // Only a flight that has ended has a number to be shown by.
    if (in.KeepTrails && in.Current.Ended && !in.Current.Dots.empty()) {
        in.Kept.push_back(std::move(in.Current));
        // The oldest trails are removed from the front until at most MostKept remain, so keeping a
        // sixth drops the first.
        while (in.Kept.size() > Instrument::MostKept)
            in.Kept.pop_front();
    }
    in.Current = FlightTrail();
    in.CurrentOnCanvas = false;
    // Cursor and Reading name dots by index into Current and Kept, and both have just changed.
    in.Cursor.reset();
    in.Reading.reset();
}

// Unlike SetTrailAside, this never keeps Current, and it leaves Shots untouched.
void ClearTrails(Instrument& in)
{
    in.Kept.clear();
    in.Current = FlightTrail();
    in.CurrentOnCanvas = false;
    in.Cursor.reset();
    in.Reading.reset();
}

const FlightTrail* TrailOf(const Instrument& in, const DotRef& ref)
{
    // When Current is set, Trail is ignored.
    if (ref.Current)
        return &in.Current;
    return ref.Trail < in.Kept.size() ? &in.Kept[ref.Trail] : nullptr;
}

const TrailDot* DotOf(const Instrument& in, const DotRef& ref)
{
    const FlightTrail* trail = TrailOf(in, ref);
    // Both the trail and the dot index are checked, and either one out of range gives nullptr.
    if (!trail || ref.Dot >= trail->Dots.size())
        return nullptr;
    return &trail->Dots[ref.Dot];
}

std::optional<DotRef> NearestDot(const Instrument& in, float x, float y, float reach)
{
    std::optional<DotRef> nearest;
    // Squared distances are compared, which avoids square roots. A dot exactly at reach still
    // counts because the test is <=.
    double best = static_cast<double>(reach) * reach;
    auto look = [&](const FlightTrail& trail, DotRef ref) {
        for (std::size_t i = 0; i < trail.Dots.size(); ++i) {
            const double dx = static_cast<double>(trail.Dots[i].X) - x;
            const double dy = static_cast<double>(trail.Dots[i].Y) - y;
            const double d = dx * dx + dy * dy;
            // The later trail wins a tie: it is drawn on top.
            if (d <= best) {
                best = d;
                ref.Dot = i;
                nearest = ref;
            }
        }
    };
    // Kept trails are searched oldest first and Current last, so the later trail wins a tie. When
    // keeping is off, kept trails are skipped even if Kept still holds some.
    if (in.KeepTrails) {
        for (std::size_t t = 0; t < in.Kept.size(); ++t)
            look(in.Kept[t], { false, t, 0 });
    }
    if (in.CurrentOnCanvas)
        look(in.Current, { true, 0, 0 });
    return nearest;
}

DotReading ReadHead(const SceneState& s)
{
    // ReadDot reads only TimeStep and MetresPerUnit from the trail, so those two fields are all
    // this temporary trail needs.
    FlightTrail trail;
    trail.TimeStep = s.TimeStep;
    trail.MetresPerUnit = s.MetresPerUnit;
    return ReadDot(trail, { s.HeadX, s.HeadY, s.StepCount, s.Vx, s.Vy });
}

VelocityComponents HeadComponents(const SceneState& s)
{
    const double root = std::sqrt(static_cast<double>(s.MetresPerUnit));
    return { s.Vx * root, s.Vy * root };
}

DotReading ReadDot(const FlightTrail& trail, const TrailDot& dot)
{
    const double root = std::sqrt(static_cast<double>(trail.MetresPerUnit));
    DotReading r;
    r.Time = dot.Step * static_cast<double>(trail.TimeStep) * SecondsPerTimeUnit;
    r.X = static_cast<double>(dot.X) * trail.MetresPerUnit;
    r.Y = static_cast<double>(dot.Y) * trail.MetresPerUnit;
    r.Speed = std::sqrt(dot.Vx * dot.Vx + dot.Vy * dot.Vy) * root;
    // Using |Vx| makes a leftward flight read as degrees above the horizontal too, while a falling
    // head reads negative. For example, Vx = -3 and Vy = 3 give 45°.
    r.Direction = std::atan2(dot.Vy, std::abs(dot.Vx)) * 180 / ProgramPi;
    return r;
}
