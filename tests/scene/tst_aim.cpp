// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Aim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

SceneState HomeState()
{
    SceneState s;
    s.MetresPerUnit = 0.01f;
    s.TargetX = StartTargetX;
    s.TargetY = StartTargetY;
    ResetArrow(s);
    return s;
}

} // namespace

TEST(Aim, resetArrowHome)
{
    SceneState s;
    ResetArrow(s);
    // At home the arrow lies level at y 1125, with its head to the right of its tail at x 1105.
    EXPECT_EQ(s.ArrowLength, 800.0f);
    EXPECT_EQ(s.TailX, 610.0f);
    EXPECT_EQ(s.TailY, 1125.0f);
    EXPECT_EQ(s.HeadX, 1105.0f);
    EXPECT_EQ(s.HeadY, 1125.0f);
}

TEST(Aim, aimDefaultInputs)
{
    SceneState s = HomeState();
    ComputeAim(s, "45", "20");
    EXPECT_NEAR(s.Vx, 141.42, 0.01);
    EXPECT_NEAR(s.Vy, 141.42, 0.01);
    // The tail is set back 800 units from the head along the angle: 1105 − 800·cos 45° ≈ 539.31
    // and 1125 − 800·sin 45° ≈ 559.32, while the head stays put.
    EXPECT_NEAR(s.TailX, 539.31f, 0.01f);
    EXPECT_NEAR(s.TailY, 559.32f, 0.01f);
    EXPECT_EQ(s.HeadX, 1105.0f); // the tail swings around the tip
    EXPECT_EQ(s.HeadY, 1125.0f);
    EXPECT_EQ(s.AimX, s.TargetX);
    const double slope = (s.HeadY - s.TailY) / double(s.HeadX - s.TailX);
    EXPECT_NEAR(slope, 1.0, 1e-5);
    // The aim point is the arrow's line carried out to the target's x of 6000: 1125 + (6000 −
    // 1105)·1 = 6020. It comes out a little under that because the float slope is not exactly 1.
    EXPECT_NEAR(s.AimY, (1125 + (6000 - 1105) * slope), 0.01);
    EXPECT_NEAR(s.AimY, 6019.97f, 0.01f);
}

// sin(3.14159) is not 0: the tail sits a hair above the head and the aim point a little
// below the head's height.
struct AimAnglesRow {
    const char* name;
    std::string angle;
    bool pointsRight;
    double minAimY;
    double maxAimY;
};

// The bounds are exclusive. At "90" the run between tail and head is tiny, so the aim point climbs
// past a billion. At "120" the head lies left of the tail, so the line carried to the target falls
// below the head.
const std::vector<AimAnglesRow> aimAnglesRows {
    { "level is a hair off", "0", true, 1125.0 - 0.02, 1125.0 - 0.001 },
    { "ninety climbs very high", "90", true, 1e9, 1e10 },
    { "above ninety points left", "120", false, -1e6, 1125.0 },
    { "negative aims down", "-60", true, -1e6, 1125.0 },
};

TEST(Aim, aimAngles)
{
    for (const auto& row : aimAnglesRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const bool& pointsRight = row.pointsRight;
        const double& minAimY = row.minAimY;
        const double& maxAimY = row.maxAimY;
        SceneState s = HomeState();
        ComputeAim(s, angle, "20");
        EXPECT_EQ(s.HeadX > s.TailX, pointsRight);
        EXPECT_EQ(s.AimX, s.TargetX);
        EXPECT_TRUE(s.AimY > minAimY && s.AimY < maxAimY) << s.AimY;
        // Whatever the angle, the tail stays 800 units from the head.
        const double length = std::hypot(double(s.HeadX - s.TailX), double(s.HeadY - s.TailY));
        EXPECT_NEAR(length, 800, 0.01);
    }
}

TEST(Aim, aimVerticalArrowStaysFinite)
{
    // Just past 90 degrees the tail lands exactly below the head in float precision.
    SceneState s = HomeState();
    ComputeAim(s, "90.00023", "20");
    EXPECT_EQ(s.TailX, s.HeadX);
    // Even with no run between tail and head, the aim point must come out as a finite, very large
    // number.
    EXPECT_TRUE(std::isfinite(s.AimY));
    EXPECT_TRUE(s.AimY > 1e30f);
}

TEST(Aim, aimTextsReadAsNumbers)
{
    SceneState s = HomeState();
    // Texts that are not numbers, and an empty text, both count as zero, so the angle and both
    // velocities are zero.
    ComputeAim(s, "abc", "");
    EXPECT_EQ(s.AngleRad, 0.0);
    EXPECT_EQ(s.Vx, 0.0);
    EXPECT_EQ(s.Vy, 0.0);
    // The exponent is read and the space inside the speed is passed over, because the result
    // matches 45 degrees at 20.
    ComputeAim(s, "4.5e1", "2 0");
    EXPECT_NEAR(s.Vx, 141.42, 0.01);
}
