// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/LabelPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Labels on a canvas of 9615 x 8175 units, 1000 wide and 200 high, each beside a point.

namespace {

constexpr float CanvasW = 9615, CanvasH = 8175;
constexpr float LabelW = 1000, LabelH = 200;
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

// Right of and below the point, as the target's and the lengths' labels stand.
// Above the point, as the pointer's read-out stands.
// Turned about the point it would leave the canvas on the other side too.
struct PlacementRow {
    const char* name;
    float left;
    float top;
    float pointX;
    float pointY;
    float placedLeft;
    float placedTop;
};

const std::vector<PlacementRow> placementRows {
    { "inside stays", 5000.f, 4000.f, 4700.f, 4000.f, 5000.f, 4000.f },
    { "touching the edges stays", 8615.f, 8175.f, 8500.f, 8175.f, 8615.f, 8175.f },
    { "past the right edge: left of the point", 9000.f, 4000.f, 8700.f, 4000.f, 7400.f, 4000.f },
    { "past the bottom: above the point", 5000.f, 100.f, 5000.f, 100.f, 5000.f, 300.f },
    { "past the top: below the point", 5000.f, 8300.f, 5000.f, 8100.f, 5000.f, 8100.f },
    { "past the left edge: right of the point", -1300.f, 4000.f, 200.f, 4000.f, 700.f, 4000.f },
    { "in a corner: both turned", 9000.f, 100.f, 9000.f, 100.f, 8000.f, 300.f },
    { "no room either side: against the right edge", 9000.f, 4000.f, 500.f, 4000.f, 8615.f,
        4000.f },
    { "point off the canvas: against the edge", 12000.f, -500.f, 12000.f, -500.f, 8615.f, 200.f },
    { "far away but finite: against the edge", 1e38f, 1e38f, 1e38f, 1e38f, 8615.f, 8175.f },
};

TEST(LabelPlacement, placement)
{
    for (const auto& row : placementRows) {
        SCOPED_TRACE(row.name);
        const float& left = row.left;
        const float& top = row.top;
        const float& pointX = row.pointX;
        const float& pointY = row.pointY;
        const float& placedLeft = row.placedLeft;
        const float& placedTop = row.placedTop;
        const LabelPlace placed
            = PlaceLabelWhole({ left, top }, pointX, pointY, LabelW, LabelH, CanvasW, CanvasH);
        EXPECT_EQ(placed.Left, placedLeft);
        EXPECT_EQ(placed.Top, placedTop);
        EXPECT_TRUE(placed.Left >= 0 && placed.Left + LabelW <= CanvasW);
        EXPECT_TRUE(placed.Top - LabelH >= 0 && placed.Top <= CanvasH);
    }
}

struct NotANumberKeepsThePlaceRow {
    const char* name;
    float left;
    float top;
    float pointX;
    float width;
};

const std::vector<NotANumberKeepsThePlaceRow> notANumberKeepsThePlaceRows {
    { "corner not a number", NaN, 9000.f, 5000.f, LabelW },
    { "corner infinite", Inf, -Inf, 5000.f, LabelW },
    { "point not a number", 9000.f, 9000.f, NaN, LabelW },
    { "width infinite", 9000.f, 9000.f, 5000.f, Inf },
};

TEST(LabelPlacement, notANumberKeepsThePlace)
{
    for (const auto& row : notANumberKeepsThePlaceRows) {
        SCOPED_TRACE(row.name);
        const float& left = row.left;
        const float& top = row.top;
        const float& pointX = row.pointX;
        const float& width = row.width;
        const LabelPlace placed
            = PlaceLabelWhole({ left, top }, pointX, 4000, width, LabelH, CanvasW, CanvasH);
        // The same place, bit for bit where it is a number.
        EXPECT_EQ(std::isnan(placed.Left), std::isnan(left));
        EXPECT_EQ(std::isnan(placed.Top), std::isnan(top));
        if (!std::isnan(left)) {
            EXPECT_EQ(placed.Left, left);
        }
        if (!std::isnan(top)) {
            EXPECT_EQ(placed.Top, top);
        }
    }
}
