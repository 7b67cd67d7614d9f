// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "qtcanvas/PixelClip.h"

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
    QPointF p0, p1;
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
    const PixelEllipse& e, double start, double span, const QRectF& box)
{
    std::vector<double> offsets { 0.0, span };
    const auto add = [&](double angle) {
        const double u = Wrap(angle - start);
        if (u < span)
            offsets.push_back(u);
    };
    for (const double x : { box.left(), box.right() }) {
        const double c = (x - e.Cx) / e.Ax;
        if (std::abs(c) <= 1) {
            add(std::acos(c));
            add(-std::acos(c));
        }
    }
    for (const double y : { box.top(), box.bottom() }) {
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
void AppendArcPiece(QPolygonF& line, const PixelEllipse& e, double from, double to)
{
    const double length = (to - from) * std::max(std::abs(e.Ax), std::abs(e.Ay));
    const int segments = static_cast<int>(std::clamp(std::ceil(length), 1.0, 1.0 * MaxArcSegments));
    for (int i = line.isEmpty() ? 0 : 1; i <= segments; ++i)
        line << e.At(from + (to - from) * i / segments);
}

} // namespace

QPointF PixelEllipse::At(double angle) const
{
    return { Cx + Ax * std::cos(angle), Cy + Ay * std::sin(angle) };
}

bool LineInside(const QLineF& line, const QRectF& box)
{
    return box.contains(line.p1()) && box.contains(line.p2());
}

bool ClipSegment(QLineF& line, const QRectF& box)
{
    const QPointF a = line.p1(), b = line.p2();
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // Where the line crosses a border line, measured from the end nearer to that border.
    const auto crossX = [&](double x) {
        const QPointF& from = std::abs(a.x() - x) < std::abs(b.x() - x) ? a : b;
        return QPointF(x, from.y() + (x - from.x()) * (dy / dx));
    };
    const auto crossY = [&](double y) {
        const QPointF& from = std::abs(a.y() - y) < std::abs(b.y() - y) ? a : b;
        return QPointF(from.x() + (y - from.y()) * (dx / dy), y);
    };
    Kept kept { 0, 1, a, b };
    const bool inside = ClipSide(-dx, a.x() - box.left(), kept, [&] { return crossX(box.left()); })
        && ClipSide(dx, box.right() - a.x(), kept, [&] { return crossX(box.right()); })
        && ClipSide(-dy, a.y() - box.top(), kept, [&] { return crossY(box.top()); })
        && ClipSide(dy, box.bottom() - a.y(), kept, [&] { return crossY(box.bottom()); });
    if (!inside)
        return false;
    line = QLineF(kept.p0, kept.p1);
    return true;
}

bool ClipRect(QRectF& rect, const QRectF& box)
{
    const double left = std::max(rect.left(), box.left());
    const double right = std::min(rect.right(), box.right());
    const double top = std::max(rect.top(), box.top());
    const double bottom = std::min(rect.bottom(), box.bottom());
    if (!(left <= right && top <= bottom))
        return false;
    rect = QRectF(QPointF(left, top), QPointF(right, bottom));
    return true;
}

QPolygonF EllipseInBox(const PixelEllipse& e, const QRectF& box, double rowStep)
{
    const double rx = std::abs(e.Ax), ry = std::abs(e.Ay);
    const double top = std::max(box.top(), e.Cy - ry);
    const double bottom = std::min(box.bottom(), e.Cy + ry);
    if (!(top <= bottom) || e.Cx + rx < box.left() || e.Cx - rx > box.right())
        return {};
    const auto clampX = [&](double x) { return std::clamp(x, box.left(), box.right()); };
    QPolygonF left, right;
    for (const double y : Rows(top, bottom, rowStep > 0 ? rowStep : 1)) {
        const double h = HalfWidth(e, y);
        left << QPointF(clampX(e.Cx - h), y);
        right.prepend(QPointF(clampX(e.Cx + h), y));
    }
    return left + right;
}

QList<QPolygonF> ArcInBox(const PixelEllipse& e, double start, double span, const QRectF& box)
{
    const std::vector<double> offsets = BorderCrossings(e, start, span, box);
    QList<QPolygonF> pieces;
    bool joined = false; // the last piece ends where the next interval begins
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        const double u0 = offsets[i], u1 = offsets[i + 1];
        const bool visible = box.contains(e.At(start + (u0 + u1) / 2));
        if (visible && !joined)
            pieces.append(QPolygonF());
        if (visible)
            AppendArcPiece(pieces.last(), e, start + u0, start + u1);
        joined = visible;
    }
    return pieces;
}

QPainterPath ArcPath(const PixelEllipse& e, double start, double span)
{
    // Qt measures arcs in degrees counter-clockwise on the screen, y down: the point at angle t
    // lies at (cx + rx cos t, cy - ry sin t). An axis that runs the other way mirrors the arc.
    const bool same = (e.Ax > 0) == (e.Ay < 0);
    const double turn = same ? 1 : -1;
    const double base = e.Ax > 0 ? 0 : 180;
    const double degrees = 180 / std::numbers::pi;
    const QRectF bounds(
        e.Cx - std::abs(e.Ax), e.Cy - std::abs(e.Ay), 2 * std::abs(e.Ax), 2 * std::abs(e.Ay));
    QPainterPath path;
    path.arcMoveTo(bounds, base + turn * start * degrees);
    path.arcTo(bounds, base + turn * start * degrees, turn * span * degrees);
    return path;
}
