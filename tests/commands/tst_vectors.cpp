// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
//
// Lab > Vectors: the arrows at the head of the default flight against its motion worked by
// hand, their labels whole and apart, and the switch through the lesson: drawn with every
// step and while paused, gone when the flight ends, and the paused status line.
#include "commands/Redraw.h"
#include "draw/InstrumentDrawing.h"
#include "draw/Palette.h"
#include "draw/VectorDrawing.h"
#include "scene/Catalogue.h"
#include "scene/Flight.h"
#include "scene/InstrumentText.h"
#include "scene/LabelPlacement.h"
#include "scene/Number.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The default shot (45°, 20 m/s from the head at 11.05 m, 11.25 m) after this many steps of
// 0.015 s, as the flight takes them.
SceneState DefaultFlightAfter(
    int steps, const std::string& angle = "45", const std::string& speed = "20")
{
    StartedWindow w;
    w.Aim(angle, speed);
    SceneState s = w.Scene();
    FlightProgress progress;
    BeginFlight(s, progress);
    for (int i = 0; i < steps; ++i)
        AdvanceFlight(s, progress);
    return s;
}

// vy of the default shot after n steps, by hand: v0 sin 45° - g t, t = n * 0.015 s.
double HandVy(int steps)
{
    return 20 * std::sqrt(0.5) - 9.8 * steps * 0.015;
}

// A text call's box as the placement bounds it: its left end on x, its baseline on y.
LabelBox BoxOfText(const DrawCall& c)
{
    const TextRoom room = TextBound(c.Words.Text(), c.Args[2]);
    return { { c.Args[0], c.Args[1] + room.Ascent }, room.Width, room.Ascent + room.Descent };
}

bool Overlap(const LabelBox& a, const LabelBox& b)
{
    return a.Place.Left < b.Place.Left + b.Width && b.Place.Left < a.Place.Left + a.Width
        && a.Place.Top - a.Height < b.Place.Top && b.Place.Top - b.Height < a.Place.Top;
}

// After 40 steps (t = 0.6 s), worked out by hand:
//   vx = 20 cos 45° = 14.142 m/s, vy = 14.142 - 9.8 * 0.6 = 8.262 m/s,
//   v = sqrt(14.142² + 8.262²) = 16.379 m/s;
//   head x = 11.05 + 14.142 * 0.6 = 19.535 m, y = 11.25 + 14.142 * 0.6 - 4.9 * 0.36 = 17.971 m;
//   at 50 scene units per m/s the velocity's tip lies 707.11 across and 413.11 up from it; the
//   tail lies 800 units behind the head along v, and g's tip 9.8 * 80 = 784 units under it.
TEST(Vectors, arrowsOfTheDefaultFlightAsWorkedByHand)
{
    const SceneState s = DefaultFlightAfter(40);
    ASSERT_EQ(s.StepCount, 40);
    const HeadVectors h = HeadVectorsOf(s);
    constexpr float Units = 0.5f;
    EXPECT_NEAR(s.HeadX, 1953.53, Units);
    EXPECT_NEAR(s.HeadY, 1797.13, Units);

    EXPECT_NEAR(h.Vx.Value, 14.142, 0.001);
    EXPECT_NEAR(h.Vy.Value, 8.262, 0.001);
    EXPECT_NEAR(h.V.Value, 16.379, 0.001);
    for (const VectorArrow* a : { &h.V, &h.Vx, &h.Vy }) {
        EXPECT_NEAR(a->FromX, 1953.53, Units);
        EXPECT_NEAR(a->FromY, 1797.13, Units);
    }
    EXPECT_NEAR(h.V.ToX, 1953.53 + 707.11, Units);
    EXPECT_NEAR(h.V.ToY, 1797.13 + 413.11, Units);
    EXPECT_NEAR(h.Vx.ToX, 1953.53 + 707.11, Units);
    EXPECT_NEAR(h.Vx.ToY, 1797.13, Units);
    EXPECT_NEAR(h.Vy.ToX, 1953.53, Units);
    EXPECT_NEAR(h.Vy.ToY, 1797.13 + 413.11, Units);
    // The tail: 800 units back along (14.142, 8.262) / 16.379.
    EXPECT_NEAR(h.G.FromX, 1953.53 - 690.74, Units);
    EXPECT_NEAR(h.G.FromY, 1797.13 - 403.55, Units);
    EXPECT_EQ(h.G.ToX, h.G.FromX);
    EXPECT_NEAR(h.G.ToY, h.G.FromY - 784, Units);
    EXPECT_FALSE(h.Drag);

    EXPECT_EQ(h.V.Label, "v = 16.38 m/s");
    EXPECT_EQ(h.Vx.Label, "vx = 14.14 m/s");
    EXPECT_EQ(h.Vy.Label, "vy = 8.26 m/s");
    EXPECT_EQ(h.G.Label, "g = 9.8 m/s²");
}

// On the way down vy is negative and its arrow points down; the pupil's language writes its
// own decimal sign. A drag, where air resistance supplies one, is drawn as the acceleration it
// gives the arrow, on g's scale.
TEST(Vectors, signsLanguageAndDrag)
{
    // 30 m/s at 45° after 200 steps (t = 3 s): vx = 21.213 m/s, vy = 21.213 - 29.4 = -8.187.
    const SceneState s = DefaultFlightAfter(200, "45", "30");
    const double vy = 30 * std::sqrt(0.5) - 9.8 * 3;
    SetLanguage("de");
    const HeadVectors h = HeadVectorsOf(s, DragForce { -0.1, 0.05, 0.025 });
    SetLanguage("en");
    EXPECT_NEAR(h.Vy.Value, vy, 0.001);
    EXPECT_NEAR(h.Vy.ToY - h.Vy.FromY, vy * VectorUnitsPerSpeed, 0.5);
    EXPECT_LT(h.Vy.ToY, h.Vy.FromY);
    EXPECT_EQ(h.Vy.Label, "vy = -8,19 m/s");
    EXPECT_EQ(h.Vx.Label, "vx = 21,21 m/s");
    EXPECT_EQ(h.G.Label, "g = 9,8 m/s²");
    ASSERT_TRUE(h.Drag);
    // 0.1 N back and 0.05 N up on 25 g: 4 and 2 m/s², 320 and 160 units from the tail.
    EXPECT_NEAR(h.Drag->ToX - s.TailX, -320, 0.5);
    EXPECT_NEAR(h.Drag->ToY - s.TailY, 160, 0.5);
    EXPECT_NEAR(h.Drag->Value, std::hypot(0.1, 0.05), 1e-9);

    RecordingCanvas none;
    DrawDragForce(none, s, {});
    EXPECT_TRUE(none.calls.empty());
    RecordingCanvas drag;
    DrawDragForce(drag, s, DragForce { -0.1, 0.05, 0.025 });
    EXPECT_EQ(drag.Texts(), std::vector<std::string> { "F air = 0.11 N" });
}

struct Flight {
    const char* Name;
    const char* Angle;
    const char* Speed;
};

// At every step of a flight the drawing holds its four arrows in their colours (vy's but at the
// top of the path, where it has no length) and, while the head is on the canvas, their four
// labels, each whole on the canvas and apart from the others; the canvas is left as found.
TEST(Vectors, labelsWholeAndApartAtEveryStep)
{
    const Flight flights[] {
        { "the default shot", "45", "20" },
        { "steep, up to the top edge", "85", "38" },
        { "flat and fast, out at the right edge", "10", "60" },
        { "backwards, out at the left edge", "150", "25" },
    };
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.Name);
        StartedWindow w;
        w.Aim(f.Angle, f.Speed);
        SceneState s = w.Scene();
        FlightProgress progress;
        BeginFlight(s, progress);
        int steps = 0;
        while (AdvanceFlight(s, progress) == FlightState::Flying) {
            ++steps;
            RecordingCanvas canvas;
            DrawHeadVectors(canvas, s);
            std::vector<LabelBox> boxes;
            for (const DrawCall& c : canvas.Only(DrawCall::Op::Text))
                boxes.push_back(BoxOfText(c));
            const bool headShown = s.HeadX >= 0 && s.HeadX <= s.CanvasWidth && s.HeadY >= 0
                && s.HeadY <= s.CanvasHeight;
            ASSERT_EQ(boxes.size(), headShown ? 4U : 0U) << "step " << steps;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const LabelBox& b = boxes[i];
                EXPECT_TRUE(b.Place.Left >= 0 && b.Place.Left + b.Width <= s.CanvasWidth
                    && b.Place.Top <= s.CanvasHeight && b.Place.Top - b.Height >= 0)
                    << canvas.Texts()[i] << " leaves the canvas at step " << steps;
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(Overlap(b, boxes[j])) << canvas.Texts()[i] << " covers "
                                                       << canvas.Texts()[j] << " at step " << steps;
                }
            }
            const HeadVectors h = HeadVectorsOf(s);
            for (const Rgb colour : { VelocityColour, VxColour, VyColour, GravityColour }) {
                if (colour == VyColour && std::abs(h.Vy.ToY - h.Vy.FromY) < 1)
                    continue;
                EXPECT_TRUE(std::ranges::any_of(canvas.Only(DrawCall::Op::Line),
                    [&](auto& c) {
                        return c.Colour == colour && c.Settings.DashStyle == Dash::Solid;
                    }))
                    << "step " << steps;
            }
            EXPECT_EQ(canvas.PenWidth, 1);
            EXPECT_EQ(canvas.DashStyle, Dash::Solid);
        }
        EXPECT_GT(steps, 20);
    }
}

// The lesson's window, and what its last picture holds.
struct Window : StartedWindow {
    std::vector<DrawCall> Picture() const
    {
        const auto clear = std::find_if(canvas.calls.rbegin(), canvas.calls.rend(),
            [](const DrawCall& c) { return c.What == DrawCall::Op::Clear; });
        return { clear.base() - 1, canvas.calls.end() };
    }
    std::vector<std::string> VectorTexts() const
    {
        std::vector<std::string> texts;
        for (const DrawCall& c : Picture()) {
            const std::string& t = c.Words.Text();
            if (c.What == DrawCall::Op::Text
                && (t.starts_with("v") || t.starts_with("g = ") || t.starts_with("F air")))
                texts.push_back(t);
        }
        return texts;
    }
    std::size_t Dots() const
    {
        const std::vector<DrawCall> p = Picture();
        return static_cast<std::size_t>(std::ranges::count_if(
            p, [](const DrawCall& c) { return c.What == DrawCall::Op::Point; }));
    }
};

// On, the launch's picture and every step's show the vectors of that moment once (each picture
// starts from a clear, so none is left behind); the landing's picture and the one after have none.
// Off, no step shows any.
TEST(Vectors, drawnWithEveryStepAndGoneWhenTheFlightEnds)
{
    for (const bool on : { true, false }) {
        SCOPED_TRACE(on ? "on" : "off");
        Window w;
        w.Switch(LessonEvent::Kind::Vectors, on);
        EXPECT_EQ(w.Scene().Measure.Vectors, on);
        EXPECT_TRUE(w.VectorTexts().empty()); // no flight, nothing to show
        int steps = 0, shown = 0;
        w.onFlightStep = [&] {
            // Before the first step the launch's vectors stand on the arrow at rest.
            if (w.Scene().StepCount == 0) {
                EXPECT_EQ(w.VectorTexts().size(), on ? 4U : 0U);
                return;
            }
            ++steps;
            const std::vector<std::string> texts = w.VectorTexts();
            const std::string vx = "vx = 14.14 m/s";
            if (texts.size() == 4 && texts[1] == vx)
                ++shown;
            else
                EXPECT_TRUE(texts.empty()) << texts.size();
        };
        w.Shoot("45", "20");
        EXPECT_GT(steps, 50);
        EXPECT_EQ(shown, on ? steps : 0);
        EXPECT_TRUE(w.VectorTexts().empty());
        w.Press(Control::Command1);
        EXPECT_TRUE(w.VectorTexts().empty());
    }
}

// Paused, the switch shows or takes away the vectors at once with the flight's dots kept, and
// the status line names vx and vy only while they are on; a step moves them on.
TEST(Vectors, pausedFlightAndItsStatusLine)
{
    Window w;
    w.Aim("45", "20");
    w.autoRun = false;
    w.Press(Control::Command2);
    w.RunFor(std::chrono::milliseconds(600));
    w.Key(PaceKey::Pause);
    w.RunFor(std::chrono::milliseconds(100));
    const int steps = w.Scene().StepCount;
    ASSERT_GT(steps, 5);
    const std::size_t dots = w.Dots();
    ASSERT_GT(dots, 0U);
    EXPECT_EQ(w.display.status, PausedHeadText(ReadHead(w.Scene()), false));
    EXPECT_EQ(w.display.status.find("vx"), std::string::npos);

    w.Switch(LessonEvent::Kind::Vectors, true);
    EXPECT_EQ(w.VectorTexts().size(), 4U);
    EXPECT_EQ(w.Dots(), dots);
    const std::string vy = FormatFixed(HandVy(steps), 2);
    EXPECT_NE(w.display.status.find(", vx = 14.14 m/s, vy = " + vy + " m/s: P resumes"),
        std::string::npos)
        << w.display.status;
    EXPECT_TRUE(w.display.status.starts_with(
        PausedHeadText(ReadHead(w.Scene()), false).substr(0, w.display.status.find(", vx"))));

    w.Key(PaceKey::Step);
    w.RunFor(std::chrono::milliseconds(100));
    ASSERT_EQ(w.Scene().StepCount, steps + 1);
    EXPECT_NE(w.display.status.find("vy = " + FormatFixed(HandVy(steps + 1), 2) + " m/s"),
        std::string::npos)
        << w.display.status;
    EXPECT_EQ(w.VectorTexts().size(), 4U);

    w.Switch(LessonEvent::Kind::Vectors, false);
    EXPECT_TRUE(w.VectorTexts().empty());
    EXPECT_GE(w.Dots(), dots);
    EXPECT_EQ(w.display.status, PausedHeadText(ReadHead(w.Scene()), false));

    // Slowed, the sentence says so, and the components take their signs.
    const std::string slow = PausedVectorsText(ReadHead(w.Scene()), { 14.142, -3.204 }, true);
    EXPECT_TRUE(slow.starts_with("Paused in slow motion at t = ")) << slow;
    EXPECT_NE(slow.find(", vx = 14.14 m/s, vy = -3.20 m/s: P resumes"), std::string::npos) << slow;
}

} // namespace

// With air resistance on, a paused flight also shows the air's drag on the arrow, worked by
// hand from the arrow's velocity: F = 1/2 rho Cd A v^2 with rho = 1.2, Cd = 1.5 and an 8 mm
// shaft; in a vacuum there is none.
TEST(Vectors, dragShownWithAirResistance)
{
    for (const bool air : { true, false }) {
        SCOPED_TRACE(air ? "air" : "vacuum");
        Window w;
        w.Switch(LessonEvent::Kind::AirResistance, air);
        w.Switch(LessonEvent::Kind::Vectors, true);
        w.Aim("45", "30");
        w.autoRun = false;
        w.Press(Control::Command2);
        w.RunFor(std::chrono::milliseconds(300));
        w.Key(PaceKey::Pause);
        w.RunFor(std::chrono::milliseconds(100));
        const std::vector<std::string> texts = w.VectorTexts();
        if (!air) {
            EXPECT_EQ(texts.size(), 4U);
            continue;
        }
        ASSERT_EQ(texts.size(), 5U);
        const double root = std::sqrt(static_cast<double>(w.Scene().MetresPerUnit));
        const double v = std::hypot(w.Scene().Vx * root, w.Scene().Vy * root);
        const double area = 3.14159265358979 * 0.008 * 0.008 / 4;
        const double force = 0.5 * 1.2 * 1.5 * area * v * v;
        EXPECT_GT(v, 20);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "F air = " + FormatFixed(force, 2) + " N"),
            texts.end())
            << texts.back();
    }
}
