// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/CachedCanvas.h"

#include <cstdint>
#include <vector>

// The canvas contract on the page's HTML <canvas>, painted through the page's PictureCanvas
// object (page/picture.js). The picture is kept at the device's pixel ratio: the <canvas> has
// the CSS size times the ratio in pixels. Its designed size is the layout's; at another size
// the picture is the designed one larger or smaller, its strokes and dots too (PenWidth pixels
// of the design, in whole device pixels).
//
// Lines, boxes and dots are laid down as whole device pixels, without antialiasing: a stroke
// drawn again in the colour beneath covers exactly the pixels it covered, which is how the
// program erases. Ellipses and arcs, never erased so, are smooth, and text is written with
// the page's fonts by fillText.
//
// What makes a redraw cheap (the calls kept for painting the picture again at a new size, the
// frame cache, the clipping of shapes far beyond the picture) is CachedCanvas's and
// PixelClip's; this canvas paints the calls and copies its picture, in device pixels. The frame
// cache's copy is a second <canvas> of the page; until the page has shown its first frame, a
// copy asked for is owed, and painted from its calls when the cache first needs it, or then.
class WebCanvas : public CachedCanvas {
public:
    // The designed size in CSS pixels.
    WebCanvas(int designWidthPx, int designHeightPx);

    // A new size (CSS pixels) or pixel ratio: the picture is painted again from the calls kept.
    // False when they were more than the canvas keeps: the picture is then white.
    bool Resize(int widthPx, int heightPx, double devicePixelRatio);
    double Zoom() const;
    double DevicePixelRatio() const { return ratio_; }

    // The page has shown a frame: a copy owed is painted now.
    void Shown();

private:
    // The surface, in device pixels.
    PixelRect Whole() const override;
    void Paint(const DrawCall& call) override;
    bool KeepCopy(std::span<const DrawCall> calls) override;
    void DropCopy() override;
    void RestoreCopy(const PixelRect& area) override;
    void Report(const PixelRect&) override { }

    void TakeOwedCopy();
    // Adds the line's pixels to the runs; FlushRuns paints them in a colour.
    void PaintLine(double x1, double y1, double x2, double y2, bool dashed);
    void PaintBox(const DrawCall& call);
    void PaintFillBox(const DrawCall& call);
    void PaintEllipse(const DrawCall& call);
    void PaintArc(const DrawCall& call);
    void PaintPoint(const DrawCall& call);
    void PaintText(const DrawCall& call);
    // Device pixels of the picture.
    double DeviceX(float x) const;
    double DeviceY(float y) const;
    PixelBox ClipBox() const;
    PixelBox SafeBox() const;
    // The width of strokes and dots in device pixels, by the rule of draw/StrokeRule.h.
    int StrokePixels() const;
    void FlushRuns(Rgb colour);
    // The area (device pixels) a shape may have painted, for the frame cache.
    void Touched(double left, double top, double right, double bottom);

    int designWidthPx_, designHeightPx_;
    int widthPx_, heightPx_;
    double ratio_ = 1;
    CanvasSettings active_;
    std::vector<std::int32_t> runs_; // x, y, width, height of whole device pixels
    bool shown_ = false;
    // The calls the owed copy is to be painted from; empty when none is owed.
    std::vector<DrawCall> owed_;
    // The owed copy is being painted: the picture is not touched.
    bool copying_ = false;
};
