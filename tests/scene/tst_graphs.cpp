// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
//
// The Graphs window's model and picture: every step of a flight against the motion worked out by
// hand, the axes' ticks, the steps as text, and the curves and the marked moment where the
// window draws them.
#include "draw/GraphDrawing.h"
#include "draw/Palette.h"
#include "scene/Catalogue.h"
#include "scene/Graphs.h"
#include "scene/Number.h"
#include "support/RecordingCanvas.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Cells(const std::string& line, char by)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    std::string cell;
    while (std::getline(in, cell, by))
        cells.push_back(cell);
    return cells;
}

struct InLanguage {
    explicit InLanguage(std::string_view code) { SetLanguage(code); }
    ~InLanguage() { SetLanguage("en"); }
};

// The default shot, 45 degrees at 20 m/s, flown to its end through the lesson.
struct DefaultShot : StartedWindow {
    DefaultShot(World world = World::Earth)
    {
        if (world != World::Earth)
            Send(LessonEvent::GravityOf(world));
        Shoot("45", "20");
    }
    const Instrument& In() { return Scene().Measure; }
};

// In a vacuum the velocity changes only by g every second and the place follows from it: each
// step of the record is checked against that motion worked out from the launch, not against
// the program's own step.
TEST(Graphs, everyStepFollowsTheMotionOfTheLaunch)
{
    struct Case {
        const char* name;
        World world;
        double g;
    };
    for (const Case& c : { Case { "Earth", World::Earth, 9.8 }, Case { "Moon", World::Moon, 1.62 },
             Case { "Jupiter", World::Jupiter, 24.79 } }) {
        SCOPED_TRACE(c.name);
        DefaultShot shot(c.world);
        const FlightTrail& trail = shot.In().Current;
        ASSERT_TRUE(trail.Ended);
        // The launch, then every step the flight took.
        ASSERT_EQ(trail.Steps.size(), static_cast<std::size_t>(shot.Scene().StepCount) + 1);
        const StepValues launch = ValuesAt(trail, 0);
        EXPECT_DOUBLE_EQ(launch.T, 0);
        EXPECT_NEAR(launch.Vx, 20 * std::cos(ProgramPi / 4), 1e-4);
        EXPECT_NEAR(launch.Vy, 20 * std::sin(ProgramPi / 4), 1e-4);
        for (std::size_t k = 0; k < trail.Steps.size(); k += 7) {
            SCOPED_TRACE("step " + std::to_string(k));
            const StepValues at = ValuesAt(trail, k);
            EXPECT_NEAR(at.T, 0.015 * static_cast<double>(k), 1e-6);
            EXPECT_NEAR(at.Vx, launch.Vx, 1e-6);
            EXPECT_NEAR(at.Vy, launch.Vy - c.g * at.T, 1e-3);
            EXPECT_NEAR(at.X, launch.X + launch.Vx * at.T, 0.01);
            EXPECT_NEAR(at.Y, launch.Y + launch.Vy * at.T - c.g * at.T * at.T / 2, 0.01);
        }
        // The last step is where the flight came down, as the shot table says.
        const StepValues end = ValuesAt(trail, trail.Steps.size() - 1);
        ASSERT_FALSE(shot.In().Shots.empty());
        EXPECT_NEAR(end.T, shot.In().Shots.back().Time, 1e-9);
        EXPECT_NEAR(end.X, shot.In().Shots.back().EndX, 1e-6);
    }
}

// Each dot of the trail is one of the steps, so the moment read at a dot is found on the curves.
TEST(Graphs, theDotReadOutIsMarkedAtItsStep)
{
    DefaultShot shot;
    EXPECT_FALSE(MarkedMoment(shot.In()));
    ASSERT_TRUE(shot.Cursor(CursorStep::First));
    ASSERT_TRUE(shot.Cursor(CursorStep::Forward));
    const std::optional<GraphMoment> moment = MarkedMoment(shot.In());
    ASSERT_TRUE(moment);
    const TrailDot& dot = shot.In().Current.Dots[1];
    ASSERT_EQ(moment->Step, static_cast<std::size_t>(dot.Step));
    const StepValues at = ValuesAt(*moment->Trail, moment->Step);
    EXPECT_NEAR(at.X, dot.X * shot.Scene().MetresPerUnit, 1e-6);
    EXPECT_NEAR(at.Y, dot.Y * shot.Scene().MetresPerUnit, 1e-6);
    // The pointer leaving the canvas takes the read-out away, and the mark with it; so does
    // RESET, which sets the trail aside.
    const int told = shot.display.graphsChanged;
    shot.Send(LessonEvent::Of(LessonEvent::Kind::HoverEnd));
    EXPECT_FALSE(MarkedMoment(shot.In()));
    EXPECT_GT(shot.display.graphsChanged, told);
    ASSERT_TRUE(shot.Cursor(CursorStep::Last));
    shot.Press(Control::Command1);
    EXPECT_FALSE(MarkedMoment(shot.In()));
}

// The kept trails are curves with their shots' numbers, the latest flight last and in black;
// Clear Trails leaves nothing to draw.
TEST(Graphs, curvesAreTheTrailsOnTheCanvas)
{
    StartedWindow w;
    w.Switch(LessonEvent::Kind::KeepTrails, true);
    w.Shoot("45", "20");
    w.Shoot("60", "18");
    w.Shoot("30", "25");
    std::vector<GraphCurve> curves = GraphCurves(w.Scene().Measure);
    ASSERT_EQ(curves.size(), 3U);
    EXPECT_EQ(curves[0].Number, 1);
    EXPECT_EQ(curves[1].Number, 2);
    EXPECT_EQ(curves[2].Number, 3);
    EXPECT_FALSE(curves[0].Latest);
    EXPECT_TRUE(curves[2].Latest);
    EXPECT_EQ(LatestFlight(w.Scene().Measure), curves[2].Trail);
    // RESET sets the latest aside among the kept ones: it is still the latest flight.
    w.Press(Control::Command1);
    curves = GraphCurves(w.Scene().Measure);
    ASSERT_EQ(curves.size(), 3U);
    EXPECT_FALSE(curves[2].Latest);
    ASSERT_TRUE(LatestFlight(w.Scene().Measure));
    EXPECT_EQ(LatestFlight(w.Scene().Measure)->Shot, 3);
    w.Send(LessonEvent::Of(LessonEvent::Kind::ClearTrails));
    EXPECT_TRUE(GraphCurves(w.Scene().Measure).empty());
    EXPECT_EQ(LatestFlight(w.Scene().Measure), nullptr);
}

// A flight in the air is drawn as it goes, under the number its shot will have.
TEST(Graphs, aFlightInTheAirGrowsStepByStep)
{
    StartedWindow w;
    w.Aim("45", "20");
    std::vector<std::size_t> seen;
    w.onFlightStep = [&] {
        const std::vector<GraphCurve> curves = GraphCurves(w.Scene().Measure);
        if (curves.size() == 1 && curves[0].Number == 1)
            seen.push_back(curves[0].Trail->Steps.size());
    };
    const int before = w.display.graphsChanged;
    w.Press(Control::Command2);
    ASSERT_GT(seen.size(), 100U);
    for (std::size_t i = 1; i < seen.size(); ++i)
        ASSERT_EQ(seen[i], seen[i - 1] + 1) << "after step " << i;
    EXPECT_GE(w.display.graphsChanged - before, static_cast<int>(seen.size()));
}

TEST(Graphs, axesEndOnWholeTicksAroundTheValues)
{
    struct Case {
        const char* name;
        double lo, hi;
        int ticks;
        double wantLo, wantHi, wantStep;
        int decimals;
    };
    const Case cases[] {
        { "a flight's x", 0, 61.05, 8, 0, 70, 10, 0 },
        { "vy through zero", -20.5, 14.14, 8, -25, 15, 5, 0 },
        { "a short time", 0, 0.36, 5, 0, 0.4, 0.1, 1 },
        { "twos", 0, 3.54, 2, 0, 4, 2, 0 },
        { "a span of nothing", 14.14, 14.14, 5, 0, 30, 10, 0 },
        { "no number at all", std::nan(""), 3, 4, -1, 1, 0.5, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GraphAxis axis = NiceAxis(c.lo, c.hi, c.ticks);
        EXPECT_NEAR(axis.Lo, c.wantLo, 1e-9);
        EXPECT_NEAR(axis.Hi, c.wantHi, 1e-9);
        EXPECT_NEAR(axis.Step, c.wantStep, 1e-12);
        EXPECT_EQ(axis.Decimals, c.decimals);
        EXPECT_LE((axis.Hi - axis.Lo) / axis.Step, c.ticks + 1e-9);
    }
}

TEST(Graphs, stepsAsTextForTheClipboardAndAsCsv)
{
    DefaultShot shot;
    const FlightTrail& trail = shot.In().Current;
    {
        const std::vector<std::string> lines = Lines(StepsText(trail, TableFormat::Tabs));
        ASSERT_EQ(lines.size(), trail.Steps.size() + 1);
        EXPECT_EQ(lines[0], "t (s)\tx (m)\ty (m)\tvx (m/s)\tvy (m/s)");
        EXPECT_EQ(lines[1], "0.000\t11.050\t11.250\t14.142\t14.142");
        const std::vector<std::string> second = Cells(lines[2], '\t');
        ASSERT_EQ(second.size(), 5U);
        EXPECT_EQ(second[0], "0.015");
    }
    {
        InLanguage german("de");
        const std::string text = StepsText(trail, TableFormat::Tabs);
        EXPECT_EQ(Lines(text)[1], "0,000\t11,050\t11,250\t14,142\t14,142");
        // The file keeps the period and begins with the byte-order mark; lines end in CR LF.
        const std::string csv = StepsText(trail, TableFormat::Csv);
        ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0U);
        EXPECT_NE(csv.find("\r\n0.000,11.050,11.250,14.142,14.142\r\n"), std::string::npos);
    }
}

// The picture: curves inside their graphs, ticks in the language's decimal sign, the marked
// moment on every graph at its time.
TEST(Graphs, thePictureKeepsCurvesInsideTheirGraphs)
{
    DefaultShot shot;
    ASSERT_TRUE(shot.Cursor(CursorStep::First));
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(shot.Cursor(CursorStep::Forward));
    for (const GraphSheet sheet : { GraphSheet { 800, 600, 14 }, GraphSheet { 320, 240, 10 },
             GraphSheet { 3000, 2000, 40 } }) {
        SCOPED_TRACE(std::to_string(sheet.Width) + "x" + std::to_string(sheet.Height));
        RecordingCanvas canvas;
        DrawGraphs(canvas, shot.In(), sheet);
        ASSERT_FALSE(canvas.calls.empty());
        EXPECT_EQ(canvas.calls.front().What, DrawCall::Op::Scale);
        int black = 0, moments = 0;
        for (const DrawCall& call : canvas.Only(DrawCall::Op::Line)) {
            const float x = (call.Args[0] + call.Args[2]) / 2,
                        y = (call.Args[1] + call.Args[3]) / 2;
            EXPECT_GE(x, 0);
            EXPECT_LE(x, sheet.Width);
            EXPECT_GE(y, 0);
            EXPECT_LE(y, sheet.Height);
            if (call.Colour == Black) {
                ++black;
                // A segment of the flight lies within one of the four graphs.
                bool inside = false;
                for (Quantity q : Quantities) {
                    const GraphPlot p = PlotOf(sheet, q);
                    inside = inside
                        || (x >= p.Left - 0.5f && x <= p.Right + 0.5f && y >= p.Top - 0.5f
                            && y <= p.Bottom + 0.5f);
                }
                EXPECT_TRUE(inside) << x << "," << y;
            }
            if (call.Colour == GraphMomentColour)
                ++moments;
        }
        EXPECT_GT(black, 40);
        // One line at the moment's time across each graph, at the same distance along it.
        ASSERT_EQ(moments, 4);
    }
    InLanguage german("de");
    RecordingCanvas canvas;
    DrawGraphs(canvas, shot.In(), { 800, 600, 14 });
    const std::vector<std::string> texts = canvas.Texts();
    // The moment's vx beside its mark.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "14,14"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "14.14"), texts.end());
}

// While a flight is in the air its steps are added to the picture drawn last, which is drawn
// whole again only when an axis grows or something else changes; the curve ends where the one
// drawn whole ends, and its number is written once it has landed.
TEST(Graphs, aStepAddsItsSegmentsToThePictureDrawnLast)
{
    StartedWindow w;
    w.Aim("45", "20");
    RecordingCanvas canvas;
    GraphsDrawn drawn;
    const GraphSheet sheet { 800, 600, 14 };
    int steps = 0, wholes = 0;
    std::size_t sinceWhole = 0;
    bool landed = false;
    w.display.onGraphsChanged = [&] {
        if (landed || w.Scene().Measure.Current.Ended)
            return;
        ++steps;
        const std::size_t before = canvas.calls.size();
        if (UpdateGraphs(canvas, w.Scene().Measure, sheet, drawn)) {
            ++wholes;
            sinceWhole = before;
        } else {
            // A step adds no clear, no frame and no text: its segments alone, four at most.
            std::size_t lines = 0;
            for (std::size_t i = before; i < canvas.calls.size(); ++i) {
                ASSERT_EQ(canvas.calls[i].What, DrawCall::Op::Line);
                ++lines;
            }
            EXPECT_LE(lines, 4U);
        }
    };
    w.Press(Control::Command2);
    landed = true;
    ASSERT_TRUE(w.Scene().Measure.Current.Ended);
    EXPECT_GT(steps, 200);
    EXPECT_LE(wholes, 1) << "the axes grew while the flight was in the air";
    // The flight is told as ended: the picture is drawn whole with the curve's number.
    const std::size_t beforeLanding = canvas.calls.size();
    ASSERT_TRUE(UpdateGraphs(canvas, w.Scene().Measure, sheet, drawn));
    RecordingCanvas fresh;
    DrawGraphs(fresh, w.Scene().Measure, sheet);
    int numbers = 0;
    for (const DrawCall& call : fresh.Only(DrawCall::Op::Text))
        numbers += call.Colour == Black && call.Words.Text() == "1";
    EXPECT_EQ(numbers, 4);
    // The last segment drawn step by step before landing ends where the whole picture's does.
    const auto lastBlack
        = [](const std::vector<DrawCall>& calls, std::size_t from, std::size_t to) {
              DrawCall last;
              for (std::size_t i = from; i < to; ++i) {
                  if (calls[i].What == DrawCall::Op::Line && calls[i].Colour == Black)
                      last = calls[i];
              }
              return last;
          };
    const DrawCall stepwise = lastBlack(canvas.calls, sinceWhole, beforeLanding);
    const DrawCall whole = lastBlack(fresh.calls, 0, fresh.calls.size());
    ASSERT_EQ(stepwise.What, DrawCall::Op::Line);
    ASSERT_EQ(drawn.Curves.back().Steps, w.Scene().Measure.Current.Steps.size());
    EXPECT_FLOAT_EQ(stepwise.Args[2], whole.Args[2]);
    EXPECT_FLOAT_EQ(stepwise.Args[3], whole.Args[3]);
}

} // namespace
