// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Lesson.h"

#include "support/LessonDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;

// The lesson driven as a front end drives it: events in, and what the display is told out, on
// a clock of the test's own that jumps to each wake-up the display is asked for.

namespace {

// The timer runs only when the test runs it.
struct Classroom : LessonDriver {
    Classroom() { autoRun = false; }
};

} // namespace

TEST(Lesson, aShotFromTheFieldsToItsOutcome)
{
    Classroom c;
    EXPECT_EQ(c.lesson.Status(), "Press RESET to begin.");
    EXPECT_FALSE(c.display.enabled.Command4);
    c.Press(Control::Command1);
    // The fields as the pupil types them, a decimal comma among them.
    c.Type(0, "51,19");
    c.Type(1, "24.43");
    c.Press(Control::Command4);
    EXPECT_TRUE(c.display.enabled.Command2);
    c.Press(Control::Command2);
    // The flight waits for its steps on the front end's timer, never inside the handler.
    ASSERT_TRUE(c.display.wake.has_value());
    EXPECT_FALSE(c.lesson.Scene().Hit);
    c.Run();
    EXPECT_GT(c.flightSteps, 20);
    EXPECT_TRUE(c.lesson.Scene().Hit);
    EXPECT_EQ(c.lesson.Status().rfind("Hit after ", 0), 0U) << c.lesson.Status();
    EXPECT_EQ(c.display.statuses.back(), c.lesson.Status());
    EXPECT_EQ(c.display.shotsChanged, 1);
    EXPECT_FALSE(c.display.wake.has_value());
    // After a shot only RESET leads on.
    EXPECT_TRUE(c.display.enabled.Of(Control::Command1));
    EXPECT_FALSE(c.display.enabled.Command4);
    EXPECT_FALSE(c.display.enabled.Command2);
    EXPECT_EQ(c.lesson.Enabled().Command2, c.display.enabled.Command2);
}

TEST(Lesson, pausedFlightStepsOnlyWhenAsked)
{
    Classroom c;
    c.Press(Control::Command1);
    c.Press(Control::Command4);
    c.Press(Control::Command2);
    c.RunFor(150ms);
    c.Key(PaceKey::Pause);
    c.RunFor(150ms);
    const std::int16_t paused = c.lesson.Scene().StepCount;
    // Paused, no timer runs and nothing moves however long the class waits.
    EXPECT_FALSE(c.display.wake.has_value());
    c.RunFor(60s);
    EXPECT_EQ(c.lesson.Scene().StepCount, paused);
    EXPECT_EQ(c.lesson.Status().rfind("Paused", 0), 0U) << c.lesson.Status();
    c.Key(PaceKey::Step);
    c.RunFor(150ms);
    EXPECT_EQ(c.lesson.Scene().StepCount, paused + 1);
    c.Key(PaceKey::Pause);
    c.Run();
    EXPECT_EQ(c.lesson.Status(),
        "Missed: the arrow passed 20.50 m below the target and came down at 61.11 m after 3.54 s. "
        "Highest point: 21.45 m. Press RESET to go on.");
}

TEST(Lesson, canvasEventsAndTheInstrument)
{
    Classroom c;
    // A cursor key with no flight to walk is not the lesson's.
    EXPECT_FALSE(c.lesson.Handle(LessonEvent::CursorKey(CursorStep::First)));
    // The target dragged from its place and dropped: its read-out follows.
    const float x = c.lesson.Scene().TargetX, y = c.lesson.Scene().TargetY;
    c.lesson.Handle(LessonEvent::At(LessonEvent::Kind::PointerDown, x, y));
    c.lesson.Handle(LessonEvent::At(LessonEvent::Kind::PointerMove, x - 1000, y + 500));
    c.lesson.Handle(LessonEvent::At(LessonEvent::Kind::PointerUp, x - 1000, y + 500));
    EXPECT_FLOAT_EQ(c.lesson.Scene().TargetX, x - 1000);
    EXPECT_FLOAT_EQ(c.lesson.Scene().TargetY, y + 500);
    EXPECT_EQ(c.Label(LessonLabel::Label4).caption, "50.00  27.00");

    c.lesson.Handle(LessonEvent::Switched(LessonEvent::Kind::KeepTrails, true));
    c.Press(Control::Command1);
    c.Press(Control::Command4);
    c.Press(Control::Command2);
    c.Run();
    EXPECT_TRUE(c.lesson.Handle(LessonEvent::CursorKey(CursorStep::First)));
    EXPECT_TRUE(c.Label(LessonLabel::DotReadout).visible);
    EXPECT_EQ(c.lesson.Scene().Measure.Shots.size(), 1U);
}

TEST(Lesson, workedSolutionAndQuit)
{
    Classroom c;
    c.Press(Control::Command1);
    c.Press(Control::Command4);
    c.Press(Control::Geometry);
    c.Press(Control::BestAngle);
    EXPECT_TRUE(c.lesson.MessageVisible());
    EXPECT_TRUE(c.Label(LessonLabel::Label9).visible);
    EXPECT_NE(c.Label(LessonLabel::Label9).caption.find("51.19"), std::string::npos)
        << c.Label(LessonLabel::Label9).caption;
    // An edit withdraws SHOOT until the next ADJUST; a press of it meanwhile (a page that
    // had not yet greyed the button) is not taken, and nothing flies.
    c.Type(1, "30");
    EXPECT_EQ(c.lesson.InputText(1), "30");
    EXPECT_FALSE(c.display.enabled.Command2);
    EXPECT_FALSE(c.lesson.Handle(LessonEvent::Pressed(Control::Command2)));
    EXPECT_FALSE(c.display.wake.has_value());
    EXPECT_FALSE(c.lesson.Scene().Shot);
    c.Press(Control::Command3);
    EXPECT_TRUE(c.display.ended);
}

// A press or a finger held away from the target reads a trail's dot within reach in place of
// its own coordinates; slid off, it reads its own place again.
TEST(Lesson, aPressHeldOnADotReadsIt)
{
    Classroom c;
    c.Press(Control::Command1);
    c.Press(Control::Command4);
    c.Press(Control::Command2);
    c.Run();
    const TrailDot dot = c.lesson.Scene().Measure.Current.Dots.at(10);
    using Kind = LessonEvent::Kind;
    c.lesson.Handle(LessonEvent::Reaching(Kind::PointerDown, dot.X + 20, dot.Y - 20, 60));
    EXPECT_TRUE(c.Label(LessonLabel::DotReadout).visible);
    EXPECT_EQ(c.Label(LessonLabel::DotReadout).caption.rfind("Shot 1:", 0), 0U);
    EXPECT_FALSE(c.Label(LessonLabel::Label10).visible);
    c.lesson.Handle(LessonEvent::Reaching(Kind::PointerMove, dot.X + 2000, dot.Y + 2000, 60));
    EXPECT_FALSE(c.Label(LessonLabel::DotReadout).visible);
    EXPECT_TRUE(c.Label(LessonLabel::Label10).visible);
    c.lesson.Handle(LessonEvent::Reaching(Kind::PointerUp, dot.X + 2000, dot.Y + 2000, 60));
    EXPECT_FALSE(c.Label(LessonLabel::Label10).visible);
    // Moved with nothing held, the pointer's coordinates do not come back.
    c.lesson.Handle(LessonEvent::Reaching(Kind::PointerMove, dot.X + 20, dot.Y - 20, 60));
    EXPECT_FALSE(c.Label(LessonLabel::Label10).visible);
    EXPECT_FALSE(c.Label(LessonLabel::DotReadout).visible);
}
