// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <algorithm>
#include <cstdint>

// Places and areas on a pixel surface, y down, in the pixels the surface counts in.

struct PixelPoint {
    double X = 0, Y = 0;
};

// An axis-parallel box of real coordinates, its edges included.
struct PixelBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(PixelPoint p) const
    {
        return p.X >= Left && p.X <= Right && p.Y >= Top && p.Y <= Bottom;
    }
    PixelBox Grown(double by) const { return { Left - by, Top - by, Right + by, Bottom + by }; }
};

// A rectangle of whole pixels: X and Y its upper-left pixel.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    std::int64_t Size() const { return Empty() ? 0 : std::int64_t(Width) * Height; }
    bool Contains(const PixelRect& r) const
    {
        return !Empty() && !r.Empty() && r.X >= X && r.Y >= Y && r.X + r.Width <= X + Width
            && r.Y + r.Height <= Y + Height;
    }
    // The smallest rectangle around both; an empty one adds nothing.
    PixelRect United(const PixelRect& r) const
    {
        if (Empty())
            return r;
        if (r.Empty())
            return *this;
        const int left = std::min(X, r.X), top = std::min(Y, r.Y);
        const int right = std::max(X + Width, r.X + r.Width);
        const int bottom = std::max(Y + Height, r.Y + r.Height);
        return { left, top, right - left, bottom - top };
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
