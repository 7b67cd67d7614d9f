// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "draw/UserScale.h"

#include <cstdint>
#include <vector>

// The canvas contract on the page's HTML <canvas>, through its 2D context. The picture is kept
// at the device's pixel ratio: the <canvas> has the CSS size times the ratio in pixels. Its
// designed size is the layout's; at another size the picture is the designed one larger or
// smaller, its strokes and dots too (PenWidth pixels of the design, in whole device pixels).
//
// Lines, boxes and dots are laid down as whole device pixels, without antialiasing: a stroke
// drawn again in the colour beneath covers exactly the pixels it covered, which is how the
// program erases. Ellipses and arcs, never erased so, are smooth. Calls with coordinates that
// are no numbers are skipped, and shapes far beyond the picture are cut down to it.
//
// Every call since the last clear is kept, so that the picture can be painted again at a new
// size; where they are more than it keeps, the owner is told to draw the scene again.
class WebCanvas : public Canvas {
public:
    // The designed size in CSS pixels.
    WebCanvas(int designWidthPx, int designHeightPx);

    // A new size (CSS pixels) or pixel ratio: the picture is painted again from the calls kept.
    // False when they were more than the canvas keeps: the picture is then white.
    bool Resize(int widthPx, int heightPx, double devicePixelRatio);
    const UserScale& Scale() const { return scale_; }
    double Zoom() const;
    double DevicePixelRatio() const { return ratio_; }

    void Draw(const DrawCall& call) override;

private:
    struct Kept {
        DrawCall Call;
        float Scale[4];
    };

    void Perform(const DrawCall& call);
    void PaintLine(double x1, double y1, double x2, double y2, Rgb colour, bool dashed);
    void PaintBox(const DrawCall& call);
    void PaintFillBox(const DrawCall& call);
    void PaintEllipse(const DrawCall& call);
    void PaintArc(const DrawCall& call);
    void PaintPoint(const DrawCall& call);
    // Device pixels of the picture.
    double DeviceX(float x) const;
    double DeviceY(float y) const;
    int StrokePixels() const;
    void FlushRuns(Rgb colour);

    int designWidthPx_, designHeightPx_;
    int widthPx_, heightPx_;
    double ratio_ = 1;
    UserScale scale_;
    CanvasSettings active_;
    std::vector<Kept> kept_;
    bool keptWhole_ = true;
    std::vector<std::int32_t> runs_; // x, y, width, height of whole device pixels
};
