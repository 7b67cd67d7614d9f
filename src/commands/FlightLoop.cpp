// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/FlightLoop.h"

#include "commands/Redraw.h"
#include "commands/StatusLine.h"
#include "draw/Celebrate.h"
#include "scene/Flight.h"
#include "scene/Readouts.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr Rgb TrailColour { 0, 0, 0 };
constexpr double SecondsPerTimeUnit = 0.1; // physical time of one simulation time unit
constexpr double SlowMotion = 4; // a slowed flight takes four times its physical time

void DrawTrail(Canvas& canvas, const SceneState& s, const FlightProgress& progress)
{
    for (std::int16_t i = 0; i < progress.TrailCount; ++i)
        canvas.SetPoint(s.TrailX[i], s.TrailY[i], TrailColour);
}

// A paused flight waits here, handling events, until it is resumed, a step is asked for, or
// it must make way. True when it waited.
bool WaitWhilePaused(MainView& v)
{
    LongActions& running = v.Running();
    FlightPace& pace = running.Pace;
    bool waited = false;
    while (pace.Paused && !pace.StepWanted && !running.MustStop()) {
        v.AwaitEvents();
        waited = true;
    }
    pace.StepWanted = false;
    return waited;
}

// One shot from the arrow and velocity in the state, until it ends or must make way.
void FlyOnce(SceneState& s, MainView& v)
{
    LongActions& running = v.Running();
    FlightProgress progress;
    BeginFlight(s, progress);
    // A new flight starts at full pace, whatever the pause of the one it replaces.
    running.Pace.Paused = false;
    running.Pace.StepWanted = false;
    HideLabel7(v);
    TellStatus(v, Moment::Flight);
    auto due = MainView::Clock::now();
    do {
        v.AwaitFlightStep(due);
        const bool paused = WaitWhilePaused(v);
        // A flight asked for meanwhile starts this one over; an action this flight runs nested
        // in that starts over ends it. Either way nothing more is drawn.
        if (running.MustStop())
            return;
        // The steps keep to a grid of their time from the start (or from the end of a pause),
        // so the late wake-ups of a timer do not add up; a step that fell behind is followed
        // at once.
        const double slowness = running.Pace.Slow ? SlowMotion : 1;
        const std::chrono::duration<double> shown(s.TimeStep * SecondsPerTimeUnit * slowness);
        const auto now = MainView::Clock::now();
        due = std::max(
            (paused ? now : due) + std::chrono::duration_cast<MainView::Clock::duration>(shown),
            now);
        StepArrow(s, progress);
        RedrawScene(s, v);
        v.SetReadout(Readout::Label2, FlyingHeadReadout(s));
        RecordStep(s, progress);
        DrawTrail(v.Picture(), s, progress);
        if (HeadHitsTarget(s)) {
            s.Hit = true;
            TellStatus(v, Moment::Landed, &s, &progress);
            if (running.Begin(LongAction::Celebration)) {
                Celebrate(v.Picture(), s, ShotBodyX, ShotBodyY,
                    [&v](std::int16_t ms) { return v.WaitMs(ms); });
                running.End();
            }
            return;
        }
    } while (FlightGoesOn(s));
    TellStatus(v, Moment::Landed, &s, &progress);
}

} // namespace

void Fly(SceneState& s, MainView& v)
{
    LongActions& running = v.Running();
    if (!running.Begin(LongAction::Flight)) {
        // The running flight starts over at its next step, unpaused; until then the arrow
        // stands at home.
        running.Pace.Paused = false;
        running.Pace.StepWanted = false;
        RedrawScene(s, v);
        TellStatus(v, Moment::Flight);
        return;
    }
    do
        FlyOnce(s, v);
    while (running.TakeRestart());
    running.End();
    running.Pace.Paused = false;
    running.Pace.StepWanted = false;
}

void PauseKey(MainView& v)
{
    LongActions& running = v.Running();
    FlightPace& pace = running.Pace;
    // Once the celebration has begun, the flight has taken its last step.
    if (!running.Running(LongAction::Flight) || running.Running(LongAction::Celebration))
        return;
    pace.Paused = !pace.Paused;
    TellStatus(v, Moment::Flight);
}

void StepKey(MainView& v)
{
    FlightPace& pace = v.Running().Pace;
    if (pace.Paused)
        pace.StepWanted = true;
}

void SlowMotionKey(MainView& v)
{
    FlightPace& pace = v.Running().Pace;
    pace.Slow = !pace.Slow;
    TellStatus(v, Moment::PaceChanged);
}
