// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The cost of redrawing the scene, next to the least that a full redraw can cost on the same
// machine: one plain copy of an image of the canvas's size. The figures are shown, not held to a
// budget (see main). Runs on the offscreen platform;
// the repetitions of all benchmarks are interleaved at random, so that the figures and their
// floor share whatever else the machine is doing.

#include "DrivenWindow.h"
#include "RatioReporter.h"
#include "draw/SceneRenderer.h"
#include "qtcanvas/ImageCanvas.h"
#include "scene/Aim.h"
#include "support/StartState.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The main window's canvas in logical pixels.
constexpr int CanvasWidthPx = 641, CanvasHeightPx = 545;
constexpr int Repetitions = 9;
constexpr double SecondsPerRepetition = 0.1;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The floor: every pixel of an image of the canvas's size copied once into another one.
void CopyImage(benchmark::State& state)
{
    const auto ratio = static_cast<qreal>(state.range(0));
    QImage source(
        qCeil(CanvasWidthPx * ratio), qCeil(CanvasHeightPx * ratio), QImage::Format_RGB32);
    source.fill(Qt::white);
    QImage target(source.size(), source.format());
    for (auto _ : state) {
        std::memcpy(target.bits(), source.constBits(), static_cast<size_t>(source.sizeInBytes()));
        benchmark::DoNotOptimize(target.bits());
        benchmark::ClobberMemory();
    }
}

// DrawScene on the canvas of the main window, its change listener collecting what changed as
// the window does, and the picture read as the window reads it to show it. The aim changes at
// every call (ADJUST at one angle after another), so that only the background repeats: a
// redraw of the very same scene would cost next to nothing.
void DrawSceneOnCanvas(benchmark::State& state)
{
    ImageCanvas canvas(CanvasWidthPx, CanvasHeightPx, static_cast<qreal>(state.range(0)));
    std::vector<QRect> changed;
    canvas.SetChangeListener([&changed](const QRect& area) { changed.push_back(area); });
    SceneState s = StartState();
    canvas.SetUserScale(0, s.CanvasHeight, s.CanvasWidth, 0);
    const char* angles[] = { "45", "30", "60", "15", "75", "5" };
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetArrow(s);
        ComputeAim(s, angles[next], "20");
        next = (next + 1) % std::size(angles);
        changed.clear();
        state.ResumeTiming();
        DrawScene(canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY);
        benchmark::DoNotOptimize(canvas.Image().constBits());
        benchmark::ClobberMemory();
    }
}

// A whole default flight (45 degrees, 20 m/s) from SHOOT to its end, drawn every step with its
// trail and shown by the window at each step; the time given is per step.
void DefaultFlight(benchmark::State& state)
{
    DrivenWindow w;
    for (auto _ : state) {
        w.Click("Command1"); // RESET
        w.Click("Command4"); // ADJUST
        QApplication::processEvents();
        const auto start = Clock::now();
        w.Click("Command2"); // SHOOT
        QApplication::processEvents();
        const int steps = w.form.S.StepCount;
        state.SetIterationTime(Seconds(Clock::now() - start) / steps);
        state.counters["steps"] = steps;
    }
}

// Moves of a dragged target around its start place, each a mouse move on the canvas. With
// shown false the time is that of the move itself: the redraw, the two read-outs and the label
// beside the target; with shown true it also holds the window's repaint of all that.
void DragMoves(benchmark::State& state, bool shown)
{
    DrivenWindow w;
    w.Mouse(QEvent::MouseButtonPress, StartTargetX, StartTargetY, Qt::LeftButton);
    QApplication::processEvents();
    constexpr int Places = 64;
    int place = 0;
    for (auto _ : state) {
        const double a = 2 * std::numbers::pi * place / Places;
        place = (place + 1) % Places;
        const auto start = Clock::now();
        w.Mouse(QEvent::MouseMove, static_cast<float>(StartTargetX + 1500 * std::cos(a)),
            static_cast<float>(StartTargetY + 1500 * std::sin(a)), Qt::LeftButton);
        const auto moved = Clock::now();
        QApplication::processEvents();
        state.SetIterationTime(Seconds((shown ? Clock::now() : moved) - start));
    }
    w.Mouse(QEvent::MouseButtonRelease, StartTargetX, StartTargetY, Qt::NoButton);
}

// The offscreen platform warns that it keeps no size hints; the benchmarks need none.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

BENCHMARK(CopyImage)
    ->ArgName("dpr")
    ->Arg(1)
    ->Arg(2)
    ->MinTime(SecondsPerRepetition)
    ->Repetitions(Repetitions);
BENCHMARK(DrawSceneOnCanvas)
    ->ArgName("dpr")
    ->Arg(1)
    ->Arg(2)
    ->MinTime(SecondsPerRepetition)
    ->Repetitions(Repetitions);
BENCHMARK(DefaultFlight)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragMoves, move, false)
    ->UseManualTime()
    ->MinTime(SecondsPerRepetition)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragMoves, shown, true)
    ->UseManualTime()
    ->MinTime(SecondsPerRepetition)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietPlatform);
    QApplication app(argc, argv);
    // Shown next to their floor, without a budget: a copy of a small picture in memory is no
    // frame a user sees, and its speed differs from machine to machine far more than drawing
    // does (31 us here, 118 us where these figures were first taken). The frames that a user
    // sees, on a 4K screen, have their budgets in bench_window.
    return RunAgainstFloors(argc, argv,
        {
            { "DrawScene, ratio 1 (copy at ratio 1)", "DrawSceneOnCanvas/dpr:1", "CopyImage/dpr:1",
                "time", 0 },
            { "DrawScene, ratio 2 (copy at ratio 2)", "DrawSceneOnCanvas/dpr:2", "CopyImage/dpr:2",
                "time", 0 },
            { "default flight, per step (copy at ratio 1)", "DefaultFlight", "CopyImage/dpr:1",
                "time", 0 },
            { "one move of a dragged target (copy)", "DragMoves/move", "CopyImage/dpr:1", "time",
                0 },
            { "  the same, with the window's repaint (copy)", "DragMoves/shown", "CopyImage/dpr:1",
                "time", 0 },
        });
}
