// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/SceneRenderer.h"
#include "solutions/Solutions.h"

#include "support/SolutionsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr Rgb Grey { 120, 120, 120 };

// Checks one vector drawn by DrawVector at calls[first..first+2]: the shaft, then two barbs of
// 192.3 units that end at the tip.
void CompareVector(
    const std::vector<DrawCall>& calls, std::size_t first, float x1, float y1, float x2, float y2)
{
    ASSERT_GE(calls.size(), first + 3);
    const DrawCall& shaft = calls[first];
    EXPECT_NEAR(shaft.Args[0], x1, 0.01);
    EXPECT_NEAR(shaft.Args[1], y1, 0.01);
    EXPECT_NEAR(shaft.Args[2], x2, 0.01);
    EXPECT_NEAR(shaft.Args[3], y2, 0.01);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k == 0 ? "shaft" : "barb " + std::to_string(k));
        const DrawCall& c = calls[first + k];
        EXPECT_EQ(c.What, DrawCall::Op::Line);
        EXPECT_TRUE(c.Colour == Grey);
        EXPECT_EQ(c.Settings.PenWidth, 1);
        EXPECT_TRUE(c.Settings.DashStyle == Dash::Solid);
        if (k > 0) {
            EXPECT_FLOAT_EQ(c.Args[2], shaft.Args[2]);
            EXPECT_FLOAT_EQ(c.Args[3], shaft.Args[3]);
            EXPECT_NEAR(std::hypot(c.Args[0] - c.Args[2], c.Args[1] - c.Args[3]), 192.3, 0.01);
        }
    }
}

struct NoAnswerRow {
    const char* name;
    const char* angle;
    const char* speed;
    std::string sentence;
};

const std::vector<NoAnswerRow> NoAnswerRows {
    { "aim line below the target", "5", "20", Say(NoAnswerAimBelowTarget) },
    { "speed 0", "45", "0", Say(NoAnswerSpeedZero) },
    { "angle of minus infinity", "-1e999", "20", Say(NoAnswerAngleTooLarge) },
    { "speed 1e308", "45", "1e308", Say(NoAnswerSpeedTooLarge) },
    // Vi is drawn 1500 units long; dv to that scale would reach beyond every float.
    { "speed 1e-40", "45", "1e-40", Say(NoAnswerSpeedTooSmall) },
    { "speed -1e-40", "45", "-1e-40", Say(NoAnswerSpeedTooSmall) },
    { "speed 1e-320, below the normal doubles", "45", "1e-320", Say(NoAnswerSpeedTooSmall) },
};

// 20.25 lies halfway between 20.2 and 20.3 and is rounded up. At 45 and 90 degrees the speed
// comes back from the state's components a double's width below 20.25.
struct TypedSpeedRow {
    const char* name;
    const char* angle;
    const char* speed;
    std::string caption;
};

const std::vector<TypedSpeedRow> TypedSpeedRows {
    { "45 degrees", "45", "20.25", "Vi = 20.3 m/s" },
    { "60 degrees", "60", "20.25", "Vi = 20.3 m/s" },
    { "90 degrees", "90", "20.25", "Vi = 20.3 m/s" },
    { "negative speed, 45 degrees", "45", "-20.25", "Vi = 20.3 m/s" },
    { "just below the tie", "45", "20.2499", "Vi = 20.2 m/s" },
};

struct EarlierNoAnswerRow {
    const char* name;
    const char* earlierSpeed;
    const char* earlierAngle;
    bool earlierDemonstration; // else the diagram itself
    std::string sentence;
};

const std::vector<EarlierNoAnswerRow> EarlierNoAnswerRows {
    { "a diagram with too small a speed", "1e-40", "45", false, Say(NoAnswerSpeedTooSmall) },
    { "a diagram with speed 0", "0", "45", false, Say(NoAnswerSpeedZero) },
    { "a demonstration under too flat an aim", "20", "5", true, Say(NoAnswerAimBelowTarget) },
};

} // namespace

TEST(VelocityDiagram, startUpDiagram)
{
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowVelocityDiagram(canvas, s, w);

    ASSERT_EQ(canvas.calls.size(), std::size_t(12));
    {
        SCOPED_TRACE("Vi");
        CompareVector(canvas.calls, 0, 1105, 1125, 2165.66f, 2185.66f);
    }
    {
        SCOPED_TRACE("dv");
        CompareVector(canvas.calls, 3, 2165.66f, 2185.66f, 2165.66f, 134.51f);
    }
    {
        SCOPED_TRACE("Vf");
        CompareVector(canvas.calls, 6, 1105, 1125, 2165.66f, 134.51f);
    }
    {
        SCOPED_TRACE("mean velocity");
        CompareVector(canvas.calls, 9, 1105, 1125, 2165.66f, 1160.08f);
    }

    const std::vector<std::string> events { "ShowLabel7 5 1", "ShowLabel7 6 1", "ShowLabel7 7 1",
        "ShowLabel7 8 1", "SetLabel7 5", "MoveLabel7 5", "SetLabel7 6", "MoveLabel7 6",
        "SetLabel7 8", "MoveLabel7 8", "SetLabel7 7", "MoveLabel7 7", "SetMessage" };
    EXPECT_EQ(w.events, events);
    EXPECT_EQ(w.label7[5], std::string("Vi = 20.0 m/s"));
    EXPECT_EQ(w.label7[6], std::string("dv = 27.3 m/s"));
    EXPECT_EQ(w.label7[7], std::string("Vf = 19.3 m/s at t = 2.79 s"));
    EXPECT_EQ(w.label7[8], std::string("Vm = 14.2 m/s"));
    EXPECT_EQ(w.message, std::string());
    EXPECT_FALSE(w.messageVisible); // emptied, not shown
    // Width 1500 and height 285 as the window reports them. Vi to the upper left of Vi, clear
    // of the archer's head; dv's caption beside dv's upper half and the mean velocity's at its
    // tip, so that neither arrow takes the other's name.
    EXPECT_NEAR(w.label7Place[5].left, 2165.66 / 2 - 750, 0.01);
    EXPECT_NEAR(w.label7Place[5].top, 1821.38, 0.01);
    EXPECT_NEAR(w.label7Place[6].left, 2265.66, 0.01);
    EXPECT_NEAR(w.label7Place[6].top, (2185.66 + 1160.08) / 2 + 142.5, 0.01);
    EXPECT_NEAR(w.label7Place[8].left, 2265.66, 0.01);
    EXPECT_NEAR(w.label7Place[8].top, 1160.08, 0.01);
    // Vf's caption, 1500 wide, would run across dv from under Vf (1082.83) and still from
    // right of the bow (1198.2): it stands right of Vf's tip, its lower edge at the tip.
    EXPECT_NEAR(w.label7Place[7].left, 2265.66, 0.01);
    EXPECT_NEAR(w.label7Place[7].top, 134.51 + 285, 0.01);
}

// A narrow caption keeps its place under Vf where it crosses nothing; the archer's bow moves
// it right, never over the archer.
TEST(VelocityDiagram, captionsKeepOffTheArcher)
{
    for (const char* angle : { "20", "45", "70" }) {
        SCOPED_TRACE(angle);
        SceneState s = AimedScene(angle, "20");
        RecordingCanvas canvas;
        FakeSolutionWindow w;
        w.labelWidth = 600;
        ShowVelocityDiagram(canvas, s, w);
        const LabelBox archer = ArcherBox(s);
        for (int i = 5; i <= 8; ++i) {
            const float left = w.label7Place[i].left, top = w.label7Place[i].top;
            const bool clear = left >= archer.Place.Left + archer.Width
                || left + 600 <= archer.Place.Left || top - 285 >= archer.Place.Top
                || top <= archer.Place.Top - archer.Height;
            EXPECT_TRUE(clear) << "Label7(" << i << ") at " << left << ", " << top;
        }
    }
}

TEST(VelocityDiagram, diagramReadsTheInputsAnew)
{
    SceneState s = AimedScene("10", "5"); // the last ADJUST saw other inputs
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowVelocityDiagram(canvas, s, w);

    EXPECT_NEAR(s.Vx, 141.42, 0.01);
    EXPECT_NEAR(s.Vy, 141.42, 0.01);
    EXPECT_NEAR(s.AimY, 6019.97, 0.01);
    EXPECT_FLOAT_EQ(s.HeadX, 1105.0f); // the arrow is re-aimed around its tip
    EXPECT_EQ(w.label7[5], std::string("Vi = 20.0 m/s"));
}

TEST(VelocityDiagram, vectorOfLengthZero)
{
    const SceneState s = AimedScene();
    RecordingCanvas canvas;
    DrawVector(canvas, s, s.HeadX, s.HeadY, s.HeadX, s.HeadY);
    EXPECT_TRUE(canvas.calls.empty());

    const float tipX = 2000, tipY = 1125;
    DrawVector(canvas, s, s.HeadX, s.HeadY, tipX, tipY);
    ASSERT_EQ(canvas.calls.size(), std::size_t(3));
    CompareVector(canvas.calls, 0, 1105, 1125, 2000, 1125);
}

// Shot downwards, the final velocity's tip and its caption lie below the canvas: the caption
// stands on the canvas's lower edge instead, whole.
TEST(VelocityDiagram, captionsStayWholeOnTheCanvas)
{
    SceneState s = AimedScene("-60", "20", 9000, 300);
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowVelocityDiagram(canvas, s, w);
    EXPECT_EQ(canvas.calls.size(), std::size_t(12));
    EXPECT_NEAR(w.label7Place[7].top, 285, 0.01);
    for (int i = 5; i <= 7; ++i) {
        const auto& at = w.label7Place[i];
        EXPECT_TRUE(at.left >= 0 && at.left + w.labelWidth <= s.CanvasWidth)
            << i << " at " << at.left;
        EXPECT_TRUE(at.top - w.labelHeight >= 0 && at.top <= s.CanvasHeight)
            << i << " at " << at.top;
    }
}

TEST(VelocityDiagram, noAnswer)
{
    for (const NoAnswerRow& row : NoAnswerRows) {
        SCOPED_TRACE(row.name);
        SceneState s = AimedScene();
        RecordingCanvas canvas;
        FakeSolutionWindow w;
        w.angleText = row.angle;
        w.speedText = row.speed;
        ShowVelocityDiagram(canvas, s, w);

        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_EQ(w.events, (std::vector<std::string> { "SetMessage", "ShowMessage 1" }));
        EXPECT_EQ(w.message, row.sentence);
        EXPECT_TRUE(WindowShowsOnlyNumbers(w));
    }
}

TEST(VelocityDiagram, vanishingChangeOfVelocity)
{
    // So fast that dv is far shorter than the float spacing at the tip of Vi: dv has length
    // 0 and no barbs, while Vf and the mean velocity coincide with Vi.
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.speedText = "1e30";
    ShowVelocityDiagram(canvas, s, w);

    ASSERT_EQ(canvas.calls.size(), std::size_t(9));
    CompareVector(canvas.calls, 0, 1105, 1125, 2165.66f, 2185.66f);
    CompareVector(canvas.calls, 3, 1105, 1125, 2165.66f, 2185.66f);
    EXPECT_TRUE(CallsFinite(canvas));
    EXPECT_EQ(w.label7[6], std::string("dv = 27.3 m/s")); // the change itself is the same
    EXPECT_TRUE(WindowShowsOnlyNumbers(w));
}

TEST(VelocityDiagram, tinySpeedStillDrawn)
{
    // Small, but dv still fits in a float: drawn (far off the canvas), Vi reads 0.0.
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.speedText = "1e-30";
    ShowVelocityDiagram(canvas, s, w);

    EXPECT_EQ(w.message, std::string());
    EXPECT_EQ(w.label7[5], std::string("Vi = 0.0 m/s"));
    EXPECT_EQ(w.label7[6], std::string("dv = 27.3 m/s"));
    EXPECT_TRUE(CallsFinite(canvas));
    EXPECT_TRUE(WindowShowsOnlyNumbers(w));
}

TEST(VelocityDiagram, viShowsTheSpeedAsTyped)
{
    for (const TypedSpeedRow& row : TypedSpeedRows) {
        SCOPED_TRACE(row.name);
        SceneState s = AimedScene();
        RecordingCanvas canvas;
        FakeSolutionWindow w;
        w.angleText = row.angle;
        w.speedText = row.speed;
        ShowVelocityDiagram(canvas, s, w);
        EXPECT_EQ(w.label7[5], row.caption);
    }
}

TEST(VelocityDiagram, drawnDiagramEmptiesAnEarlierNoAnswer)
{
    for (const EarlierNoAnswerRow& row : EarlierNoAnswerRows) {
        SCOPED_TRACE(row.name);
        SceneState s = AimedScene(row.earlierAngle, "20");
        RecordingCanvas canvas;
        FakeSolutionWindow w;
        w.angleText = row.earlierAngle;
        w.speedText = row.earlierSpeed;
        if (row.earlierDemonstration) {
            ShowGeometry(canvas, s, w);
            w.Finish(DemonstrateLaunchSpeed(canvas, s, w));
        } else {
            ShowVelocityDiagram(canvas, s, w);
        }
        EXPECT_EQ(w.message, row.sentence);
        EXPECT_TRUE(w.messageVisible);

        w.angleText = "45";
        w.speedText = "20";
        ShowVelocityDiagram(canvas, s, w);
        EXPECT_EQ(w.label7[5], std::string("Vi = 20.0 m/s"));
        EXPECT_EQ(w.message, std::string());
    }
}
