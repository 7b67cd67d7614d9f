// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// What a user feels of a flight, a drag and the status line: the main window on a real X
// server, driven through its buttons and mouse events on its canvas, every picture handed to the
// X server before the time stops. scripts/bench.sh runs it on a 3840 x 2160 Xvfb screen, the form
// fitted to it (its canvas about 2200 x 1870 pixels). The flight step is also taken with the
// Lab's vectors on, and with them and air resistance; it and the drag move also with the
// canvas's redraw cache off. The budget is a quarter of a flight step's own 15 ms.
// Last, a paced flight must take the time its steps stand for, and the window left alone after a
// flight and a drag must use under 1 % of a core.

#include "DrivenWindow.h"
#include "RatioReporter.h"
#include "commands/MenuTable.h"
#include "scene/SceneState.h"
#include "scene/StatusText.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr int Repetitions = 9;
constexpr double SecondsPerRepetition = 0.2;
// A quarter of the 15 ms that a flight step is shown for, in microseconds.
constexpr double StepBudgetUs = 3750;
// The window left alone for this long may use at most this share of a core, in per cent.
constexpr int IdleSeconds = 10;
constexpr double IdleBudgetPercent = 1;
// A paced flight takes the time its steps stand for, within 1 %.
constexpr double PacedFlightTolerance = 0.01;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The CPU time the process has used so far, all threads, user and system.
double CpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A default flight (45 degrees, 20 m/s): RESET, ADJUST, then SHOOT and the event loop turned
// until the flight has ended. Each step is stepped, redrawn with its trail and shown by the window;
// the time given is per step.
void FlightSteps(benchmark::State& state, DrivenWindow& w)
{
    for (auto _ : state) {
        w.Click("Command1");
        w.Click("Command4");
        QApplication::processEvents();
        const auto start = Clock::now();
        w.Click("Command2");
        w.RunOut();
        QApplication::processEvents();
        const int steps = w.form.S.StepCount;
        state.SetIterationTime(Seconds(Clock::now() - start) / steps);
        state.counters["steps"] = steps;
    }
}

void FlightStep(benchmark::State& state)
{
    DrivenWindow w;
    w.SetRedrawCache(state.range(0) != 0);
    FlightSteps(state, w);
}

// The same with Lab > Vectors on: the arrows at the head and their labels drawn at every step.
void FlightStepWithVectors(benchmark::State& state)
{
    DrivenWindow w;
    w.form.Tools.Vectors->setChecked(true);
    FlightSteps(state, w);
}

// The same with the Lab's Vectors and Air Resistance on, as the Lab's menu turns them on: the
// drag's arrow among the vectors, and a flight bent by the air.
void FlightStepWithVectorsInAir(benchmark::State& state)
{
    DrivenWindow w;
    w.form.Tools.Vectors->setChecked(true);
    w.form.Menus.Item(MenuItem::AirResistance)->trigger();
    if (!w.form.S.Physics.AirResistance)
        qFatal("Lab > Air Resistance did not turn the air on");
    FlightSteps(state, w);
}

// Moves of a dragged target around its start place, each a mouse move on the canvas: the
// redraw, the two read-outs, the label beside the target and the window's repaint of it all.
void DragMove(benchmark::State& state)
{
    DrivenWindow w;
    w.SetRedrawCache(state.range(0) != 0);
    const float homeX = w.form.S.TargetX, homeY = w.form.S.TargetY;
    w.Mouse(QEvent::MouseButtonPress, homeX, homeY, Qt::LeftButton);
    QApplication::processEvents();
    constexpr int Places = 64;
    int place = 0;
    for (auto _ : state) {
        const double a = 2 * std::numbers::pi * place / Places;
        place = (place + 1) % Places;
        const auto start = Clock::now();
        w.Mouse(QEvent::MouseMove, static_cast<float>(homeX + 1500 * std::cos(a)),
            static_cast<float>(homeY + 1500 * std::sin(a)), Qt::LeftButton);
        QApplication::processEvents();
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
    w.Mouse(QEvent::MouseButtonRelease, homeX, homeY, Qt::NoButton);
    QApplication::processEvents();
}

// Notes the moment each wake-up of the long actions begins: the timer event of the window's
// one timer, before the flight's step is taken.
class WakeUpClock : public QObject {
public:
    explicit WakeUpClock(QObject* timer) { timer->installEventFilter(this); }
    Clock::time_point Last {};

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            Last = Clock::now();
        return false;
    }
};

// The last frame of a default flight: from the wake-up that takes the landing step (its trail
// at its longest, the sentence after the flight) to that frame handed to the X server. The
// turn of the event loop that wakes for it may first paint the frame of the step before; that
// frame is not this one's.
void LastFlightFrame(benchmark::State& state)
{
    DrivenWindow w;
    const WakeUpClock wakeUps(w.form.findChild<QTimer*>(QStringLiteral("Timer1")));
    for (auto _ : state) {
        w.Click("Command1");
        w.Click("Command4");
        QApplication::processEvents();
        w.Click("Command2");
        w.RunOut();
        QApplication::processEvents();
        state.SetIterationTime(Seconds(Clock::now() - wakeUps.Last));
    }
}

// The first move after the target is grabbed, in a window just started: the button pressed on
// the target, then the one move timed with its repaint.
void FirstDragMove(benchmark::State& state)
{
    for (auto _ : state) {
        DrivenWindow w;
        // Turned on again, the cache would forget what start-up taught it.
        if (state.range(0) == 0)
            w.SetRedrawCache(false);
        const float homeX = w.form.S.TargetX, homeY = w.form.S.TargetY;
        w.Mouse(QEvent::MouseButtonPress, homeX, homeY, Qt::LeftButton);
        QApplication::processEvents();
        const auto start = Clock::now();
        w.Mouse(QEvent::MouseMove, homeX + 800, homeY + 300, Qt::LeftButton);
        QApplication::processEvents();
        state.SetIterationTime(Seconds(Clock::now() - start));
        w.Mouse(QEvent::MouseButtonRelease, homeX + 800, homeY + 300, Qt::NoButton);
        QApplication::processEvents();
    }
}

// A new sentence on the status line, shown: the sentences that follow one another in use, each
// after another one.
void StatusChange(benchmark::State& state)
{
    DrivenWindow w;
    const std::string nextStep = NextStep(true, true, true);
    const std::vector<std::string> sentences { StatusAfterReset(),
        StatusAfterAdjust("45", "20", true), StatusInFlight(false), StatusAfterEdit(),
        StatusPace(true, nextStep), StatusAfterDrop(true), StatusAfterDemonstration(true, nextStep),
        StatusPaused(true), StatusAtStart(), StatusDemonstration() };
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        w.form.ShowStatus(sentences[next]);
        QApplication::processEvents();
        state.SetIterationTime(Seconds(Clock::now() - start));
        next = (next + 1) % sentences.size();
    }
}

// A paced flight and a short drag, then the window left alone: the share of a core that the
// process uses meanwhile, in per cent. A timer left running shows here.
double IdleShareAfterUse()
{
    DrivenWindow w(true);
    w.Click("Command1");
    w.Click("Command4");
    w.Click("Command2");
    w.RunOut();
    const float homeX = w.form.S.TargetX, homeY = w.form.S.TargetY;
    w.Mouse(QEvent::MouseButtonPress, homeX, homeY, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i) {
        w.Mouse(QEvent::MouseMove, homeX + 100.0f * i, homeY, Qt::LeftButton);
        QApplication::processEvents();
    }
    w.Mouse(QEvent::MouseButtonRelease, homeX + 1000, homeY, Qt::NoButton);
    QApplication::processEvents();
    QEventLoop alone;
    QTimer::singleShot(std::chrono::seconds(IdleSeconds), &alone, &QEventLoop::quit);
    const double before = CpuSeconds();
    alone.exec();
    return 100 * (CpuSeconds() - before) / IdleSeconds;
}

// A paced default flight (45 degrees, 20 m/s) from SHOOT to its end, in seconds, and the time
// its steps stand for: each step shows 0.015 s of the flight.
std::pair<double, double> PacedFlightSeconds()
{
    DrivenWindow w(true);
    w.Click("Command1");
    w.Click("Command4");
    QApplication::processEvents();
    const auto start = Clock::now();
    w.Click("Command2");
    w.RunOut();
    const double wall = Seconds(Clock::now() - start);
    return { wall, w.form.S.StepCount * 0.015 };
}

} // namespace

BENCHMARK(FlightStep)
    ->ArgName("cache")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FlightStepWithVectors)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FlightStepWithVectorsInAir)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(DragMove)
    ->ArgName("cache")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->MinTime(SecondsPerRepetition)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstDragMove)
    ->ArgName("cache")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(StatusChange)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LastFlightFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int status = RunAgainstFloors(argc, argv,
        {
            { "flight step, shown (4K)", "FlightStep/cache:1", "", "time", StepBudgetUs },
            { "flight step with the Lab's vectors, shown (4K)", "FlightStepWithVectors", "", "time",
                StepBudgetUs },
            { "flight step, vectors and air resistance (4K)", "FlightStepWithVectorsInAir", "",
                "time", StepBudgetUs },
            { "drag move, shown (4K)", "DragMove/cache:1", "", "time", StepBudgetUs },
            { "first drag move after the grab (4K)", "FirstDragMove/cache:1", "", "time",
                StepBudgetUs },
            { "status line, a new sentence (4K)", "StatusChange", "", "time", StepBudgetUs },
            { "last frame of a flight (4K)", "LastFlightFrame", "", "time", StepBudgetUs },
            { "  flight step, redraw cache off", "FlightStep/cache:0", "", "time", 0 },
            { "  drag move, redraw cache off", "DragMove/cache:0", "", "time", 0 },
            { "  first drag move, redraw cache off", "FirstDragMove/cache:0", "", "time", 0 },
            { "  flight step: cache off over on", "FlightStep/cache:0", "FlightStep/cache:1",
                "time", 0 },
            { "  drag move: cache off over on", "DragMove/cache:0", "DragMove/cache:1", "time", 0 },
        });
    // The wall time of a paced flight against the time it stands for: the median of three.
    std::vector<double> ratios;
    double physical = 0;
    for (int i = 0; i < 3; ++i) {
        const auto [wall, shown] = PacedFlightSeconds();
        physical = shown;
        ratios.push_back(wall / shown);
    }
    std::sort(ratios.begin(), ratios.end());
    const bool paced = std::abs(ratios[1] - 1) <= PacedFlightTolerance;
    std::printf(
        "\nA paced default flight: %.3f s for %.3f s of flight, ratio %.4f (budget 1 +/- %g) "
        "%s\n",
        ratios[1] * physical, physical, ratios[1], PacedFlightTolerance,
        paced ? "kept" : "EXCEEDED");
    const double idle = IdleShareAfterUse();
    const bool kept = idle < IdleBudgetPercent;
    std::printf("\nIdle after a flight and a drag: %.1f ms of CPU in %d s = %.3f %% of a core "
                "(budget %g %%) %s\n",
        idle * IdleSeconds * 10, IdleSeconds, idle, IdleBudgetPercent, kept ? "kept" : "EXCEEDED");
    return kept && paced ? status : 1;
}
