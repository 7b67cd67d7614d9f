// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/Palette.h"
#include "draw/SceneRenderer.h"
#include "scene/Aim.h"
#include "support/RecordingCanvas.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Op = DrawCall::Op;

// One call as the tables give it; coordinates compared with a tolerance.
struct Expected {
    Op op;
    std::vector<float> args;
    Rgb colour;
    int penWidth;
    Fill fillMode;
    Rgb fillColor;
};

// Renders a call as its method name, arguments, colour, pen and fill, for the message of a failed
// check.
std::string Describe(const DrawCall& c)
{
    std::ostringstream out;
    out << MethodName(c.What) << '(';
    const char* separator = "";
    for (float a : Arguments(c)) {
        out << separator << a;
        separator = ", ";
    }
    out << ") colour " << int(c.Colour.r) << ',' << int(c.Colour.g) << ',' << int(c.Colour.b)
        << " pen " << c.Settings.PenWidth << " fill "
        << (c.Settings.FillMode == Fill::Solid ? "solid " : "transparent ")
        << int(c.Settings.FillColor.r) << ',' << int(c.Settings.FillColor.g) << ','
        << int(c.Settings.FillColor.b);
    return out.str();
}

// Every field except the coordinates must match exactly; the argument count comes from the op, so
// a table row with too few or too many numbers never matches.
bool Matches(const DrawCall& c, const Expected& e, float tolerance)
{
    if (c.What != e.op || ArgumentCount(c.What) != e.args.size() || !(c.Colour == e.colour)
        || c.Settings.PenWidth != e.penWidth || c.Settings.FillMode != e.fillMode
        || !(c.Settings.FillColor == e.fillColor))
        return false;
    for (std::size_t i = 0; i < e.args.size(); ++i) {
        // Written as a negated <= so that a NaN argument fails the comparison instead of passing.
        if (!(std::abs(c.Args[i] - e.args[i]) <= tolerance))
            return false;
    }
    return true;
}

// Checks the calls from index first on against the expected ones, in order and complete.
void CheckCalls(const std::vector<DrawCall>& calls, std::size_t first,
    const std::vector<Expected>& expected, float tolerance = 0.05f)
{
    // Missing or extra calls after first stop the check here, before any call is compared.
    ASSERT_EQ(calls.size() - first, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawCall& c = calls[first + i];
        EXPECT_TRUE(Matches(c, expected[i], tolerance))
            << "call " << first + i << ": " << Describe(c);
    }
}

// One Clear, 156 sky stripes and one meadow box, as backgroundStripesAndMeadow counts them.
constexpr std::size_t BackgroundCalls = 1 + 156 + 1;

// The start state aimed at the given angle, always with speed "20".
SceneState AimedState(const char* angle)
{
    SceneState s = StartState();
    ComputeAim(s, angle, "20");
    return s;
}

// DrawScene gets the scene's own tail and head and writes the tail back into s, which
// startUpPicture reads afterwards.
void Draw(RecordingCanvas& canvas, SceneState& s)
{
    DrawScene(canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY);
}

// The index-th call of op, or a default DrawCall when there are fewer; callers that need one check
// its op.
DrawCall Single(const RecordingCanvas& canvas, Op op, std::size_t index = 0)
{
    const std::vector<DrawCall> calls = canvas.Only(op);
    return index < calls.size() ? calls[index] : DrawCall {};
}

constexpr Fill Solid = Fill::Solid;
constexpr Fill Clear = Fill::Transparent;

} // namespace

TEST(SceneRenderer, backgroundStripesAndMeadow)
{
    SceneState s = StartState();
    RecordingCanvas canvas;
    // Odd settings set before drawing, so the checks can show the background calls carry them
    // unchanged.
    canvas.PenWidth = 1;
    canvas.FillMode = Fill::Transparent;
    canvas.FillColor = { 1, 2, 3 };
    canvas.DashStyle = Dash::Dashed;
    DrawBackground(canvas, s);
    ASSERT_EQ(canvas.calls.size(), BackgroundCalls);
    EXPECT_EQ(canvas.calls.front().What, Op::Clear);
    ASSERT_EQ(canvas.Only(Op::FillBox).size(), std::size_t(157));
    for (int k = 0; k < 156; ++k) {
        const DrawCall& c = canvas.calls[1 + k];
        // Stripe k runs 35 units down from 8175 - 35k; the last, k = 155, spans 2750 to 2715,
        // under the meadow's top at 3000.
        const float top = 8175.0f - 35 * k;
        EXPECT_TRUE(Matches(
            c, { Op::FillBox, { 0, top, 9615, top - 35 }, SkyColour(k), 1, Clear, { 1, 2, 3 } }, 0))
            << Describe(c);
    }
    EXPECT_EQ(SkyColour(0), (Rgb { 100, 100, 255 }));
    EXPECT_EQ(SkyColour(155), (Rgb { 255, 255, 255 }));
    const DrawCall& meadow = canvas.calls.back();
    EXPECT_TRUE(Matches(
        meadow, { Op::FillBox, { 0, 3000, 9615, 0 }, MeadowColour, 1, Clear, { 1, 2, 3 } }, 0));
    // The background alone changes no setting.
    EXPECT_EQ(canvas.PenWidth, 1);
    EXPECT_TRUE(canvas.FillMode == Fill::Transparent);
    EXPECT_EQ(canvas.FillColor, (Rgb { 1, 2, 3 }));
    EXPECT_TRUE(canvas.DashStyle == Dash::Dashed);
}

TEST(SceneRenderer, startUpPicture)
{
    SceneState s = StartState();
    RecordingCanvas canvas;
    // The tail starts where the test finds it moved: 1105 - 800 = 305.
    Draw(canvas, s);
    // The tail is pulled out to 800 behind the head and written back.
    EXPECT_EQ(s.TailX, 305.0f);
    EXPECT_EQ(s.TailY, 1125.0f);
    EXPECT_EQ(s.HeadX, 1105.0f);
    EXPECT_EQ(s.HeadY, 1125.0f);
    EXPECT_EQ(canvas.calls.front().What, Op::Clear);
    const Rgb y = ArcherYellow;
    // The bow arc is centred on the tail with radius 600 from 7π/4 to π/4, the level arrow's angle
    // ± π/4; its string tips lie at 305 + 600 cos(π/4) ≈ 729.3 and 1125 ± 424.3. The marker sits
    // at 0.2 × 305 + 0.8 × 1105 = 945.
    CheckCalls(canvas.calls, BackgroundCalls,
        {
            { Op::Ellipse, { 505, 1080, 300, 3.5f }, y, 1, Solid, y }, // body
            { Op::Box, { 475, 960, 520, 480 }, y, 1, Solid, y }, // legs
            { Op::FillBox, { 475, 480, 550, 465 }, Black, 1, Solid, y }, // feet
            { Op::Line, { 225, 1125, 825, 1080 }, y, 3, Solid, y }, // arm
            { Op::Ellipse, { 505, 1385, 80, 1 }, y, 1, Solid, SkinColour }, // head
            { Op::Arc, { 305, 1125, 600, 5.4978f, 0.7854f }, BowBlue, 2, Clear, SkinColour },
            { Op::Line, { 305, 1125, 729.3f, 700.7f }, Magenta, 1, Clear, SkinColour },
            { Op::Line, { 305, 1125, 729.3f, 1549.3f }, Magenta, 1, Clear, SkinColour },
            { Op::Ellipse, { 6000, 2200, 90, 1 }, TargetRed, 1, Solid, TargetRed },
            { Op::Line, { 6000, 2200, 6000, 0 }, TargetRed, 1, Solid, TargetRed }, // pole
            { Op::Line, { 305, 1125, 1105, 1125 }, Black, 1, Solid, TargetRed }, // arrow
            { Op::Ellipse, { 945, 1125, 45, 1 }, Magenta, 1, Solid, Magenta }, // marker
        });
    // The arc's angles again, with the tolerance 1e-5 instead of the table's 0.05.
    const DrawCall arc = Single(canvas, Op::Arc);
    EXPECT_NEAR(arc.Args[3], 5.4978f, 1e-5f);
    EXPECT_NEAR(arc.Args[4], 0.7854f, 1e-5f);
}

struct AfterShotPoseRow {
    const char* name;
    bool hit;
};

const std::vector<AfterShotPoseRow> afterShotPoseRows {
    { "missed: the bow stands upright", false },
    { "hit: no bow", true },
};

TEST(SceneRenderer, afterShotPose)
{
    for (const auto& row : afterShotPoseRows) {
        SCOPED_TRACE(row.name);
        const bool& hit = row.hit;
        SceneState s = StartState();
        s.Shot = true;
        s.Hit = hit;
        s.HeadX = 5950;
        s.HeadY = 2180;
        s.TailX = 5200;
        s.TailY = 2400;
        RecordingCanvas canvas;
        Draw(canvas, s);
        const Rgb y = ArcherYellow;
        // After the shot the arm is drawn twice, a wide yellow stroke and a black centre line,
        // with an upright bow at x 640 between them; the arrow and marker read s.TailX and s.TailY
        // after Draw, so they use the tail as rewritten.
        std::vector<Expected> expected {
            { Op::Ellipse, { 505, 1080, 300, 3.5f }, y, 1, Solid, y },
            { Op::Box, { 475, 960, 520, 480 }, y, 1, Solid, y },
            { Op::FillBox, { 475, 480, 550, 465 }, Black, 1, Solid, y },
            { Op::Line, { 505, 1080, 640, 1035 }, y, 3, Solid, y }, // arm, wide stroke
            { Op::Line, { 640, 1380, 640, 465 }, BowBlue, 2, Solid, y }, // bow
            { Op::Line, { 505, 1080, 640, 1035 }, Black, 1, Solid, y }, // arm, centre line
            { Op::Ellipse, { 505, 1385, 80, 1 }, y, 1, Solid, SkinColour }, // head
            { Op::Ellipse, { 6000, 2200, 90, 1 }, TargetRed, 1, Solid, TargetRed },
            { Op::Line, { 6000, 2200, 6000, 0 }, TargetRed, 1, Solid, TargetRed },
            { Op::Line, { s.TailX, s.TailY, 5950, 2180 }, Black, 1, Solid, TargetRed },
            { Op::Ellipse, { 0.2f * s.TailX + 0.8f * 5950, 0.2f * s.TailY + 0.8f * 2180, 45, 1 },
                Magenta, 1, Solid, Magenta },
        };
        // Index 4 is the upright bow, absent on a hit.
        if (hit)
            expected.erase(expected.begin() + 4);
        CheckCalls(canvas.calls, BackgroundCalls, expected);
        EXPECT_TRUE(canvas.Only(Op::Arc).empty());
        // The tail still follows the head at the arrow's length.
        EXPECT_TRUE(std::abs(std::hypot(s.HeadX - s.TailX, s.HeadY - s.TailY) - 800) < 1e-3f);
    }
}

struct SettingsLeftBehindRow {
    const char* name;
    bool shot;
    bool hit;
};

const std::vector<SettingsLeftBehindRow> settingsLeftBehindRows {
    { "aiming", false, false },
    { "after a miss", true, false },
    { "after a hit", true, true },
};

TEST(SceneRenderer, settingsLeftBehind)
{
    for (const auto& row : settingsLeftBehindRows) {
        SCOPED_TRACE(row.name);
        const bool& shot = row.shot;
        const bool& hit = row.hit;
        SceneState s = StartState();
        s.Shot = shot;
        s.Hit = hit;
        RecordingCanvas canvas;
        canvas.FillMode = Fill::Transparent;
        canvas.FillColor = { 1, 2, 3 };
        canvas.DashStyle = Dash::Dashed;
        Draw(canvas, s);
        // These are the marker's settings, the last call drawn.
        EXPECT_EQ(canvas.PenWidth, 1);
        EXPECT_TRUE(canvas.FillMode == Fill::Solid);
        EXPECT_EQ(canvas.FillColor, Magenta);
        // Dashes are left to whoever set them.
        EXPECT_TRUE(canvas.DashStyle == Dash::Dashed);
        // Every call, background included, carries the dash style set before drawing.
        for (const DrawCall& c : canvas.calls) {
            EXPECT_TRUE(c.Settings.DashStyle == Dash::Dashed);
        }
    }
}

struct BowFollowsTheAimRow {
    const char* name;
    std::string angle;
    float start;
    float end;
    bool facesHead;
};

// The arc runs over the aim ± π/4, with a negative start moved up by 2π and the end left as it is:
// 30° gives -0.2618 + 2π = 6.0214 and 1.3090; -60° gives 4.4506 and -0.2618. At 120° the arrow
// points left and the bow takes the angles of 120° - 180°.
const std::vector<BowFollowsTheAimRow> bowFollowsTheAimRows {
    { "45 degrees: the start wraps round", "45", 0.0001f, 1.5708f, true },
    { "30 degrees: the arc passes through 0", "30", 6.0214f, 1.3090f, true },
    { "-60 degrees: a negative end", "-60", 4.4506f, -0.2618f, true },
    { "120 degrees: arrow to the left, bow behind", "120", 4.4506f, -0.2618f, false },
};

TEST(SceneRenderer, bowFollowsTheAim)
{
    for (const auto& row : bowFollowsTheAimRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const float& start = row.start;
        const float& end = row.end;
        const bool& facesHead = row.facesHead;
        SceneState s = AimedState(angle.c_str());
        RecordingCanvas canvas;
        Draw(canvas, s);
        const DrawCall arc = Single(canvas, Op::Arc);
        EXPECT_EQ(arc.What, Op::Arc);
        EXPECT_NEAR(arc.Args[3], start, 5e-5f) << Describe(arc);
        EXPECT_NEAR(arc.Args[4], end, 5e-5f) << Describe(arc);
        EXPECT_EQ(arc.Args[0], s.TailX);
        EXPECT_EQ(arc.Args[1], s.TailY);
        // The strings go from the tail to the tips at the angles passed, a negative one included.
        const DrawCall first = Single(canvas, Op::Line, 1);
        const DrawCall second = Single(canvas, Op::Line, 2);
        for (const auto& [string, a] :
            { std::pair { first, arc.Args[3] }, { second, arc.Args[4] } }) {
            EXPECT_EQ(string.Colour, Magenta);
            EXPECT_NEAR(string.Args[2], (s.TailX + 600 * std::cos(a)), 0.01f);
            EXPECT_NEAR(string.Args[3], (s.TailY + 600 * std::sin(a)), 0.01f);
        }
        // The bow bulges along the arrow's line: towards the head, or away from it when the
        // arrow points left.
        const double bulgeX = first.Args[2] + second.Args[2] - 2.0 * s.TailX;
        const double bulgeY = first.Args[3] + second.Args[3] - 2.0 * s.TailY;
        const double along = bulgeX * (s.HeadX - s.TailX) + bulgeY * (s.HeadY - s.TailY);
        EXPECT_EQ(along > 0, facesHead);
    }
}

TEST(SceneRenderer, aimAt45DegreesMovesTheArcher)
{
    SceneState s = AimedState("45");
    RecordingCanvas canvas;
    Draw(canvas, s);
    const DrawCall body = Single(canvas, Op::Ellipse);
    // Across, the body follows the tail; down, it would follow it to 514.32 and put the feet
    // 100.68 below the canvas, so it stands on the canvas's lower edge instead.
    EXPECT_NEAR(body.Args[0], 680.73f, 0.01f) << Describe(body);
    EXPECT_NEAR(body.Args[1], 615.0f, 0.01f) << Describe(body);
    // Body and legs come first, so the feet are the third call after the background.
    const DrawCall feet = canvas.calls[BackgroundCalls + 2];
    EXPECT_EQ(feet.What, Op::FillBox);
    EXPECT_NEAR(feet.Args[3], 0.0f, 0.01f) << Describe(feet);
}

// At every angle the archer stands whole on the canvas, and ArcherBox holds all of it: the
// body, the feet, the head and the bow's strings.
TEST(SceneRenderer, theArcherIsWholeAndInsideItsBox)
{
    for (const char* angle : { "0", "30", "45", "80", "90" }) {
        SCOPED_TRACE(angle);
        SceneState s = AimedState(angle);
        RecordingCanvas canvas;
        Draw(canvas, s);
        // ArcherBox gives its top-left place and size; bottom and right are worked out from them.
        const LabelBox box = ArcherBox(s);
        const float bottom = box.Place.Top - box.Height, right = box.Place.Left + box.Width;
        auto inside = [&](float x, float y) {
            return x >= box.Place.Left - 0.01f && x <= right + 0.01f && y >= bottom - 0.01f
                && y <= box.Place.Top + 0.01f;
        };
        const DrawCall body = Single(canvas, Op::Ellipse);
        // The point Args[2] above the body's centre.
        EXPECT_TRUE(inside(body.Args[0], body.Args[1] + body.Args[2])) << Describe(body);
        const DrawCall feet = canvas.calls[BackgroundCalls + 2];
        EXPECT_GE(feet.Args[3], 0.0f) << Describe(feet);
        EXPECT_TRUE(inside(feet.Args[0], feet.Args[3])) << Describe(feet);
        for (const DrawCall& call : canvas.calls) {
            // Only the bow's strings are magenta lines; the marker is an ellipse.
            if (call.What == Op::Line && call.Colour == Magenta) { // the bow's strings
                EXPECT_TRUE(inside(call.Args[2], call.Args[3])) << Describe(call);
            }
        }
        EXPECT_GE(bottom, -0.01f);
    }
}

TEST(SceneRenderer, secondDrawChangesNothing)
{
    // The second Draw starts from the tail the first one wrote back and must leave it, and every
    // call, within 1e-3.
    SceneState s = AimedState("37.5");
    RecordingCanvas first, second;
    Draw(first, s);
    const float tailX = s.TailX, tailY = s.TailY;
    Draw(second, s);
    EXPECT_TRUE(std::abs(s.TailX - tailX) <= 1e-3f);
    EXPECT_TRUE(std::abs(s.TailY - tailY) <= 1e-3f);
    ASSERT_EQ(second.calls.size(), first.calls.size());
    for (std::size_t i = 0; i < first.calls.size(); ++i) {
        const DrawCall& a = first.calls[i];
        const Expected e { a.What, Arguments(a), a.Colour, a.Settings.PenWidth, a.Settings.FillMode,
            a.Settings.FillColor };
        EXPECT_TRUE(Matches(second.calls[i], e, 1e-3f)) << Describe(second.calls[i]);
    }
}

// The head stays at (1105, 1125) in every row.
struct DegenerateArrowsRow {
    const char* name;
    float tailX;
    float tailY;
    float newTailX;
    float newTailY;
    float start;
    float end;
};

// Straight up puts the tail 300 below the head, so it is pulled to 1125 - 800 = 325 and the bow
// spans π/2 ± π/4; straight down gives 1925, and -3π/4 becomes 3.9270 while the end stays at -π/4.
const std::vector<DegenerateArrowsRow> degenerateArrowsRows {
    { "no length: laid level behind the head", 1105.0f, 1125.0f, 305.0f, 1125.0f, 5.4978f,
        0.7854f },
    { "tail no number: laid level behind the head", std::numeric_limits<float>::quiet_NaN(),
        1125.0f, 305.0f, 1125.0f, 5.4978f, 0.7854f },
    { "straight up: bow as for a quarter turn up", 1105.0f, 825.0f, 1105.0f, 325.0f, 0.7855f,
        2.3562f },
    { "straight down: bow as for a quarter turn down", 1105.0f, 1425.0f, 1105.0f, 1925.0f, 3.9270f,
        -0.7854f },
};

TEST(SceneRenderer, degenerateArrows)
{
    for (const auto& row : degenerateArrowsRows) {
        SCOPED_TRACE(row.name);
        const float& tailX = row.tailX;
        const float& tailY = row.tailY;
        const float& newTailX = row.newTailX;
        const float& newTailY = row.newTailY;
        const float& start = row.start;
        const float& end = row.end;
        SceneState s = StartState();
        s.TailX = tailX;
        s.TailY = tailY;
        RecordingCanvas canvas;
        Draw(canvas, s);
        EXPECT_EQ(s.TailX, newTailX);
        EXPECT_EQ(s.TailY, newTailY);
        // The same twelve scene calls as the start-up picture.
        ASSERT_EQ(canvas.calls.size(), BackgroundCalls + 12);
        // A NaN tail must not reach the canvas: every argument of every call has to be finite.
        for (const DrawCall& c : canvas.calls) {
            for (float a : Arguments(c)) {
                EXPECT_TRUE(std::isfinite(a)) << Describe(c);
            }
        }
        const DrawCall arc = Single(canvas, Op::Arc);
        EXPECT_NEAR(arc.Args[3], start, 1e-4f && std::abs(arc.Args[4] - end) < 1e-4f)
            << Describe(arc);
    }
}
