// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "draw/ReportedAreas.h"
#include "draw/UserScale.h"

#include <QImage>
#include <QLineF>
#include <QPen>
#include <QRect>

#include <functional>
#include <memory>

class FrameCache;
class QPainter;

// The canvas on a QImage. The picture is kept at the logical size times the device pixel
// ratio, so it stays sharp on high-density screens; a widget only has to copy it. Drawing is
// aliased: a stroke drawn again in another colour covers exactly the same pixels, which is how
// the program erases. Primitives with non-finite coordinates are skipped, and those reaching
// far beyond the image are cut down to a margin around it before they are painted.
// What a redraw repeats of the one before (the sky and the meadow, and more while the arrow
// flies) is not painted again but copied back where it was painted over (see FrameCache).
class ImageCanvas : public Canvas {
public:
    ImageCanvas(int widthPx, int heightPx, qreal devicePixelRatio = 1);
    ImageCanvas(ImageCanvas&&) noexcept;
    ImageCanvas& operator=(ImageCanvas&&) noexcept;
    ~ImageCanvas() override;

    // The picture as drawn so far; reading it lays down what was held back.
    const QImage& Image() const;
    const UserScale& Scale() const { return scale_; }
    QSize LogicalSize() const { return { widthPx_, heightPx_ }; }
    qreal DevicePixelRatio() const { return image_.devicePixelRatio(); }
    // Starts a new, white picture at this ratio; the caller redraws the scene.
    void SetDevicePixelRatio(qreal devicePixelRatio);
    // Starts a new, white picture of this logical size at this ratio; the user coordinates of
    // its corners stay, so the same scene fills the new picture. The caller redraws it.
    void Resize(int widthPx, int heightPx, qreal devicePixelRatio);
    // Told after drawing which part of the picture (logical pixels) may have changed; a part
    // within one told since the picture was last read is not told again.
    void SetChangeListener(std::function<void(const QRect&)> listener);
    // Off, every call is painted anew; the picture is the same either way.
    void SetFrameCache(bool on);

    void Draw(const DrawCall& call) override;

private:
    // The calls (ImageCanvas.cpp).
    void SetScale(float left, float top, float right, float bottom);
    void Perform(const DrawCall& call);
    void Settle();
    std::function<void(const DrawCall&)> Painter();
    std::function<void(const QRect&)> Reporter() const;
    void Report(const QRect& area) const;

    // Painting them, in the settings of the call being performed (ImagePrimitives.cpp).
    void PaintLine(float x1, float y1, float x2, float y2, Rgb colour);
    void PaintBox(float x1, float y1, float x2, float y2, Rgb colour);
    void PaintFillBox(float x1, float y1, float x2, float y2, Rgb colour);
    void PaintEllipse(float x, float y, float r, Rgb colour, float aspect);
    void PaintArc(float x, float y, float r, Rgb colour, float start, float end);
    void PaintPoint(float x, float y, Rgb colour);
    int StrokeWidth() const;
    QPen StrokePen(Rgb colour) const;
    QPointF ToPixel(float x, float y) const;
    QRectF ImageRect() const;
    QRectF ClipBox() const;
    QRectF SafeBox() const;
    void StrokeSegment(QLineF line, Rgb colour);
    void PaintRect(QRectF rect, const QPen& pen, const QBrush& brush);
    QRect ChangedArea(const QRectF& touched) const;
    void Paint(const QRectF& touched, const std::function<void(QPainter&)>& draw);
    void Changed(const QRectF& touched);

    int widthPx_, heightPx_;
    QImage image_;
    UserScale scale_;
    CanvasSettings active_;
    std::unique_ptr<FrameCache> frame_;
    mutable ReportedAreas reported_;
    std::function<void(const QRect&)> changed_;
};
