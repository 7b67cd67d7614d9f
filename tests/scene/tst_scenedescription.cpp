// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/SceneDescription.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

// The text that a screen reader reads out for the canvas.

namespace {

// Builds a scene at 0.01 m per unit, with the target at its start-up place and the given head,
// shot and hit flags.
SceneState Scene(float headX, float headY, bool shot, bool hit)
{
    SceneState s;
    s.MetresPerUnit = 0.01f;
    s.HeadX = headX;
    s.HeadY = headY;
    s.TargetX = StartTargetX;
    s.TargetY = StartTargetY;
    s.Shot = shot;
    s.Hit = hit;
    return s;
}

} // namespace

// StartTargetX and StartTargetY at 0.01 m per unit read as 60.00 m and 22.00 m.
const std::string target = "Target at 60.00 m, 22.00 m. ";
// When the head is out of reach, this sentence takes the place of the arrow-head sentence, while
// the target sentence before it stays.
const std::string tooFar = "The arrow or the target lies too far out to work this "
                           "out: press RESET and aim again. ";
const float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();
struct DescribeSceneRow {
    const char* name;
    float headX;
    float headY;
    bool flying;
    bool hit;
    std::string message;
    std::string expected;
};

// Reach ends between 1e7 units, which still reads as 100000.00 m, and 1.0000001e7f, which does
// not. An infinite or NaN coordinate is out of reach too. A carriage return or line feed in the
// message becomes a space. After a hit, "on the bow" and "the last shot hit" are both said.
const std::vector<DescribeSceneRow> describeSceneRows {
    { "arrow at home before any shot", 1105.f, 1125.f, false, false, std::string(),
        "Arrow head at 11.05 m, 11.25 m. " + target + "The arrow is on the bow." },
    { "arrow in flight", 3000.5f, 400.f, true, false, std::string(),
        "Arrow head at 30.00 m, 4.00 m. " + target + "The arrow is in flight." },
    { "arrow fallen short", 3000.5f, -4.f, false, false, std::string(),
        "Arrow head at 30.00 m, -0.04 m. " + target + "The shot has not hit the target." },
    { "arrow in the target", 5950.f, 2230.f, false, true, std::string(),
        "Arrow head at 59.50 m, 22.30 m. " + target + "The last shot hit the target." },
    { "aimed again after a hit", 1105.f, 1125.f, false, true, std::string(),
        "Arrow head at 11.05 m, 11.25 m. " + target
            + "The arrow is on the bow. The last shot hit the target." },
    { "home again during a flight, by RESET", 1105.f, 1125.f, true, false, std::string(),
        "Arrow head at 11.05 m, 11.25 m. " + target + "The arrow is in flight." },
    { "message of two lines read as one", 1105.f, 1125.f, false, false,
        "First line\rsecond line\nthird",
        "Arrow head at 11.05 m, 11.25 m. " + target
            + "The arrow is on the bow. Message: First line second line third" },
    { "head beyond every float, speed 1e999", inf, inf, false, false, std::string(),
        target + tooFar + "The shot has not hit the target." },
    { "head not a number, angle 0 at speed 1e999", inf, nan, false, false, std::string(),
        target + tooFar + "The shot has not hit the target." },
    { "head far out, a backward shot at 1e38 m/s", -inf, 1.1941155e33f, false, false, std::string(),
        target + tooFar + "The shot has not hit the target." },
    { "head just within reach", 1e7f, -1e7f, false, false, std::string(),
        "Arrow head at 100000.00 m, -100000.00 m. " + target + "The shot has not hit the target." },
    { "head just beyond reach", 1.0000001e7f, 0.f, false, false, std::string(),
        target + tooFar + "The shot has not hit the target." },
};

TEST(SceneDescription, describeScene)
{
    for (const auto& row : describeSceneRows) {
        SCOPED_TRACE(row.name);
        const float& headX = row.headX;
        const float& headY = row.headY;
        const bool& flying = row.flying;
        const bool& hit = row.hit;
        const std::string& message = row.message;
        const std::string& expected = row.expected;
        // The scene is always built with Shot false. Whether the arrow is flying comes only from
        // the row's flag passed to DescribeScene, which is why a head back home with the flag set
        // still reads "in flight".
        const SceneState s = Scene(headX, headY, false, hit);
        EXPECT_EQ(std::string(DescribeScene(s, message, flying)), expected);
    }
}

// A target dragged out of reach is not read out either.
TEST(SceneDescription, targetOutOfReach)
{
    SceneState s = Scene(1105, 1125, false, false);
    // 3e30 units lies far beyond reach. The target sentence is dropped and the too-far sentence
    // said, while the arrow head at home is still read out.
    s.TargetX = 3e30f;
    EXPECT_EQ(std::string(DescribeScene(s, std::string(), false)),
        std::string("Arrow head at 11.05 m, 11.25 m. The arrow or the target lies too far out "
                    "to work this out: press RESET and aim again. The arrow is on the bow."));
}
