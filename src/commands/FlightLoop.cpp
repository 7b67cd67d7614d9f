// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/FlightLoop.h"

#include "commands/Redraw.h"
#include "commands/StatusLine.h"
#include "draw/Celebrate.h"
#include "draw/InstrumentDrawing.h"
#include "draw/Palette.h"
#include "draw/SceneRenderer.h"
#include "scene/Flight.h"
#include "scene/Graphs.h"
#include "scene/Readouts.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

constexpr double SlowMotion = 4; // a slowed flight takes four times its physical time

// The arrow and its launch velocity as the shot was aimed.
struct Launch {
    float TailX, TailY, HeadX, HeadY, ArrowLength;
    double Vx, Vy;

    explicit Launch(const SceneState& s)
        : TailX(s.TailX)
        , TailY(s.TailY)
        , HeadX(s.HeadX)
        , HeadY(s.HeadY)
        , ArrowLength(s.ArrowLength)
        , Vx(s.Vx)
        , Vy(s.Vy)
    { }

    void Restore(SceneState& s) const
    {
        s.TailX = TailX;
        s.TailY = TailY;
        s.HeadX = HeadX;
        s.HeadY = HeadY;
        s.ArrowLength = ArrowLength;
        s.Vx = Vx;
        s.Vy = Vy;
    }
};

// A paused flight waits here for the teacher, with no timer running, until it is resumed or
// a step is asked for. Gives whether it waited; nothing when the flight was ended meanwhile.
Task<std::optional<bool>> WaitWhilePaused(ActionStack& actions, FlightPace& pace)
{
    const bool waited = pace.Paused && !pace.StepWanted;
    const bool resumed
        = co_await actions.WaitFor([&pace] { return !pace.Paused || pace.StepWanted; });
    if (!resumed)
        co_return std::nullopt;
    pace.StepWanted = false;
    co_return waited;
}

// The flight has ended: its row in the shot table, its apex and end marked where trails are
// kept, and the outcome on the status line.
void Landed(SceneState& s, MainView& v, const FlightProgress& progress)
{
    EndTrail(s.Measure, s, progress);
    v.GraphsChanged();
    if (s.Measure.KeepTrails)
        DrawTrailMarks(v.Picture(), s, s.Measure.Current, Black, true);
    TellStatus(v, Moment::Landed, &s, &progress);
    v.ShotsChanged();
}

// The shot to its end, or until it is ended: then the arrow goes back to its aim.
Task<void> FlyShot(SceneState& s, MainView& v)
{
    ActionStack& actions = v.Actions();
    FlightPace& pace = v.Pace();
    const Launch launch(s);
    FlightProgress progress;
    BeginTrail(s.Measure, s);
    ForeseeFlight(s.Measure.Current, s);
    BeginFlight(s, progress);
    // A new flight starts at full pace, whatever the pause of the one before.
    pace.Paused = false;
    pace.StepWanted = false;
    HideLabel7(v);
    TellStatus(v, Moment::Flight);
    // The vectors of the launch stand on the arrow until its first step, for a flight paused
    // before it.
    if (s.Measure.Vectors)
        RedrawScene(s, v);
    auto next = actions.Now();
    FlightState state = FlightState::Flying;
    do {
        const bool due = co_await actions.WaitUntil(next);
        std::optional<bool> paused;
        // Paused, the status line tells where the head stands and how it moves.
        if (due && pace.Paused && !pace.StepWanted)
            TellStatus(v, Moment::Flight, &s);
        if (due)
            paused = co_await WaitWhilePaused(actions, pace);
        if (!paused) {
            launch.Restore(s);
            co_return;
        }
        // The steps keep to a grid of their time from the start (or from the end of a pause,
        // which is not made up), so that the flight ends at its physical time however late
        // the wake-ups come: every step due by now is taken, its dot laid on the trail and
        // noted by the instrument in order, and the picture shows the latest. A paused flight
        // takes one step at a time. The steps take the pace in force when they are taken, so
        // switching it moves the grid on from there without a jump.
        const double slowness = pace.Slow ? SlowMotion : 1;
        const auto shown = std::chrono::duration_cast<ActionStack::Clock::duration>(
            std::chrono::duration<double>(s.TimeStep * SecondsPerTimeUnit * slowness));
        const auto now = actions.Now();
        if (*paused)
            next = now;
        next = std::max(next, now - ActionStack::CatchUpLimit);
        for (;;) {
            state = AdvanceFlight(s, progress);
            next += shown;
            if (state != FlightState::Flying || next > now || pace.Paused)
                break;
            // A step that is not shown: the next one redraws the scene over it, with the
            // whole trail so far.
            NoteStep(s.Measure, s, progress.TrailCount);
        }
        // A celebration keeps to the time of the step that hit.
        actions.DoneAt(next - shown);
        RedrawScene(s, v);
        v.SetReadout(Readout::Label2, FlyingHeadReadout(s));
        DrawTrail(v.Picture(), s, progress.TrailCount);
        NoteStep(s.Measure, s, progress.TrailCount);
        v.GraphsChanged();
        if (state == FlightState::Hit) {
            Landed(s, v, progress);
            pace.Celebrating = true;
            co_await Celebrate(v.Picture(), s, ShotBodyX, ShotBodyY, actions);
            pace.Celebrating = false;
            co_return;
        }
    } while (state == FlightState::Flying);
    Landed(s, v, progress);
}

} // namespace

Task<void> Fly(SceneState& s, MainView& v)
{
    co_await FlyShot(s, v);
    FlightPace& pace = v.Pace();
    pace.Paused = false;
    pace.StepWanted = false;
    pace.Celebrating = false;
}

bool EndFlight(SceneState& s, MainView& v)
{
    if (!v.Actions().End(static_cast<int>(LongAction::Flight)))
        return false;
    // The arrow stands at its aim again, where whatever follows starts from.
    RedrawScene(s, v);
    return true;
}

void PauseKey(MainView& v)
{
    FlightPace& pace = v.Pace();
    // Once the celebration has begun, the flight has taken its last step.
    if (!Running(v.Actions(), LongAction::Flight) || pace.Celebrating)
        return;
    pace.Paused = !pace.Paused;
    TellStatus(v, Moment::Flight);
    v.Actions().Poke();
}

void StepKey(MainView& v)
{
    FlightPace& pace = v.Pace();
    if (pace.Paused) {
        pace.StepWanted = true;
        v.Actions().Poke();
    }
}

void SlowMotionKey(MainView& v)
{
    FlightPace& pace = v.Pace();
    pace.Slow = !pace.Slow;
    TellStatus(v, Moment::PaceChanged);
}
