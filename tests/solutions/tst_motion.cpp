// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "support/SolutionsFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The demonstration dots are red, set apart from the grey construction.
constexpr Rgb Red { 255, 0, 0 };

// t = sqrt(2 * 38.20 / 9.81) = sqrt(7.79), which is 2.79 s. V = 69.23 / 2.79 is 24.81 m/s; both
// use the construction's captions of the drop and the aim line.
const std::string FallMessage = "Free fall time :  t = (2 * 38.20 / 9.81) ^ 0.5 = 2.79 s";
const std::string SpeedMessage
    = "With the free fall time of t = 2.79 s, compute V = ( 69.23 / t ) = 24.81 m/s";

// The start-up target after RESET, ADJUST with the given angle and Geometry.
SceneState Constructed(const char* angle = "45")
{
    SceneState s = AimedScene(angle);
    RecordingCanvas scratch;
    FakeSolutionWindow window;
    ShowGeometry(scratch, s, window);
    return s;
}

struct NoAnswerRow {
    const char* name;
    const char* angle;
    std::string sentence;
};

// At 5 degrees the aim point's y is 1125 + 4895 * tan 5, about 1553, which is below the target's
// 2200.
const std::vector<NoAnswerRow> NoAnswerRows {
    { "flat angle: aim line below the target", "5", Say(NoAnswerAimBelowTarget) },
    { "angle beyond every number", "1e999", Say(NoAnswerAngleTooLarge) },
};

} // namespace

TEST(Motion, demonstration)
{
    SceneState s = Constructed();
    s.AimY = 0; // the demonstration works the aim point out afresh
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    // Every call must be a dot. Dots 0 to 100 run along the aim line from the head to the aim
    // point, and dots 101 to 201 fall from the aim point to the target.
    const std::vector<DrawCall> dots = canvas.Only(DrawCall::Op::Point);
    EXPECT_EQ(dots.size(), canvas.calls.size());
    ASSERT_EQ(dots.size(), std::size_t(202));
    for (const DrawCall& dot : dots) {
        EXPECT_TRUE(dot.Colour == Red);
        EXPECT_EQ(dot.Settings.PenWidth, 2);
    }
    EXPECT_EQ(Arguments(dots[0]), (std::vector<float> { 1105, 1125 }));
    EXPECT_NEAR(dots[100].Args[0], 6000, 0.01);
    EXPECT_NEAR(dots[100].Args[1], 6019.97, 0.01);
    EXPECT_FLOAT_EQ(dots[101].Args[0], 6000.0f);
    EXPECT_NEAR(dots[101].Args[1], 6019.97, 0.01);
    EXPECT_NEAR(dots[201].Args[0], 6000, 0.01);
    EXPECT_NEAR(dots[201].Args[1], 2200, 0.01);
    EXPECT_EQ(canvas.PenWidth, 1);

    // A 20 pause follows each uniform dot. Then comes 2000 while the arrow is stopped, 20 after
    // each falling dot, and 4000 before the speed formula.
    std::vector<std::int16_t> waits(101, 20);
    waits.push_back(2000);
    waits.insert(waits.end(), 101, 20);
    waits.push_back(4000);
    EXPECT_EQ(w.waits, waits);

    const std::vector<std::string> messages { Say(MotionGravityOff), Say(MotionStopArrow),
        Say(MotionFreeFall), FallMessage, SpeedMessage };
    EXPECT_EQ(w.messages, messages);
    EXPECT_TRUE(w.messageVisible);
    ASSERT_GE(w.events.size(), std::size_t(2));
    EXPECT_EQ(w.events.front(), std::string("Busy 1"));
    EXPECT_EQ(w.events[1], std::string("ShowMessage 1"));
    EXPECT_EQ(w.events.back(), std::string("Busy 0"));
    EXPECT_FALSE(w.busy);
}

TEST(Motion, dotsAndPausesInterleave)
{
    SceneState s = Constructed();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    std::vector<std::size_t> dotsAtWait;
    std::vector<std::string> messageAtWait;
    w.onWait = [&](std::int16_t) {
        dotsAtWait.push_back(canvas.calls.size());
        messageAtWait.push_back(w.message);
    };
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    // There are 101 uniform waits, one stop wait, 101 fall waits and one last wait, 204 in all.
    ASSERT_EQ(dotsAtWait.size(), std::size_t(204));
    for (std::size_t i = 0; i <= 100; ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // Wait i sees i + 1 dots, so each pause comes after its dot rather than before it.
        ASSERT_EQ(dotsAtWait[i], i + 1);
        ASSERT_EQ(messageAtWait[i], Say(MotionGravityOff));
        // Index 102 + i is the i-th fall wait, after the falling dot 101 + i.
        ASSERT_EQ(dotsAtWait[102 + i], 102 + i);
        ASSERT_EQ(messageAtWait[102 + i], Say(MotionFreeFall));
    }
    EXPECT_EQ(dotsAtWait[101], std::size_t(101));
    EXPECT_EQ(messageAtWait[101], Say(MotionStopArrow));
    EXPECT_EQ(messageAtWait[203], FallMessage);
}

TEST(Motion, dotsFollowNestedCommands)
{
    SceneState s = Constructed();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    int wait = 0;
    // Each handler stands for a command given during a pause. The dots are placed afresh from the
    // scene at every step.
    w.onWait = [&](std::int16_t) {
        if (wait == 10)
            w.ShowMessage(false); // a RESET hides the message line
        if (wait == 50)
            s.HeadX += 500; // the head moves during the uniform motion
        if (wait == 150)
            s.TargetX = 7000; // the target is dragged during the fall
        ++wait;
    };
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    const std::vector<DrawCall> dots = canvas.Only(DrawCall::Op::Point);
    ASSERT_EQ(dots.size(), std::size_t(202));
    // Each uniform step covers 48.95 units. The head moves at wait 50, so dot 50 still starts from
    // 1105 and dot 51 from 1605.
    const float dx = (6000.0f - 1105) / 100;
    EXPECT_NEAR(dots[50].Args[0], 1105 + 50 * dx, 0.01);
    EXPECT_NEAR(dots[51].Args[0], 1605 + 51 * dx, 0.01);
    EXPECT_FLOAT_EQ(dots[149].Args[0], 6000.0f); // the wait after this dot moves the target
    EXPECT_FLOAT_EQ(dots[150].Args[0], 7000.0f);
    EXPECT_FLOAT_EQ(dots[201].Args[0], 7000.0f);
    // The captions go on, but stay hidden.
    EXPECT_EQ(w.message, SpeedMessage);
    EXPECT_FALSE(w.messageVisible);
}

TEST(Motion, noAnswer)
{
    for (const NoAnswerRow& row : NoAnswerRows) {
        SCOPED_TRACE(row.name);
        SceneState s = Constructed(row.angle);
        RecordingCanvas canvas;
        FakeSolutionWindow w;
        w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

        // Said at once, without an animation.
        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_EQ(w.message, row.sentence);
        EXPECT_TRUE(w.messageVisible);
        EXPECT_EQ(w.messages.size(), std::size_t(1));
        EXPECT_TRUE(w.waits.empty());
        EXPECT_FALSE(w.busy);
        EXPECT_EQ(canvas.PenWidth, 1);
    }
}

TEST(Motion, dropLostDuringTheDemonstration)
{
    SceneState s = Constructed();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    int wait = 0;
    w.onWait = [&](std::int16_t) {
        // Wait 120 falls inside the free fall (fall waits run from index 102).
        if (wait++ == 120)
            s.Sides[2] = -300; // an ADJUST with a flat angle redoes the construction
    };
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    // The fall still finishes all its dots. Only the closing formula is replaced by the no-answer
    // sentence.
    EXPECT_EQ(canvas.Only(DrawCall::Op::Point).size(), std::size_t(202));
    EXPECT_EQ(w.message, Say(NoAnswerAimBelowTarget));
    EXPECT_EQ(w.waits.size(), std::size_t(203)); // no pause for a formula that is not shown
    EXPECT_FALSE(w.busy);
    EXPECT_TRUE(WindowShowsOnlyNumbers(w));
}

TEST(Motion, headUndefinedDuringTheDemonstration)
{
    SceneState s = Constructed();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    int wait = 0;
    w.onWait = [&](std::int16_t) {
        // Wait 30 follows dot 30, so dots 0 to 30 are drawn. The 70 uniform dots that would carry
        // a NaN are left out, while the 101 falling dots and every pause remain.
        if (wait++ == 30)
            s.HeadX = std::numeric_limits<float>::quiet_NaN();
    };
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    EXPECT_EQ(canvas.Only(DrawCall::Op::Point).size(), std::size_t(31 + 101));
    EXPECT_TRUE(CallsFinite(canvas));
    EXPECT_EQ(w.waits.size(), std::size_t(204));
    EXPECT_EQ(w.message, SpeedMessage);
}
