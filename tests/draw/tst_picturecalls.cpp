// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/PictureCalls.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Every Add takes these corners with its call; the third call in
// CallsOfferInEverythingTheyPaintWith passes other corners and counts as a separate call, so
// corners are part of what tells calls apart.
constexpr PictureCalls::Corners Scene { 0, 8175, 9615, 0 };
constexpr Rgb Black { 0, 0, 0 }, Yellow { 255, 255, 0 };

// A vertical stroke from y 100 to 900 at x; the tests vary only x, colour and pen, so each
// distinct x gives a distinct call.
DrawCall Line(float x, Rgb colour, int penWidth = 1)
{
    DrawCall call { DrawCall::Op::Line, { x, 100, x, 900 }, colour, {} };
    call.Settings.PenWidth = penWidth;
    return call;
}

// Strips the Made wrappers so the list can be compared with plain DrawCall vectors.
std::vector<DrawCall> CallsOf(const PictureCalls& calls)
{
    std::vector<DrawCall> kept;
    for (const PictureCalls::Made& made : calls.Calls())
        kept.push_back(made.Call);
    return kept;
}

} // namespace

TEST(PictureCalls, ACallMadeAgainHidesItsEarlierCopy)
{
    // A stroke erased by drawing it again in the colour beneath, and drawn once more.
    PictureCalls calls;
    calls.Add(Line(1, Black), Scene);
    calls.Add(Line(2, Black), Scene);
    calls.Add(Line(1, Yellow), Scene);
    calls.Add(Line(1, Black), Scene);
    EXPECT_EQ(CallsOf(calls), (std::vector { Line(2, Black), Line(1, Yellow), Line(1, Black) }));
    calls.Clear();
    EXPECT_TRUE(calls.Calls().empty());
}

TEST(PictureCalls, CallsDifferInEverythingTheyPaintWith)
{
    PictureCalls calls;
    calls.Add(Line(1, Black), Scene);
    calls.Add(Line(1, Black, 2), Scene);
    calls.Add(Line(1, Black), { 0, 545, 641, 0 });
    DrawCall dashed = Line(1, Black);
    dashed.Settings.DashStyle = Dash::Dashed;
    calls.Add(dashed, Scene);
    EXPECT_EQ(calls.Calls().size(), std::size_t(4));
    // 0 and -0 are one place; a call at a place that is no number paints nothing.
    calls.Add(Line(0, Black), Scene);
    calls.Add(Line(-0.0f, Black), Scene);
    calls.Add(Line(std::numeric_limits<float>::quiet_NaN(), Black), Scene);
    // 0 and -0 add one call between them and the NaN call adds none: 4 + 1 = 5.
    EXPECT_EQ(calls.Calls().size(), std::size_t(5));
}

TEST(PictureCalls, RepeatedSolutionsDoNotGrowTheList)
{
    PictureCalls calls;
    // 120000 Adds of the same 12 calls must leave 12 calls and keep Held within 2048.
    for (int shown = 0; shown < 10000; ++shown) {
        for (int i = 0; i < 12; ++i)
            calls.Add(Line(static_cast<float>(i), Black), Scene);
    }
    EXPECT_EQ(calls.Calls().size(), std::size_t(12));
    EXPECT_TRUE(calls.Whole());
    EXPECT_LE(calls.Held(), std::size_t(2048));
}

TEST(PictureCalls, TooManyCallsAreNoLongerTheWholePicture)
{
    PictureCalls calls;
    // 2 * MaxCalls + 1 distinct calls push past the limit; after that Whole is false and Calls is
    // empty until Clear resets both.
    for (std::size_t i = 0; i <= 2 * PictureCalls::MaxCalls; ++i)
        calls.Add(Line(static_cast<float>(i), Black), Scene);
    EXPECT_FALSE(calls.Whole());
    EXPECT_TRUE(calls.Calls().empty());
    calls.Clear();
    calls.Add(Line(1, Black), Scene);
    EXPECT_TRUE(calls.Whole());
    EXPECT_EQ(calls.Calls().size(), std::size_t(1));
}
