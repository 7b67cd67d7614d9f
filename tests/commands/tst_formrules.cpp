// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/FormRules.h"

#include <gtest/gtest.h>

#include <vector>

// Where the Problems window goes over the canvas: clear of the target, on the side that shows
// most of it, never larger than that side. Boxes are pixels, y down.
struct PlaceRow {
    const char* name;
    ScreenBox room, clear;
    double width, height;
    ScreenBox placed;
};

const std::vector<PlaceRow> placeRows {
    { "target low on the right: above it, at full size", { 0, 0, 1000, 800 },
        { 700, 600, 800, 700 }, 600, 400, { 0, 0, 600, 400 } },
    { "target high: below it, where the whole window fits", { 0, 0, 1000, 800 },
        { 400, 50, 500, 150 }, 600, 400, { 0, 150, 600, 550 } },
    { "target in the middle of a small room: the larger side, cut to it", { 0, 0, 1000, 600 },
        { 300, 100, 400, 500 }, 700, 500, { 400, 0, 1000, 500 } },
    { "target outside the room: the room's corner", { 100, 100, 900, 700 }, { 950, 0, 1000, 50 },
        600, 400, { 100, 100, 700, 500 } },
    { "a room smaller than the window: the window shrinks to it", { 0, 0, 300, 200 },
        { 500, 500, 600, 600 }, 600, 400, { 0, 0, 300, 200 } },
    { "the target covers the whole room: nowhere", { 0, 0, 300, 200 }, { -10, -10, 310, 210 }, 600,
        400, {} },
    { "a tie: the part above comes first", { 0, 0, 1000, 1000 }, { 450, 450, 550, 550 }, 300, 300,
        { 0, 0, 300, 300 } },
};

TEST(FormRules, problemsWindowKeepsClearOfTheTarget)
{
    for (const PlaceRow& row : placeRows) {
        SCOPED_TRACE(row.name);
        const ScreenBox placed = PlaceClearOf(row.room, row.clear, row.width, row.height);
        EXPECT_EQ(placed.Empty(), row.placed.Empty());
        if (row.placed.Empty())
            continue;
        EXPECT_EQ(placed, row.placed);
        // Whatever the room, the window covers nothing of what it must leave clear.
        const bool overlaps = row.clear.Left < placed.Right && placed.Left < row.clear.Right
            && row.clear.Top < placed.Bottom && placed.Top < row.clear.Bottom;
        EXPECT_FALSE(overlaps);
    }
}

// View > Zoom In and Zoom Out, the same on the desktop and the page: a fifth larger, or back,
// to the hundredth, never out of the range a zoom may take.
TEST(FormRules, zoomSteps)
{
    EXPECT_DOUBLE_EQ(SteppedZoom(1, 1), 1.2);
    EXPECT_DOUBLE_EQ(SteppedZoom(1, -1), 0.83);
    EXPECT_DOUBLE_EQ(SteppedZoom(2.5, 2), 3.6);
    EXPECT_DOUBLE_EQ(SteppedZoom(3.8, 1), MaxZoom);
    EXPECT_DOUBLE_EQ(SteppedZoom(0.55, -1), MinZoom);
}
