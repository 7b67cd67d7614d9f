// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/PixelRect.h"

#include <algorithm>
#include <cmath>

// How wide strokes and dots are and how long dashes, on a picture of pixels that shows the
// design zoomed by zoom, at ratio device pixels to a logical pixel. Both canvas back ends paint
// by it, so that a picture is the same on the desktop and on the page.

inline constexpr int MaxPenWidth = 64;
// Dashes and gaps, in pen widths of the design.
inline constexpr double DashOn = 6, DashOff = 4;

// The pen's width in logical pixels, zoomed: the width of a dash's unit.
inline double DesignedPen(int penWidth, double zoom)
{
    return std::clamp(penWidth, 1, MaxPenWidth) * zoom;
}

// PenWidth pixels of the design, zoomed to device pixels: whole ones, at least one, and no more
// than MaxPenWidth logical pixels.
inline int StrokePixels(int penWidth, double zoom, double ratio)
{
    const double logical = std::min(DesignedPen(penWidth, zoom), double(MaxPenWidth));
    return std::max(1, static_cast<int>(std::lround(logical * ratio)));
}

// The device pixels of a dot at the logical point (x, y): a square of StrokePixels around the
// pixel of the design that holds the point, on the grid of the design's pixels zoomed, so that
// the picture is the designed one, larger or smaller.
inline PixelRect DotPixels(double x, double y, int penWidth, double zoom, double ratio)
{
    const double perDesignPixel = zoom * ratio;
    const int back = (std::clamp(penWidth, 1, MaxPenWidth) - 1) / 2;
    const auto corner = [&](double logical) {
        return static_cast<int>(std::lround((std::floor(logical / zoom) - back) * perDesignPixel));
    };
    const int n = StrokePixels(penWidth, zoom, ratio);
    return { corner(x), corner(y), n, n };
}
