// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "draw/UserScale.h"

#include <array>
#include <cstdint>
#include <vector>

// The canvas contract on the page's HTML <canvas>, through its 2D context. The picture is kept
// at the device's pixel ratio: the <canvas> has the CSS size times the ratio in pixels. Its
// designed size is the layout's; at another size the picture is the designed one larger or
// smaller, its strokes and dots too (PenWidth pixels of the design, in whole device pixels).
//
// Lines, boxes and dots are laid down as whole device pixels, without antialiasing: a stroke
// drawn again in the colour beneath covers exactly the pixels it covered, which is how the
// program erases. Ellipses and arcs, never erased so, are smooth, and text is written with
// the page's fonts by fillText. Calls with coordinates that
// are no numbers are skipped, and shapes far beyond the picture are cut down to it.
//
// Every call since the last clear is kept, so that the picture can be painted again at a new
// size; where they are more than it keeps, the owner is told to draw the scene again.
//
// Most of a redraw repeats the one before (the sky and the meadow, and while the arrow flies
// the archer and the target too). The calls of a new frame (a clear and what follows it) that
// repeat those of the last frame are held back; at the first call that differs, or when the
// page is about to show the picture (Settle), the picture those calls leave is laid down: the
// parts that the last frame painted over a kept copy of it are copied back from the copy, in
// tiles, and the calls beyond the kept ones painted. Every pixel ends as painting all the calls
// anew would leave it.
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
    // Lays down the calls held back; the page calls it before the picture is shown.
    void Settle();
    // The page has shown a frame. Until then the frame cache's copy of the picture is not
    // taken when a frame asks for it: it is painted from the calls it holds when the cache
    // first needs it, or now. The first frame does not wait for a copy of the whole picture.
    void Shown();

private:
    struct Kept {
        DrawCall Call;
        std::array<float, 4> Scale;
        friend bool operator==(const Kept&, const Kept&) = default;
    };

    // The frame cache.
    void Resolve();
    void Keep(std::size_t length);
    void Restore();
    void TakeOwedCopy();
    void Forget();
    void MarkDirty(double left, double top, double right, double bottom);

    void Perform(const DrawCall& call);
    // A kept call, in the user scale it was made in.
    void PerformKept(const Kept& k);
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
    int StrokePixels() const;
    void FlushRuns(Rgb colour);

    int designWidthPx_, designHeightPx_;
    int widthPx_, heightPx_;
    double ratio_ = 1;
    UserScale scale_;
    CanvasSettings active_;
    std::vector<Kept> kept_; // the calls of this frame, since its clear
    bool keptWhole_ = true;
    std::vector<std::int32_t> runs_; // x, y, width, height of whole device pixels

    bool holdingBack_ = false; // the frame has repeated the last one so far, unpainted
    std::vector<Kept> last_; // the calls of the last frame, all painted
    bool lastWhole_ = false;
    bool noLastFrame_ = true; // no frame has been painted whole on this picture yet
    std::size_t copied_ = 0; // the copy holds the picture after this many calls of a frame
    std::vector<Kept> copiedCalls_;
    // The picture is the copy but for the dirty tiles (device pixels, Tile square).
    bool pictureIsCopy_ = false;
    // The copy of the first copied_ calls is still to be painted.
    bool copyOwed_ = false;
    bool shown_ = false;
    std::vector<std::uint8_t> dirty_;
    int tilesAcross_ = 0, tilesDown_ = 0;
    std::size_t dirtyCount_ = 0;
};
