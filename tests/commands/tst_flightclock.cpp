// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/LessonDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// The clock of a flight is the wall clock on the grid of steps it started on: when the front
// end's timer wakes late, as on a slow device, every step that is due is taken at once, so the
// flight, its celebration and the demonstration end at their own time with the same trail,
// row and picture as when every wake-up comes on time.

namespace {

using Duration = ActionStack::Clock::duration;
using TimePoint = ActionStack::TimePoint;

constexpr auto Step = 15ms; // one step of a flight at real time
constexpr auto Celebration = 660ms; // six poses of 100 ms counted in 10 ms ticks

// The lesson after RESET and ADJUST with the aim given, its timer waking lateBy late at worst.
struct Late : LessonDriver {
    Late(const char* angle, const char* speed, Duration late)
    {
        lateBy = late;
        Press(Control::Command1);
        Aim(angle, speed);
    }
    // Every step the flight took, as seen where it waited for the next one.
    std::vector<std::int16_t> stepsAtWaits;
    void CountSteps()
    {
        onFlightStep = [this] { stepsAtWaits.push_back(Scene().StepCount); };
    }
    // The most steps one wake-up took.
    int MostStepsAtOnce() const
    {
        int most = 0;
        for (std::size_t i = 1; i < stepsAtWaits.size(); ++i)
            most = std::max(most, stepsAtWaits[i] - stepsAtWaits[i - 1]);
        return most;
    }
    // The picture as it stands: what was drawn since the canvas was last cleared.
    std::vector<DrawCall> Picture() const
    {
        const auto clear = std::find_if(canvas.calls.rbegin(), canvas.calls.rend(),
            [](const DrawCall& c) { return c.What == DrawCall::Op::Clear; });
        return { clear.base() - 1, canvas.calls.end() };
    }
    std::size_t Dots(Rgb colour) const
    {
        const auto dots = canvas.Only(DrawCall::Op::Point);
        return static_cast<std::size_t>(std::count_if(
            dots.begin(), dots.end(), [colour](const DrawCall& c) { return c.Colour == colour; }));
    }
};

// What a shot leaves behind, and when it landed and ended after SHOOT.
struct Shot {
    std::vector<TrailDot> dots;
    ShotRow row;
    std::string status, head;
    std::vector<DrawCall> picture;
    std::int16_t steps = 0;
    Duration landed {}, over {};
};

Shot Fly(const char* angle, const char* speed, Duration lateBy)
{
    Late w(angle, speed, lateBy);
    const TimePoint start = w.now;
    std::optional<TimePoint> landed;
    w.onWait = [&](std::int16_t) { landed = landed.value_or(w.now); }; // the celebration
    w.Press(Control::Command2);
    Shot shot;
    shot.dots = w.Scene().Measure.Current.Dots;
    shot.row = w.Scene().Measure.Shots.at(0);
    shot.status = w.display.status;
    shot.head = w.Label(LessonLabel::Label2).caption;
    shot.picture = w.Picture();
    // The steps the flight took (a celebration counts its poses in StepCount).
    shot.steps = static_cast<std::int16_t>(std::lround(shot.row.Time / 0.015));
    shot.landed = landed.value_or(w.now) - start;
    shot.over = w.now - start;
    return shot;
}

void ExpectSameTrail(const std::vector<TrailDot>& got, const std::vector<TrailDot>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].X, want[i].X);
        EXPECT_EQ(got[i].Y, want[i].Y);
        EXPECT_EQ(got[i].Step, want[i].Step);
        EXPECT_EQ(got[i].Vx, want[i].Vx);
        EXPECT_EQ(got[i].Vy, want[i].Vy);
    }
}

// The moment of a flight's last step after its first, which comes at once.
Duration LastStep(std::int16_t steps, std::chrono::milliseconds step = Step)
{
    return (steps - 1) * step;
}

} // namespace

// A miss and a hit with wake-ups on time and late by up to a quarter of a second: the flight
// lands, and the celebration ends, within one late wake-up of their time, with the trail, the
// row, the status line, the read-out and the picture of the flight on time.
TEST(FlightClock, lateWakeUpsEndTheFlightOnTime)
{
    struct Row {
        const char* name;
        const char* angle;
        const char* speed;
        bool hit;
    };
    const std::vector<Row> shots {
        { "a miss", "45", "20", false },
        { "a hit and its celebration", "51.19", "24.43", true },
    };
    const std::vector<Duration> latenesses { 1ms, 40ms, 100ms, 250ms };
    for (const Row& row : shots) {
        SCOPED_TRACE(row.name);
        const Shot onTime = Fly(row.angle, row.speed, {});
        ASSERT_EQ(onTime.landed, LastStep(onTime.steps));
        ASSERT_EQ(onTime.over, onTime.landed + (row.hit ? Celebration : 0ms));
        for (const Duration lateBy : latenesses) {
            SCOPED_TRACE(std::chrono::duration_cast<std::chrono::milliseconds>(lateBy).count());
            const Shot late = Fly(row.angle, row.speed, lateBy);
            EXPECT_EQ(late.steps, onTime.steps);
            ExpectSameTrail(late.dots, onTime.dots);
            EXPECT_EQ(late.row.Time, onTime.row.Time);
            EXPECT_EQ(late.row.How, onTime.row.How);
            EXPECT_EQ(late.row.Highest, onTime.row.Highest);
            EXPECT_EQ(late.row.EndX, onTime.row.EndX);
            EXPECT_EQ(late.status, onTime.status);
            EXPECT_EQ(late.head, onTime.head);
            EXPECT_TRUE(late.picture == onTime.picture);
            EXPECT_GE(late.landed, onTime.landed);
            EXPECT_LT(late.landed, onTime.landed + lateBy);
            EXPECT_GE(late.over, onTime.over);
            EXPECT_LT(late.over, onTime.over + lateBy);
        }
    }
}

// Paused while behind, the flight waits; resumed, it goes on from the resume at its own pace
// and does not rush to make up the time it stood still, nor does a step asked for meanwhile.
TEST(FlightClock, aPauseIsNotMadeUp)
{
    const Shot onTime = Fly("45", "20", {});
    Late w("45", "20", 100ms);
    w.autoRun = false;
    w.Press(Control::Command2);
    w.RunFor(1s);
    const std::int16_t before = w.Scene().StepCount;
    // Paused with a step asked for before the next wake-up, which comes late: one step.
    w.Key(PaceKey::Pause);
    w.Key(PaceKey::Step);
    w.RunFor(10s);
    ASSERT_EQ(w.Scene().StepCount, before + 1);
    // A step asked for ten seconds later: one step.
    w.Key(PaceKey::Step);
    w.RunFor(5s);
    const std::int16_t paused = w.Scene().StepCount;
    EXPECT_EQ(paused, before + 2);
    w.CountSteps();
    w.Key(PaceKey::Pause);
    const TimePoint resumed = w.now;
    w.Run();
    // From the resume one step at once and the rest on the grid, each wake-up taking the
    // steps of at most 100 ms.
    EXPECT_LE(w.MostStepsAtOnce(), 7);
    const Duration rest = LastStep(static_cast<std::int16_t>(onTime.steps - paused));
    EXPECT_GE(w.now - resumed, rest);
    EXPECT_LT(w.now - resumed, rest + 100ms);
    ExpectSameTrail(w.Scene().Measure.Current.Dots, onTime.dots);
}

// Slow motion keeps to a grid of four times the step; switched on and off in flight, the
// steps go on from where they stand, without a burst of steps to catch up with the old pace.
TEST(FlightClock, slowMotionSwitchedInFlightDoesNotJump)
{
    const Shot onTime = Fly("45", "20", {});
    {
        SCOPED_TRACE("slow from the start");
        Late w("45", "20", 100ms);
        w.Key(PaceKey::SlowMotion);
        w.CountSteps();
        const TimePoint start = w.now;
        w.Press(Control::Command2);
        EXPECT_LE(w.MostStepsAtOnce(), 2);
        EXPECT_EQ(w.Scene().StepCount, onTime.steps);
        EXPECT_GE(w.now - start, LastStep(onTime.steps, 4 * Step));
        // (A slowed step is a float's rounding longer than 60 ms.)
        EXPECT_LE(w.now - start, LastStep(onTime.steps, 4 * Step) + 100ms);
    }
    {
        SCOPED_TRACE("switched on and off in flight");
        Late w("45", "20", 100ms);
        w.autoRun = false;
        w.CountSteps();
        const TimePoint start = w.now;
        w.Press(Control::Command2);
        w.RunFor(1s);
        w.Key(PaceKey::SlowMotion);
        w.RunFor(2s);
        w.Key(PaceKey::SlowMotion);
        w.Run();
        EXPECT_LE(w.MostStepsAtOnce(), 7);
        ExpectSameTrail(w.Scene().Measure.Current.Dots, onTime.dots);
        // A second at real time, two seconds slowed by four (which cover half a second of the
        // flight), and the rest at real time; give or take a late wake-up at each switch and
        // at the end.
        const Duration slowed = 2000ms - 2000ms / 4;
        EXPECT_GT(w.now - start, onTime.landed + slowed - 100ms);
        EXPECT_LT(w.now - start, onTime.landed + slowed + 300ms);
    }
}

// A wake-up that comes a minute late (the machine slept) makes up one second of the flight at
// most, in one go, and the flight goes on from there to the same end.
TEST(FlightClock, aStallIsMadeUpOnlyInPart)
{
    const Shot onTime = Fly("45", "20", {});
    Late w("45", "20", {});
    w.autoRun = false;
    w.Press(Control::Command2);
    w.RunFor(500ms);
    const std::int16_t before = w.Scene().StepCount;
    w.now += 60s;
    w.RunFor(0ms);
    const int caughtUp = w.Scene().StepCount - before;
    EXPECT_GE(caughtUp, 60);
    EXPECT_LE(caughtUp, 68);
    w.Run();
    ExpectSameTrail(w.Scene().Measure.Current.Dots, onTime.dots);
    EXPECT_EQ(w.display.status, onTime.status);
}

// The demonstration's dots and pauses keep to their grid: late wake-ups end it within one of
// them of its time. Held under a flight started during it, it goes on afterwards from where it
// stood, not rushing through the dots it would have drawn meanwhile.
TEST(FlightClock, theDemonstrationKeepsItsTime)
{
    const auto demonstrate = [](Duration lateBy) {
        Late w("45", "20", lateBy);
        w.Press(Control::Geometry);
        const TimePoint start = w.now;
        w.Press(Control::Motion);
        EXPECT_EQ(w.Dots({ 255, 0, 0 }), std::size_t(202));
        return w.now - start;
    };
    const Duration onTime = demonstrate({});
    EXPECT_GT(onTime, 12s);
    const Duration late = demonstrate(100ms);
    EXPECT_GE(late, onTime);
    EXPECT_LT(late, onTime + 100ms);

    Late w("45", "20", {});
    w.Press(Control::Geometry);
    w.autoRun = false;
    w.Press(Control::Motion);
    w.RunFor(500ms);
    w.Press(Control::Command2);
    // Wake-up by wake-up until the flight has ended, the demonstration not yet gone on.
    while (Running(w.lesson.Actions(), LongAction::Flight)) {
        ASSERT_TRUE(w.display.wake);
        w.now = std::max(w.now, *w.display.wake);
        w.Send(LessonEvent::Of(LessonEvent::Kind::WakeUp));
    }
    const std::size_t dots = w.Dots({ 255, 0, 0 });
    w.RunFor(25ms);
    EXPECT_LE(w.Dots({ 255, 0, 0 }), dots + 1);
}
