// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/CachedCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

// The machinery of a canvas on pixels, on a small surface of its own: a grid of colours on
// which every shape is the box of whole cells between its first two corners. What it holds
// back and copies must leave every cell as painting every call anew does.

namespace {

constexpr int Width = 40, Height = 30;
constexpr Rgb Sky { 100, 150, 255 }, Meadow { 0, 160, 0 }, Red { 255, 0, 0 }, Black { 0, 0, 0 };

class GridCanvas : public CachedCanvas {
public:
    GridCanvas()
        : CachedCanvas(Width, Height)
        , cells_(Width * Height, White)
    { }

    const std::vector<Rgb>& Cells()
    {
        Settle();
        return cells_;
    }
    // What the surface was asked to do since the counts were last cleared.
    int painted = 0; // calls painted, clears included
    int copies = 0; // copies kept
    std::int64_t restored = 0; // cells laid back from the copy
    void ClearCounts() { painted = copies = 0, restored = 0; }
    bool refuseCopies = false;

    // A new picture, painted again from the calls that made it.
    bool Replace()
    {
        ForgetFrames();
        std::fill(cells_.begin(), cells_.end(), White);
        if (!Made().Whole())
            return false;
        PaintMade();
        return true;
    }

private:
    static constexpr Rgb White { 255, 255, 255 };

    PixelRect Whole() const override { return { 0, 0, Width, Height }; }
    void Paint(const DrawCall& call) override
    {
        ++painted;
        if (call.What == DrawCall::Op::Clear) {
            std::fill(cells_.begin(), cells_.end(), White);
            return;
        }
        auto a = call.Args;
        if (call.What == DrawCall::Op::Point) {
            a[2] = a[0];
            a[3] = a[1];
        }
        const auto x = [this](float v) { return static_cast<int>(std::floor(scale_.ToPixelX(v))); };
        const auto y = [this](float v) { return static_cast<int>(std::floor(scale_.ToPixelY(v))); };
        const int left = std::clamp(std::min(x(a[0]), x(a[2])), 0, Width);
        const int right = std::clamp(std::max(x(a[0]), x(a[2])) + 1, 0, Width);
        const int top = std::clamp(std::min(y(a[1]), y(a[3])), 0, Height);
        const int bottom = std::clamp(std::max(y(a[1]), y(a[3])) + 1, 0, Height);
        const Rgb colour = call.What == DrawCall::Op::Box ? call.Settings.FillColor : call.Colour;
        for (int row = top; row < bottom; ++row)
            std::fill_n(cells_.begin() + row * Width + left, std::max(0, right - left), colour);
        Painted({ left, top, right - left, bottom - top });
    }
    bool KeepCopy(std::span<const DrawCall>) override
    {
        if (refuseCopies)
            return false;
        ++copies;
        copy_ = cells_;
        return true;
    }
    void DropCopy() override { copy_.clear(); }
    void RestoreCopy(const PixelRect& area) override
    {
        EXPECT_FALSE(copy_.empty()) << "laid back a copy never kept";
        if (copy_.empty())
            return;
        for (int row = area.Y; row < area.Y + area.Height; ++row) {
            for (int col = area.X; col < area.X + area.Width; ++col)
                cells_[row * Width + col] = copy_[row * Width + col];
        }
        restored += area.Size();
    }
    void Report(const PixelRect&) override { }

    std::vector<Rgb> cells_, copy_;
};

// The scene of these tests: a sky and a meadow, then a target that moves and an arrow.
void Background(Canvas& c)
{
    c.ClearCanvas();
    c.FillBox(0, 0, 39, 19, Sky);
    c.FillBox(0, 20, 39, 29, Meadow);
}

void Frame(Canvas& c, float target, float arrow)
{
    Background(c);
    c.FillBox(30, target, 32, target + 2, Red);
    c.DrawLine(arrow, 10, arrow + 3, 10, Black);
}

// The cached canvas and a plain one given the same calls.
struct Twins {
    GridCanvas cached, plain;
    Twins() { plain.SetFrameCache(false); }
    template <typename Draw> void Both(const Draw& draw)
    {
        draw(cached);
        draw(plain);
    }
};

} // namespace

TEST(FrameCache, AFlightRepaintsOnlyWhatMoved)
{
    Twins t;
    for (int step = 0; step < 3; ++step)
        t.Both([&](Canvas& c) { Frame(c, 10, float(step)); });
    EXPECT_EQ(t.cached.Cells(), t.plain.Cells());
    // The background and the target are kept now: a step lays back the cells the last step
    // painted over, and paints the arrow alone.
    t.cached.ClearCounts();
    t.Both([&](Canvas& c) { Frame(c, 10, 5); });
    EXPECT_EQ(t.cached.Cells(), t.plain.Cells());
    EXPECT_EQ(t.cached.painted, 1);
    EXPECT_GT(t.cached.restored, 0);
    EXPECT_LT(t.cached.restored, Width * Height / 4);
    // A drag: the first move paints the whole frame anew and keeps the background alone; from
    // then on a move paints the target and the arrow.
    t.Both([&](Canvas& c) { Frame(c, 14, 5); });
    EXPECT_EQ(t.cached.Cells(), t.plain.Cells());
    t.cached.ClearCounts();
    t.Both([&](Canvas& c) { Frame(c, 18, 5); });
    EXPECT_EQ(t.cached.Cells(), t.plain.Cells());
    EXPECT_EQ(t.cached.painted, 2);
    EXPECT_LT(t.cached.restored, Width * Height / 4);
}

TEST(FrameCache, FramesThatDepartEarlyOrAreCutShort)
{
    Twins t;
    for (int step = 0; step < 3; ++step)
        t.Both([&](Canvas& c) { Frame(c, 10, float(step)); });
    // Another sky: the frame departs before the kept copy and is painted anew.
    t.Both([](Canvas& c) {
        c.ClearCanvas();
        c.FillBox(0, 0, 39, 19, Red);
        c.FillBox(0, 20, 39, 29, Meadow);
    });
    EXPECT_EQ(t.cached.Cells(), t.plain.Cells());
    // A frame cut short by the next clear is never painted, and is not the last frame either:
    // the frame after it repeats the one before, and paints its arrow alone.
    for (int step = 0; step < 3; ++step)
        t.Both([&](Canvas& c) { Frame(c, 10, float(step)); });
    t.cached.ClearCounts();
    t.Both([](Canvas& c) { Background(c); });
    t.Both([](Canvas& c) { Frame(c, 10, 7); });
    EXPECT_EQ(t.cached.Cells(), t.plain.Cells());
    EXPECT_EQ(t.cached.painted, 1);
}

TEST(FrameCache, CopiesRefusedOrScaleChangedLeaveTheSamePicture)
{
    Twins t;
    t.cached.refuseCopies = true;
    for (int step = 0; step < 4; ++step)
        t.Both([&](Canvas& c) { Frame(c, 10, float(step)); });
    EXPECT_EQ(t.cached.Cells(), t.plain.Cells());
    EXPECT_EQ(t.cached.copies, 0);
    t.cached.refuseCopies = false;
    // A new scale within a frame: the calls held back are laid down in the old one.
    t.Both([](Canvas& c) {
        Frame(c, 10, 3);
        c.SetUserScale(0, 0, 20, 15);
        c.FillBox(1, 1, 2, 2, Black);
    });
    EXPECT_EQ(t.cached.Cells(), t.plain.Cells());
    // Painted again at a new picture, each call in the scale it was made in.
    const std::vector<Rgb> before = t.cached.Cells();
    ASSERT_TRUE(t.cached.Replace());
    EXPECT_EQ(t.cached.Cells(), before);
}

TEST(FrameCache, ManyStrokesOverTheCopyLayItAllBack)
{
    Twins t;
    for (int step = 0; step < 3; ++step)
        t.Both([&](Canvas& c) { Frame(c, 10, float(step)); });
    // More strokes than the cache tracks one by one.
    t.Both([](Canvas& c) {
        Frame(c, 10, 2);
        for (int i = 0; i < 300; ++i)
            c.SetPoint(float(i % Width), float(i % 17), Red);
    });
    t.cached.ClearCounts();
    t.Both([](Canvas& c) { Frame(c, 10, 4); });
    EXPECT_EQ(t.cached.Cells(), t.plain.Cells());
    EXPECT_EQ(t.cached.restored, Width * Height);
}

TEST(FrameCache, RandomFramesLeaveThePlainPicture)
{
    // Frames from a few variants of the scene, with settings and extra strokes, compared
    // whenever the picture is read.
    std::mt19937 random(20261214);
    Twins t;
    for (int round = 0; round < 400; ++round) {
        const int target = static_cast<int>(random() % 3) * 4 + 4;
        const int arrow = static_cast<int>(random() % 30);
        const bool background = random() % 5 != 0;
        const int strokes = static_cast<int>(random() % 4);
        const int pen = 1 + static_cast<int>(random() % 2);
        t.Both([&](Canvas& c) {
            if (background)
                Frame(c, float(target), float(arrow));
            else
                c.ClearCanvas();
            c.PenWidth = pen;
            for (int i = 0; i < strokes; ++i)
                c.DrawBox(float(i * 5), 2, float(i * 5 + 3), 6, Black);
            c.PenWidth = 1;
        });
        if (random() % 3 == 0) {
            ASSERT_EQ(t.cached.Cells(), t.plain.Cells()) << "round " << round;
        }
    }
}
