// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/PixelClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Shapes that reach far beyond a picture, cut down to the part that can show.

namespace {

constexpr PixelBox Box { -10, -10, 110, 90 };
constexpr double Pi = std::numbers::pi;

// How far a point lies from the ellipse, along its radius, in pixels.
double OffEllipse(const PixelEllipse& e, PixelPoint p)
{
    const double u = (p.X - e.Cx) / e.Ax, v = (p.Y - e.Cy) / e.Ay;
    return std::abs(std::hypot(u, v) - 1) * std::max(std::abs(e.Ax), std::abs(e.Ay));
}

bool InBox(PixelPoint p, double slack = 1e-6)
{
    return Box.Grown(slack).Contains(p);
}

} // namespace

TEST(PixelClip, SegmentsFarLongerThanTheBoxKeepTheirVisiblePart)
{
    // Level across: exactly the box's width.
    PixelPoint a { -1e30, 40 }, b { 1e30, 40 };
    ASSERT_TRUE(ClipSegment(a, b, Box));
    EXPECT_DOUBLE_EQ(a.X, Box.Left);
    EXPECT_DOUBLE_EQ(b.X, Box.Right);
    EXPECT_DOUBLE_EQ(a.Y, 40);
    EXPECT_DOUBLE_EQ(b.Y, 40);
    // Nearly straight down from the origin: the short part that shows still starts there and
    // leans by the slope of the whole, though the whole is 1e38 long.
    PixelPoint c { 0, 0 }, d { 1e30, 3e38 };
    ASSERT_TRUE(ClipSegment(c, d, Box));
    EXPECT_DOUBLE_EQ(c.X, 0);
    EXPECT_DOUBLE_EQ(c.Y, 0);
    EXPECT_DOUBLE_EQ(d.Y, Box.Bottom);
    EXPECT_NEAR(d.X, Box.Bottom / 3e8, 1e-12);
    // A segment that passes the box by, and one wholly inside it.
    PixelPoint e { -1e6, -1e6 }, f { 1e6, -1e6 + 1 };
    EXPECT_FALSE(ClipSegment(e, f, Box));
    PixelPoint g { 5, 5 }, h { 50, 60 };
    EXPECT_TRUE(LineInside(g, h, Box));
    ASSERT_TRUE(ClipSegment(g, h, Box));
    EXPECT_DOUBLE_EQ(h.X, 50);
    EXPECT_DOUBLE_EQ(h.Y, 60);
}

TEST(PixelClip, RectanglesAreCutToTheBox)
{
    PixelBox huge { -3e38, -3e38, 3e38, 3e38 };
    ASSERT_TRUE(ClipRect(huge, Box));
    EXPECT_EQ(huge.Left, Box.Left);
    EXPECT_EQ(huge.Bottom, Box.Bottom);
    EXPECT_TRUE(RectInside(huge, Box));
    PixelBox apart { 200, 0, 300, 10 };
    EXPECT_FALSE(ClipRect(apart, Box));
    // A rectangle of no height is a line, and stays.
    PixelBox flat { -50, 30, 50, 30 };
    ASSERT_TRUE(ClipRect(flat, Box));
    EXPECT_EQ(flat.Left, Box.Left);
    EXPECT_EQ(flat.Top, flat.Bottom);
}

TEST(PixelClip, HugeEllipseBecomesThePolygonOfItsVisiblePart)
{
    // The top of a circle 1e7 in radius crosses the box as a level edge at y = 40.
    const PixelEllipse e { 50, 40 + 1e7, 1e7, -1e7 };
    const PixelPath shape = EllipseInBox(e, Box, 1);
    ASSERT_FALSE(shape.empty());
    double top = Box.Bottom;
    for (const PixelPoint& p : shape) {
        EXPECT_TRUE(InBox(p));
        top = std::min(top, p.Y);
    }
    EXPECT_NEAR(top, 40, 1e-6);
    // An ellipse beside the box leaves nothing; one inside has its vertices on its outline.
    EXPECT_TRUE(EllipseInBox({ 500, 40, 20, 20 }, Box, 1).empty());
    const PixelEllipse small { 50, 40, 30, 20 };
    for (const PixelPoint& p : EllipseInBox(small, Box, 0.5))
        EXPECT_LT(OffEllipse(small, p), 1e-6);
}

TEST(PixelClip, ArcsKeepOnlyTheirPiecesInsideTheBox)
{
    // A circle centred in the box reaching past its sides: its full turn shows near the four
    // corners only, each piece on the circle and inside the box.
    const PixelEllipse circle { 50, 40, 65, -65 };
    const std::vector<PixelPath> pieces = ArcInBox(circle, 0.1, 2 * Pi - 0.2, Box);
    EXPECT_EQ(pieces.size(), std::size_t(4));
    for (const PixelPath& piece : pieces) {
        EXPECT_GE(piece.size(), std::size_t(2));
        for (const PixelPoint& p : piece) {
            EXPECT_TRUE(InBox(p, 1e-6));
            EXPECT_LT(OffEllipse(circle, p), 1e-6);
        }
    }
    // Of a huge circle below the box, an arc over its top shows; one round its far side not.
    const PixelEllipse huge { 50, 40 + 1e7, 1e7, -1e7 };
    EXPECT_EQ(ArcInBox(huge, 1.0, 1.0, Box).size(), std::size_t(1));
    EXPECT_TRUE(ArcInBox(huge, 4.0, 1.0, Box).empty());
}

TEST(PixelClip, ArcSpanRunsCounterClockwiseWithinOneTurn)
{
    EXPECT_DOUBLE_EQ(ArcSpan(0, Pi), Pi);
    EXPECT_DOUBLE_EQ(ArcSpan(Pi, 0), Pi);
    EXPECT_DOUBLE_EQ(ArcSpan(1, 1), 0);
    EXPECT_NEAR(ArcSpan(0, 2 * Pi + 1), 1, 1e-12);
    EXPECT_NEAR(ArcSpan(3, 1), 2 * Pi - 2, 1e-12);
}
