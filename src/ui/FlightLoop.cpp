#include "ui/FlightLoop.h"

#include "draw/Celebrate.h"
#include "scene/Flight.h"
#include "ui/Commands.h"
#include "ui/Form1.h"

#include <chrono>

namespace {

constexpr Rgb TrailColour { 0, 0, 0 };
constexpr double SecondsPerTimeUnit = 0.1; // physical time of one simulation time unit

void DrawTrail(Canvas& canvas, const SceneState& s, const FlightProgress& progress)
{
    for (std::int16_t i = 0; i < progress.TrailCount; ++i)
        canvas.SetPoint(s.TrailX[i], s.TrailY[i], TrailColour);
}

// Lets the previous step stand for its time, handling events meanwhile; a step that took
// longer to draw is followed at once.
void PaceStep(Form1& f, EventPump::Clock::time_point next)
{
    if (f.PacedFlight && EventPump::Clock::now() < next)
        f.Pump.WaitUntil(next);
    else
        f.Pump.ProcessEvents();
}

} // namespace

void Fly(Form1& f)
{
    SceneState& s = f.S;
    FlightProgress progress;
    BeginFlight(s, progress);
    HideLabel7(f);
    auto next = EventPump::Clock::now();
    do {
        PaceStep(f, next);
        const std::chrono::duration<double> shown(s.TimeStep * SecondsPerTimeUnit);
        next = EventPump::Clock::now()
            + std::chrono::duration_cast<EventPump::Clock::duration>(shown);
        StepArrow(s);
        RedrawScene(f);
        RecordStep(s, progress);
        DrawTrail(f.Picture(), s, progress);
        if (HeadHitsTarget(s)) {
            s.Hit = true;
            Celebrate(
                f.Picture(), s, ShotBodyX, ShotBodyY, [&f](std::int16_t ms) { f.Pump.WaitMs(ms); });
            return;
        }
    } while (FlightGoesOn(s));
}
