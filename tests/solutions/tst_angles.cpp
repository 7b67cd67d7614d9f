// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "support/SolutionsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The scene after RESET, ADJUST and Geometry, with an earlier message hidden in Label9.
struct Constructed {
    SceneState s;
    FakeSolutionWindow w;

    // Builds the angle 45, speed 20 scene at the given target x, then runs ShowGeometry on a
    // throwaway canvas and window, so that the construction's lengths are in s while w starts with
    // no events or boxes.
    explicit Constructed(float targetX = StartTargetX)
    {
        s = AimedScene("45", "20", targetX);
        RecordingCanvas scratch;
        FakeSolutionWindow construction;
        ShowGeometry(scratch, s, construction);
        // A marker: rows that answer with the information box expect "earlier" back, proving that
        // the box path leaves the message line as it was.
        w.message = "earlier";
    }
};

struct BestAngleRow {
    const char* name;
    float targetX;
    std::string message;
};

// The first message works with the construction's captions: arctan((50.12 + 10.75) / 48.95) =
// arctan(1.2435) gives 51.19 degrees. The fixed 50-space run before the next sentence is part of
// the expected text. A target at x 1105, the head's x, has no best angle.
const std::vector<BestAngleRow> BestAngleRows {
    { "start-up target", StartTargetX,
        "Best angle: alpha = arctan (  (50.12 + 10.75 ) / 48.95 ) = 51.19" + std::string(50, ' ')
            + "  Compute the corresponding velocity!" },
    { "target straight above the head", 1105.0f, Say(NoAnswerTargetAboveHead) },
};

struct PossibleAnglesRow {
    const char* name;
    float targetX;
    std::string speed;
    std::string hint; // empty: no message box
    std::string message;
};

const std::string Box = "The initial velocity must be at least 24.43 m/s.";

// Every speed below 24.43, including text that parses to no number, gets the box and no message.
// At exactly 24.43 the two possible angles lie close together, and they spread apart as the speed
// grows.
const std::vector<PossibleAnglesRow> PossibleAnglesRows {
    { "too slow: the box, nothing else", StartTargetX, "20", Box, "earlier" },
    { "no number reads as 0", StartTargetX, "abc", Box, "earlier" },
    { "just below the least speed", StartTargetX, "24.42", Box, "earlier" },
    { "the least speed as the box names it", StartTargetX, "24.43", "",
        "Possible angles: 50.34  and  52.04  degrees" },
    { "30 m/s", StartTargetX, "30", "", "Possible angles: 29.85  and  72.54  degrees" },
    { "target straight above the head", 1105.0f, "30", "", Say(NoAnswerTargetAboveHead) },
    { "infinite speed", StartTargetX, "1e999", "", Say(NoAnswerSpeedTooLarge) },
};

// The speed is set on the window rather than the scene, so ShowPossibleAngles must read it from
// the window's text. No row may raise an error box.
void CheckPossibleAngles(const PossibleAnglesRow& row)
{
    Constructed c(row.targetX);
    c.w.speedText = row.speed;
    ShowPossibleAngles(c.s, c.w);

    EXPECT_TRUE(c.w.errors.empty());
    if (row.hint.empty()) {
        EXPECT_TRUE(c.w.informations.empty());
        EXPECT_TRUE(c.w.messageVisible);
    } else {
        // A hint for the pupil, not a fault: the information box.
        ASSERT_EQ(c.w.informations.size(), std::size_t(1));
        EXPECT_EQ(c.w.informations[0], row.hint);
        EXPECT_FALSE(c.w.messageVisible);
        // The box must be the only thing done to the window: no SetMessage and no ShowMessage
        // before or after it.
        EXPECT_EQ(c.w.events, std::vector<std::string> { "ShowInformation" });
    }
    EXPECT_EQ(c.w.message, row.message);
    EXPECT_TRUE(WindowShowsOnlyNumbers(c.w));
}

} // namespace

TEST(Angles, bestAngle)
{
    for (const BestAngleRow& row : BestAngleRows) {
        SCOPED_TRACE(row.name);
        Constructed c(row.targetX);
        // A copy taken before the call: ShowBestAngle must leave the construction's Sides as
        // ShowGeometry left them.
        const SceneState before = c.s;
        ShowBestAngle(c.s, c.w);

        EXPECT_EQ(c.w.message, row.message);
        EXPECT_TRUE(c.w.messageVisible);
        EXPECT_TRUE(c.w.errors.empty());
        EXPECT_EQ(c.s.Sides, before.Sides);
    }
}

TEST(Angles, possibleAngles)
{
    for (const PossibleAnglesRow& row : PossibleAnglesRows) {
        SCOPED_TRACE(row.name);
        CheckPossibleAngles(row);
    }
}
