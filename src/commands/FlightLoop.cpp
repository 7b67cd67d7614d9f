// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FlightLoop.h"

#include "commands/Redraw.h"
#include "draw/Celebrate.h"
#include "scene/Flight.h"

#include <chrono>

namespace {

constexpr Rgb TrailColour { 0, 0, 0 };
constexpr double SecondsPerTimeUnit = 0.1; // physical time of one simulation time unit

void DrawTrail(Canvas& canvas, const SceneState& s, const FlightProgress& progress)
{
    for (std::int16_t i = 0; i < progress.TrailCount; ++i)
        canvas.SetPoint(s.TrailX[i], s.TrailY[i], TrailColour);
}

} // namespace

void Fly(SceneState& s, MainView& v)
{
    FlightProgress progress;
    BeginFlight(s, progress);
    HideLabel7(v);
    auto due = MainView::Clock::now();
    do {
        v.AwaitFlightStep(due);
        const std::chrono::duration<double> shown(s.TimeStep * SecondsPerTimeUnit);
        due = MainView::Clock::now() + std::chrono::duration_cast<MainView::Clock::duration>(shown);
        StepArrow(s);
        RedrawScene(s, v);
        RecordStep(s, progress);
        DrawTrail(v.Picture(), s, progress);
        if (HeadHitsTarget(s)) {
            s.Hit = true;
            Celebrate(
                v.Picture(), s, ShotBodyX, ShotBodyY, [&v](std::int16_t ms) { v.WaitMs(ms); });
            return;
        }
    } while (FlightGoesOn(s));
}
