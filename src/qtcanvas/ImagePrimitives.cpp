// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// How the canvas paints each kind of call on its picture, in the settings of the call.

#include "qtcanvas/ImageCanvas.h"

#include "draw/PixelClip.h"
#include "draw/StrokeRule.h"
#include "qtcanvas/RowRuns.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Shapes cut down to the image keep this margin, so that the cut edges never show.
constexpr double ClipMargin = 2 * MaxPenWidth;
// Shapes that stay within this distance of the image go to QPainter unchanged.
constexpr double SafeMargin = 2000;
// Text taller than this many logical pixels comes only from wild scales: it is not drawn.
constexpr double MaxTextPixels = 2048;

QColor ToQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

bool IsFinite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

PixelBox ToBox(const QRectF& r)
{
    return { r.left(), r.top(), r.right(), r.bottom() };
}

QRectF ToQRectF(const PixelBox& b)
{
    return QRectF(QPointF(b.Left, b.Top), QPointF(b.Right, b.Bottom));
}

PixelPoint ToPoint(const QPointF& p)
{
    return { p.x(), p.y() };
}

QPointF ToQPointF(const PixelPoint& p)
{
    return { p.X, p.Y };
}

QPolygonF ToPolygon(const PixelPath& path)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(path.size()));
    for (const PixelPoint& p : path)
        polygon << ToQPointF(p);
    return polygon;
}

bool Inside(const QRectF& rect, const QRectF& box)
{
    return RectInside(ToBox(rect), ToBox(box));
}

// The arc from angle start counter-clockwise over span radians as a curve, for an ellipse that
// lies well inside the painter's reach: stroked with a wide pen it costs a small part of what
// the polyline of its pieces does.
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

} // namespace

void ImageCanvas::PaintLine(float x1, float y1, float x2, float y2, Rgb colour)
{
    StrokeSegment(QLineF(ToPixel(x1, y1), ToPixel(x2, y2)), colour);
}

void ImageCanvas::PaintBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    QPen pen = StrokePen(colour);
    pen.setJoinStyle(Qt::MiterJoin);
    const QBrush brush
        = active_.FillMode == Fill::Solid ? QBrush(ToQColor(active_.FillColor)) : QBrush();
    PaintRect(QRectF(ToPixel(x1, y1), ToPixel(x2, y2)), pen, brush);
}

void ImageCanvas::PaintFillBox(float x1, float y1, float x2, float y2, Rgb colour)
{
    // A plain fill: the scene's background is 157 of these per redraw, and stroking each
    // outline would cost twenty times as much.
    const std::optional<QRectF> rect = FillBoxArea(x1, y1, x2, y2);
    if (!rect)
        return;
    Paint(*rect, [&](QPainter& p) { p.fillRect(*rect, ToQColor(colour)); });
}

// The rectangle and the outline the pen would draw around it, cut down to the picture's
// margin, in logical pixels; none where a corner is no number or it lies beyond the margin.
std::optional<QRectF> ImageCanvas::FillBoxArea(float x1, float y1, float x2, float y2) const
{
    QRectF rect(ToPixel(x1, y1), ToPixel(x2, y2));
    if (!IsFinite(rect.topLeft()) || !IsFinite(rect.bottomRight()))
        return std::nullopt;
    const double half = StrokeWidth() / 2.0;
    PixelBox box = ToBox(rect.normalized().adjusted(-half, -half, half, half));
    if (!ClipRect(box, ToBox(ClipBox())))
        return std::nullopt;
    return ToQRectF(box);
}

void ImageCanvas::PaintEllipse(float x, float y, float r, Rgb colour, float aspect)
{
    // From an aspect of 1 up, r is the vertical half-axis; below 1 it is the horizontal one.
    const double a = std::abs(aspect), radius = std::abs(r);
    const double rx = (a >= 1 ? radius / a : radius) * std::abs(scale_.PixelsPerUnitX());
    const double ry = (a >= 1 ? radius : radius * a) * std::abs(scale_.PixelsPerUnitY());
    const QPointF c = ToPixel(x, y);
    if (!IsFinite(c) || !std::isfinite(rx) || !std::isfinite(ry))
        return;
    const QPen pen = StrokePen(colour);
    const QBrush brush
        = active_.FillMode == Fill::Solid ? QBrush(ToQColor(active_.FillColor)) : QBrush();
    const QRectF bounds(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    if (Inside(bounds, SafeBox())) {
        Paint(bounds, [&](QPainter& p) {
            p.setPen(pen);
            p.setBrush(brush);
            p.drawEllipse(bounds);
        });
        return;
    }
    const QPolygonF shape = ToPolygon(
        EllipseInBox({ c.x(), c.y(), rx, ry }, ToBox(ClipBox()), 1 / DevicePixelRatio()));
    if (shape.isEmpty())
        return;
    Paint(shape.boundingRect(), [&](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        p.drawPolygon(shape);
    });
}

void ImageCanvas::PaintArc(float x, float y, float r, Rgb colour, float start, float end)
{
    const double from = std::abs(start), to = std::abs(end), radius = std::abs(r);
    const QPointF c = ToPixel(x, y);
    const PixelEllipse circle { c.x(), c.y(), radius * scale_.PixelsPerUnitX(),
        radius * scale_.PixelsPerUnitY() };
    const bool finite = IsFinite(c) && std::isfinite(circle.Ax) && std::isfinite(circle.Ay)
        && std::isfinite(from) && std::isfinite(to);
    if (!finite)
        return;
    const double span = ArcSpan(from, to);
    const QPen pen = StrokePen(colour);
    const double rx = std::abs(circle.Ax), ry = std::abs(circle.Ay);
    if (Inside(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), SafeBox())) {
        const QPainterPath path = ArcPath(circle, from, span);
        Paint(path.controlPointRect(), [&](QPainter& p) { p.strokePath(path, pen); });
    } else {
        for (const PixelPath& path : ArcInBox(circle, from, span, ToBox(ClipBox()))) {
            const QPolygonF piece = ToPolygon(path);
            Paint(piece.boundingRect(), [&](QPainter& p) {
                p.setPen(pen);
                p.drawPolyline(piece);
            });
        }
    }
    // A negative angle also draws the radius to the arc's point at that angle.
    if (start < 0)
        StrokeSegment(QLineF(c, ToQPointF(circle.At(from))), colour);
    if (end < 0)
        StrokeSegment(QLineF(c, ToQPointF(circle.At(to))), colour);
}

void ImageCanvas::PaintPoint(float x, float y, Rgb colour)
{
    const QPointF p = ToPixel(x, y);
    const qreal w = StrokeWidth();
    if (!IsFinite(p) || !ImageRect().adjusted(-w, -w, w, w).contains(p))
        return;
    // The dot's square is written directly into the picture, the value a painter would write:
    // a flight's trail is dozens of dots per step, and a painter for each would cost more than
    // the dots.
    const qreal ratio = DevicePixelRatio();
    const PixelRect dot = DotPixels(p.x(), p.y(), active_.PenWidth, Zoom(), ratio);
    const int n = dot.Width;
    const QRect square(dot.X, dot.Y, n, n);
    if (direct_ != nullptr) {
        PaintDot(square, colour);
        return;
    }
    if (measuring_) {
        Tell(ChangedArea(QRectF(square.x() / ratio, square.y() / ratio, n / ratio, n / ratio)));
        return;
    }
    QImage& image = Pixels();
    const QRect pixels = square & image.rect();
    if (pixels.isEmpty())
        return;
    const QRgb value = ToQColor(colour).rgb();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        FillPixels(image, y, pixels.left(), pixels.right() + 1, value);
    Changed(QRectF(square.x() / ratio, square.y() / ratio, n / ratio, n / ratio));
}

void ImageCanvas::PaintText(const DrawCall& call)
{
    const auto& a = call.Args;
    const QPointF anchor = ToPixel(a[0], a[1]);
    const double pixels = std::abs(a[2] * scale_.PixelsPerUnitY());
    if (call.Words.Text().empty() || !IsFinite(anchor) || !std::isfinite(pixels)
        || pixels > MaxTextPixels)
        return;
    const QString family = QString::fromStdString(call.Words.Family());
    QFont font(families_ ? families_(family) : family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    const QFontMetricsF metrics(font);
    const QString text = QString::fromStdString(call.Words.Text());
    const qreal advance = metrics.horizontalAdvance(text);
    qreal left = anchor.x();
    if (call.Align == TextAlign::Centre)
        left -= advance / 2;
    else if (call.Align == TextAlign::Right)
        left -= advance;
    const QPointF origin(left, anchor.y());
    // The line's box and the ink of its glyphs, which may reach past it.
    const QRectF touched
        = QRectF(left, anchor.y() - metrics.ascent(), advance, metrics.ascent() + metrics.descent())
              .united(metrics.boundingRect(text).translated(origin));
    if (!touched.intersects(ImageRect()))
        return;
    Paint(touched, [&](QPainter& p) {
        p.setFont(font);
        p.setPen(ToQColor(call.Colour));
        p.drawText(origin, text);
    });
}

int ImageCanvas::StrokeDevicePixels() const
{
    return StrokePixels(active_.PenWidth, Zoom(), DevicePixelRatio());
}

// The width of strokes in logical pixels.
qreal ImageCanvas::StrokeWidth() const
{
    return StrokeDevicePixels() / DevicePixelRatio();
}

QPen ImageCanvas::StrokePen(Rgb colour) const
{
    QPen pen(ToQColor(colour), StrokeWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (active_.DashStyle == Dash::Dashed) {
        // Dashes as long as the design's, zoomed: the pen's width is rounded to device
        // pixels, its dashes are not.
        const double stretch = DesignedPen(active_.PenWidth, Zoom()) / StrokeWidth();
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({ DashOn * stretch, DashOff * stretch });
    }
    return pen;
}

QPointF ImageCanvas::ToPixel(float x, float y) const
{
    return { scale_.ToPixelX(x), scale_.ToPixelY(y) };
}

QRectF ImageCanvas::ImageRect() const
{
    return QRectF(0, 0, widthPx_, heightPx_);
}

QRectF ImageCanvas::ClipBox() const
{
    return ImageRect().adjusted(-ClipMargin, -ClipMargin, ClipMargin, ClipMargin);
}

QRectF ImageCanvas::SafeBox() const
{
    return ImageRect().adjusted(-SafeMargin, -SafeMargin, SafeMargin, SafeMargin);
}

void ImageCanvas::StrokeSegment(QLineF line, Rgb colour)
{
    if (!IsFinite(line.p1()) || !IsFinite(line.p2()))
        return;
    QPen pen = StrokePen(colour);
    PixelPoint a = ToPoint(line.p1()), b = ToPoint(line.p2());
    if (!LineInside(a, b, ToBox(SafeBox()))) {
        const QPointF from = line.p1();
        if (!ClipSegment(a, b, ToBox(ClipBox())))
            return;
        line = QLineF(ToQPointF(a), ToQPointF(b));
        // The dashes stay where they lie on the whole line.
        const QList<qreal> dashes = pen.dashPattern();
        if (dashes.size() == 2) {
            const double skipped = QLineF(from, line.p1()).length() / pen.widthF();
            pen.setDashOffset(std::fmod(skipped, dashes.at(0) + dashes.at(1)));
        }
    }
    Paint(QRectF(line.p1(), line.p2()).normalized(), [&](QPainter& p) {
        p.setPen(pen);
        p.drawLine(line);
    });
}

void ImageCanvas::PaintRect(QRectF rect, const QPen& pen, const QBrush& brush)
{
    if (!IsFinite(rect.topLeft()) || !IsFinite(rect.bottomRight()))
        return;
    rect = rect.normalized();
    if (!Inside(rect, SafeBox())) {
        PixelBox box = ToBox(rect);
        if (!ClipRect(box, ToBox(ClipBox())))
            return;
        rect = ToQRectF(box);
    }
    Paint(rect, [&](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        p.drawRect(rect);
    });
}

// The part of the picture that a shape with these bounds may change, in logical pixels: its
// pen reaches beyond them, and aliased edges round outwards.
QRect ImageCanvas::ChangedArea(const QRectF& touched) const
{
    const double m = std::ceil(StrokeWidth()) + 2;
    return touched.adjusted(-m, -m, m, m).toAlignedRect() & QRect(0, 0, widthPx_, heightPx_);
}

// The dot's square of device pixels, filled by the painter that shows the picture unmade.
void ImageCanvas::PaintDot(const QRect& square, Rgb colour)
{
    const qreal ratio = DevicePixelRatio();
    direct_->fillRect(QRectF(square.x() / ratio, square.y() / ratio, square.width() / ratio,
                          square.height() / ratio),
        ToQColor(colour));
}

void ImageCanvas::Paint(const QRectF& touched, const std::function<void(QPainter&)>& draw)
{
    if (direct_ != nullptr) {
        draw(*direct_);
        return;
    }
    if (measuring_) {
        Tell(ChangedArea(touched));
        return;
    }
    {
        QPainter painter(&Pixels());
        painter.setRenderHint(QPainter::Antialiasing, false);
        draw(painter);
    }
    Changed(touched);
}

void ImageCanvas::Changed(const QRectF& touched)
{
    const QRect area = ChangedArea(touched);
    white_ = false;
    Painted({ area.x(), area.y(), area.width(), area.height() });
    Tell(area);
}
