// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/PixelRect.h"

#include <numbers>
#include <vector>

// A whole turn in radians, for the arcs of the canvas.
inline constexpr double TwoPi = 2 * std::numbers::pi;

// Geometry in pixels for primitives that reach far beyond the picture. A toolkit's painter
// becomes slow on coordinates far outside its surface and overflows its arithmetic on huge
// ones, so the parts that can show are cut out first and only they are painted.

// An axis-parallel ellipse: the point at angle a (user coordinates, counter-clockwise from +x)
// lies at (Cx + Ax cos a, Cy + Ay sin a). Ax and Ay carry the signs of the user scale.
struct PixelEllipse {
    double Cx = 0, Cy = 0, Ax = 0, Ay = 0;
    PixelPoint At(double angle) const;
};

// A polyline or a polygon, by its vertices.
using PixelPath = std::vector<PixelPoint>;

// True when every coordinate of the segment from a to b is finite and lies inside box.
bool LineInside(PixelPoint a, PixelPoint b, const PixelBox& box);

// Cuts the segment from a to b down to its part inside box; false when no part of it lies
// inside.
bool ClipSegment(PixelPoint& a, PixelPoint& b, const PixelBox& box);

// Cuts the rectangle (normalized) down to its part inside box; false when they do not meet. A
// rectangle of no height or width (a straight line) is kept.
bool ClipRect(PixelBox& rect, const PixelBox& box);

// True when the rectangle lies within box.
bool RectInside(const PixelBox& rect, const PixelBox& box);

// The part of the ellipse inside box as a polygon whose vertices lie on the ellipse one row
// of rowStep pixels apart. Where the ellipse leaves box the polygon runs along box's border,
// so box needs a margin around the image that hides those edges. Empty when they do not meet.
PixelPath EllipseInBox(const PixelEllipse& e, const PixelBox& box, double rowStep);

// The arc from angle start counter-clockwise over span radians (0 <= span < 2 pi), as the
// polylines of its parts inside box, with vertices about one pixel apart.
std::vector<PixelPath> ArcInBox(
    const PixelEllipse& e, double start, double span, const PixelBox& box);

// The angle from start counter-clockwise to end, in [0, 2 pi).
double ArcSpan(double start, double end);
