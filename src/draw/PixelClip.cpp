// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/PixelClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// However large the arc, a visible part of it is never longer than a few times the border of
// the box; this bounds the work for ellipses of extreme eccentricity.
constexpr int MaxArcSegments = 8192;

double Wrap(double angle)
{
    const double w = std::fmod(angle, TwoPi);
    return w < 0 ? w + TwoPi : w;
}

// The part of a segment kept so far: parameters t0 <= t1 along it and the points there.
struct Kept {
    double t0 = 0, t1 = 1;
    PixelPoint p0, p1;
};

// One side of a Liang-Barsky clip: keeps the parameters t with p t <= q. A new end is worked
// out by cross, exactly on the side's border line, not from t: on a segment thousands of
// times longer than the box t has too few digits left for the short part that shows.
template <typename Cross> bool ClipSide(double p, double q, Kept& kept, const Cross& cross)
{
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0) {
        if (t > kept.t1)
            return false;
        if (t > kept.t0) {
            kept.t0 = t;
            kept.p0 = cross();
        }
    } else {
        if (t < kept.t0)
            return false;
        if (t < kept.t1) {
            kept.t1 = t;
            kept.p1 = cross();
        }
    }
    return true;
}

// Half the width of the ellipse on the row at height y.
double HalfWidth(const PixelEllipse& e, double y)
{
    const double rx = std::abs(e.Ax), ry = std::abs(e.Ay);
    if (ry == 0)
        return rx;
    const double t = (y - e.Cy) / ry;
    return rx * std::sqrt(std::max(0.0, 1 - t * t));
}

// The rows from top to bottom, both included, rowStep apart.
std::vector<double> Rows(double top, double bottom, double rowStep)
{
    std::vector<double> rows { top };
    for (double k = std::floor(top / rowStep) + 1; k * rowStep < bottom; ++k)
        rows.push_back(k * rowStep);
    if (bottom > top)
        rows.push_back(bottom);
    return rows;
}

// The offsets from start, within [0, span], where the arc crosses a border line of box, with
// 0 and span themselves, in increasing order.
std::vector<double> BorderCrossings(
    const PixelEllipse& e, double start, double span, const PixelBox& box)
{
    std::vector<double> offsets { 0.0, span };
    const auto add = [&](double angle) {
        const double u = Wrap(angle - start);
        if (u < span)
            offsets.push_back(u);
    };
    for (const double x : { box.Left, box.Right }) {
        const double c = (x - e.Cx) / e.Ax;
        if (std::abs(c) <= 1) {
            add(std::acos(c));
            add(-std::acos(c));
        }
    }
    for (const double y : { box.Top, box.Bottom }) {
        const double s = (y - e.Cy) / e.Ay;
        if (std::abs(s) <= 1) {
            add(std::asin(s));
            add(std::numbers::pi - std::asin(s));
        }
    }
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

// Appends the arc from angle from to angle to, about one pixel per segment.
void AppendArcPiece(PixelPath& line, const PixelEllipse& e, double from, double to)
{
    const double length = (to - from) * std::max(std::abs(e.Ax), std::abs(e.Ay));
    const int segments = static_cast<int>(std::clamp(std::ceil(length), 1.0, 1.0 * MaxArcSegments));
    for (int i = line.empty() ? 0 : 1; i <= segments; ++i)
        line.push_back(e.At(from + (to - from) * i / segments));
}

} // namespace

PixelPoint PixelEllipse::At(double angle) const
{
    return { Cx + Ax * std::cos(angle), Cy + Ay * std::sin(angle) };
}

bool LineInside(PixelPoint a, PixelPoint b, const PixelBox& box)
{
    return box.Contains(a) && box.Contains(b);
}

bool ClipSegment(PixelPoint& a, PixelPoint& b, const PixelBox& box)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    // Where the line crosses a border line, measured from the end nearer to that border.
    const auto crossX = [&](double x) {
        const PixelPoint& from = std::abs(a.X - x) < std::abs(b.X - x) ? a : b;
        return PixelPoint { x, from.Y + (x - from.X) * (dy / dx) };
    };
    const auto crossY = [&](double y) {
        const PixelPoint& from = std::abs(a.Y - y) < std::abs(b.Y - y) ? a : b;
        return PixelPoint { from.X + (y - from.Y) * (dx / dy), y };
    };
    Kept kept { 0, 1, a, b };
    const bool inside = ClipSide(-dx, a.X - box.Left, kept, [&] { return crossX(box.Left); })
        && ClipSide(dx, box.Right - a.X, kept, [&] { return crossX(box.Right); })
        && ClipSide(-dy, a.Y - box.Top, kept, [&] { return crossY(box.Top); })
        && ClipSide(dy, box.Bottom - a.Y, kept, [&] { return crossY(box.Bottom); });
    if (!inside)
        return false;
    a = kept.p0;
    b = kept.p1;
    return true;
}

bool ClipRect(PixelBox& rect, const PixelBox& box)
{
    const double left = std::max(rect.Left, box.Left);
    const double right = std::min(rect.Right, box.Right);
    const double top = std::max(rect.Top, box.Top);
    const double bottom = std::min(rect.Bottom, box.Bottom);
    if (!(left <= right && top <= bottom))
        return false;
    rect = { left, top, right, bottom };
    return true;
}

bool RectInside(const PixelBox& rect, const PixelBox& box)
{
    return rect.Left >= box.Left && rect.Right <= box.Right && rect.Top >= box.Top
        && rect.Bottom <= box.Bottom;
}

PixelPath EllipseInBox(const PixelEllipse& e, const PixelBox& box, double rowStep)
{
    const double rx = std::abs(e.Ax), ry = std::abs(e.Ay);
    const double top = std::max(box.Top, e.Cy - ry);
    const double bottom = std::min(box.Bottom, e.Cy + ry);
    if (!(top <= bottom) || e.Cx + rx < box.Left || e.Cx - rx > box.Right)
        return {};
    const auto clampX = [&](double x) { return std::clamp(x, box.Left, box.Right); };
    const std::vector<double> rows = Rows(top, bottom, rowStep > 0 ? rowStep : 1);
    // Down the left side, then up the right one.
    PixelPath shape(2 * rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double h = HalfWidth(e, rows[i]);
        shape[i] = { clampX(e.Cx - h), rows[i] };
        shape[shape.size() - 1 - i] = { clampX(e.Cx + h), rows[i] };
    }
    return shape;
}

std::vector<PixelPath> ArcInBox(
    const PixelEllipse& e, double start, double span, const PixelBox& box)
{
    const std::vector<double> offsets = BorderCrossings(e, start, span, box);
    std::vector<PixelPath> pieces;
    bool joined = false; // the last piece ends where the next interval begins
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        const double u0 = offsets[i], u1 = offsets[i + 1];
        const bool visible = box.Contains(e.At(start + (u0 + u1) / 2));
        if (visible && !joined)
            pieces.emplace_back();
        if (visible)
            AppendArcPiece(pieces.back(), e, start + u0, start + u1);
        joined = visible;
    }
    return pieces;
}

double ArcSpan(double start, double end)
{
    const double span = std::fmod(end - start, TwoPi);
    return span < 0 ? span + TwoPi : span;
}
