// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Commands.h"
#include "commands/TargetDrag.h"
#include "scene/Readouts.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The commands on a fresh scene, drawing on a recording canvas.
struct Window {
    RecordingCanvas canvas;
    FakeView view { canvas };
    SceneState s;

    Window() { StartScene(s, view, 9615, 8175); }

    std::string Readout(Readout label) { return view.Of(label).caption; }
};

int DashedSinceLastClear(const RecordingCanvas& canvas)
{
    int dashed = 0;
    for (const DrawCall& call : canvas.calls) {
        if (call.What == DrawCall::Op::Clear)
            dashed = 0;
        else if (call.Settings.DashStyle == Dash::Dashed)
            ++dashed;
    }
    return dashed;
}

} // namespace

// The commands as plain procedures: what they write, show, focus and draw through the view.

TEST(CommandProcedures, startSceneDrawsTheFirstPicture)
{
    Window w;
    EXPECT_FLOAT_EQ(w.s.TargetX, 6000.0f);
    EXPECT_FLOAT_EQ(w.s.TargetY, 2200.0f);
    EXPECT_FLOAT_EQ(w.s.MetresPerUnit, 0.01f);
    EXPECT_TRUE(w.canvas.calls.front().What == DrawCall::Op::Scale);
    EXPECT_EQ(Arguments(w.canvas.calls.front()), (std::vector<float> { 0, 8175, 9615, 0 }));
    // The background alone, then the whole scene.
    EXPECT_EQ(w.canvas.Only(DrawCall::Op::Clear).size(), std::size_t(2));
    EXPECT_TRUE(w.view.enabled == AtStartUp());
}

TEST(CommandProcedures, resetWritesReadOutsAndClears)
{
    Window w;
    w.s.TargetX = 4321;
    w.s.TargetY = 60;
    w.s.GeometryOn = true;
    w.s.Shot = true;
    w.s.TrailX[7] = 99;
    w.view.ShowMessage(true);
    w.view.ShowLabel7(3, true);
    Command1Click(w.s, w.view);

    EXPECT_FLOAT_EQ(w.s.TimeStep, 0.15f);
    EXPECT_EQ(w.Readout(Readout::Label4), "43.21  0.60");
    EXPECT_EQ(w.Readout(Readout::Label2), "11.05  11.25");
    EXPECT_TRUE(!w.s.GeometryOn && !w.s.Shot);
    EXPECT_EQ(w.s.TrailX[7], 0.0f);
    EXPECT_FALSE(w.view.messageVisible);
    EXPECT_TRUE(std::none_of(
        w.view.label7Visible.begin(), w.view.label7Visible.end(), [](bool v) { return v; }));
    EXPECT_FLOAT_EQ(w.s.AimX, 4321.0f);
}

TEST(CommandProcedures, adjustAimsAndFocusesShoot)
{
    Window w;
    Command1Click(w.s, w.view);
    w.view.angleText = "30";
    Command4Click(w.s, w.view);

    EXPECT_TRUE(w.view.enabled.Command2);
    EXPECT_EQ(w.view.events.back(), "Focus Command2");
    EXPECT_LT(std::abs(w.s.AngleRad - 30 * 3.14159 / 180), 1e-12);
    // The construction (dashed lines) follows the scene only once Geometry was chosen.
    EXPECT_EQ(DashedSinceLastClear(w.canvas), 0);
    GeometryClick(w.s, w.view);
    Command4Click(w.s, w.view);
    EXPECT_EQ(DashedSinceLastClear(w.canvas), 4);
    EXPECT_TRUE(w.view.enabled.Motion && w.view.enabled.BestAngle && w.view.enabled.Angle);
}

TEST(CommandProcedures, flightHandsEveryStepToTheView)
{
    Window w;
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    std::vector<float> headsSeen;
    // The arrow-head read-out names the place of every step drawn so far.
    int readoutBehind = 0;
    w.view.onFlightStep = [&w, &headsSeen, &readoutBehind] {
        headsSeen.push_back(w.s.HeadX);
        const std::string expected
            = headsSeen.size() == 1 ? "11.05  11.25" : FlyingHeadReadout(w.s);
        if (w.Readout(Readout::Label2) != expected)
            ++readoutBehind;
    };
    Command2Click(w.s, w.view);
    EXPECT_EQ(readoutBehind, 0);
    EXPECT_EQ(w.Readout(Readout::Label2), FlyingHeadReadout(w.s));
    EXPECT_TRUE(w.Readout(Readout::Label2).starts_with("61.11  -")) << w.Readout(Readout::Label2);

    // Once before every step: the first at the home position, the last after the step before
    // the arrow landed.
    EXPECT_EQ(w.view.flightSteps, int(w.s.StepCount));
    ASSERT_FALSE(headsSeen.empty());
    EXPECT_FLOAT_EQ(headsSeen.front(), 1105.0f);
    EXPECT_LT(headsSeen.back(), w.s.HeadX);
    EXPECT_TRUE(w.s.Shot && !w.s.Hit);
    EXPECT_TRUE(!w.view.enabled.Command2 && !w.view.enabled.Command4);
}

struct DemonstrationRow {
    const char* name;
    bool shootMeanwhile;
    bool focused;
};

TEST(CommandProcedures, demonstrationEndsWithFocusOnAdjust)
{
    const std::vector<DemonstrationRow> rows {
        { "nothing given meanwhile", false, true },
        { "a shot meanwhile withdraws ADJUST", true, false },
    };
    for (const DemonstrationRow& row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        Command1Click(w.s, w.view);
        Command4Click(w.s, w.view);
        GeometryClick(w.s, w.view);
        w.view.focused.clear();
        int waits = 0;
        w.view.onWait = [&](std::int16_t) {
            if (row.shootMeanwhile && waits++ == 10)
                Command2Click(w.s, w.view);
        };
        MotionClick(w.s, w.view);

        const bool adjustFocused
            = std::find(w.view.focused.begin(), w.view.focused.end(), Control::Command4)
            != w.view.focused.end();
        EXPECT_EQ(adjustFocused, row.focused);
        EXPECT_FALSE(w.view.busy);
    }
}

TEST(CommandProcedures, quitEndsTheProgram)
{
    Window w;
    Command3Click(w.view);
    EXPECT_TRUE(w.view.ended);
}

TEST(CommandProcedures, dragReadOuts)
{
    Window w;
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    Picture1MouseDown(w.s, w.view, 6000, 2200);
    EXPECT_TRUE(w.s.Dragging);
    EXPECT_TRUE(w.view.Of(Readout::Label8).visible);
    EXPECT_EQ(w.Readout(Readout::Label8), "60.0  22.0");
    EXPECT_FLOAT_EQ(w.view.Of(Readout::Label8).place.left, 6000 + 1335 / 3.0f);

    Picture1MouseMove(w.s, w.view, 5000.4f, 1999.6f);
    EXPECT_EQ(w.Readout(Readout::Label4), "50.0  20.0");
    EXPECT_EQ(w.Readout(Readout::Label8), "50.0  20.0");
    EXPECT_FLOAT_EQ(w.s.TargetX, 5000.4f);

    Picture1MouseUp(w.s, w.view, 5000.4f, 1999.6f);
    EXPECT_FALSE(w.s.Dragging);
    EXPECT_FALSE(w.view.Of(Readout::Label8).visible);
    EXPECT_EQ(w.Readout(Readout::Label4), "50.00  20.00");
    // The aim no longer fits the target.
    EXPECT_TRUE(w.view.enabled == AfterDrop(AfterAdjust(AfterReset(AtStartUp()), false)));
}

struct Point {
    float x = 0, y = 0;
};

struct PressRow {
    const char* name;
    Point at;
    bool picked;
    const char* pointer;
    // Label10 (1335 x 210 units) stands just above the pointer; near the top edge below it,
    // near the right edge left of it.
    Point label;
};

TEST(CommandProcedures, pressOffTheTargetShowsThePointer)
{
    const std::vector<PressRow> rows {
        { "just inside the pick radius", { 6149.9f, 2200 }, true, "", {} },
        { "exactly at the pick radius", { 6150, 2200 }, false, "( 61.5 ; 22.0 )", { 6150, 2410 } },
        { "far off", { 1234, 567 }, false, "( 12.3 ; 5.7 )", { 1234, 777 } },
        { "near the upper right corner", { 9000, 8100 }, false, "( 90.0 ; 81.0 )", { 7665, 8100 } },
    };
    for (const PressRow& row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        Picture1MouseDown(w.s, w.view, row.at.x, row.at.y);
        EXPECT_EQ(w.s.Dragging, row.picked);
        EXPECT_EQ(w.view.Of(Readout::Label10).visible, !row.picked);
        if (!row.picked) {
            EXPECT_EQ(w.Readout(Readout::Label10), row.pointer);
            EXPECT_FLOAT_EQ(w.view.Of(Readout::Label10).place.left, row.label.x);
            EXPECT_FLOAT_EQ(w.view.Of(Readout::Label10).place.top, row.label.y);
        }
        Picture1MouseUp(w.s, w.view, row.at.x, row.at.y);
        EXPECT_FALSE(w.view.Of(Readout::Label10).visible);
        EXPECT_FALSE(w.s.Dragging);
    }
}

TEST(CommandProcedures, lostButtonEndsTheDrag)
{
    Window w;
    Picture1MouseDown(w.s, w.view, 6000, 2200);
    Picture1MouseMove(w.s, w.view, 4000, 3000);
    Picture1ButtonLost(w.s, w.view);
    EXPECT_FALSE(w.s.Dragging);
    EXPECT_FLOAT_EQ(w.s.TargetX, 4000.0f);
    EXPECT_FLOAT_EQ(w.s.TargetY, 3000.0f);
    EXPECT_EQ(w.Readout(Readout::Label4), "40.00  30.00");
    EXPECT_FALSE(w.view.Of(Readout::Label8).visible);

    // Off the target, only the pointer's read-out goes.
    Picture1MouseDown(w.s, w.view, 100, 100);
    EXPECT_TRUE(w.view.Of(Readout::Label10).visible);
    Picture1ButtonLost(w.s, w.view);
    EXPECT_FALSE(w.view.Of(Readout::Label10).visible);
    EXPECT_FLOAT_EQ(w.s.TargetX, 4000.0f);
}

struct HeldRow {
    const char* name;
    Point pointer;
    Point held;
    const char* whileMoving; // Label4 and Label8 during the drag
    const char* dropped; // Label4 after the drop
    Point label; // Label8's upper-left corner
};

TEST(CommandProcedures, draggedTargetHeldOnCanvas)
{
    // The canvas is 9615 x 8175 units; the pointer goes past each edge and each corner. Label8
    // (1335 x 210 units) stands a third of its width right of the target, its top at the
    // target's height; near the right edge it stands as far left of the target, near the
    // ground its bottom is at the target's height.
    const float right = 445, left = -1780; // from the target
    const std::vector<HeldRow> rows {
        { "past the left edge", { -500, 4000 }, { 0, 4000 }, "0.0  40.0", "0.00  40.00",
            { right, 4000 } },
        { "past the right edge", { 12000, 4000 }, { 9615, 4000 }, "96.2  40.0", "96.15  40.00",
            { 9615 + left, 4000 } },
        { "below the ground line", { 5000, -300 }, { 5000, 0 }, "50.0  0.0", "50.00  0.00",
            { 5000 + right, 210 } },
        { "above the top edge", { 5000, 9000 }, { 5000, 8175 }, "50.0  81.8", "50.00  81.75",
            { 5000 + right, 8175 } },
        { "past the lower left corner", { -1, -1 }, { 0, 0 }, "0.0  0.0", "0.00  0.00",
            { right, 210 } },
        { "past the upper left corner", { -800, 9999 }, { 0, 8175 }, "0.0  81.8", "0.00  81.75",
            { right, 8175 } },
        { "past the lower right corner", { 10000, -5 }, { 9615, 0 }, "96.2  0.0", "96.15  0.00",
            { 9615 + left, 210 } },
        { "past the upper right corner", { 20000, 20000 }, { 9615, 8175 }, "96.2  81.8",
            "96.15  81.75", { 9615 + left, 8175 } },
        { "on the upper right corner itself", { 9615, 8175 }, { 9615, 8175 }, "96.2  81.8",
            "96.15  81.75", { 9615 + left, 8175 } },
        { "inside", { 5000, 2000 }, { 5000, 2000 }, "50.0  20.0", "50.00  20.00",
            { 5000 + right, 2000 } },
    };
    for (const HeldRow& row : rows) {
        SCOPED_TRACE(row.name);
        const float px = row.pointer.x, py = row.pointer.y;
        const float hx = row.held.x, hy = row.held.y;
        Window w;
        Picture1MouseDown(w.s, w.view, 6000, 2200);

        Picture1MouseMove(w.s, w.view, px, py);
        EXPECT_FLOAT_EQ(w.s.TargetX, hx);
        EXPECT_FLOAT_EQ(w.s.TargetY, hy);
        EXPECT_EQ(w.Readout(Readout::Label4), row.whileMoving);
        EXPECT_EQ(w.Readout(Readout::Label8), row.whileMoving);
        EXPECT_FLOAT_EQ(w.view.Of(Readout::Label8).place.left, row.label.x);
        EXPECT_FLOAT_EQ(w.view.Of(Readout::Label8).place.top, row.label.y);
        // The redraw shows the target where it is held.
        const std::vector<DrawCall> discs = w.canvas.Only(DrawCall::Op::Ellipse);
        EXPECT_TRUE(std::any_of(discs.begin(), discs.end(), [&](const DrawCall& c) {
            return c.Args[0] == hx && c.Args[1] == hy && c.Args[2] == TargetRadius;
        }));

        Picture1MouseUp(w.s, w.view, px, py);
        EXPECT_FLOAT_EQ(w.s.TargetX, hx);
        EXPECT_FLOAT_EQ(w.s.TargetY, hy);
        EXPECT_EQ(w.Readout(Readout::Label4), row.dropped);

        // Dropped there, it can be picked up again.
        Picture1MouseDown(w.s, w.view, hx, hy);
        EXPECT_TRUE(w.s.Dragging);
    }
}

// Moved by the keys, the target is dragged and dropped step by step, and held as a drag is.
TEST(CommandProcedures, arrowKeysStopAtTheCanvasEdge)
{
    Window w;
    for (int i = 0; i < 200; ++i) // 100 m to the left and down, from 60 m, 22 m
        Picture1KeyMove(w.s, w.view, -50, -50);
    EXPECT_EQ(w.s.TargetX, 0.0f);
    EXPECT_EQ(w.s.TargetY, 0.0f);
    EXPECT_EQ(w.Readout(Readout::Label4), "0.00  0.00");
    Picture1KeyMove(w.s, w.view, 50, 50); // one step back comes at once
    EXPECT_FLOAT_EQ(w.s.TargetX, 50.0f);
    EXPECT_FLOAT_EQ(w.s.TargetY, 50.0f);
}
