// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Aim.h"
#include "scene/Flight.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

SceneState AimedState(const char* angle, const char* speed)
{
    SceneState s = StartState();
    s.TimeStep = 0.15f;
    ComputeAim(s, angle, speed);
    ResetArrow(s); // SHOOT starts from the home position
    return s;
}

struct FlightEnd {
    bool hit = false;
    int steps = 0;
    float lowestHeadYNearTarget = std::numeric_limits<float>::max();
    float highestHeadY = 0;
};

// A flight without drawing, step by step to its end, watched on the way.
FlightEnd FlyUndrawn(SceneState& s, FlightProgress& progress)
{
    FlightEnd end;
    BeginFlight(s, progress);
    FlightState state = FlightState::Flying;
    while (state == FlightState::Flying) {
        state = AdvanceFlight(s, progress);
        ++end.steps;
        end.highestHeadY = std::max(end.highestHeadY, s.HeadY);
        if (std::abs(s.HeadX - 6000) < 30)
            end.lowestHeadYNearTarget = std::min(end.lowestHeadYNearTarget, s.HeadY);
    }
    end.hit = state == FlightState::Hit;
    return end;
}

} // namespace

struct ShotsRow {
    const char* name;
    std::string angle;
    std::string speed;
    bool hit;
};

const std::vector<ShotsRow> shotsRows {
    { "default inputs miss", "45", "20", false },
    { "best angle just above least speed hits", "51.19", "24.43", true },
    { "sixty at twenty-five hits", "60", "25", true },
    { "Problem 1 answer at 45 hits", "45", "24.81", true },
    { "flat answer at thirty hits", "29.85", "30", true },
    { "steep answer at thirty hits", "72.54", "30", true },
    { "straight up falls back", "90", "20", false },
    { "backwards falls to the ground", "135", "20", false },
};

TEST(Flight, shots)
{
    for (const auto& row : shotsRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const std::string& speed = row.speed;
        const bool& hit = row.hit;
        SceneState s = AimedState(angle.c_str(), speed.c_str());
        FlightProgress progress;
        const FlightEnd end = FlyUndrawn(s, progress);
        EXPECT_EQ(end.hit, hit);
        EXPECT_EQ(s.Hit, hit);
        EXPECT_TRUE(s.Shot);
        if (!hit) {
            EXPECT_TRUE(s.HeadY < 0 || s.HeadX >= 2 * 9615);
        }
    }
}

TEST(Flight, defaultShotMissesLow)
{
    SceneState s = AimedState("45", "20");
    FlightProgress progress;
    const FlightEnd end = FlyUndrawn(s, progress);
    EXPECT_TRUE(!end.hit);
    // Passes x = 60 m only about 1.5 m above the ground and lands near x = 61 m.
    EXPECT_TRUE(end.lowestHeadYNearTarget > 100 && end.lowestHeadYNearTarget < 250);
    EXPECT_TRUE(s.HeadY < 0);
    EXPECT_TRUE(s.HeadX > 6050 && s.HeadX < 6200);
    EXPECT_EQ(int(s.StepCount), end.steps);
}

TEST(Flight, hitEndsAtFirstCloseStep)
{
    SceneState s = AimedState("60", "25");
    FlightProgress progress;
    FlyUndrawn(s, progress);
    EXPECT_TRUE(HeadHitsTarget(s));
    // One step earlier the head was still farther than the radius.
    SceneState replay = AimedState("60", "25");
    FlightProgress replayProgress;
    BeginFlight(replay, replayProgress);
    for (int i = 1; i < s.StepCount; ++i) {
        AdvanceFlight(replay, replayProgress);
        EXPECT_TRUE(!HeadHitsTarget(replay)) << "step " << i;
    }
}

TEST(Flight, speedZeroDrops)
{
    SceneState s = AimedState("45", "0");
    FlightProgress progress;
    BeginFlight(s, progress);
    AdvanceFlight(s, progress);
    const float dt = 0.15f;
    EXPECT_EQ(s.HeadX, 1105.0f);
    EXPECT_NEAR(s.HeadY, (1125 - 9.8 * dt * dt / 2), 1e-3);
    EXPECT_TRUE(s.TailY > s.HeadY); // the arrow hangs tip down
}

TEST(Flight, stepKeepsArrowLength)
{
    SceneState s = AimedState("30", "20");
    FlightProgress progress;
    BeginFlight(s, progress);
    for (int i = 0; i < 50; ++i) {
        AdvanceFlight(s, progress);
        const double length = std::hypot(double(s.HeadX - s.TailX), double(s.HeadY - s.TailY));
        EXPECT_NEAR(length, 800, 0.01);
    }
}

TEST(Flight, trailSamplesEveryFifthStep)
{
    SceneState s = AimedState("45", "20");
    FlightProgress progress;
    BeginFlight(s, progress);
    float firstX = 0;
    float sixthX = 0;
    for (int i = 0; i < 7; ++i) {
        AdvanceFlight(s, progress);
        if (i == 0)
            firstX = s.HeadX;
        if (i == 5)
            sixthX = s.HeadX;
    }
    EXPECT_EQ(int(progress.TrailCount), 2);
    EXPECT_EQ(s.TrailX[0], firstX);
    EXPECT_EQ(s.TrailX[1], sixthX);
}

TEST(Flight, longFlightStopsRecordingAndEnds)
{
    // Straight up at 3000 m/s would need more trail samples and more steps than there is room
    // for: the trail stops recording and the flight ends when the step counter is full.
    SceneState s = AimedState("90", "3000");
    FlightProgress progress;
    const FlightEnd end = FlyUndrawn(s, progress);
    EXPECT_TRUE(!end.hit);
    EXPECT_EQ(int(progress.TrailCount), 1001);
    EXPECT_EQ(int(s.StepCount), int(std::numeric_limits<std::int16_t>::max()));
    EXPECT_TRUE(s.HeadY > 0);
}

// Gravity is the scene's: under another one the flight is the parabola of that gravity, its
// highest point v² sin² a / 2g above the launch and its time to the top v sin a / g.
TEST(Flight, followsTheScenesGravity)
{
    struct Row {
        const char* name;
        double gravity;
    };
    for (const Row& row : std::vector<Row> {
             { "Earth", 9.8 }, { "Moon", 1.62 }, { "Mars", 3.71 }, { "Jupiter", 24.79 } }) {
        SCOPED_TRACE(row.name);
        SceneState s = AimedState("60", "20");
        s.Physics.Gravity = row.gravity;
        const double startY = s.HeadY, vy = s.Vy;
        FlightProgress progress;
        BeginFlight(s, progress);
        int steps = 0;
        while (s.Vy > 0 && FlightGoesOn(s)) {
            AdvanceFlight(s, progress);
            ++steps;
        }
        const double apex = vy * vy / (2 * row.gravity);
        // The step is exact for constant gravity: the steps' highest point lies on the
        // parabola, within a step's rise of its top.
        EXPECT_LE(progress.HighestY - startY, apex + 0.01);
        EXPECT_GE(progress.HighestY - startY, apex - row.gravity * 0.15 * 0.15);
        EXPECT_EQ(steps, static_cast<int>(std::ceil(vy / row.gravity / 0.15)));
    }
}
