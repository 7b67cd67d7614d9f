// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/SolutionMath.h"

#include "scene/Aim.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// The scene after RESET, ADJUST with the given inputs and Geometry: the head at home and
// Sides worked out for the target.
SceneState Constructed(const char* angle, const char* speed, float targetX = StartTargetX,
    float targetY = StartTargetY)
{
    // The target is moved before ComputeAim and ComputeSides run, so everything they work out from
    // the target sees the moved one. ComputeSides comes last because two of the sides, the aim
    // line and the drop, follow from the aim that ComputeAim sets.
    SceneState s = StartState();
    s.TargetX = targetX;
    s.TargetY = targetY;
    ComputeAim(s, angle, speed);
    ComputeSides(s);
    return s;
}

// The tolerance is absolute and inclusive. A NaN on either side makes the difference NaN, the
// comparison false, and the check fails.
bool Near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

// Copies a view into a std::string so that EXPECT_EQ compares contents and prints readable text
// when it fails.
std::string Text(std::string_view sentence)
{
    return std::string(sentence);
}

// The Best angle sentence for the start-up target is built from three side captions: arctan((side
// 4 + side 1) / side 0) = arctan(60.87 / 48.95), about 51.19 degrees. Fifty blanks separate the
// formula from the request.
const std::string StartBestAngle
    = "Best angle: alpha = arctan (  (50.12 + 10.75 ) / 48.95 ) = 51.19" + std::string(50, ' ')
    + "  Compute the corresponding velocity!";

} // namespace

// One Geometry case: the typed angle, the target's height, the five expected sides in scene units,
// their captions in metres, and the expected height of the aim point. A caption is its side
// divided by 100 and written with two decimals, so 3819.99 is written 38.20.
struct SidesRow {
    const char* name;
    std::string angle;
    float targetY;
    std::vector<float> sides;
    std::vector<std::string> captions;
    float aimY;
};

const std::vector<SidesRow> sidesRows {
    { "start-up target", "45", 2200.0f,
        std::vector<float> { 4895, 1075, 3819.99f, 6922.57f, 5011.65f },
        std::vector<std::string> { "48.95", "10.75", "38.20", "69.23", "50.12" }, 6019.97f },
    { "target dropped lower than the head", "45", 625.0f,
        std::vector<float> { 4895, -500, 5394.99f, 6922.57f, 4920.47f },
        std::vector<std::string> { "48.95", "-5.00", "53.95", "69.23", "49.20" }, 6019.97f },
    { "flat angle passes below the target", "5", 2200.0f,
        std::vector<float> { 4895, 1075, -646.75f, 4913.69f, 5011.65f },
        std::vector<std::string> { "48.95", "10.75", "-6.47", "49.14", "50.12" }, 1553.24f },
};

TEST(SolutionMath, sides)
{
    for (const auto& row : sidesRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const float& targetY = row.targetY;
        const std::vector<float>& sides = row.sides;
        const std::vector<std::string>& captions = row.captions;
        const float& aimY = row.aimY;

        const SceneState s = Constructed(angle.c_str(), "20", StartTargetX, targetY);
        // Every side must be showable in every row, including the negative drop of -646.75 at 5
        // degrees.
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(Near(s.Sides[i], sides[i], 0.01)) << i;
            EXPECT_EQ(SideCaption(s, i), captions[i]);
            EXPECT_TRUE(SideShowable(s, i));
        }
        // The aim point lies exactly above the target's x, whatever the target's height.
        EXPECT_EQ(s.AimX, StartTargetX);
        EXPECT_TRUE(Near(s.AimY, aimY, 0.01));
        // A negative drop is no refusal for the Geometry construction itself; the refusal for an
        // aim point below the target is raised by WorkOutMotion and WorkOutVelocityDiagram
        // instead.
        EXPECT_EQ(Text(GeometryNoAnswer(s)), std::string());
    }
}

TEST(SolutionMath, sideLabelPlaces)
{
    const SceneState s = Constructed("45", "20");
    // Each label sits at the middle of its side. Side 0 is at ((1105 + 6000) / 2, 1125), sides 1
    // and 2 are on the target's vertical at (1125 + 2200) / 2 and (2200 + 6019.97) / 2, side 3 is
    // at the aim line's midpoint, and side 4 is at the straight line's midpoint.
    const float expected[5][2] = { { 3552.5f, 1125 }, { 6000, 1662.5f }, { 6000, 4109.98f },
        { 3552.5f, 3572.48f }, { 3552.5f, 1662.5f } };
    for (int i = 0; i < 5; ++i) {
        const LabelPlace place = SideLabelPlace(s, i);
        EXPECT_TRUE(Near(place.Left, expected[i][0], 0.01)) << i;
        EXPECT_TRUE(Near(place.Top, expected[i][1], 0.01)) << i;
    }
}

struct HugeAngleLeavesOutTheAimLineRow {
    const char* name;
    std::string angle;
};

// Both angles end in an aim that cannot be computed. One is finite text whose radians overflow;
// the other reads as minus infinity.
const std::vector<HugeAngleLeavesOutTheAimLineRow> hugeAngleLeavesOutTheAimLineRows {
    { "1e308 degrees overflow in radians", "1e308" },
    { "-1e999 reads as minus infinity", "-1e999" },
};

TEST(SolutionMath, hugeAngleLeavesOutTheAimLine)
{
    for (const auto& row : hugeAngleLeavesOutTheAimLineRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const SceneState s = Constructed(angle.c_str(), "20");
        // The distances to the target do not depend on the angle; the aim line and the drop do.
        EXPECT_EQ(SideCaption(s, 0), std::string("48.95"));
        EXPECT_EQ(SideCaption(s, 1), std::string("10.75"));
        EXPECT_EQ(SideCaption(s, 4), std::string("50.12"));
        EXPECT_TRUE(SideShowable(s, 0) && SideShowable(s, 1) && SideShowable(s, 4));
        // The aim line and the drop are the two sides hidden when the angle is out of range.
        EXPECT_TRUE(!SideShowable(s, 2));
        EXPECT_TRUE(!SideShowable(s, 3));
        // The refusal names the angle as the cause rather than the target's position.
        EXPECT_EQ(Text(GeometryNoAnswer(s)), Say(NoAnswerAngleTooLarge));
    }
}

// The shown time follows from the shown drop with g = 9.81, the shown speed from the shown
// aim line over the shown time (69.23 / 2.79 = 24.81).
struct MotionMessagesRow {
    const char* name;
    float drop;
    float time;
    std::string fall;
    std::string speed;
};

const std::vector<MotionMessagesRow> motionMessagesRows {
    { "start-up target", 3819.9937f, 2.7907f,
        "Free fall time :  t = (2 * 38.20 / 9.81) ^ 0.5 = 2.79 s",
        "With the free fall time of t = 2.79 s, compute V = ( 69.23 "
        "/ t ) = 24.81 m/s" },
    { "a whole number of seconds keeps its decimals", 4414.5f, 3.0f,
        "Free fall time :  t = (2 * 44.15 / 9.81) ^ 0.5 = 3.00 s",
        "With the free fall time of t = 3.00 s, compute V = ( 69.23 / t ) = 23.08 m/s" },
    { "time just below a whole number", 4397.0f, 2.9941f,
        "Free fall time :  t = (2 * 43.97 / 9.81) ^ 0.5 = 2.99 s",
        "With the free fall time of t = 2.99 s, compute V = ( 69.23 / t ) = 23.15 m/s" },
    { "time of a quarter second", 5180.90625f, 3.25f,
        "Free fall time :  t = (2 * 51.81 / 9.81) ^ 0.5 = 3.25 s",
        "With the free fall time of t = 3.25 s, compute V = ( 69.23 / t ) = 21.30 m/s" },
};

TEST(SolutionMath, motionMessages)
{
    for (const auto& row : motionMessagesRows) {
        SCOPED_TRACE(row.name);
        const float& drop = row.drop;
        const float& time = row.time;
        const std::string& fall = row.fall;
        const std::string& speed = row.speed;

        // Only the drop is overwritten after construction, so the aim line stays at 69.23 m in
        // every row.
        SceneState s = Constructed("45", "20");
        s.Sides[2] = drop;
        const MotionAnswer answer = WorkOutMotion(s);
        EXPECT_EQ(Text(answer.NoAnswer), std::string());
        EXPECT_TRUE(Near(answer.Time, time, 1e-4));
        EXPECT_EQ(answer.FallMessage, fall);
        EXPECT_EQ(answer.SpeedMessage, speed);
    }
}

struct MotionNoAnswerRow {
    const char* name;
    std::string angle;
    float drop;
    std::string sentence;
};

// A NaN drop means keep the drop that construction worked out. At 5 degrees that drop is -6.47 m,
// which makes the aim point lie below the target.
const std::vector<MotionNoAnswerRow> motionNoAnswerRows {
    { "flat angle: drop -6.47", "5", std::nanf(""), Say(NoAnswerAimBelowTarget) },
    { "aim line through the target", "45", 0.0f, Say(NoAnswerAimThroughTarget) },
    { "angle beyond every number", "1e999", std::nanf(""), Say(NoAnswerAngleTooLarge) },
};

TEST(SolutionMath, motionNoAnswer)
{
    for (const auto& row : motionNoAnswerRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const float& drop = row.drop;
        const std::string& sentence = row.sentence;

        SceneState s = Constructed(angle.c_str(), "20");
        // The check uses std::isnan because NaN compares unequal even to itself.
        if (!std::isnan(drop))
            s.Sides[2] = drop;
        const MotionAnswer answer = WorkOutMotion(s);
        EXPECT_EQ(std::string(answer.NoAnswer), sentence);
        // On a refusal both messages stay empty, and only NoAnswer carries text.
        EXPECT_TRUE(answer.FallMessage.empty());
        EXPECT_TRUE(answer.SpeedMessage.empty());
    }
}

TEST(SolutionMath, motionDotsEndOnTheirTargets)
{
    const SceneState s = Constructed("45", "20");
    // MotionStep gives the move per dot between two coordinates, and MotionDot places a numbered
    // dot from the start along that step.
    const float dx = MotionStep(s.HeadX, s.AimX);
    const float dy = MotionStep(s.HeadY, s.AimY);
    // Dot 0 is exactly the start. The last dot, MotionSteps, lands on the end to within 0.01, and
    // dot 50 lands on the midpoint.
    EXPECT_EQ(MotionDot(s.HeadX, 0, dx), s.HeadX);
    EXPECT_TRUE(Near(MotionDot(s.HeadX, MotionSteps, dx), s.AimX, 0.01));
    EXPECT_TRUE(Near(MotionDot(s.HeadY, MotionSteps, dy), s.AimY, 0.01));
    EXPECT_TRUE(Near(MotionDot(s.HeadX, 50, dx), (s.HeadX + s.AimX) / 2, 0.01));
    // The fall from the aim point down to the target is stepped the same way and ends on the
    // target's height.
    const float dz = MotionStep(s.AimY, s.TargetY);
    EXPECT_TRUE(Near(MotionDot(s.AimY, MotionSteps, dz), s.TargetY, 0.01));
}

// From the shown numbers: arctan(23.09 / -6.05) = -75.32 degrees.
struct BestAngleRow {
    const char* name;
    float targetX;
    float targetY;
    std::string message;
};

// The third row puts the target at (3000, 900): 1895 units across is 18.95 m, 225 units below the
// head is written "- 2.25", and the straight line hypot(1895, 225) is 19.08 m. arctan(16.83 /
// 18.95) = 41.61. A target at x = 1105 is level with the head and leaves nothing across, so it
// gets the same refusal whether it is above or below the head.
const std::vector<BestAngleRow> bestAngleRows {
    { "start-up target", StartTargetX, StartTargetY, std::string(StartBestAngle) },
    { "target left of the head: negative angle", 500.0f, StartTargetY,
        std::string("Best angle: alpha = arctan (  (12.34 + 10.75 ) / -6.05 ) = "
                    "-75.32"
            + std::string(50, ' ') + "  Compute the corresponding velocity!") },
    { "target below the head: its height taken away", 3000.0f, 900.0f,
        std::string("Best angle: alpha = arctan (  (19.08 - 2.25 ) / 18.95 ) = 41.61"
            + std::string(50, ' ') + "  Compute the corresponding velocity!") },
    { "target straight above the head", 1105.0f, StartTargetY, Say(NoAnswerTargetAboveHead) },
    { "target straight below the head", 1105.0f, 500.0f, Say(NoAnswerTargetAboveHead) },
};

TEST(SolutionMath, bestAngle)
{
    for (const auto& row : bestAngleRows) {
        SCOPED_TRACE(row.name);
        const float& targetX = row.targetX;
        const float& targetY = row.targetY;
        const std::string& message = row.message;
        const SceneState s = Constructed("45", "20", targetX, targetY);
        EXPECT_EQ(BestAngleMessage(s), message);
    }
}

// The least speed is 24.4232 but is written 24.43, above the exact value. That is why a typed
// 24.42 is still too slow while 24.43 is enough.
const std::string box = "The initial velocity must be at least 24.43 m/s.";
// Just above the least speed the two angles lie close around the best one, not on it.
struct PossibleAnglesRow {
    const char* name;
    std::string speed;
    bool tooSlow;
    std::string text;
};

// Text that does not read as a number, negative speeds and minus infinity all count as too slow
// and show the box. At 1e76 the two angles tend to the straight line, arctan(10.75 / 48.95) =
// 12.39, and to 90. A speed whose square overflows a double, or an infinite one, is refused
// instead.
const std::vector<PossibleAnglesRow> possibleAnglesRows {
    { "20 is too slow", "20", true, box },
    { "just below the least speed", "24.419", true, box },
    { "24.42, rounded down from the least speed, falls short", "24.42", true, box },
    { "text that is no number reads as 0", "abc", true, box },
    { "negative speed", "-30", true, box },
    { "minus infinity", "-1e999", true, box },
    { "24.43, the least speed named, just above it", "24.43", false,
        "Possible angles: 50.34  and  52.04  degrees" },
    { "24.44", "24.44", false, "Possible angles: 49.86  and  52.53  degrees" },
    { "24.45 splits the angles", "24.45", false, "Possible angles: 49.51  and  52.87  degrees" },
    { "25", "25", false, "Possible angles: 43.50  and  58.88  degrees" },
    { "30", "30", false, "Possible angles: 29.85  and  72.54  degrees" },
    { "huge speed tends to the direct line and straight up", "1e76", false,
        "Possible angles: 12.39  and  90.00  degrees" },
    { "speed whose square overflows", "1e200", false, Say(NoAnswerSpeedTooLarge) },
    { "infinite speed", "1e999", false, Say(NoAnswerSpeedTooLarge) },
};

TEST(SolutionMath, possibleAngles)
{
    for (const auto& row : possibleAnglesRows) {
        SCOPED_TRACE(row.name);
        const std::string& speed = row.speed;
        const bool& tooSlow = row.tooSlow;
        const std::string& text = row.text;

        const SceneState s = Constructed("45", "20");
        // The least speed does not depend on the typed speed: sqrt(9.8 * (50.1165 + 10.75)) =
        // sqrt(596.49) = 24.4232, which uses side 4 plus side 1 in metres.
        EXPECT_TRUE(Near(LeastSpeed(s), 24.4232, 1e-4));
        const AnglesAnswer answer = PossibleAngles(s, speed);
        EXPECT_EQ(answer.TooSlow, tooSlow);
        EXPECT_EQ(answer.Text, text);
    }
}

TEST(SolutionMath, possibleAnglesOfTargetAboveHead)
{
    const SceneState s = Constructed("45", "20", 1105, StartTargetY);
    // The least speed is still defined (straight up by 10.75 m), so a slower one gets the box.
    const AnglesAnswer slow = PossibleAngles(s, "10");
    EXPECT_TRUE(slow.TooSlow);
    // With nothing across, the same formula gives sqrt(9.8 * (10.75 + 10.75)) = sqrt(210.7) =
    // 14.52 m/s.
    EXPECT_EQ(slow.Text, std::string("The initial velocity must be at least 14.52 m/s."));
    const AnglesAnswer fast = PossibleAngles(s, "30");
    EXPECT_TRUE(!fast.TooSlow);
    // A fast enough speed still gets no angles, because the target lies straight above the head.
    EXPECT_EQ(fast.Text, Say(NoAnswerTargetAboveHead));
}

TEST(SolutionMath, velocityDiagramStartUp)
{
    const SceneState s = Constructed("45", "20");
    const VelocityDiagram d = WorkOutVelocityDiagram(s);
    EXPECT_EQ(Text(d.NoAnswer), std::string());
    // d.Time is ten times the 2.79 s written in the captions.
    EXPECT_TRUE(Near(d.Time, 27.907, 1e-3));
    // Vi is drawn 1500 units long from the head at 45 degrees: 1105 + 1500 cos 45° = 2165.66 and
    // 1125 + 1500 sin 45° = 2185.66. That makes 75 units stand for 1 m/s.
    EXPECT_TRUE(Near(d.Xv, 2165.66, 0.01));
    EXPECT_TRUE(Near(d.Yv, 2185.66, 0.01));
    EXPECT_TRUE(Near(d.Yf, 134.51, 0.01));
    // dv = 9.8 * 2.7907 = 27.35 m/s, which at 75 units per m/s hangs 2051.15 units below the tip
    // of Vi.
    EXPECT_TRUE(Near(d.Yv - d.Yf, 2051.15, 0.01));
    // The mean velocity ends halfway down dv: 2185.66 - 2051.15 / 2 = 1160.08.
    EXPECT_TRUE(Near(d.Ym, 1160.08, 0.01));
    EXPECT_EQ(d.ViCaption, std::string("Vi = 20.0 m/s"));
    EXPECT_EQ(d.DvCaption, std::string("dv = 27.3 m/s"));
    // Vf holds at the free-fall time of Problem 1, not at the end of the flight (3.54 s).
    EXPECT_EQ(d.VfCaption, std::string("Vf = 19.3 m/s at t = 2.79 s"));
    // Vm = Vi + dv / 2: (14.142, 14.142 - 13.65), 14.15 m/s.
    EXPECT_EQ(d.VmCaption, std::string("Vm = 14.2 m/s"));
    EXPECT_EQ(d.Sentence,
        std::string("Velocity diagram at t = 2.79 s, the free-fall time of Problem 1: Vi = 20.0 "
                    "m/s at 45 degrees, dv = 9.8 * 2.79 = 27.3 m/s, Vf = Vi + dv = 19.3 m/s, "
                    "mean velocity Vm = Vi + dv / 2 = 14.2 m/s."));

    const LabelPlace vi = ViLabelPlace(d, 1000);
    // Left is half of Xv less half the width passed in (1000 / 2).
    EXPECT_TRUE(Near(vi.Left, 2165.66 / 2 - 500, 0.01));
    EXPECT_TRUE(Near(vi.Top, 1821.38, 0.01));
    // dv's caption beside the middle of dv's upper half, the mean velocity's at its tip.
    const LabelPlace dv = DvLabelPlace(d, 285);
    EXPECT_TRUE(Near(dv.Left, 2265.66, 0.01));
    EXPECT_TRUE(Near(dv.Top, (2185.66 + 1160.08) / 2 + 285 / 2.0, 0.01));
    const LabelPlace vm = VmLabelPlace(d);
    EXPECT_TRUE(Near(vm.Left, 2265.66, 0.01));
    EXPECT_TRUE(Near(vm.Top, 1160.08, 0.01));
    // The Vf caption starts at half of Xv (2165.66 / 2 = 1082.83) and sits 285 above dv's lower
    // end.
    const LabelPlace vf = VfLabelPlace(d, 285);
    EXPECT_TRUE(Near(vf.Left, 1082.83, 0.01));
    EXPECT_TRUE(Near(vf.Top, 134.51 + 285, 0.01));
}

struct InitialVelocityIs1500UnitsLongRow {
    const char* name;
    std::string angle;
    std::string speed;
};

// The drawn Vi keeps the same length for every speed and angle, whether 5 or 1000 m/s, and also
// for a negative speed that points backwards.
const std::vector<InitialVelocityIs1500UnitsLongRow> initialVelocityIs1500UnitsLongRows {
    { "45 degrees, 20 m/s", "45", "20" },
    { "30 degrees, 35 m/s", "30", "35" },
    { "80 degrees, 5 m/s", "80", "5" },
    { "60 degrees, 1000 m/s", "60", "1000" },
    { "negative speed points backwards", "45", "-20" },
};

TEST(SolutionMath, initialVelocityIs1500UnitsLong)
{
    for (const auto& row : initialVelocityIs1500UnitsLongRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const std::string& speed = row.speed;
        const SceneState s = Constructed(angle.c_str(), speed.c_str());
        const VelocityDiagram d = WorkOutVelocityDiagram(s);
        EXPECT_EQ(Text(d.NoAnswer), std::string());
        // The length is measured from the head, where Vi starts.
        EXPECT_TRUE(Near(std::hypot(d.Xv - s.HeadX, d.Yv - s.HeadY), 1500, 0.01));
        // dv hangs straight down from the tip of Vi; the mean velocity ends halfway down it.
        EXPECT_TRUE(d.Yf < d.Yv);
        EXPECT_TRUE(Near(d.Ym, (d.Yv + d.Yf) / 2, 0.01));
    }
}

struct VelocityDiagramNoAnswerRow {
    const char* name;
    std::string angle;
    std::string speed;
    bool aimAtTarget;
    std::string sentence;
};

// A speed of 0 and text that is no number both get the zero-speed refusal. An infinite angle or an
// overflowing speed is refused on its own account.
const std::vector<VelocityDiagramNoAnswerRow> velocityDiagramNoAnswerRows {
    { "aim line below the target", "5", "20", false, Say(NoAnswerAimBelowTarget) },
    { "aim line through the target", "45", "20", true, Say(NoAnswerAimThroughTarget) },
    { "speed 0", "45", "0", false, Say(NoAnswerSpeedZero) },
    { "text that is no speed", "45", "fast", false, Say(NoAnswerSpeedZero) },
    { "angle of minus infinity", "-1e999", "20", false, Say(NoAnswerAngleTooLarge) },
    { "speed whose square overflows", "45", "1e200", false, Say(NoAnswerSpeedTooLarge) },
    { "infinite speed", "45", "1e999", false, Say(NoAnswerSpeedTooLarge) },
};

TEST(SolutionMath, velocityDiagramNoAnswer)
{
    for (const auto& row : velocityDiagramNoAnswerRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const std::string& speed = row.speed;
        const bool& aimAtTarget = row.aimAtTarget;
        const std::string& sentence = row.sentence;

        SceneState s = Constructed(angle.c_str(), speed.c_str());
        // Only the target's height is moved onto the aim point after construction; the Sides stay
        // as they were worked out.
        if (aimAtTarget)
            s.TargetY = s.AimY;
        const VelocityDiagram d = WorkOutVelocityDiagram(s);
        EXPECT_EQ(std::string(d.NoAnswer), sentence);
        // On a refusal the captions are left empty.
        EXPECT_TRUE(d.ViCaption.empty() && d.DvCaption.empty() && d.VfCaption.empty());
    }
}

struct BarbsRow {
    const char* name;
    // The four numbers are the start x, start y, tip x and tip y of one vector.
    std::vector<double> vector;
};

const std::vector<BarbsRow> barbsRows {
    { "to the right", std::vector<double> { 0, 0, 1000, 0 } },
    { "straight down", std::vector<double> { 2165.66, 2185.66, 2165.66, 134.51 } },
    { "up and left", std::vector<double> { 1105, 1125, -300, 4000 } },
    { "shorter than a barb", std::vector<double> { 10, 10, 20, 15 } },
};

TEST(SolutionMath, edgeCrossing)
{
    struct Row {
        const char* name;
        double x1, y1, x2, y2;
        std::optional<EdgePoint> edge;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The canvas here is 9615 by 8175. For the first row, the line reaches y = 8175 at t = 7175 /
    // 16000, where x = 1000 + 2000 * 0.4484 = 1896.875. A crossing is reported only for a line
    // that starts on the canvas and ends off it at a finite point. A line that stays inside,
    // starts outside or runs to infinity gives none.
    for (const Row& row : std::vector<Row> {
             { "up through the top", 1000, 1000, 3000, 17000, EdgePoint { 1896.875f, 8175 } },
             { "out through the right", 1000, 1000, 19230, 1000, EdgePoint { 9615, 1000 } },
             { "down through the bottom", 1000, 1000, 3000, -1000, EdgePoint { 2000, 0 } },
             { "out through a corner", 0, 0, 19230, 16350, EdgePoint { 9615, 8175 } },
             { "both ends on the canvas", 1000, 1000, 6000, 2200, std::nullopt },
             { "starts off the canvas", -10, 1000, 20000, 1000, std::nullopt },
             { "to infinity", 1000, 1000, 1000, inf, std::nullopt },
         }) {
        SCOPED_TRACE(row.name);
        const auto edge = EdgeCrossing(row.x1, row.y1, row.x2, row.y2, 9615, 8175);
        // The test stops on a mismatch here, because reading row.edge would be wrong if only one
        // side held a value.
        ASSERT_EQ(edge.has_value(), row.edge.has_value());
        if (edge) {
            EXPECT_NEAR(edge->X, row.edge->X, 0.01);
            EXPECT_NEAR(edge->Y, row.edge->Y, 0.01);
        }
    }
}

TEST(SolutionMath, barbs)
{
    for (const auto& row : barbsRows) {
        SCOPED_TRACE(row.name);
        const std::vector<double>& vector = row.vector;
        const double x2 = vector[2], y2 = vector[3];
        // The last argument is the canvas width. Each barb comes out 192.3 long, which is 9615 /
        // 50.
        const VectorBarbs b = BarbsOf(vector[0], vector[1], x2, y2, 9615);
        // Even a vector shorter than its barbs, hypot(10, 5) against 192.3, is drawable.
        EXPECT_TRUE(b.Drawable);
        // Barb angles are measured against the shaft as seen from the tip back towards the start.
        const double shaft = std::atan2(vector[1] - y2, vector[0] - x2); // from the tip backwards
        const double ends[2][2] = { { b.X1, b.Y1 }, { b.X2, b.Y2 } };
        const double turns[2] = { BarbAngle, -BarbAngle };
        for (int k = 0; k < 2; ++k) {
            const double dx = ends[k][0] - x2, dy = ends[k][1] - y2;
            EXPECT_TRUE(Near(std::hypot(dx, dy), 192.3, 0.01));
            // std::remainder folds the difference of two atan2 results into [-pi, pi], so a turn
            // near the ±pi seam still compares with ±BarbAngle.
            const double turn = std::remainder(std::atan2(dy, dx) - shaft, 2 * std::numbers::pi);
            EXPECT_TRUE(Near(turn, turns[k], 1e-4));
        }
    }
}

struct BarbsOfUndrawableVectorsRow {
    const char* name;
    std::vector<double> vector;
};

// A vector of length zero, a NaN coordinate or an infinite one has no direction, so no barbs can
// be placed.
const std::vector<BarbsOfUndrawableVectorsRow> barbsOfUndrawableVectorsRows {
    { "length 0", std::vector<double> { 1105, 1125, 1105, 1125 } },
    { "tip not a number", std::vector<double> { 0, 0, std::nan(""), 5 } },
    { "infinite start", std::vector<double> { -std::numeric_limits<double>::infinity(), 0, 5, 5 } },
};

TEST(SolutionMath, barbsOfUndrawableVectors)
{
    for (const auto& row : barbsOfUndrawableVectorsRows) {
        SCOPED_TRACE(row.name);
        const std::vector<double>& vector = row.vector;
        EXPECT_TRUE(!BarbsOf(vector[0], vector[1], vector[2], vector[3], 9615).Drawable);
    }
}
