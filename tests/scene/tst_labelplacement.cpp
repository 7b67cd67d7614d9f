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

// A label of 1000 x 200 beside the point (5000, 4000), with places offered right of it (R),
// left of it (L) and under it (U); what it should stand clear of is set out in each row.
namespace {

constexpr float PointX = 5000, PointY = 4000;
constexpr LabelPlace Right { 5100, 4100 }, Left { 3900, 4100 }, Under { 4500, 3900 };
constexpr float DotRadius = 30;

TrailDot DotAt(float x, float y)
{
    return { x, y, 0, 0, 0 };
}

} // namespace

struct ClearRow {
    const char* name;
    std::vector<LabelPlace> offered;
    std::vector<Disc> discs;
    std::vector<TrailDot> dots;
    std::vector<LabelBox> labels;
    float placedLeft;
    float placedTop;
};

const std::vector<ClearRow> clearRows {
    { "nothing in the way: the first place", { Right, Left, Under }, {}, {}, {}, 5100.f, 4100.f },
    { "a dot under the first: the next", { Right, Left, Under }, {}, { DotAt(5600, 4000) }, {},
        3900.f, 4100.f },
    { "a dot just beyond the box's reach stays clear", { Right, Left }, {},
        { DotAt(6100 + DotRadius, 4000) }, {}, 5100.f, 4100.f },
    { "the target's disc over the corner: the next", { Right, Under }, { { 6150, 4150, 120 } }, {},
        {}, 4500.f, 3900.f },
    { "a label placed before: the next", { Right, Left }, {}, {}, { { { 5500, 4300 }, 1000, 300 } },
        3900.f, 4100.f },
    { "a label ending where the box starts does not overlap", { Right, Left }, {}, {},
        { { { 4100, 4300 }, 1000, 200 } }, 5100.f, 4100.f },
    { "the trail's dots beside the apex: under it, inside the arch", { Right, Left, Under }, {},
        { DotAt(4400, 3950), DotAt(4700, 3990), DotAt(5300, 3990), DotAt(5600, 3950) }, {}, 4500.f,
        3900.f },
    { "every place covers something: the one covering fewest", { Right, Left, Under }, {},
        { DotAt(5600, 4000), DotAt(5700, 4000), DotAt(4400, 4000), DotAt(4500, 3800),
            DotAt(4600, 3800), DotAt(4700, 3800) },
        {}, 3900.f, 4100.f },
    { "equally covered: the earlier", { Right, Left }, {}, { DotAt(5600, 4000), DotAt(4400, 4000) },
        {}, 5100.f, 4100.f },
    { "nothing offered: at the point", {}, {}, {}, {}, PointX, PointY },
};

// Two labels side by side read as one ("1" beside "21,45 m" as "121,45 m"): with a gap asked
// for, a label ending where the box starts is in the way.
TEST(LabelPlacement, labelsKeepAGapBetween)
{
    const std::vector<LabelBox> before { { { 4100, 4300 }, 1000, 200 } };
    const std::vector<LabelPlace> offered { Right, Left };
    const ClearOf touching { {}, {}, DotRadius, before, 0 };
    EXPECT_EQ(
        PlaceLabelClear(offered, PointX, PointY, LabelW, LabelH, CanvasW, CanvasH, touching).Left,
        5100.f);
    // Right starts at 5100, the label before ends there: a gap of 60 puts it in the way, and
    // Left overlaps it outright; of two covered, the earlier.
    const std::vector<LabelPlace> withUnder { Right, Left, Under };
    const ClearOf gap { {}, {}, DotRadius, before, 60 };
    const LabelPlace placed
        = PlaceLabelClear(withUnder, PointX, PointY, LabelW, LabelH, CanvasW, CanvasH, gap);
    EXPECT_EQ(placed.Left, Under.Left);
    EXPECT_EQ(placed.Top, Under.Top);
}

TEST(LabelPlacement, clearOfWhatTheCanvasShows)
{
    for (const ClearRow& row : clearRows) {
        SCOPED_TRACE(row.name);
        const ClearOf clear { row.discs, row.dots, DotRadius, row.labels };
        const LabelPlace placed
            = PlaceLabelClear(row.offered, PointX, PointY, LabelW, LabelH, CanvasW, CanvasH, clear);
        EXPECT_EQ(placed.Left, row.placedLeft);
        EXPECT_EQ(placed.Top, row.placedTop);
    }
}

// A place kept whole at the canvas's edge is the one checked: turned to the other side of its
// point, it may cover what the place offered did not.
struct EdgeRow {
    const char* name;
    float pointX;
    std::vector<TrailDot> dots;
    float placedLeft;
    float placedTop;
};

const std::vector<EdgeRow> edgeRows {
    // Right of a point 300 from the right edge the label does not fit: it turns left.
    { "at the right edge: turned left", 9315, {}, 8215.f, 4100.f },
    // Turned left it covers the trail coming in: it goes under the point, against the edge.
    { "turned left onto the trail: under it", 9315, { DotAt(8700, 4000) }, 8615.f, 3900.f },
};

TEST(LabelPlacement, wholeBeforeClear)
{
    for (const EdgeRow& row : edgeRows) {
        SCOPED_TRACE(row.name);
        const std::vector<LabelPlace> offered { { row.pointX + 100, 4100 },
            { row.pointX - 500, 3900 } };
        const ClearOf clear { {}, row.dots, DotRadius, {} };
        const LabelPlace placed
            = PlaceLabelClear(offered, row.pointX, PointY, LabelW, LabelH, CanvasW, CanvasH, clear);
        EXPECT_EQ(placed.Left, row.placedLeft);
        EXPECT_EQ(placed.Top, row.placedTop);
        EXPECT_LE(placed.Left + LabelW, CanvasW);
    }
}

// The room a text takes: digits and the signs of numbers narrower than letters, characters
// written in several bytes counted once.
struct BoundRow {
    const char* name;
    const char* utf8;
    float width; // in sizes
};

const std::vector<BoundRow> boundRows {
    { "a German measure", "29,16 m", 4.6f },
    { "an English one", "29.16 m", 4.6f },
    { "a shot's number", "12", 1.2f },
    { "letters written in two bytes count once", "\xC3\xA9t\xC3\xA9", 3.0f },
    { "a minus sign in three bytes is narrow",
        "\xE2\x88\x92"
        "5",
        1.2f },
    { "empty", "", 0.0f },
};

TEST(LabelPlacement, textBound)
{
    constexpr float size = 180;
    for (const BoundRow& row : boundRows) {
        SCOPED_TRACE(row.name);
        const TextRoom room = TextBound(row.utf8, size);
        EXPECT_FLOAT_EQ(room.Width, row.width * size);
        EXPECT_FLOAT_EQ(room.Ascent + room.Descent, 1.2f * size);
    }
}
