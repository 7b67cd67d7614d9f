// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
//
// The instrument's commands through the lesson: kept trails through RESET and ADJUST, the grid
// under the scene, reading a dot under the pointer, the keyboard's cursor, and the status line
// of a paused flight.
#include "draw/InstrumentDrawing.h"
#include "draw/Palette.h"
#include "scene/InstrumentText.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// The started window, and what its last picture holds.
struct Window : StartedWindow {
    // The calls of the last picture: from its last clear on.
    std::vector<DrawCall> Picture() const
    {
        const auto clear = std::find_if(canvas.calls.rbegin(), canvas.calls.rend(),
            [](const DrawCall& c) { return c.What == DrawCall::Op::Clear; });
        return { clear.base() - 1, canvas.calls.end() };
    }
    std::size_t Dots(Rgb colour) const
    {
        const std::vector<DrawCall> picture = Picture();
        return static_cast<std::size_t>(
            std::count_if(picture.begin(), picture.end(), [colour](const DrawCall& c) {
                return c.What == DrawCall::Op::Point && c.Colour == colour;
            }));
    }
    std::size_t Lines(Rgb colour) const
    {
        const std::vector<DrawCall> picture = Picture();
        return static_cast<std::size_t>(
            std::count_if(picture.begin(), picture.end(), [colour](const DrawCall& c) {
                return c.What == DrawCall::Op::Line && c.Colour == colour;
            }));
    }
    const RecordingDisplay::Shown& DotLabel() { return Label(LessonLabel::DotReadout); }
};

// Without keeping, RESET clears the trail as it always has, and nothing is left to read.
TEST(InstrumentCommands, keepingOffClearsAsBefore)
{
    Window w;
    w.Shoot("45", "20");
    const std::size_t dots = w.Scene().Measure.Current.Dots.size();
    ASSERT_GT(dots, 0U);
    EXPECT_EQ(w.Dots(Black), dots); // the last step drew the whole trail
    w.Press(Control::Command1);
    EXPECT_EQ(w.Dots(Black), 0U);
    EXPECT_EQ(w.Dots(KeptTrailColour), 0U);
    EXPECT_FALSE(NearestDot(w.Scene().Measure, 2000, 2000, 1e9f));
    // The table lists the shot all the same.
    EXPECT_EQ(w.Scene().Measure.Shots.size(), 1U);
}

// With keeping on, two shots stay through RESET and ADJUST, fainter, each with its apex ring;
// past five the oldest leaves, and the numbers are those of the table.
TEST(InstrumentCommands, keptTrailsStayThroughResetAndAdjust)
{
    Window w;
    w.Switch(LessonEvent::Kind::KeepTrails, true);
    w.Shoot("45", "20");
    const std::size_t first = w.Scene().Measure.Current.Dots.size();
    w.Shoot("60", "25");
    const std::size_t second = w.Scene().Measure.Current.Dots.size();
    w.Press(Control::Command1);
    EXPECT_EQ(w.Dots(KeptTrailColour), first + second);
    w.Press(Control::Command4);
    EXPECT_EQ(w.Dots(KeptTrailColour), first + second);
    ASSERT_EQ(w.Scene().Measure.Kept.size(), 2U);
    EXPECT_EQ(w.Scene().Measure.Kept[0].Shot, 1);
    EXPECT_EQ(w.Scene().Measure.Kept[1].Shot, 2);
    // Two rings at the apexes, drawn transparent in the kept colour.
    const std::vector<DrawCall> picture = w.Picture();
    const auto rings = std::count_if(picture.begin(), picture.end(), [](const DrawCall& c) {
        return c.What == DrawCall::Op::Ellipse && c.Colour == KeptTrailColour
            && c.Settings.FillMode == Fill::Transparent;
    });
    EXPECT_EQ(rings, 2);

    for (int i = 0; i < 5; ++i)
        w.Shoot("45", "15");
    w.Press(Control::Command1);
    ASSERT_EQ(w.Scene().Measure.Kept.size(), Instrument::MostKept);
    EXPECT_EQ(w.Scene().Measure.Kept.front().Shot, 3);
    EXPECT_EQ(w.Scene().Measure.Kept.back().Shot, 7);
    EXPECT_EQ(w.Scene().Measure.Shots.size(), 7U);

    w.Send(LessonEvent::Of(LessonEvent::Kind::ClearTrails));
    EXPECT_EQ(w.Dots(KeptTrailColour), 0U);
    EXPECT_EQ(w.Scene().Measure.Shots.size(), 7U);
    // Keeping switched off lets the kept trails go.
    w.Shoot("45", "20");
    w.Press(Control::Command1);
    EXPECT_EQ(w.Scene().Measure.Kept.size(), 1U);
    w.Switch(LessonEvent::Kind::KeepTrails, false);
    EXPECT_EQ(w.Dots(KeptTrailColour), 0U);
}

// Clear Trails during a flight: the kept trails go, the flight keeps its own, whole and
// readable, one dot every fifth step.
TEST(InstrumentCommands, clearTrailsDuringAFlight)
{
    Window w;
    w.Switch(LessonEvent::Kind::KeepTrails, true);
    w.Shoot("45", "20");
    w.Press(Control::Command1);
    ASSERT_GT(w.Dots(KeptTrailColour), 0U);
    const int before = w.flightSteps;
    w.onFlightStep = [&w, before] {
        if (w.flightSteps == before + 40)
            w.Send(LessonEvent::Of(LessonEvent::Kind::ClearTrails));
    };
    w.Shoot("50", "20");
    const FlightTrail& trail = w.Scene().Measure.Current;
    ASSERT_GT(trail.Dots.size(), 10U);
    EXPECT_EQ(trail.Dots.front().Step, 1);
    for (std::size_t i = 1; i < trail.Dots.size(); ++i)
        EXPECT_EQ(trail.Dots[i].Step - trail.Dots[i - 1].Step, 5);
    EXPECT_EQ(w.Dots(Black), trail.Dots.size());
    EXPECT_EQ(w.Dots(KeptTrailColour), 0U);
    EXPECT_TRUE(w.Scene().Measure.Kept.empty());
}

// The grid lies under the scene: after the meadow, before the archer; off, none of its lines.
TEST(InstrumentCommands, gridUnderTheScene)
{
    Window w;
    EXPECT_EQ(w.Lines(GridColour), 0U);
    w.Switch(LessonEvent::Kind::Grid, true);
    const std::vector<DrawCall> picture = w.Picture();
    const auto meadow = std::find_if(picture.begin(), picture.end(), [](const DrawCall& c) {
        return c.What == DrawCall::Op::FillBox && c.Colour == MeadowColour;
    });
    const auto firstGrid = std::find_if(picture.begin(), picture.end(),
        [](const DrawCall& c) { return c.What == DrawCall::Op::Line && c.Colour == GridColour; });
    const auto archer = std::find_if(picture.begin(), picture.end(),
        [](const DrawCall& c) { return c.What == DrawCall::Op::Ellipse; });
    ASSERT_NE(firstGrid, picture.end());
    EXPECT_LT(meadow, firstGrid);
    EXPECT_LT(firstGrid, archer);
    // Nine lines across (10 m to 90 m of 96.15 m) and eight up (to 80 m of 81.75 m).
    EXPECT_EQ(w.Lines(GridColour), 17U);
    EXPECT_EQ(picture.back().Settings.PenWidth, 1);
    w.Switch(LessonEvent::Kind::Grid, false);
    EXPECT_EQ(w.Lines(GridColour), 0U);
}

// Pointing near a dot shows its reading, whole on the canvas; pointing away hides it.
TEST(InstrumentCommands, hoverReadsTheNearestDot)
{
    Window w;
    w.Shoot("45", "20");
    const FlightTrail& trail = w.Scene().Measure.Current;
    const TrailDot& dot = trail.Dots.at(10);
    w.Send(LessonEvent::Hovering(dot.X + 20, dot.Y - 20, 100));
    EXPECT_TRUE(w.DotLabel().visible);
    EXPECT_EQ(w.DotLabel().caption, DotText(ReadDot(trail, dot), trail.Shot));
    EXPECT_TRUE(w.DotLabel().caption.starts_with("Shot 1:   t = 0.77 s")) << w.DotLabel().caption;
    w.Send(LessonEvent::Hovering(dot.X + 500, dot.Y + 500, 100));
    EXPECT_FALSE(w.DotLabel().visible);

    // The last dot lies near the right edge: the label turns to stay whole.
    w.display.readoutWidth = 4000;
    const TrailDot& last = trail.Dots.back();
    w.Send(LessonEvent::Hovering(last.X, last.Y, 100));
    EXPECT_TRUE(w.DotLabel().visible);
    EXPECT_LE(w.DotLabel().left + w.display.readoutWidth, w.Scene().CanvasWidth);
    EXPECT_GE(w.DotLabel().left, 0);

    // A drag reads nothing; after the drop's redraw, without keeping, no dot is left.
    w.Down(w.Scene().TargetX, w.Scene().TargetY);
    w.Up(w.Scene().TargetX + 100, w.Scene().TargetY);
    w.Send(LessonEvent::Of(LessonEvent::Kind::HoverEnd));
    w.Send(LessonEvent::Hovering(dot.X, dot.Y, 100));
    EXPECT_FALSE(w.DotLabel().visible);
}

// Home, End, comma and period walk the dots of an ended flight, and say each on the status
// line; before any flight they are not taken.
TEST(InstrumentCommands, cursorWalksTheDots)
{
    Window w;
    EXPECT_FALSE(w.Cursor(CursorStep::First));
    w.Shoot("45", "20");
    const FlightTrail& trail = w.Scene().Measure.Current;
    const std::size_t n = trail.Dots.size();
    struct Step {
        const char* name;
        CursorStep key;
        std::size_t at;
    };
    const std::vector<Step> steps {
        { "Home: the first dot", CursorStep::First, 0 },
        { "comma at the first stays", CursorStep::Back, 0 },
        { "period: the second", CursorStep::Forward, 1 },
        { "End: the last", CursorStep::Last, n - 1 },
        { "period at the last stays", CursorStep::Forward, n - 1 },
        { "comma: one back", CursorStep::Back, n - 2 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(w.Cursor(step.key));
        ASSERT_TRUE(w.Scene().Measure.Cursor);
        EXPECT_EQ(w.Scene().Measure.Cursor->Dot, step.at);
        EXPECT_EQ(w.display.status, CursorText(ReadDot(trail, trail.Dots[step.at]), 1, step.at, n));
        EXPECT_TRUE(w.DotLabel().visible);
    }
    // The picture keeps the trail and rings the cursor's dot.
    EXPECT_EQ(w.Dots(Black), n);
    const std::vector<DrawCall> picture = w.Picture();
    EXPECT_EQ(picture.back().What, DrawCall::Op::Ellipse);
    EXPECT_EQ(picture.back().Args[0], trail.Dots[n - 2].X);
    w.Press(Control::Command1);
    EXPECT_FALSE(w.Scene().Measure.Cursor);
    EXPECT_FALSE(w.Cursor(CursorStep::Last));
}

// Paused, the status line gives the head's time, place and velocity; the cursor walks the
// dots laid so far, and a period on the last of them is the window's step.
TEST(InstrumentCommands, pausedFlight)
{
    Window w;
    w.Aim("45", "20");
    w.autoRun = false;
    w.Press(Control::Command2);
    EXPECT_FALSE(w.Cursor(CursorStep::First)); // flying
    w.RunFor(std::chrono::milliseconds(600));
    w.Key(PaceKey::Pause);
    w.RunFor(std::chrono::milliseconds(100));
    const std::int16_t steps = w.Scene().StepCount;
    ASSERT_GT(steps, 5);
    EXPECT_EQ(w.display.status, PausedHeadText(ReadHead(w.Scene()), false));
    EXPECT_TRUE(w.display.status.starts_with("Paused at t = ")) << w.display.status;

    EXPECT_TRUE(w.Cursor(CursorStep::Last));
    EXPECT_FALSE(w.Cursor(CursorStep::Forward));
    w.Key(PaceKey::Step);
    w.RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(w.Scene().StepCount, steps + 1);
    EXPECT_EQ(w.display.status, PausedHeadText(ReadHead(w.Scene()), false));
}

} // namespace
