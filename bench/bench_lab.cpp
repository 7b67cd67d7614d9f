// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// What the Lab's answers found by trying cost, next to their budget of 200 ms each: Possible
// Angles at 30 m/s, Best Angle, and a speed too slow (a scan that finds nothing, then the best
// angle's least speed to name), with air resistance on the start-up scene, on each world (the
// Moon's slow flights take longest).
//   build-bench/bench/bench_lab

#include "scene/Lab.h"
#include "support/StartState.h"

#include <benchmark/benchmark.h>

namespace {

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

BENCHMARK(PossibleAnglesAt30)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BestAngle)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(TooSlow)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
