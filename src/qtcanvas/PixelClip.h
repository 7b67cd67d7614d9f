// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <numbers>

// A whole turn in radians, for the arcs of the canvas.
inline constexpr double TwoPi = 2 * std::numbers::pi;

// Geometry in logical pixels for primitives that reach far beyond the image. QPainter becomes
// slow on coordinates far outside its device and overflows its fixed-point arithmetic on huge
// ones, so the parts that can show are cut out first and only they are painted.

// An axis-parallel ellipse: the point at angle a (user coordinates, counter-clockwise from +x)
// lies at (Cx + Ax cos a, Cy + Ay sin a). Ax and Ay carry the signs of the user scale.
struct PixelEllipse {
    double Cx = 0, Cy = 0, Ax = 0, Ay = 0;
    QPointF At(double angle) const;
};

// True when every coordinate of the line is finite and lies inside box.
bool LineInside(const QLineF& line, const QRectF& box);

// Cuts the segment down to its part inside box; false when no part of it lies inside.
bool ClipSegment(QLineF& line, const QRectF& box);

// Cuts the rectangle down to its part inside box; false when they do not meet. A rectangle of
// no height or width (a straight line) is kept.
bool ClipRect(QRectF& rect, const QRectF& box);

// The part of the ellipse inside box as a polygon whose vertices lie on the ellipse one row
// of rowStep pixels apart. Where the ellipse leaves box the polygon runs along box's border,
// so box needs a margin around the image that hides those edges. Empty when they do not meet.
QPolygonF EllipseInBox(const PixelEllipse& e, const QRectF& box, double rowStep);

// The arc from angle start counter-clockwise over span radians (0 <= span < 2 pi), as the
// polylines of its parts inside box, with vertices about one pixel apart.
QList<QPolygonF> ArcInBox(const PixelEllipse& e, double start, double span, const QRectF& box);

// The same arc as a curve, for an ellipse that lies well inside the painter's reach: stroked
// with a wide pen it costs a small part of what the polyline of its pieces does.
QPainterPath ArcPath(const PixelEllipse& e, double start, double span);
