// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "support/SolutionsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The construction's grey; the velocity diagram uses a darker grey of its own.
constexpr Rgb Grey { 190, 190, 190 };

void CompareLine(const DrawCall& c, float x1, float y1, float x2, float y2)
{
    EXPECT_EQ(c.What, DrawCall::Op::Line);
    EXPECT_NEAR(c.Args[0], x1, 0.01);
    EXPECT_NEAR(c.Args[1], y1, 0.01);
    EXPECT_NEAR(c.Args[2], x2, 0.01);
    EXPECT_NEAR(c.Args[3], y2, 0.01);
    EXPECT_TRUE(c.Colour == Grey);
    EXPECT_TRUE(c.Settings.DashStyle == Dash::Dashed);
    EXPECT_EQ(c.Settings.PenWidth, 1);
}

} // namespace

// With the default scene the head is at (1105, 1125) and the target at (6000, 2200). At 45 degrees
// the aim point lies above the target at 1125 + 4895 * tan 45, which is about 6019.97 in float.
TEST(Geometry, drawsTheConstruction)
{
    SceneState s = AimedScene();
    s.AimY = 0; // stale: the construction works the aim point out afresh
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);

    // The calls come in a fixed order: direct line, horizontal, aim line, drop, and the disc at
    // the aim point.
    ASSERT_EQ(canvas.calls.size(), std::size_t(5));
    {
        SCOPED_TRACE("direct line");
        CompareLine(canvas.calls[0], 1105, 1125, 6000, 2200);
    }
    {
        SCOPED_TRACE("horizontal");
        CompareLine(canvas.calls[1], 1105, 1125, 6000, 1125);
    }
    {
        SCOPED_TRACE("aim line");
        CompareLine(canvas.calls[2], 1105, 1125, 6000, 6019.97f);
    }
    {
        SCOPED_TRACE("drop");
        CompareLine(canvas.calls[3], 6000, 6019.97f, 6000, 2200);
    }

    const DrawCall& disc = canvas.calls[4];
    EXPECT_EQ(disc.What, DrawCall::Op::Ellipse);
    EXPECT_NEAR(disc.Args[0], 6000, 0.01);
    EXPECT_NEAR(disc.Args[1], 6019.97, 0.01);
    EXPECT_FLOAT_EQ(disc.Args[2], 20.0f);
    EXPECT_FLOAT_EQ(disc.Args[3], 1.0f);
    EXPECT_TRUE(disc.Colour == (Rgb { 0, 0, 0 }));
    EXPECT_TRUE(disc.Settings.FillColor == (Rgb { 255, 0, 255 }));
    EXPECT_TRUE(disc.Settings.DashStyle == Dash::Solid);
    EXPECT_TRUE(disc.Settings.FillMode == Fill::Solid);
    // After the dashed lines the canvas's own pen must be back to solid and width 1, or whatever
    // is drawn next would inherit the dashes.
    EXPECT_TRUE(canvas.DashStyle == Dash::Solid);
    EXPECT_EQ(canvas.PenWidth, 1);

    // Sides[0] is the horizontal distance 6000 - 1105. Sides[2] is the drop from the aim point
    // down to the target.
    EXPECT_NEAR(s.Sides[0], 4895, 0.01);
    EXPECT_NEAR(s.Sides[2], 3819.99, 0.01);
    EXPECT_NEAR(s.AimY, 6019.97, 0.01);
}

// At 80 degrees the aim point (6000, 28885.58) lies far above the canvas (8175 high): a
// grey chevron marks where the aim line leaves the top edge and a magenta one where the line
// up to the aim point does, each with its tip on the edge and its arms on the canvas.
TEST(Geometry, steepAimMarksWhereTheAimPointWent)
{
    // Aim y = 1125 + 4895 * tan 80, about 28885.6, which is more than three times the canvas
    // height.
    SceneState s = AimedScene("80");
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);
    ASSERT_GT(s.AimY, s.CanvasHeight);
    // The aim line crosses y = 8175 at x = 1105 + (8175 - 1125) / tan(80 degrees).
    const float aimLineX = 1105 + (8175 - 1125) * (6000 - 1105) / (s.AimY - 1125);
    std::vector<DrawCall> grey, magenta;
    // The first five calls are the usual construction; every call after them belongs to a chevron.
    for (std::size_t i = 5; i < canvas.calls.size(); ++i) {
        const DrawCall& c = canvas.calls[i];
        ASSERT_EQ(c.What, DrawCall::Op::Line);
        EXPECT_TRUE(c.Settings.DashStyle == Dash::Solid);
        EXPECT_NEAR(c.Args[3], 8175, 0.01); // the tip on the top edge
        EXPECT_LT(c.Args[1], 8175); // the arm below it
        (c.Colour == Grey ? grey : magenta).push_back(c);
    }
    ASSERT_EQ(grey.size(), std::size_t(2));
    ASSERT_EQ(magenta.size(), std::size_t(2));
    // Worked through, aimLineX is 1105 + 7050 / 5.671, about 2348.1, so the grey tips sit there.
    // The magenta ones sit at x 6000, where the vertical drop meets the edge.
    for (const DrawCall& c : grey)
        EXPECT_NEAR(c.Args[2], aimLineX, 0.1);
    for (const DrawCall& c : magenta) {
        EXPECT_NEAR(c.Args[2], 6000, 0.01);
        EXPECT_TRUE(c.Colour == (Rgb { 255, 0, 255 }));
    }
    // One arm to each side of the line.
    EXPECT_LT((grey[0].Args[0] - aimLineX) * (grey[1].Args[0] - aimLineX), 0);
    EXPECT_EQ(canvas.PenWidth, 1);
}

TEST(Geometry, labelsAndMessage)
{
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);

    // Each of the five labels is set and shown before any is moved. The message is emptied last
    // and shown.
    const std::vector<std::string> expected { "SetLabel7 0", "ShowLabel7 0 1", "SetLabel7 1",
        "ShowLabel7 1 1", "SetLabel7 2", "ShowLabel7 2 1", "SetLabel7 3", "ShowLabel7 3 1",
        "SetLabel7 4", "ShowLabel7 4 1", "MoveLabel7 0", "MoveLabel7 1", "MoveLabel7 2",
        "MoveLabel7 3", "MoveLabel7 4", "SetMessage", "ShowMessage 1" };
    EXPECT_EQ(w.events, expected);

    const char* captions[] = { "48.95", "10.75", "38.20", "69.23", "50.12" };
    // Each place is a midpoint. 3552.5 lies halfway from 1105 to 6000, 1662.5 halfway from 1125 to
    // 2200, 4109.98 halfway from 2200 to the aim point, and 3572.48 halfway from 1125 to the aim
    // point.
    const float places[5][2] = { { 3552.5f, 1125 }, { 6000, 1662.5f }, { 6000, 4109.98f },
        { 3552.5f, 3572.48f }, { 3552.5f, 1662.5f } };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("Label7(" + std::to_string(i) + ")");
        EXPECT_EQ(w.label7[i], std::string(captions[i]));
        EXPECT_TRUE(w.label7Visible[i]);
        EXPECT_NEAR(w.label7Place[i].left, places[i][0], 0.01);
        EXPECT_NEAR(w.label7Place[i].top, places[i][1], 0.01);
    }
    EXPECT_EQ(w.message, std::string());
    EXPECT_TRUE(w.messageVisible);
}

TEST(Geometry, secondClickEmptiesTheMessage)
{
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);
    w.SetMessage("Possible angles: 29.85  and  72.54  degrees");
    w.label7[2] = "old";
    // The message and the stale caption must both be rewritten by the second call.
    ShowGeometry(canvas, s, w);

    // RecordingCanvas keeps the calls of both runs, four lines each.
    EXPECT_EQ(canvas.Only(DrawCall::Op::Line).size(), std::size_t(8)); // drawn again, not cleared
    EXPECT_EQ(w.message, std::string());
    EXPECT_TRUE(w.messageVisible);
    EXPECT_EQ(w.label7[2], std::string("38.20"));
}

struct TargetPlaceRow {
    const char* name;
    float targetX;
    float targetY;
    float verticalLeft; // Label7(1), beside the target's pole
};

// At the right edge the vertical caption stands one label width, 1500, left of the pole: 9500 -
// 1500 = 8000 and 9600 - 1500 = 8100. Near the left edge it keeps the pole's x.
const std::vector<TargetPlaceRow> TargetPlaceRows {
    { "target in the middle", 6000.0f, 2200.0f, 6000.0f },
    // Right of the target the vertical length would leave the canvas: it stands left of it.
    { "target at the right edge", 9500.0f, 2200.0f, 8000.0f },
    { "target in the upper right corner", 9600.0f, 8100.0f, 8100.0f },
    { "target on the ground, left", 300.0f, 0.0f, 300.0f },
};

TEST(Geometry, lengthsStayWholeOnTheCanvas)
{
    for (const TargetPlaceRow& row : TargetPlaceRows) {
        SCOPED_TRACE(row.name);
        SceneState s = AimedScene("45", "20", row.targetX, row.targetY);
        RecordingCanvas canvas;
        FakeSolutionWindow w;
        ShowGeometry(canvas, s, w);
        for (int i = 0; i < 5; ++i) {
            if (!w.label7Visible[i])
                continue;
            const auto& at = w.label7Place[i];
            // A place is the label's left edge and its top. The label hangs down from the top by
            // labelHeight, so both edges must lie inside the canvas.
            EXPECT_TRUE(at.left >= 0 && at.left + w.labelWidth <= s.CanvasWidth) << i;
            EXPECT_TRUE(at.top - w.labelHeight >= 0 && at.top <= s.CanvasHeight) << i;
        }
        // Label7(1) is checked on its own because the row names its expected left edge.
        EXPECT_TRUE(w.label7Visible[1]);
        EXPECT_NEAR(w.label7Place[1].left, row.verticalLeft, 0.01);
    }
}

struct HugeAngleRow {
    const char* name;
    const char* angle;
};

const std::vector<HugeAngleRow> HugeAngleRows {
    { "1e308 degrees overflow in radians", "1e308" },
    { "-1e999 reads as minus infinity", "-1e999" },
};

void CheckAimLineLeftOut(const HugeAngleRow& row)
{
    SceneState s = AimedScene(row.angle);
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);

    // The direct line and the horizontal still stand; the aim line, the drop and the disc
    // have no place.
    ASSERT_EQ(canvas.calls.size(), std::size_t(2));
    CompareLine(canvas.calls[0], 1105, 1125, 6000, 2200);
    CompareLine(canvas.calls[1], 1105, 1125, 6000, 1125);
    // The pen must be reset even on this early exit.
    EXPECT_TRUE(canvas.DashStyle == Dash::Solid);
    EXPECT_TRUE(w.label7Visible[0] && w.label7Visible[1] && w.label7Visible[4]);
    EXPECT_TRUE(!w.label7Visible[2] && !w.label7Visible[3]);
    EXPECT_EQ(w.label7[4], std::string("50.12"));
    EXPECT_EQ(w.message, Say(NoAnswerAngleTooLarge));
    EXPECT_TRUE(w.messageVisible);
    EXPECT_TRUE(CallsFinite(canvas));
    EXPECT_TRUE(WindowShowsOnlyNumbers(w));
}

TEST(Geometry, angleBeyondNumbersLeavesOutTheAimLine)
{
    for (const HugeAngleRow& row : HugeAngleRows) {
        SCOPED_TRACE(row.name);
        CheckAimLineLeftOut(row);
    }
}
