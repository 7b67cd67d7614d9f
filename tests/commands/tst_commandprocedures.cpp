// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Readouts.h"
#include "support/LessonDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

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

bool AnyLabel7Visible(LessonDriver& w)
{
    for (int i = 0; i < Label7Count; ++i) {
        if (w.Label(Label7At(i)).visible)
            return true;
    }
    return false;
}

} // namespace

// The commands through the lesson: what they write, show, focus and draw.

TEST(CommandProcedures, startSceneDrawsTheFirstPicture)
{
    LessonDriver w;
    EXPECT_FLOAT_EQ(w.Scene().TargetX, 6000.0f);
    EXPECT_FLOAT_EQ(w.Scene().TargetY, 2200.0f);
    EXPECT_FLOAT_EQ(w.Scene().MetresPerUnit, 0.01f);
    EXPECT_TRUE(w.canvas.calls.front().What == DrawCall::Op::Scale);
    EXPECT_EQ(Arguments(w.canvas.calls.front()), (std::vector<float> { 0, 8175, 9615, 0 }));
    // The background alone, then the whole scene.
    EXPECT_EQ(w.canvas.Only(DrawCall::Op::Clear).size(), std::size_t(2));
    EXPECT_TRUE(w.display.enabled == AtStartUp());
}

// RESET after a shot at a moved target, then after the construction with its labels and a
// worked solution's message: the read-outs are written anew, the trail, the construction and
// its labels go, and the aim point follows the target.
TEST(CommandProcedures, resetWritesReadOutsAndClears)
{
    LessonDriver w;
    w.Down(6000, 2200);
    w.Move(4321, 60);
    w.Up(4321, 60);
    w.Press(Control::Command1);
    w.Press(Control::Command4);
    w.Press(Control::Command2);
    ASSERT_TRUE(w.Scene().Shot);
    ASSERT_NE(w.Scene().TrailX[7], 0.0f);
    w.Press(Control::Command1);
    EXPECT_FLOAT_EQ(w.Scene().TimeStep, 0.15f);
    EXPECT_EQ(w.Label(LessonLabel::Label4).caption, "43.21  0.60");
    EXPECT_EQ(w.Label(LessonLabel::Label2).caption, "11.05  11.25");
    EXPECT_FALSE(w.Scene().Shot);
    EXPECT_EQ(w.Scene().TrailX[7], 0.0f);
    EXPECT_FLOAT_EQ(w.Scene().AimX, 4321.0f);

    w.Press(Control::Command4);
    w.Press(Control::Geometry);
    w.Press(Control::VelocityDiagram);
    ASSERT_TRUE(w.lesson.MessageVisible() && AnyLabel7Visible(w) && w.Scene().GeometryOn);
    w.Press(Control::Command1);
    EXPECT_FALSE(w.Scene().GeometryOn);
    EXPECT_FALSE(w.lesson.MessageVisible());
    EXPECT_FALSE(w.Label(LessonLabel::Label9).visible);
    EXPECT_FALSE(AnyLabel7Visible(w));
}

TEST(CommandProcedures, adjustAimsAndFocusesShoot)
{
    LessonDriver w;
    w.Press(Control::Command1);
    w.Type(0, "30");
    w.Press(Control::Command4);

    EXPECT_TRUE(w.display.enabled.Command2);
    EXPECT_EQ(w.display.focus, std::optional(Control::Command2));
    EXPECT_LT(std::abs(w.Scene().AngleRad - 30 * 3.14159 / 180), 1e-12);
    // The construction (dashed lines) follows the scene only once Geometry was chosen.
    EXPECT_EQ(DashedSinceLastClear(w.canvas), 0);
    w.Press(Control::Geometry);
    w.Press(Control::Command4);
    EXPECT_EQ(DashedSinceLastClear(w.canvas), 4);
    EXPECT_TRUE(w.display.enabled.Motion && w.display.enabled.BestAngle && w.display.enabled.Angle);
}

TEST(CommandProcedures, flightHandsEveryStepToTheView)
{
    LessonDriver w;
    w.Press(Control::Command1);
    w.Press(Control::Command4);
    std::vector<float> headsSeen;
    // The arrow-head read-out names the place of every step drawn so far.
    int readoutBehind = 0;
    w.onFlightStep = [&w, &headsSeen, &readoutBehind] {
        headsSeen.push_back(w.Scene().HeadX);
        const std::string expected
            = headsSeen.size() == 1 ? "11.05  11.25" : FlyingHeadReadout(w.Scene());
        if (w.Label(LessonLabel::Label2).caption != expected)
            ++readoutBehind;
    };
    w.Press(Control::Command2);
    const std::string head = w.Label(LessonLabel::Label2).caption;
    EXPECT_EQ(readoutBehind, 0);
    EXPECT_EQ(head, FlyingHeadReadout(w.Scene()));
    EXPECT_TRUE(head.starts_with("61.11  -")) << head;

    // Once before every step: the first at the home position, the last after the step before
    // the arrow landed.
    EXPECT_EQ(w.flightSteps, int(w.Scene().StepCount));
    ASSERT_FALSE(headsSeen.empty());
    EXPECT_FLOAT_EQ(headsSeen.front(), 1105.0f);
    EXPECT_LT(headsSeen.back(), w.Scene().HeadX);
    EXPECT_TRUE(w.Scene().Shot && !w.Scene().Hit);
    EXPECT_TRUE(!w.display.enabled.Command2 && !w.display.enabled.Command4);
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
        LessonDriver w;
        w.Press(Control::Command1);
        w.Press(Control::Command4);
        w.Press(Control::Geometry);
        w.display.focused.clear();
        int waits = 0;
        w.onWait = [&](std::int16_t) {
            if (row.shootMeanwhile && waits++ == 10)
                w.Press(Control::Command2);
        };
        w.Press(Control::Motion);

        const bool adjustFocused
            = std::find(w.display.focused.begin(), w.display.focused.end(), Control::Command4)
            != w.display.focused.end();
        EXPECT_EQ(adjustFocused, row.focused);
        EXPECT_FALSE(w.display.busy);
    }
}

TEST(CommandProcedures, quitEndsTheProgram)
{
    LessonDriver w;
    w.Press(Control::Command3);
    EXPECT_TRUE(w.display.ended);
}

TEST(CommandProcedures, dragReadOuts)
{
    LessonDriver w;
    w.Press(Control::Command1);
    w.Press(Control::Command4);
    w.Down(6000, 2200);
    EXPECT_TRUE(w.Scene().Dragging);
    EXPECT_TRUE(w.Label(LessonLabel::Label8).visible);
    EXPECT_EQ(w.Label(LessonLabel::Label8).caption, "60.0  22.0");
    EXPECT_FLOAT_EQ(w.Label(LessonLabel::Label8).left, 6000 + 1335 / 3.0f);

    w.Move(5000.4f, 1999.6f);
    EXPECT_EQ(w.Label(LessonLabel::Label4).caption, "50.0  20.0");
    EXPECT_EQ(w.Label(LessonLabel::Label8).caption, "50.0  20.0");
    EXPECT_FLOAT_EQ(w.Scene().TargetX, 5000.4f);

    w.Up(5000.4f, 1999.6f);
    EXPECT_FALSE(w.Scene().Dragging);
    EXPECT_FALSE(w.Label(LessonLabel::Label8).visible);
    EXPECT_EQ(w.Label(LessonLabel::Label4).caption, "50.00  20.00");
    // The aim no longer fits the target.
    EXPECT_TRUE(w.display.enabled == AfterDrop(AfterAdjust(AfterReset(AtStartUp()), false)));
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
        LessonDriver w;
        w.Down(row.at.x, row.at.y);
        EXPECT_EQ(w.Scene().Dragging, row.picked);
        EXPECT_EQ(w.Label(LessonLabel::Label10).visible, !row.picked);
        if (!row.picked) {
            EXPECT_EQ(w.Label(LessonLabel::Label10).caption, row.pointer);
            EXPECT_FLOAT_EQ(w.Label(LessonLabel::Label10).left, row.label.x);
            EXPECT_FLOAT_EQ(w.Label(LessonLabel::Label10).top, row.label.y);
        }
        w.Up(row.at.x, row.at.y);
        EXPECT_FALSE(w.Label(LessonLabel::Label10).visible);
        EXPECT_FALSE(w.Scene().Dragging);
    }
}

TEST(CommandProcedures, lostButtonEndsTheDrag)
{
    LessonDriver w;
    w.Down(6000, 2200);
    w.Move(4000, 3000);
    w.Send(LessonEvent::Of(LessonEvent::Kind::PointerLost));
    EXPECT_FALSE(w.Scene().Dragging);
    EXPECT_FLOAT_EQ(w.Scene().TargetX, 4000.0f);
    EXPECT_FLOAT_EQ(w.Scene().TargetY, 3000.0f);
    EXPECT_EQ(w.Label(LessonLabel::Label4).caption, "40.00  30.00");
    EXPECT_FALSE(w.Label(LessonLabel::Label8).visible);

    // Off the target, only the pointer's read-out goes.
    w.Down(100, 100);
    EXPECT_TRUE(w.Label(LessonLabel::Label10).visible);
    w.Send(LessonEvent::Of(LessonEvent::Kind::PointerLost));
    EXPECT_FALSE(w.Label(LessonLabel::Label10).visible);
    EXPECT_FLOAT_EQ(w.Scene().TargetX, 4000.0f);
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
        LessonDriver w;
        w.Down(6000, 2200);

        w.Move(px, py);
        EXPECT_FLOAT_EQ(w.Scene().TargetX, hx);
        EXPECT_FLOAT_EQ(w.Scene().TargetY, hy);
        EXPECT_EQ(w.Label(LessonLabel::Label4).caption, row.whileMoving);
        EXPECT_EQ(w.Label(LessonLabel::Label8).caption, row.whileMoving);
        EXPECT_FLOAT_EQ(w.Label(LessonLabel::Label8).left, row.label.x);
        EXPECT_FLOAT_EQ(w.Label(LessonLabel::Label8).top, row.label.y);
        // The redraw shows the target where it is held.
        const std::vector<DrawCall> discs = w.canvas.Only(DrawCall::Op::Ellipse);
        EXPECT_TRUE(std::any_of(discs.begin(), discs.end(), [&](const DrawCall& c) {
            return c.Args[0] == hx && c.Args[1] == hy && c.Args[2] == TargetRadius;
        }));

        w.Up(px, py);
        EXPECT_FLOAT_EQ(w.Scene().TargetX, hx);
        EXPECT_FLOAT_EQ(w.Scene().TargetY, hy);
        EXPECT_EQ(w.Label(LessonLabel::Label4).caption, row.dropped);

        // Dropped there, it can be picked up again.
        w.Down(hx, hy);
        EXPECT_TRUE(w.Scene().Dragging);
    }
}

// Moved by the keys, the target is dragged and dropped step by step, and held as a drag is.
TEST(CommandProcedures, arrowKeysStopAtTheCanvasEdge)
{
    LessonDriver w;
    for (int i = 0; i < 200; ++i) // 100 m to the left and down, from 60 m, 22 m
        w.KeyMove(-50, -50);
    EXPECT_EQ(w.Scene().TargetX, 0.0f);
    EXPECT_EQ(w.Scene().TargetY, 0.0f);
    EXPECT_EQ(w.Label(LessonLabel::Label4).caption, "0.00  0.00");
    w.KeyMove(50, 50); // one step back comes at once
    EXPECT_FLOAT_EQ(w.Scene().TargetX, 50.0f);
    EXPECT_FLOAT_EQ(w.Scene().TargetY, 50.0f);
}
