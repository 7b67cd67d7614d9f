// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// What the Lab's answers found by trying cost, next to their budget of 200 ms each: Possible
// Angles at 30 m/s, Best Angle, and a speed too slow (a scan that finds nothing, then the best
// angle's least speed to name), with air resistance on the start-up scene, on each world (the
// Moon's slow flights take longest). Ends with status 1 when one of them is over its budget.
//   build-bench/bench/bench_lab

#include "RatioReporter.h"
#include "scene/Lab.h"
#include "support/StartState.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Each figure is the median of these, taken in turns with the others.
constexpr int Repetitions = 5;

SceneState InTheAir(World world)
{
    SceneState s = StartState();
    s.TimeStep = 0.15f;
    SetWorld(s.Physics, world);
    s.Physics.AirResistance = true;
    return s;
}

void PossibleAnglesAt30(benchmark::State& state)
{
    const SceneState s = InTheAir(static_cast<World>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AnglesByTrying(s, 30));
}

void BestAngle(benchmark::State& state)
{
    const SceneState s = InTheAir(static_cast<World>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(BestAngleByTrying(s));
}

void TooSlow(benchmark::State& state)
{
    const SceneState s = InTheAir(static_cast<World>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnglesByTrying(s, 5));
        benchmark::DoNotOptimize(BestAngleByTrying(s));
    }
}

} // namespace

BENCHMARK(PossibleAnglesAt30)
    ->DenseRange(0, 3)
    ->Repetitions(Repetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BestAngle)->DenseRange(0, 3)->Repetitions(Repetitions)->Unit(benchmark::kMillisecond);
BENCHMARK(TooSlow)->DenseRange(0, 3)->Repetitions(Repetitions)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Each answer at most 200 ms, in microseconds.
    constexpr double BudgetUs = 200000;
    std::vector<Budget> budgets;
    const char* const names[] { "Earth", "Moon", "Mars", "Jupiter" };
    for (const World world : Worlds) {
        const int i = static_cast<int>(world);
        const std::string arg = "/" + std::to_string(i);
        const std::string on = std::string(" (") + names[i] + ")";
        budgets.push_back({ "Lab: Possible Angles at 30 m/s" + on, "PossibleAnglesAt30" + arg, "",
            "time", BudgetUs });
        budgets.push_back({ "Lab: Best Angle" + on, "BestAngle" + arg, "", "time", BudgetUs });
        budgets.push_back(
            { "Lab: too slow, least speed named" + on, "TooSlow" + arg, "", "time", BudgetUs });
    }
    return RunAgainstFloors(argc, argv, budgets);
}
