// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

// The linear mapping between user coordinates and the logical pixels of a surface.
// The one place where scene units meet pixels: drawing, mouse positions and the labels
// placed on the canvas all go through it.
struct UserScale {
    float Left = 0, Top = 0, Right = 1, Bottom = 1; // user coordinates of the corners
    double WidthPx = 1, HeightPx = 1; // logical pixels

    double ToPixelX(double x) const { return (x - Left) * WidthPx / (Right - Left); }
    double ToPixelY(double y) const { return (y - Top) * HeightPx / (Bottom - Top); }
    double FromPixelX(double px) const { return Left + px * (Right - Left) / WidthPx; }
    double FromPixelY(double py) const { return Top + py * (Bottom - Top) / HeightPx; }
    // Lengths along each axis, always positive.
    double ToPixelsW(double w) const
    {
        return w * WidthPx / (Right > Left ? Right - Left : Left - Right);
    }
    double ToPixelsH(double h) const
    {
        return h * HeightPx / (Top > Bottom ? Top - Bottom : Bottom - Top);
    }
    double FromPixelsW(double px) const
    {
        return px * (Right > Left ? Right - Left : Left - Right) / WidthPx;
    }
    double FromPixelsH(double px) const
    {
        return px * (Top > Bottom ? Top - Bottom : Bottom - Top) / HeightPx;
    }
    // Logical pixels per user unit along each axis, negative where the axes run opposite
    // (with y up, PixelsPerUnitY is negative).
    double PixelsPerUnitX() const { return WidthPx / (Right - Left); }
    double PixelsPerUnitY() const { return HeightPx / (Bottom - Top); }
};
