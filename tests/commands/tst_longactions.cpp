// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Commands.h"
#include "commands/FlightLoop.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr const char* CleanShot
    = "Missed: the arrow passed 20.50 m below the target and came down at 61.11 m after 3.54 s, "
      "highest point 21.45 m. Press RESET to go on.";
constexpr const char* LaunchSpeed
    = "With the free fall time of t = 2.79 s, compute V = ( 69.23 / t ) = 24.81 m/s";

// The commands on a fresh scene after RESET and ADJUST (45 degrees, 20 m/s), drawing on a
// recording canvas; the test moves the clock of the long actions itself.
struct Window {
    RecordingCanvas canvas;
    FakeView view { canvas };
    SceneState s;

    Window()
    {
        view.autoRun = false;
        StartScene(s, view, 9615, 8175);
        Command1Click(s, view);
        Command4Click(s, view);
    }
    void Run() { view.RunUntil(std::nullopt); }
    std::size_t Dots(Rgb colour) const
    {
        const auto dots = canvas.Only(DrawCall::Op::Point);
        return static_cast<std::size_t>(std::count_if(
            dots.begin(), dots.end(), [colour](const DrawCall& c) { return c.Colour == colour; }));
    }
};

} // namespace

// Long actions run on the window's action stack: one started during another suspends it until
// it ends; a new aim ends a running flight; no command ever runs inside another.

struct MomentRow {
    const char* name;
    int ms;
};

// RESET, ADJUST and SHOOT at any moment of a flight: the new shot is the one typed.
TEST(LongActions, newAimDuringAFlightGivesTheCleanShot)
{
    const std::vector<MomentRow> rows {
        { "before the first step", 0 },
        { "after one step", 15 },
        { "1.5 s into the flight", 1500 },
        { "just before it lands", 3500 },
        { "after it landed", 4000 },
    };
    for (const MomentRow& row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        Command2Click(w.s, w.view);
        w.view.RunFor(std::chrono::milliseconds(row.ms));
        Command1Click(w.s, w.view);
        Command4Click(w.s, w.view);
        Command2Click(w.s, w.view);
        w.Run();
        EXPECT_EQ(w.view.status, CleanShot);
        EXPECT_EQ(w.view.actions.Depth(), std::size_t(0));
    }
}

// RESET alone during a flight: no step after it, no landing reported, the arrow at home.
TEST(LongActions, resetAloneEndsTheFlight)
{
    Window w;
    Command2Click(w.s, w.view);
    w.view.RunFor(1500ms);
    const std::int16_t steps = w.s.StepCount;
    EXPECT_GT(steps, 50);
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    w.Run();
    EXPECT_EQ(w.s.StepCount, steps);
    EXPECT_FLOAT_EQ(w.s.HeadX, 1105.0f);
    EXPECT_EQ(w.view.status.find("after"), std::string::npos) << w.view.status;
    EXPECT_TRUE(w.view.enabled.Command2);
    EXPECT_FALSE(w.view.actions.NextWake());
}

// The construction chosen after a new aim during a flight measures from the arrow at home.
TEST(LongActions, geometryAfterANewAimMeasuresFromHome)
{
    Window w;
    Command2Click(w.s, w.view);
    w.view.RunFor(1500ms);
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    GeometryClick(w.s, w.view);
    EXPECT_NE(w.view.status.find("horizontal 48.95 m"), std::string::npos) << w.view.status;
}

// SHOOT during the demonstration: no dot of the demonstration while the flight and its
// celebration run; then the demonstration goes on where it waited and ends as usual.
TEST(LongActions, shotDuringTheDemonstrationSuspendsIt)
{
    Window w;
    w.view.autoRun = true;
    GeometryClick(w.s, w.view);
    w.view.autoRun = false;
    MotionClick(w.s, w.view);
    w.view.RunFor(500ms);
    const std::size_t redDots = w.Dots({ 255, 0, 0 });
    EXPECT_GT(redDots, 5u);
    Command2Click(w.s, w.view);
    EXPECT_EQ(w.view.actions.Depth(), std::size_t(2));
    // The flight runs on top until it lands; meanwhile the demonstration draws nothing.
    while (Running(w.view.actions, LongAction::Flight)) {
        const auto wake = w.view.actions.NextWake();
        ASSERT_TRUE(wake);
        w.view.now = std::max(w.view.now, *wake);
        w.view.actions.Resume();
        ASSERT_EQ(w.Dots({ 255, 0, 0 }), redDots);
    }
    EXPECT_EQ(w.view.status, CleanShot);
    w.Run();
    EXPECT_EQ(w.Dots({ 255, 0, 0 }), std::size_t(202));
    EXPECT_EQ(w.view.message, LaunchSpeed);
    EXPECT_EQ(w.view.actions.Depth(), std::size_t(0));
    EXPECT_FALSE(w.view.busy);
}

// Problem 1 asked again while a flight started during it runs: the flight ends, and the
// demonstration starts over from the aim, not from the arrow in mid-air.
TEST(LongActions, demonstrationAskedAgainStartsFromTheAim)
{
    Window w;
    w.view.autoRun = true;
    GeometryClick(w.s, w.view);
    w.view.autoRun = false;
    MotionClick(w.s, w.view);
    w.view.RunFor(500ms);
    Command2Click(w.s, w.view);
    w.view.RunFor(1500ms);
    EXPECT_GT(w.s.HeadX, 3000);
    const std::size_t statuses = w.view.statuses.size();
    MotionClick(w.s, w.view);
    EXPECT_EQ(w.view.actions.Depth(), std::size_t(1));
    EXPECT_FLOAT_EQ(w.s.HeadX, 1105.0f);
    w.Run();
    EXPECT_EQ(w.view.message, LaunchSpeed);
    // Started over, it told its start once, and its end once.
    EXPECT_EQ(w.view.statuses.size(), statuses + 1);
}

// A paused flight waits with no timer armed; each step asked for is one step on.
TEST(LongActions, pausedFlightRunsNoTimer)
{
    Window w;
    Command2Click(w.s, w.view);
    w.view.RunFor(300ms);
    PauseKey(w.view);
    w.view.RunFor(100ms);
    const std::int16_t steps = w.s.StepCount;
    EXPECT_FALSE(w.view.actions.NextWake());
    w.view.RunFor(10s);
    EXPECT_EQ(w.s.StepCount, steps);
    StepKey(w.view);
    EXPECT_TRUE(w.view.actions.NextWake());
    w.view.RunFor(1s);
    EXPECT_EQ(w.s.StepCount, steps + 1);
    PauseKey(w.view);
    w.Run();
    EXPECT_EQ(w.view.status, CleanShot);
}

// Two thousand rounds of RESET, ADJUST and SHOOT, each given where a flight waits for its next
// step: every round ends the flight and starts another, and every round is given from the same
// place on the C++ stack.
TEST(LongActions, floodOfShotsGrowsNoStack)
{
    Window w;
    w.view.autoRun = true;
    constexpr int Rounds = 2000;
    int rounds = 0;
    std::uintptr_t lowest = UINTPTR_MAX, highest = 0;
    w.view.onFlightStep = [&] {
        // The frame's own address: a local's may lie on the address sanitizer's side stack.
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        lowest = std::min(lowest, here);
        highest = std::max(highest, here);
        if (rounds < Rounds) {
            ++rounds;
            Command1Click(w.s, w.view);
            Command4Click(w.s, w.view);
            Command2Click(w.s, w.view);
        }
    };
    Command2Click(w.s, w.view);
    EXPECT_EQ(rounds, Rounds);
    EXPECT_EQ(highest - lowest, std::uintptr_t(0));
    EXPECT_EQ(w.view.actions.DeepestSoFar(), std::size_t(1));
    EXPECT_EQ(w.view.actions.Depth(), std::size_t(0));
    EXPECT_EQ(w.view.status, CleanShot);
}
