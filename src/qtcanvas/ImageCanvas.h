// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/CachedCanvas.h"
#include "draw/ReportedAreas.h"
#include "qtcanvas/RowRuns.h"

#include <QImage>
#include <QLineF>
#include <QPen>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QRegion;

// The canvas on a QImage. The picture is kept at the logical size times the device pixel
// ratio, so it stays sharp on high-density screens; a widget only has to copy it. The size it
// is made at is the designed one: resized, the picture is the designed one larger or smaller,
// its strokes and dots too (PenWidth pixels of the design, in whole device pixels). Drawing is
// aliased: a stroke drawn again in another colour covers exactly the same pixels, which is how
// the program erases. Text is the exception: it is drawn by the font's own antialiased
// glyphs, and nothing erases it but a redraw. Primitives with non-finite coordinates are
// skipped, and those reaching far beyond the image are cut down to a margin around it before
// they are painted; a text wholly off the image is not drawn.
// What a redraw repeats of the one before (the sky and the meadow, and more while the arrow
// flies) is not painted again but copied back where it was painted over (see CachedCanvas and
// FrameCache); the copy is kept as runs of equal pixels along each row.
class ImageCanvas : public CachedCanvas {
public:
    ImageCanvas(int widthPx, int heightPx, qreal devicePixelRatio = 1);
    ImageCanvas(ImageCanvas&&) noexcept;
    ImageCanvas& operator=(ImageCanvas&&) noexcept;
    ~ImageCanvas() override;

    // The picture as drawn so far; reading it lays down what was held back.
    const QImage& Image() const;
    QSize LogicalSize() const { return { widthPx_, heightPx_ }; }
    qreal DevicePixelRatio() const { return ratio_; }
    // Starts a new picture at this ratio, with everything drawn since the last clear drawn
    // again. False when that was more than the canvas keeps: the picture is then white, and
    // the caller redraws it.
    bool SetDevicePixelRatio(qreal devicePixelRatio);
    // The same at a new logical size; the user coordinates of its corners stay, so the same
    // picture fills the new one.
    bool Resize(int widthPx, int heightPx, qreal devicePixelRatio);
    // Logical pixels of the picture per pixel of its design.
    double Zoom() const;
    // Told after drawing which part of the picture (logical pixels) may have changed; a part
    // within one told since the picture was last read is not told again.
    void SetChangeListener(std::function<void(const QRect&)> listener);
    // The installed family that writes a text call's family as the layout names it; without
    // one, the name as it is (the font database then finds a stand-in for it).
    void SetFontFamilies(std::function<QString(const QString&)> installed);
    // Until the picture is first needed, the calls given are only listed. While it is still
    // to be made, this paints the part area (logical pixels) of it straight onto painter, whose
    // device has the picture's pixel ratio: a window's first frame needs no picture, which is
    // then made, from the same calls, when it is first read. False, painting nothing, when
    // the picture is made (or the ratios differ): copy Image() then.
    bool PaintUnmade(QPainter& painter, const QRegion& area);

    void Draw(const DrawCall& call) override;

private:
    // The surface for the machinery of CachedCanvas, in logical pixels (ImageCanvas.cpp).
    PixelRect Whole() const override;
    void Paint(const DrawCall& call) override;
    bool KeepCopy(std::span<const DrawCall> calls) override;
    void DropCopy() override;
    void RestoreCopy(const PixelRect& area) override;
    void Report(const PixelRect& area) override;

    // The calls (ImageCanvas.cpp).
    void Perform(const DrawCall& call);
    void Tell(const QRect& area) const;
    bool NewPicture(qreal devicePixelRatio);
    QImage& Pixels();
    void Hold(const DrawCall& call);
    void DrawHeld();

    // Painting them, in the settings of the call being performed (ImagePrimitives.cpp).
    void PaintLine(float x1, float y1, float x2, float y2, Rgb colour);
    void PaintBox(float x1, float y1, float x2, float y2, Rgb colour);
    void PaintFillBox(float x1, float y1, float x2, float y2, Rgb colour);
    std::optional<QRectF> FillBoxArea(float x1, float y1, float x2, float y2) const;
    void PaintEllipse(float x, float y, float r, Rgb colour, float aspect);
    void PaintArc(float x, float y, float r, Rgb colour, float start, float end);
    void PaintPoint(float x, float y, Rgb colour);
    void PaintText(const DrawCall& call);
    // The width of strokes and dots in device pixels, by the rule of draw/StrokeRule.h.
    int StrokeDevicePixels() const;
    qreal StrokeWidth() const;
    QPen StrokePen(Rgb colour) const;
    QPointF ToPixel(float x, float y) const;
    QRectF ImageRect() const;
    QRectF ClipBox() const;
    QRectF SafeBox() const;
    void StrokeSegment(QLineF line, Rgb colour);
    void PaintRect(QRectF rect, const QPen& pen, const QBrush& brush);
    QRect ChangedArea(const QRectF& touched) const;
    void Paint(const QRectF& touched, const std::function<void(QPainter&)>& draw);
    void PaintDot(const QRect& square, Rgb colour);
    void Changed(const QRectF& touched);

    int widthPx_, heightPx_;
    int designWidthPx_, designHeightPx_;
    // The picture is made, white, when first painted or read, at the size it has then: a window
    // that is laid out several times before it is shown makes and fills it once.
    QImage image_;
    qreal ratio_ = 1;
    enum class Pending : std::uint8_t {
        None, // image_ is the picture
        Made, // image_ is still to be made, white
        Repainted, // image_ is still to be made, with the calls of Made() painted on it
    };
    Pending pending_ = Pending::Made;
    // Nothing painted since the picture was made or last filled white: a clear needs no fill.
    bool white_ = false;
    // The calls given while the picture was still to be made, in their order, and the corners
    // of the scale when the first of them came: drawn when the picture is made, so that the
    // picture and the redraw cache are what drawing them at once would have left.
    static constexpr std::size_t MaxHeld = 16384;
    std::vector<DrawCall> held_;
    std::array<float, 4> heldCorners_ {};
    // PaintUnmade painted every call held; the picture then shows nothing new.
    bool shown_ = false;
    // Nothing is reported: the held calls are drawn on the picture as the window shows them.
    bool quiet_ = false;
    // Where PaintUnmade paints the calls, instead of the picture.
    QPainter* direct_ = nullptr;
    // Calls only report the part of the picture they would change, painting nothing.
    bool measuring_ = false;
    CanvasSettings active_;
    RowRuns kept_; // the frame cache's copy of the picture
    mutable ReportedAreas reported_;
    std::function<void(const QRect&)> changed_;
    std::function<QString(const QString&)> families_;
};
