// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/LessonDriver.h"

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
    = "Missed: the arrow passed 20.50 m below the target and came down at 61.11 m after 3.54 s. "
      "Highest point: 21.45 m. Press RESET to go on.";
constexpr const char* LaunchSpeed
    = "With the free fall time of t = 2.79 s, compute V = ( 69.23 / t ) = 24.81 m/s";

// The lesson after RESET and ADJUST (45 degrees, 20 m/s), drawing on a recording canvas; the
// test moves the clock of the long actions itself.
struct Window : LessonDriver {
    Window()
    {
        autoRun = false;
        Press(Control::Command1);
        Press(Control::Command4);
    }
    std::size_t Dots(Rgb colour) const
    {
        const auto dots = canvas.Only(DrawCall::Op::Point);
        return static_cast<std::size_t>(std::count_if(
            dots.begin(), dots.end(), [colour](const DrawCall& c) { return c.Colour == colour; }));
    }
    std::size_t Depth() { return lesson.Actions().Depth(); }
    const std::string& Message() { return Label(LessonLabel::Label9).caption; }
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
        w.Press(Control::Command2);
        w.RunFor(std::chrono::milliseconds(row.ms));
        w.Press(Control::Command1);
        w.Press(Control::Command4);
        w.Press(Control::Command2);
        w.Run();
        EXPECT_EQ(w.display.status, CleanShot);
        EXPECT_EQ(w.Depth(), std::size_t(0));
    }
}

// RESET alone during a flight: no step after it, no landing reported, the arrow at home.
TEST(LongActions, resetAloneEndsTheFlight)
{
    Window w;
    w.Press(Control::Command2);
    w.RunFor(1500ms);
    const std::int16_t steps = w.Scene().StepCount;
    EXPECT_GT(steps, 50);
    w.Press(Control::Command1);
    w.Press(Control::Command4);
    w.Run();
    EXPECT_EQ(w.Scene().StepCount, steps);
    EXPECT_FLOAT_EQ(w.Scene().HeadX, 1105.0f);
    EXPECT_EQ(w.display.status.find("after"), std::string::npos) << w.display.status;
    EXPECT_TRUE(w.display.enabled.Command2);
    EXPECT_FALSE(w.display.wake);
}

// The construction chosen after a new aim during a flight measures from the arrow at home.
TEST(LongActions, geometryAfterANewAimMeasuresFromHome)
{
    Window w;
    w.Press(Control::Command2);
    w.RunFor(1500ms);
    w.Press(Control::Command1);
    w.Press(Control::Command4);
    w.Press(Control::Geometry);
    EXPECT_NE(w.display.status.find("horizontal 48.95 m"), std::string::npos) << w.display.status;
}

// SHOOT during the demonstration: no dot of the demonstration while the flight and its
// celebration run; then the demonstration goes on where it waited and ends as usual.
TEST(LongActions, shotDuringTheDemonstrationSuspendsIt)
{
    Window w;
    w.autoRun = true;
    w.Press(Control::Geometry);
    w.autoRun = false;
    w.Press(Control::Motion);
    w.RunFor(500ms);
    const std::size_t redDots = w.Dots({ 255, 0, 0 });
    EXPECT_GT(redDots, 5u);
    w.Press(Control::Command2);
    EXPECT_EQ(w.Depth(), std::size_t(2));
    // The flight runs on top until it lands; meanwhile the demonstration draws nothing.
    while (Running(w.lesson.Actions(), LongAction::Flight)) {
        ASSERT_TRUE(w.display.wake);
        w.now = std::max(w.now, *w.display.wake);
        w.Send(LessonEvent::Of(LessonEvent::Kind::WakeUp));
        ASSERT_EQ(w.Dots({ 255, 0, 0 }), redDots);
    }
    EXPECT_EQ(w.display.status, CleanShot);
    w.Run();
    EXPECT_EQ(w.Dots({ 255, 0, 0 }), std::size_t(202));
    EXPECT_EQ(w.Message(), LaunchSpeed);
    EXPECT_EQ(w.Depth(), std::size_t(0));
    EXPECT_FALSE(w.display.busy);
}

// Problem 1 asked again while it runs starts over from the aim: it tells its start once and its
// end once. A flight started during it withdraws Problem 1: asked for then, it is not taken and
// the arrow flies on.
TEST(LongActions, demonstrationAskedAgainStartsOver)
{
    Window w;
    w.autoRun = true;
    w.Press(Control::Geometry);
    w.autoRun = false;
    const std::size_t statuses = w.display.statuses.size();
    w.Press(Control::Motion);
    w.RunFor(500ms);
    EXPECT_TRUE(w.Press(Control::Motion));
    EXPECT_EQ(w.Depth(), std::size_t(1));
    w.Run();
    EXPECT_EQ(w.Message(), LaunchSpeed);
    EXPECT_EQ(w.display.statuses.size(), statuses + 2);

    w.Press(Control::Motion);
    w.RunFor(500ms);
    w.Press(Control::Command2);
    w.RunFor(1500ms);
    const float head = w.Scene().HeadX;
    EXPECT_GT(head, 3000);
    EXPECT_FALSE(w.Press(Control::Motion));
    EXPECT_EQ(w.Depth(), std::size_t(2));
    EXPECT_FLOAT_EQ(w.Scene().HeadX, head);
    w.Run();
    EXPECT_EQ(w.Message(), LaunchSpeed);
    EXPECT_EQ(w.Depth(), std::size_t(0));
}

// A paused flight waits with no timer armed; each step asked for is one step on.
TEST(LongActions, pausedFlightRunsNoTimer)
{
    Window w;
    w.Press(Control::Command2);
    w.RunFor(300ms);
    w.Key(PaceKey::Pause);
    w.RunFor(100ms);
    const std::int16_t steps = w.Scene().StepCount;
    EXPECT_FALSE(w.display.wake);
    w.RunFor(10s);
    EXPECT_EQ(w.Scene().StepCount, steps);
    w.Key(PaceKey::Step);
    EXPECT_TRUE(w.display.wake);
    w.RunFor(1s);
    EXPECT_EQ(w.Scene().StepCount, steps + 1);
    w.Key(PaceKey::Pause);
    w.Run();
    EXPECT_EQ(w.display.status, CleanShot);
}

// Two thousand rounds of RESET, ADJUST and SHOOT, each given where a flight waits for its next
// step: every round ends the flight and starts another, and every round is given from the same
// place on the C++ stack.
TEST(LongActions, floodOfShotsGrowsNoStack)
{
    Window w;
    w.autoRun = true;
    constexpr int Rounds = 2000;
    int rounds = 0;
    std::uintptr_t lowest = UINTPTR_MAX, highest = 0;
    w.onFlightStep = [&] {
        // The frame's own address: a local's may lie on the address sanitizer's side stack.
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        lowest = std::min(lowest, here);
        highest = std::max(highest, here);
        if (rounds < Rounds) {
            ++rounds;
            w.Press(Control::Command1);
            w.Press(Control::Command4);
            w.Press(Control::Command2);
        }
    };
    w.Press(Control::Command2);
    EXPECT_EQ(rounds, Rounds);
    EXPECT_EQ(highest - lowest, std::uintptr_t(0));
    EXPECT_EQ(w.lesson.Actions().DeepestSoFar(), std::size_t(1));
    EXPECT_EQ(w.Depth(), std::size_t(0));
    EXPECT_EQ(w.display.status, CleanShot);
}

// The front end's timer is armed for the wait until a moment in whole milliseconds, rounded
// up: it never wakes before the moment, and a moment past wakes it at once.
TEST(LongActions, timerWaitRoundsUp)
{
    struct Row {
        const char* name;
        std::chrono::nanoseconds ahead;
        std::chrono::milliseconds wait;
    };
    const std::vector<Row> rows {
        { "whole milliseconds", 15ms, 15ms },
        { "a nanosecond more", 15ms + 1ns, 16ms },
        { "now", 0ns, 0ms },
        { "passed", -3ms, 0ms },
    };
    ActionStack actions;
    const ActionStack::TimePoint now {};
    actions.SetClock([now] { return now; });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(actions.Until(now + row.ahead), row.wait);
    }
}
