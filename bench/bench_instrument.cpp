// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// What the measuring instrument costs, each next to what it may cost:
// - a flight step (full redraw and trail) with five kept trails on the canvas, next to the same
//   step with none (budget: a quarter more), at the pixel ratio of a 4K screen;
// - reading the dot under the pointer, next to a drag move of the target (budget: no more);
// - opening the Shots window on 10,000 shots (budget: 100 ms of CPU);
// - the Graphs window drawn again for a step of a flight, with five kept trails, at the size the
//   window has on a 4K screen (budget: 2 ms).
// Runs on the offscreen platform: QT_QPA_PLATFORM=offscreen build-bench/bench/bench_instrument

#include "RatioReporter.h"
#include "draw/GraphDrawing.h"
#include "draw/SceneRenderer.h"
#include "qtcanvas/ImageCanvas.h"
#include "scene/Aim.h"
#include "support/LessonDriver.h"
#include "ui/ShotsWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int CanvasWidthPx = 641, CanvasHeightPx = 545;
// A 3840 x 2160 screen holds the designed form about three times over.
constexpr qreal Ratio4K = 3;

// The lesson on an image canvas, with trails kept from earlier shots.
struct Scene {
    ImageCanvas canvas { CanvasWidthPx, CanvasHeightPx, Ratio4K };
    LessonDriver lesson { &canvas };
    SceneState& s = lesson.Scene();

    explicit Scene(int kept)
    {
        lesson.Switch(LessonEvent::Kind::KeepTrails, kept > 0);
        const char* speeds[] = { "18", "20", "22", "24", "26" };
        for (int i = 0; i < kept; ++i) {
            lesson.Press(Control::Command1);
            lesson.Aim("45", speeds[i % 5]);
            lesson.Press(Control::Command2);
        }
        lesson.Press(Control::Command1);
        lesson.Aim("45", "20");
        ResetArrow(s);
        s.Shot = true;
        s.TimeStep = 0.15f;
    }
    bool Handle(const LessonEvent& event) { return lesson.lesson.Handle(event); }
};

// One step of a flight in the air: the arrow moved, the scene redrawn with what the
// instrument keeps, the flight's own dots, the picture read as the window reads it.
void FlightStep(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    SceneState& s = scene.s;
    const SceneState launch = s;
    int steps = 0;
    for (auto _ : state) {
        if (++steps > 150) {
            state.PauseTiming();
            s.HeadX = launch.HeadX;
            s.HeadY = launch.HeadY;
            s.Vy = launch.Vy;
            s.StepCount = 0;
            steps = 0;
            state.ResumeTiming();
        }
        s.HeadX += static_cast<float>(s.TimeStep * s.Vx);
        s.HeadY += static_cast<float>(s.TimeStep * s.Vy);
        s.Vy -= 9.8 * s.TimeStep;
        scene.Handle(LessonEvent::Of(LessonEvent::Kind::PictureLost));
        DrawTrail(scene.canvas, s, static_cast<std::int16_t>(steps / 5));
        benchmark::DoNotOptimize(scene.canvas.Image().constBits());
    }
}
BENCHMARK(FlightStep)->Arg(0)->Arg(5)->ArgName("kept")->Unit(benchmark::kMicrosecond);

// The pointer over the kept trails: the nearest dot found and its read-out placed.
void Hover(benchmark::State& state)
{
    Scene scene(5);
    const FlightTrail& trail = scene.s.Measure.Kept.back();
    std::size_t i = 0;
    for (auto _ : state) {
        const TrailDot& dot = trail.Dots[i++ % trail.Dots.size()];
        scene.Handle(LessonEvent::Hovering(dot.X + 10, dot.Y - 10, 120));
        benchmark::DoNotOptimize(scene.lesson.Label(LessonLabel::DotReadout).caption.data());
    }
}
BENCHMARK(Hover)->Unit(benchmark::kMicrosecond);

// Its measure: a move of the dragged target, a full redraw.
void DragMove(benchmark::State& state)
{
    Scene scene(0);
    scene.Handle(LessonEvent::At(LessonEvent::Kind::PointerDown, scene.s.TargetX, scene.s.TargetY));
    float x = scene.s.TargetX;
    for (auto _ : state) {
        x = x > 8000 ? 3000 : x + 15;
        scene.Handle(LessonEvent::At(LessonEvent::Kind::PointerMove, x, 2200));
        benchmark::DoNotOptimize(scene.canvas.Image().constBits());
    }
}
BENCHMARK(DragMove)->Unit(benchmark::kMicrosecond);

// The Shots window made and shown on 10,000 shots, until its first paint.
void OpenTenThousandShots(benchmark::State& state)
{
    std::vector<ShotRow> rows(10000);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Number = static_cast<int>(i + 1);
        rows[i].Angle = 45;
        rows[i].Speed = 20;
        rows[i].How = Outcome::Below;
        rows[i].By = 20.5;
    }
    for (auto _ : state) {
        ShotsWindow window(rows, {}, nullptr);
        window.show();
        window.grab();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(OpenTenThousandShots)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The Graphs window at zoom 3 on a 4K screen (800 x 600 logical pixels, 2400 x 1800 on the
// screen), five kept trails and a flight in the air that takes its next step each time: its
// picture drawn again whole and read as the window reads it.
void GraphsStep(benchmark::State& state)
{
    Scene scene(5);
    Instrument& in = scene.s.Measure;
    const FlightTrail whole = in.Kept.back();
    in.Current = whole;
    in.Current.Ended = false;
    in.Current.Steps.resize(1);
    in.CurrentOnCanvas = true;
    ImageCanvas sheet(800, 600, Ratio4K);
    GraphsDrawn drawn;
    const bool incremental = state.range(0) != 0;
    std::int64_t wholes = 0;
    for (auto _ : state) {
        if (in.Current.Steps.size() == whole.Steps.size())
            in.Current.Steps.resize(1);
        in.Current.Steps.push_back(whole.Steps[in.Current.Steps.size()]);
        if (!incremental)
            drawn = {};
        wholes += UpdateGraphs(sheet, in, { 800, 600, 14 }, drawn) ? 1 : 0;
        benchmark::DoNotOptimize(sheet.Image().constBits());
    }
    // How many steps of a flight needed the whole picture (the axes grew), per flight.
    state.counters["wholePerFlight"] = benchmark::Counter(static_cast<double>(wholes)
        * static_cast<double>(whole.Steps.size() - 1) / static_cast<double>(state.iterations()));
}
BENCHMARK(GraphsStep)->Arg(1)->Arg(0)->ArgName("incremental")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return RunAgainstFloors(argc, argv,
        {
            { "flight step, five kept trails over none", "FlightStep/kept:5", "FlightStep/kept:0",
                "time", 1.25 },
            { "dot read-out over a drag move", "Hover", "DragMove", "time", 1 },
            { "the Graphs window, a step of a flight (4K)", "GraphsStep/incremental:1", "", "time",
                2000 },
            { "  the same, the whole picture each step", "GraphsStep/incremental:0", "", "time",
                0 },
        });
}
